#pragma once

#include "cmn/dialogs/CmnGetStringDialog.h"
#include "cmn/dialogs/CmnMessageBoxEx.h"
#include "cmn/extras/CmnNamedItemsSortedList.h"
#include "cmn/extras/CmnNamedItemsTerminology.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QScopedPointer>

// Refuses a name that another item already has (exact comparison), in any
// of the collections it is given; the starting name (the item's own, when it
// is being edited) and an empty name are accepted.
template <typename T>
class TCmnNamedItemsValidator : public CCmnValidator
{
public:
    TCmnNamedItemsValidator(CCmnNamedItemsTerminology const* pTerminology, QHash<QString, T> const* pKeyed,
                            TCmnNamedItemsSortedList<T> const* pSorted, QList<QPair<QString, T>> const* pPlain,
                            QString const& strStartingName)
        : m_pTerminology(pTerminology), m_pKeyed(pKeyed), m_pSorted(pSorted), m_pPlain(pPlain),
          m_strStartingName(strStartingName)
    {
    }

    QString IsValid(QVariant const& value, QString*) const override
    {
        const QString strText = value.toString();
        if (strText.isEmpty() || strText == m_strStartingName)
            return QString();
        bool bClash = (m_pKeyed && m_pKeyed->contains(strText))
                      || (m_pSorted && m_pSorted->NameToIndex(strText, Qt::CaseSensitive) >= 0);
        if (!bClash && m_pPlain) {
            for (auto const& item : *m_pPlain)
                bClash = bClash || item.first == strText;
        }
        return bClash ? m_pTerminology->NameClashMessage(strText) : QString();
    }

    CCmnNamedItemsTerminology const* m_pTerminology;
    QHash<QString, T> const* m_pKeyed;
    TCmnNamedItemsSortedList<T> const* m_pSorted;
    QList<QPair<QString, T>> const* m_pPlain;
    QString m_strStartingName;
};

// The dialogs of a named-items list: asking for a name (and, through an
// owner's dialog, a value) for a new, edited or renamed item.
template <typename T>
class TCmnNamedItemsHelperBase : public CCmnNamedItemsTerminology
{
public:
    virtual ~TCmnNamedItemsHelperBase() = default;

    // Lets an owner supply the name (and value) itself; true when it did,
    // and then no naming dialog is shown (an empty name means cancelled).
    virtual bool InitializeWithoutNamingDialog(QString*, T*, QWidget*) const { return false; }
    // A new dialog for one attempt, owned by the caller; an owner's dialog
    // may edit the value as well.
    virtual CCmnGetStringDialog* AllocDialog(T*, QWidget* pParent) const { return new CCmnGetStringDialog(pParent); }
    virtual void CustomizeDialog(CCmnGetStringDialog* pDialog, QString const& strName, QString const& strPrompt,
                                 bool) const
    {
        pDialog->m_strValue = strName;
        pDialog->m_strPrompt = strPrompt;
    }

    // The new item's name, empty when cancelled.
    QString NewHelper(T* pValue, TCmnNamedItemsValidator<T>* pValidator, QWidget* pParent) const
    {
        const QString strTitle = NewItemLabel();
        const QString strPrompt = NewNamePrompt(m_flags.testFlag(ECmnNamedItemsFlag::ConciseNewPrompt));
        QString strName;
        if (InitializeWithoutNamingDialog(&strName, pValue, pParent))
            return strName;
        strName = strTitle;
        do {
            QScopedPointer<CCmnGetStringDialog> pDialog(AllocDialog(pValue, pParent));
            pDialog->setWindowTitle(strTitle);
            CustomizeDialog(pDialog.data(), strName, strPrompt, true);
            pDialog->m_validators.clear();
            pDialog->m_validators.append(pValidator);
            if (pDialog->DoModal() != 1)
                return QString();
            strName = pDialog->m_strValue;
        } while (strName.isEmpty());
        return strName;
    }

    // The edited name, empty when cancelled; an unchanged name comes back as
    // it is, since the value may have changed.
    QString UpdateHelper(T* pValue, TCmnNamedItemsValidator<T>* pValidator, QWidget* pParent) const
    {
        const QString strTitle = EditItemLabel();
        const QString strPrompt = ConciseNamePrompt();
        QString strName = pValidator->m_strStartingName;
        CCmnNamedItemsInternalNamesToAvoidValidator avoid(this, m_hashInternalNamesToAvoid);
        do {
            QScopedPointer<CCmnGetStringDialog> pDialog(AllocDialog(pValue, pParent));
            pDialog->setWindowTitle(strTitle);
            CustomizeDialog(pDialog.data(), strName, strPrompt, false);
            pDialog->m_validators.clear();
            pDialog->m_validators.append(pValidator);
            pDialog->m_validators.append(&avoid);
            if (pDialog->DoModal() != 1)
                return QString();
            strName = pDialog->m_strValue;
        } while (strName.isEmpty());
        return strName;
    }

