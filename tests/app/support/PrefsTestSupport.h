#pragma once

// Helpers for tests of the preference panels, tabs and dialogs: a widget
// that hosts a panel as a stack page would, the two passes of the data
// exchange, and the controls of a built form found by their labels.

#include "cmn/settings/CmnPersistExchange.h"
#include "ged/support/SettingsStoreHelpers.h"

#include <QDialog>
#include <QLabel>
#include <QString>
#include <QVBoxLayout>
#include <QWidget>

class CCmnOptionsDialog;
class CCmnPanel;
class CCmnTab;
class QCheckBox;
class QDialog;
class QPushButton;

class CPanelHost : public QWidget
{
public:
    CPanelHost() : m_pLayout(new QVBoxLayout(this)) {}

    QVBoxLayout* m_pLayout;
};

// Load (record to controls) and save (controls to record, validated).
bool PrefsLoad(CCmnPanel& panel);
bool PrefsSave(CCmnPanel& panel);
bool PrefsLoad(CCmnTab& tab);
bool PrefsSave(CCmnTab& tab);

// The label under pRoot whose text, without accelerator marks, is strText.
QLabel* PrefsFindLabel(QWidget* pRoot, QString const& strText);
// The control a label stands for (its buddy), cast to the wanted kind.
template <typename T>
T* PrefsBuddyOf(QWidget* pRoot, QString const& strLabel)
{
    QLabel* pLabel = PrefsFindLabel(pRoot, strLabel);
    return pLabel ? qobject_cast<T*>(pLabel->buddy()) : nullptr;
}

// A record as its settings group holds it, "key=value" lines sorted by key:
// records without an equality operator compare by this.
template <typename T>
QStringList PrefsStoredForm(T record)
{
    CSettingsStoreFixture fixture;
    QSharedPointer<QSettings> pStore = fixture.NewStore();
    const T defaults;
    record.PersistExchange(CCmnPersistExchange(true, QStringLiteral("record"), pStore), &defaults);
    return CSettingsStoreFixture::StoredForm(*pStore, QStringLiteral("record"));
}

// The one panel of that class in the dialog, or null.
template <typename Panel>
Panel* PrefsPanelIn(QDialog* pDialog)
{
    QList<Panel*> list = pDialog->findChildren<Panel*>();
    return list.size() == 1 ? list.first() : nullptr;
}

// The check box under pRoot whose text, without accelerator marks, is strText.
QCheckBox* PrefsFindCheckBox(QWidget* pRoot, QString const& strText);
// The "Reset All" button of an options dialog that has been laid out.
QPushButton* PrefsResetButton(CCmnOptionsDialog* pDialog);
