// The ancestors and descendants dialogs: what they show for a person and for
// a family, the "Include self" rules, and what comes back on OK.

#include "app/selection/AncestorsDialog.h"
#include "app/selection/AncestorsPanel.h"
#include "app/selection/DescendantsDialog.h"
#include "app/selection/DescendantsPanel.h"
#include "app/support/AppTestSupport.h"
#include "cmn/dialogs/CmnTabOrDialogOrPanelOrPageMixin.h"
#include "cmn/support/FakeModalHooks.h"
#include "cmn/widgets/CmnCheckBox.h"
#include "cmn/widgets/CmnLabel.h"
#include "cmn/widgets/CmnSpinBox.h"

#include <QtTest>

namespace
{
// Snapshot of the form's widgets, taken inside the modal hook while the dialog is up, so it can
// still be checked after DoModal has returned.
struct SSeen
{
    int nGenerations = 0;
    bool fSelfChecked = false;
    bool fSelfEnabled = false;
    bool fThirdChecked = false;
    QString strThirdText;
};

// Reads the generations spin box and both check boxes of a selection form into an SSeen. It
// changes nothing, so it can be called between steps to record each state.
SSeen Look(SSelectionForm const& form)
{
    SSeen seen;
    seen.nGenerations = form.pGenerationsSpinBox->value();
    seen.fSelfChecked = form.pIncludeSelfCheckBox->isChecked();
    seen.fSelfEnabled = form.pIncludeSelfCheckBox->isEnabled();
    seen.fThirdChecked = form.pThirdCheckBox->isChecked();
    // The '&' accelerator marks are removed so the label can be compared with plain text.
    seen.strThirdText = form.pThirdCheckBox->text().remove(QLatin1Char('&'));
    return seen;
}
} // namespace

class TestSelection : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { SetUpAppTest(); }

    void ancestorsForm_data();
    void ancestorsForm();
    void familiesBoxDecidesIncludeSelf();
    void descendantsForm_data();
    void descendantsForm();
    void generationsKeptInRange_data();
    void generationsKeptInRange();
    void whatsThisFromHelpPage();
};

// Rows for the ancestors dialog. "individual" picks a person or a family, the two "stored" columns
// are set on m_selection before the dialog opens, and the last two are the expected state of
// "Include self". For a person with families included the box is checked and fixed. With families
// left out it follows the stored value and can be edited. For a family it is unchecked and fixed
// whatever is stored.
void TestSelection::ancestorsForm_data()
{
    QTest::addColumn<bool>("individual");
    QTest::addColumn<bool>("storedSelf");
    QTest::addColumn<bool>("storedFamilies");
    QTest::addColumn<bool>("selfChecked");
    QTest::addColumn<bool>("selfEnabled");
    QTest::newRow("first use") << true << true << true << true << false;
    QTest::newRow("person, families included") << true << false << true << true << false;
    QTest::newRow("person, families left out") << true << false << false << false << true;
    QTest::newRow("family") << false << true << false << false << false;
    QTest::newRow("family, families included") << false << true << true << false << false;
}

