/*
 * Builds the ancestors and descendants record-tab dialogs. Each constructor passes
 * TSelectionRecordTabsDialog the same kinds of fixed strings: a name equal to its class name, an
 * .html page named after the class, a title marked for translation in the class's own context, and
 * a "Set … Record Tabs" text. The subject flag and parent are passed through unchanged.
 */
#include "app/prefs/AncestorsRecordTabsDialog.h"

CAncestorsRecordTabsDialog::CAncestorsRecordTabsDialog(bool fSubjectIsIndividual, QWidget* pParent)
    : TSelectionRecordTabsDialog("CAncestorsRecordTabsDialog", QStringLiteral("CAncestorsRecordTabsDialog.html"),
                                 QT_TRANSLATE_NOOP("CAncestorsRecordTabsDialog", "Select Ancestors"),
                                 QStringLiteral("Set Ancestors Record Tabs"), fSubjectIsIndividual, pParent)
{
}

CDescendantsRecordTabsDialog::CDescendantsRecordTabsDialog(bool fSubjectIsIndividual, QWidget* pParent)
    : TSelectionRecordTabsDialog("CDescendantsRecordTabsDialog", QStringLiteral("CDescendantsRecordTabsDialog.html"),
                                 QT_TRANSLATE_NOOP("CDescendantsRecordTabsDialog", "Select Descendants"),
                                 QStringLiteral("Set Descendants Record Tabs"), fSubjectIsIndividual, pParent)
{
}
