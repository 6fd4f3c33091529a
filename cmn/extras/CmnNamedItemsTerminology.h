#pragma once

#include "cmn/dialogs/CmnValidators.h"

#include <QFlags>
#include <QHash>
#include <QString>

// What the named-items controls and helpers offer.
enum class ECmnNamedItemsFlag
{
    BaseNewOnCurrent = 0x4,  // a new item may start from the current one's value
    ConciseNewPrompt = 0x8,
    AddButton = 0x10,
    DeleteButton = 0x20,
    RenameButton = 0x40,     // a double-click renames unless EditButton is there
    EditButton = 0x80,       // a double-click edits
    UpDownButtons = 0x100,
    TagButton = 0x200,
    TwoButtonColumns = 0x400
};
Q_DECLARE_FLAGS(ECmnNamedItemsFlags, ECmnNamedItemsFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(ECmnNamedItemsFlags)

// The captions of the list control's buttons, also used in its dialogs'
// titles and prompts. Owners replace single verbs.
class CCmnNamedItemsListCtrlVerbs
{
public:
    QString m_strTag = QStringLiteral("Tag");
    QString m_strUntag = QStringLiteral("Untag");
    QString m_strAdd = QStringLiteral("Add");
    QString m_strDelete = QStringLiteral("Delete");
    QString m_strEdit = QStringLiteral("Edit");
    QString m_strRename = QStringLiteral("Rename");
    QString m_strUp = QStringLiteral("Up");
    QString m_strDown = QStringLiteral("Down");
};

// The terms from which every title, prompt and refusal of a named-items list
// is built: what one item is called, what many are called, what its name is
// called, and the verbs.
class CCmnNamedItemsTerminology
{
public:
    void SetTerms(QString const& strSingular, QString const& strPlural, QString const& strNameTerm,
                  CCmnNamedItemsListCtrlVerbs const& verbs);

    QString NewItemLabel() const;
    QString EditItemLabel() const;
    QString RenameItemLabel() const;
    QString DeleteItemLabel() const;
    QString ConciseNamePrompt() const;
    QString NewNamePrompt(bool bConcise) const;
    QString RenamePrompt(QString const& strName) const;
    QString DeletePrompt(QString const& strName) const;
    QString BaseNewItemOnCurrentPrompt(QString const& strName) const;
    QString NameClashMessage(QString const& strName) const;
    QString NameAvoidMessage(QString const& strName, QString const& strReason) const;
    QString SecondDeleteQuestion(QString const& strName) const;
    // Why an internal name may not be used, when its owner gave no reason.
    static QString DefaultAvoidReason();

    QString m_strSingular;
    QString m_strSingularLower;
    QString m_strPlural;
    QString m_strPluralLower;
    QString m_strNameTerm;
    QString m_strNameTermLower;
    QString m_strDeleteWarning;
    CCmnNamedItemsListCtrlVerbs m_verbs;

private:
    // The singular term, or the name term when there is none.
    QString const& ItemTerm() const;
};

// Refuses the names reserved by the owner, in any letter case. The table is
// keyed by the upper-case name, its value the reason; "?" and the name key
// an explanation.
class CCmnNamedItemsInternalNamesToAvoidValidator : public CCmnValidator
{
public:
    CCmnNamedItemsInternalNamesToAvoidValidator(CCmnNamedItemsTerminology const* pTerminology,
                                                QHash<QString, QString> const& hashNames);

    QString IsValid(QVariant const& value, QString* pstrExplanation) const override;

    CCmnNamedItemsTerminology const* m_pTerminology;
    QHash<QString, QString> m_hashInternalNamesToAvoid;
};