void TestSelection::ancestorsForm()
{
    QFETCH(bool, individual);
    QFETCH(bool, storedSelf);
    QFETCH(bool, storedFamilies);
    QFETCH(bool, selfChecked);
    QFETCH(bool, selfEnabled);
    CFakeModalHooks hooks;
    CAncestorsDialog dialog(QStringLiteral("CTagAncestorsDialog.html"), individual, nullptr);
    // Stored before DoModal, so these values must reach the panel while the dialog is shown.
    dialog.m_selection.m_nGenerations = 5;
    dialog.m_selection.m_bIncludeSelf = storedSelf;
    dialog.m_selection.m_bIncludeAncestorFamilies = storedFamilies;
    // The cast relies on the ancestors dialog holding a CAncestorsPanel.
    auto* pPanel = static_cast<CAncestorsPanel*>(dialog.m_pPanel.data());
    SSeen seen;
    // The fake hook runs in place of the modal loop. The snapshot is taken first, then accept()
    // makes DoModal return Accepted and the panel writes its values back.
    hooks.m_fnDialog = [&](QDialog* pDialog) {
        seen = Look(pPanel->m_form);
        pDialog->accept();
    };
    QCOMPARE(dialog.DoModal(), int(QDialog::Accepted));
    QCOMPARE(seen.nGenerations, 5);
    QCOMPARE(seen.strThirdText, QStringLiteral("Include families of ancestors"));
    QCOMPARE(seen.fThirdChecked, storedFamilies);
    QCOMPARE(seen.fSelfChecked, selfChecked);
    QCOMPARE(seen.fSelfEnabled, selfEnabled);
    // A box that is decided for the user is saved as shown.
    QCOMPARE(dialog.m_selection.m_bIncludeSelf, selfChecked);
    // The families box is not touched in the hook, so the stored value comes back unchanged.
    QCOMPARE(dialog.m_selection.m_bIncludeAncestorFamilies, storedFamilies);
}

// Tracks "Include self" as the families box changes. Unchecking families frees the box but keeps
// it checked. After the user unchecks it, checking families again forces it back to checked and
// disabled.
void TestSelection::familiesBoxDecidesIncludeSelf()
{
    CFakeModalHooks hooks;
    CAncestorsDialog dialog(QStringLiteral("CTagAncestorsDialog.html"), true, nullptr);
    auto* pPanel = static_cast<CAncestorsPanel*>(dialog.m_pPanel.data());
    QList<SSeen> listSeen;
    hooks.m_fnDialog = [&](QDialog* pDialog) {
        SSelectionForm const& form = pPanel->m_form;
        listSeen << Look(form);
        form.pThirdCheckBox->setChecked(false);   // editable again, still checked
        listSeen << Look(form);
        form.pIncludeSelfCheckBox->setChecked(false);
        form.pThirdCheckBox->setChecked(true);    // checked and fixed again
        listSeen << Look(form);
        pDialog->accept();
    };
    dialog.DoModal();
    // Three snapshots show the hook ran once and every step in it was reached.
    QCOMPARE(listSeen.size(), 3);
    QVERIFY(listSeen.at(0).fSelfChecked && !listSeen.at(0).fSelfEnabled);
    QVERIFY(listSeen.at(1).fSelfChecked && listSeen.at(1).fSelfEnabled);
    QVERIFY(listSeen.at(2).fSelfChecked && !listSeen.at(2).fSelfEnabled);
}

// Descendants rows have no families column. For a person "Include self" follows the stored value
// and stays editable. For a family it is unchecked and disabled.
void TestSelection::descendantsForm_data()
{
    QTest::addColumn<bool>("individual");
    QTest::addColumn<bool>("storedSelf");
    QTest::addColumn<bool>("selfChecked");
    QTest::addColumn<bool>("selfEnabled");
    QTest::newRow("person") << true << true << true << true;
    QTest::newRow("person, self left out") << true << false << false << true;
    QTest::newRow("family") << false << true << false << false;
}

void TestSelection::descendantsForm()
{
    QFETCH(bool, individual);
    QFETCH(bool, storedSelf);
    QFETCH(bool, selfChecked);
    QFETCH(bool, selfEnabled);
    CFakeModalHooks hooks;
    CDescendantsDialog dialog(QStringLiteral("CTagDescendantsDialog.html"), individual, nullptr);
    dialog.m_selection.m_bIncludeSelf = storedSelf;
    // Spouses start included, so unchecking them in the hook is a real change and must be saved as
    // false.
    dialog.m_selection.m_bIncludeSpouses = true;
    auto* pPanel = static_cast<CDescendantsPanel*>(dialog.m_pPanel.data());
    SSeen seen;
    SSeen seenAfterSpouses;
    hooks.m_fnDialog = [&](QDialog* pDialog) {
        seen = Look(pPanel->m_form);
        // Taking a second snapshot after the spouses box changes shows it has no effect on
        // "Include self", unlike the ancestors families box.
        pPanel->m_form.pThirdCheckBox->setChecked(false);   // does not touch "Include self"
        seenAfterSpouses = Look(pPanel->m_form);
        pDialog->accept();
    };
    dialog.DoModal();
    // The generations count is never set here, so the 8 seen is the count m_selection starts with.
    QCOMPARE(seen.nGenerations, 8);
    QCOMPARE(seen.strThirdText, QStringLiteral("Include spouses"));
    QCOMPARE(seen.fSelfChecked, selfChecked);
    QCOMPARE(seen.fSelfEnabled, selfEnabled);
    QCOMPARE(seenAfterSpouses.fSelfChecked, selfChecked);
    QCOMPARE(seenAfterSpouses.fSelfEnabled, selfEnabled);
    // What is saved matches what was shown. For the family row, a stored true comes back false.
    QCOMPARE(dialog.m_selection.m_bIncludeSelf, selfChecked);
    QCOMPARE(dialog.m_selection.m_bIncludeSpouses, false);
}