    // The new name; empty when cancelled or unchanged.
    QString RenameHelper(TCmnNamedItemsValidator<T>* pValidator, QWidget* pParent) const
    {
        const QString strStart = pValidator->m_strStartingName;
        CCmnNamedItemsInternalNamesToAvoidValidator avoid(this, m_hashInternalNamesToAvoid);
        QString strName = strStart;
        for (;;) {
            CCmnGetStringDialog dialog(pParent);
            dialog.setWindowTitle(RenameItemLabel());
            dialog.m_strPrompt = RenamePrompt(strStart);
            dialog.m_strValue = strName;
            dialog.m_validators.append(pValidator);
            dialog.m_validators.append(&avoid);
            if (dialog.DoModal() != 1 || dialog.m_strValue == strStart)
                return QString();
            if (!dialog.m_strValue.isEmpty())
                return dialog.m_strValue;
            strName.clear();
        }
    }

    ECmnNamedItemsFlags m_flags;
    QHash<QString, QString> m_hashInternalNamesToAvoid;
};

// Adds, edits, renames and deletes the current item of a sorted list.
template <typename T>
class TCmnNamedItemsSortedListHelper : public TCmnNamedItemsHelperBase<T>
{
public:
    // Old index in the low, new index in the high 32 bits.
    static qint64 Moved(int nOld, int nNew) { return (qint64(nNew) << 32) | quint32(nOld); }
    static int MovedFrom(qint64 nMoved) { return int(quint32(nMoved & 0xFFFFFFFF)); }
    static int MovedTo(qint64 nMoved) { return int(nMoved >> 32); }

    // The new item's index, -1 when nothing was added.
    int DoNew(TCmnNamedItemsSortedList<T>* pList, QWidget* pParent)
    {
        const QString strTitle = this->NewItemLabel();
        T value = pList->m_defaultValue;
        if (this->m_flags.testFlag(ECmnNamedItemsFlag::BaseNewOnCurrent) && pList->m_nCurrent >= 0) {
            const QMessageBox::StandardButton eAnswer = CCmnMessageBoxEx::AskYesNo(
                QMessageBox::Question, false, pParent, strTitle,
                this->BaseNewItemOnCurrentPrompt(pList->IndexToName(pList->m_nCurrent)));
            if (eAnswer == QMessageBox::Yes && pList->IsIndex(pList->m_nCurrent))
                value = pList->m_listItems.at(pList->m_nCurrent).second;
        }
        TCmnNamedItemsValidator<T> validator(this, nullptr, pList, nullptr, QString());
        const QString strName = this->NewHelper(&value, &validator, pParent);
        if (strName.isEmpty())
            return -1;
        const int nIndex = pList->Add(strName, value);
        if (nIndex >= 0)
            pList->m_nCurrent = nIndex;
        return nIndex;
    }

    // -1 when nothing changed, else the indexes before and after (Moved).
    qint64 DoUpdate(TCmnNamedItemsSortedList<T>* pList, QWidget* pParent)
    {
        const int nOld = pList->m_nCurrent;
        if (nOld < 0)
            return -1;
        TCmnNamedItemsValidator<T> validator(this, nullptr, pList, nullptr, pList->IndexToName(nOld));
        T value = pList->IsIndex(nOld) ? pList->m_listItems.at(nOld).second : pList->m_defaultValue;
        const QString strName = this->UpdateHelper(&value, &validator, pParent);
        if (strName.isEmpty())
            return -1;
        const int nNew = pList->Rename(nOld, strName);
        if (nNew < 0)
            return -1;
        pList->m_listItems[nNew].second = value;
        return Moved(nOld, nNew);
    }

    qint64 DoRename(TCmnNamedItemsSortedList<T>* pList, QWidget* pParent)
    {
        const int nOld = pList->m_nCurrent;
        if (nOld < 0)
            return -1;
        TCmnNamedItemsValidator<T> validator(this, nullptr, pList, nullptr, pList->IndexToName(nOld));
        const QString strName = this->RenameHelper(&validator, pParent);
        if (strName.isEmpty())
            return -1;
        const int nNew = pList->Rename(nOld, strName);
        return nNew < 0 ? -1 : Moved(nOld, nNew);
    }

    // The removed item's index, -1 when nothing was removed.
    int DoDelete(TCmnNamedItemsSortedList<T>* pList, QWidget* pParent)
    {
        const int nCurrent = pList->m_nCurrent;
        if (!pList->IsIndex(nCurrent))
            return -1;
        const QString strName = pList->IndexToName(nCurrent);
        const QString strTitle = this->DeleteItemLabel();
        if (CCmnMessageBoxEx::AskYesNo(QMessageBox::Question, true, pParent, strTitle, this->DeletePrompt(strName))
            != QMessageBox::Yes)
            return -1;
        if (!this->m_strDeleteWarning.isEmpty()
            && CCmnMessageBoxEx::AskYesNo(QMessageBox::Warning, true, pParent, strTitle,
                                          this->SecondDeleteQuestion(strName))
                   != QMessageBox::Yes)
            return -1;
        pList->RemoveAt(nCurrent);
        return nCurrent;
    }
};
