/*
 * Builds the titles, prompts and refusal messages of a named-items list from three terms and a set
 * of verbs, and checks typed names against a table of reserved names. SetTerms stores each term
 * alongside a lower-case copy, so a term can open a title as given and sit mid-sentence in lower
 * case. When the singular term is empty, titles fall back to the name term and prompts drop the
 * item word. With "Accessible Folder", "NAME" and a Delete verb of "Discard", the delete title is
 * "Discard Accessible Folder" and its question asks whether to "discard the accessible folder
 * 'X'".
 */
#include "cmn/extras/CmnNamedItemsTerminology.h"

#include "cmn/core/CmnAppInfo.h"

void CCmnNamedItemsTerminology::SetTerms(QString const& strSingular, QString const& strPlural,
                                         QString const& strNameTerm, CCmnNamedItemsListCtrlVerbs const& verbs)
{
    // The lower-case copies are made only here, so a term assigned straight to its member leaves
    // its copy unchanged; until this runs every term is empty.
    m_strSingular = strSingular;
    m_strSingularLower = strSingular.toLower();
    m_strPlural = strPlural;
    m_strPluralLower = strPlural.toLower();
    m_strNameTerm = strNameTerm;
    m_strNameTermLower = strNameTerm.toLower();
    m_verbs = verbs;
}

QString const& CCmnNamedItemsTerminology::ItemTerm() const
{
    // With the singular empty and a name term of "Name", the add title becomes "Add Name".
    return m_strSingular.isEmpty() ? m_strNameTerm : m_strSingular;
}

QString CCmnNamedItemsTerminology::NewItemLabel() const
{
    // Verb first: the default verbs and "Accessible Folder" give "Add Accessible Folder".
    return QStringLiteral("%1 %2").arg(m_verbs.m_strAdd, ItemTerm());
}

QString CCmnNamedItemsTerminology::EditItemLabel() const
{
    return QStringLiteral("%1 %2").arg(m_verbs.m_strEdit, ItemTerm());
}

QString CCmnNamedItemsTerminology::RenameItemLabel() const
{
    return QStringLiteral("%1 %2").arg(m_verbs.m_strRename, ItemTerm());
}

QString CCmnNamedItemsTerminology::DeleteItemLabel() const
{
    return QStringLiteral("%1 %2").arg(m_verbs.m_strDelete, ItemTerm());
}

QString CCmnNamedItemsTerminology::ConciseNamePrompt() const
{
    // With a singular term this gives "Accessible Folder name:", without one just "name:".
    if (m_strSingular.isEmpty())
        return m_strNameTermLower + QLatin1Char(':');
    return QStringLiteral("%1 %2:").arg(m_strSingular, m_strNameTermLower);
}

QString CCmnNamedItemsTerminology::NewNamePrompt(bool bConcise) const
{
    // The caller picks the concise form from the ConciseNewPrompt flag.
    if (bConcise)
        return ConciseNamePrompt();
    if (m_strSingular.isEmpty())
        return QStringLiteral("Please enter a new %1:").arg(m_strNameTermLower);
    return QStringLiteral("Please choose a %1 for the new %2:").arg(m_strNameTermLower, m_strSingularLower);
}

QString CCmnNamedItemsTerminology::RenamePrompt(QString const& strName) const
{
    // Without a singular term the rename verb leads, as in "Rename 'Old':".
    if (m_strSingular.isEmpty())
        return QStringLiteral("%1 '%2':").arg(m_verbs.m_strRename, strName);
    return QStringLiteral("Please enter the new %1 for the %2 '%3':").arg(m_strNameTermLower, m_strSingularLower, strName);
}

QString CCmnNamedItemsTerminology::DeletePrompt(QString const& strName) const
{
    // Lowered so the verb reads mid-sentence: "Discard" gives "Are you sure you want to discard
    // the accessible folder 'X'?".
    const QString strVerb = m_verbs.m_strDelete.toLower();
    if (m_strSingular.isEmpty())
        return QStringLiteral("Are you sure you want to %1 '%2'?").arg(strVerb, strName);
    return QStringLiteral("Are you sure you want to %1 the %2 '%3'?").arg(strVerb, m_strSingularLower, strName);
}

QString CCmnNamedItemsTerminology::BaseNewItemOnCurrentPrompt(QString const& strName) const
{
    // Both %1 markers take the lower-case singular: "...the new accessible folder on the current
    // accessible folder ('X')?".
    return QStringLiteral("Do you want to base the new %1 on the current %1 ('%2')?").arg(m_strSingularLower, strName);
}

QString CCmnNamedItemsTerminology::NameClashMessage(QString const& strName) const
{
    // The duplicate-name validator shows this as its reason for refusing a name.
    if (m_strSingular.isEmpty())
        return QStringLiteral("'%1' already exists - please choose a different %2.").arg(strName, m_strNameTermLower);
    return QStringLiteral("%1 '%2' already exists - please choose a different %3.")
        .arg(m_strSingular, strName, m_strNameTermLower);
}

QString CCmnNamedItemsTerminology::NameAvoidMessage(QString const& strName, QString const& strReason) const
{
    // The reason continues the sentence after the quoted name, so it is worded like "is used
    // internally within ...".
    return QStringLiteral("'%1' %2. Please choose a different %3.").arg(strName, strReason, m_strNameTermLower);
}

QString CCmnNamedItemsTerminology::SecondDeleteQuestion(QString const& strName) const
{
    // Rich text in paragraphs: the owner's warning first, then the ordinary delete question once
    // more.
    return QStringLiteral("<p>WARNING!</p><p>%1</p><p>%2</p>").arg(m_strDeleteWarning, DeletePrompt(strName));
}

QString CCmnNamedItemsTerminology::DefaultAvoidReason()
{
    // Names the running application by the title its app info holds.
    return QStringLiteral("is used internally within %1").arg(CmnAppInfo()->m_strApplicationTitle);
}

// The table is held by value, so later changes to the owner's table do not reach a validator
// already built.
CCmnNamedItemsInternalNamesToAvoidValidator::CCmnNamedItemsInternalNamesToAvoidValidator(
    CCmnNamedItemsTerminology const* pTerminology, QHash<QString, QString> const& hashNames)
    : m_pTerminology(pTerminology), m_hashInternalNamesToAvoid(hashNames)
{
}

QString CCmnNamedItemsInternalNamesToAvoidValidator::IsValid(QVariant const& value, QString* pstrExplanation) const
{
    const QString strText = value.toString();
    // An empty name is accepted here and left to other checks.
    if (strText.isEmpty())
        return QString();
    // Letter case is ignored only through this upper-casing, so the table's keys must be
    // upper-case: "main" and "Main" both look up "MAIN".
    const QString strKey = strText.toUpper();
    if (!m_hashInternalNamesToAvoid.contains(strKey))
        return QString();
    // The explanation is stored under "?" plus the key, such as "?MAIN"; when that entry is
    // missing, value() yields an empty string.
    if (pstrExplanation)
        *pstrExplanation = m_hashInternalNamesToAvoid.value(QLatin1Char('?') + strKey);
    QString strReason = m_hashInternalNamesToAvoid.value(strKey);
    // A reserved name stored with an empty reason falls back to the application-wide wording.
    if (strReason.isEmpty())
        strReason = CCmnNamedItemsTerminology::DefaultAvoidReason();
    return m_pTerminology->NameAvoidMessage(strText, strReason);
}