// Out-of-range counts are brought into 1 to 99 by the time the dialog is accepted: 150 is saved as
// 99, and both 0 and -4 as 1.
void TestSelection::generationsKeptInRange_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("saved");
    QTest::newRow("above 99") << 150 << 99;
    QTest::newRow("0") << 0 << 1;
    QTest::newRow("negative") << -4 << 1;
    QTest::newRow("in range") << 12 << 12;
}

void TestSelection::generationsKeptInRange()
{
    QFETCH(int, stored);
    QFETCH(int, saved);
    CFakeModalHooks hooks;
    // The dialog is accepted at once, so only the load-on-show and save-on-OK path is exercised.
    hooks.m_fnDialog = [](QDialog* pDialog) { pDialog->accept(); };
    CDescendantsDialog dialog(QStringLiteral("CTagDescendantsDialog.html"), true, nullptr);
    dialog.m_selection.m_nGenerations = stored;
    dialog.DoModal();
    QCOMPARE(dialog.m_selection.m_nGenerations, saved);
}

// What's This texts are looked up under "help page:control name". Only entries for the page the
// dialog was built with apply, and the table is cleared at the end so other tests see none of
// them.
void TestSelection::whatsThisFromHelpPage()
{
    s_hashWhatsThisDefs.insert(QStringLiteral("CUntagAncestorsDialog.html:Generations"),
                               QStringLiteral("How many generations back"));
    s_hashWhatsThisDefs.insert(QStringLiteral("CUntagAncestorsDialog.html:IncludeFamilies"),
                               QStringLiteral("Their families too"));
    CAncestorsDialog dialog(QStringLiteral("CUntagAncestorsDialog.html"), true, nullptr);
    auto* pPanel = static_cast<CAncestorsPanel*>(dialog.m_pPanel.data());
    QVERIFY(pPanel->m_form.pGenerationsSpinBox->whatsThis().contains(QStringLiteral("How many generations back")));
    QVERIFY(pPanel->m_form.pThirdCheckBox->whatsThis().contains(QStringLiteral("Their families too")));
    // No "IncludeSelf" entry was added, so that box gets no text.
    QVERIFY(pPanel->m_form.pIncludeSelfCheckBox->whatsThis().isEmpty());
    // The label's buddy is the spin box, so the label's mnemonic moves focus to it.
    QCOMPARE(pPanel->m_form.pGenerationsLabel->buddy(), pPanel->m_form.pGenerationsSpinBox);
    QVERIFY(dialog.windowFlags() & Qt::WindowContextHelpButtonHint);
    // Other help pages know nothing of these texts.
    CAncestorsDialog other(QStringLiteral("CTagAncestorsDialog.html"), true, nullptr);
    // A dialog built for a different help page finds no entry under its own page name.
    QVERIFY(static_cast<CAncestorsPanel*>(other.m_pPanel.data())->m_form.pGenerationsSpinBox->whatsThis().isEmpty());
    s_hashWhatsThisDefs.clear();
}

QTEST_MAIN(TestSelection)
#include "tst_selection.moc"
