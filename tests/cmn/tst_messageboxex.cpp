/*
 * Tests the extended message box: its title, buttons, default and escape answers, modality,
 * placement and the memory of ticked "don't ask again" answers. Fake modal hooks record each box
 * instead of running it and answer it with a scripted button, label, key or close. Remembered
 * answers live in the global system settings hash, keyed by message id; init clears that hash
 * before every test, so nothing is remembered from an earlier test. AskKind gives one entry point
 * to all six kinds of box, so the data-driven tests can compare which kinds skip their box for
 * which remembered answer. The last test pairs a real progress dialog with a question, to check
 * that the question still takes input and that the dialog shows afterwards.
 */
#include "cmn/core/CmnAppInfo.h"
#include "cmn/core/CmnScreen.h"
#include "cmn/dialogs/CmnMessageBoxEx.h"
#include "cmn/settings/CmnPersistExchange.h"
#include "cmn/settings/CmnSystemSettings.h"
#include "cmn/support/FakeModalHooks.h"
#include "cmn/widgets/CmnProgressDialog.h"
#include "cmn/widgets/CmnWaitCursor.h"

#include <QLabel>
#include <QSettings>
#include <QtTest>
#include <QWidget>

namespace {

// The kinds of box that may skip themselves on a remembered answer.
enum EBoxKind { ShowMessageKind, OkCancelKind, YesNoKind, YesNoCancelKind, CustomYesNoCancelKind, CustomKind };

// Asks one box of the kind with message id 100, over the parent when given; the result as an int (0 for
// ShowMessage).
int AskKind(int nKind, CCmnMessageBoxExOptions const* pOptions, QWidget* pParent = nullptr)
{
    const QString strText = QStringLiteral("Go on?");
    // Button set for CustomKind: Yes to All and Yes in the Yes role and No in the No role, with no
    // Cancel button. Because there is no Cancel, a click on No comes back as Cancel, as the data
    // rows of the later tests expect.
    CCmnMessageBoxEx::CCustomButton all;
    all.m_nStandardButton = QMessageBox::YesToAll;
    all.m_eRole = QMessageBox::YesRole;
    CCmnMessageBoxEx::CCustomButton yes;
    yes.m_nStandardButton = QMessageBox::Yes;
    yes.m_eRole = QMessageBox::YesRole;
    CCmnMessageBoxEx::CCustomButton no;
    no.m_nStandardButton = QMessageBox::No;
    no.m_eRole = QMessageBox::NoRole;
    switch (nKind) {
    case ShowMessageKind:
        CCmnMessageBoxEx::ShowMessage(QMessageBox::Information, pParent, QString(), strText, pOptions);
        return 0;
    case OkCancelKind:
        // false picks Ok as the default button; askOkCancelDefaults shows that true picks Cancel.
        return CCmnMessageBoxEx::AskOkCancel(QMessageBox::Question, false, pParent, QString(), strText, pOptions);
    case YesNoKind:
        return CCmnMessageBoxEx::AskYesNo(QMessageBox::Question, false, pParent, QString(), strText, pOptions);
    case YesNoCancelKind:
        // Default index 0 makes Yes the default. The askYesNoCancel rows show that 1 picks No,
        // while 2, and also 5, pick Cancel.
        return CCmnMessageBoxEx::AskYesNoCancel(QMessageBox::Question, 0, pParent, QString(), strText, pOptions);
    case CustomYesNoCancelKind:
        return CCmnMessageBoxEx::AskCustomYesNoCancel(QMessageBox::Question, 0, QStringLiteral("Merge"),
                                                      QStringLiteral("Replace"), pParent, QString(), strText,
                                                      pOptions);
    // Reached by CustomKind and by any other value.
    default:
        return CCmnMessageBoxEx::AskCustom(QMessageBox::Question, pParent, QString(), strText, pOptions, &all, &yes,
                                           &no);
    }
}

} // namespace

class TestMessageBoxEx : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void showMessageUsesApplicationTitle();
    void showMessageRemembersTickedOk();
    void askYesNo_data();
    void askYesNo();
    void askYesNoCancel_data();
    void askYesNoCancel();
    void askYesNoCancelReturnsRememberedAnswer();
    void noMessageIdRecordsNothing();
    void modality();

    void rememberedAnswerSkipsTheBox_data();
    void rememberedAnswerSkipsTheBox();
    void tickedAnswerIsRecorded_data();
    void tickedAnswerIsRecorded();
    void rememberedAnswerSurvivesTheSettingsStore();
    void askOkCancelDefaults();
    void askCustomYesNo();
    void askCustomButtons();
    void askCustomWithCancelButton();
    void positionedBoxIsCentredOnThePoint();
    void runSuspendsTheWaitCursor();
    void questionDuringALongTaskTakesInput_data();
    void questionDuringALongTaskTakesInput();
};

void TestMessageBoxEx::initTestCase()
{
    // Installs an application title as the global one; a box given an empty title shows it, as the
    // next test checks.
    CCmnAppInfo info;
    info.SetApplicationTitle(QStringLiteral("Kinloom"));
    info.InstallAsGlobal();
    // Creates the global settings whose hash holds the remembered answers.
    CCmnSystemSettings::CreateGlobal();
}

void TestMessageBoxEx::init()
{
    // Each test starts with no remembered answers, so no box is skipped because of an earlier
    // test.
    CCmnSystemSettings::GlobalForUpdate()->m_hashDontAskAgainResults.clear();
}

void TestMessageBoxEx::showMessageUsesApplicationTitle()
{
    CFakeModalHooks hooks;
    CCmnMessageBoxEx::ShowMessage(QMessageBox::Warning, nullptr, QString(), QStringLiteral("Bad name."));
    QCOMPARE(hooks.m_listShown.size(), 1);
    const auto& shown = hooks.m_listShown.first();
    QCOMPARE(shown.strTitle, QStringLiteral("Kinloom"));
    QCOMPARE(shown.strText, QStringLiteral("Bad name."));
    QCOMPARE(shown.eIcon, QMessageBox::Warning);
    QCOMPARE(shown.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY(shown.strCheckBoxText.isEmpty());
}

void TestMessageBoxEx::showMessageRemembersTickedOk()
{
    CFakeModalHooks hooks;
    CCmnMessageBoxExOptions options;
    options.m_nMessageId = 103;
    // Ok is clicked with the check box ticked, so the answer is stored under message id 103.
    hooks.Answer(QMessageBox::Ok, true);
    CCmnMessageBoxEx::ShowMessage(QMessageBox::Information, nullptr, QStringLiteral("T"), QStringLiteral("x"), &options);
    QCOMPARE(hooks.m_listShown.size(), 1);
    // A plain message uses this check box wording; questions default to "Don't ask next time"
    // instead.
    QCOMPARE(hooks.m_listShown.first().strCheckBoxText, QStringLiteral("Don't display this message again"));
    QCOMPARE(CCmnSystemSettings::Global()->m_hashDontAskAgainResults.value(103), int(QMessageBox::Ok));

    // The same id now has a remembered Ok, so the second message is skipped and the count of shown
    // boxes stays at 1.
    CCmnMessageBoxEx::ShowMessage(QMessageBox::Information, nullptr, QStringLiteral("T"), QStringLiteral("x"), &options);
    QCOMPARE(hooks.m_listShown.size(), 1);
}

void TestMessageBoxEx::askYesNo_data()
{
    QTest::addColumn<bool>("defaultNo");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("expectedDefault");
    QTest::addColumn<int>("result");

    // An answer of NoButton closes the box without a click, which returns the escape answer, No.
    QTest::newRow("default Yes, Yes clicked") << false << int(QMessageBox::Yes) << int(QMessageBox::Yes) << int(QMessageBox::Yes);
    QTest::newRow("default No, Yes clicked") << true << int(QMessageBox::Yes) << int(QMessageBox::No) << int(QMessageBox::Yes);
    QTest::newRow("Escape answers No") << false << int(QMessageBox::NoButton) << int(QMessageBox::Yes) << int(QMessageBox::No);
}

void TestMessageBoxEx::askYesNo()
{
    QFETCH(bool, defaultNo);
    QFETCH(int, answer);
    QFETCH(int, expectedDefault);
    QFETCH(int, result);

    CFakeModalHooks hooks;
    hooks.Answer(QMessageBox::StandardButton(answer));
    CCmnMessageBoxExOptions options;
    // No message id is set, so no check box is offered. The informative text is passed through to
    // the box unchanged.
    options.m_strInformativeText = QStringLiteral("More");
    QCOMPARE(int(CCmnMessageBoxEx::AskYesNo(QMessageBox::Question, defaultNo, nullptr, QStringLiteral("T"),
                                             QStringLiteral("Sure?"), &options)), result);
    const auto& shown = hooks.m_listShown.first();
    QCOMPARE(int(shown.eDefault), expectedDefault);
    QCOMPARE(shown.eEscape, QMessageBox::No);
    QCOMPARE(shown.strInformativeText, QStringLiteral("More"));
    QVERIFY(shown.strCheckBoxText.isEmpty());
}

void TestMessageBoxEx::askYesNoCancel_data()
{
    QTest::addColumn<int>("defaultIndex");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("tick");
    QTest::addColumn<int>("expectedDefault");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("remembered");

    // A remembered value of 0 means nothing was stored, because QHash::value returns 0 for a
    // missing key. Only a ticked Yes or No is stored; Cancel is never stored, even when ticked.
    QTest::newRow("ticked Yes is remembered") << 0 << int(QMessageBox::Yes) << true << int(QMessageBox::Yes)
                                              << int(QMessageBox::Yes) << int(QMessageBox::Yes);
    QTest::newRow("ticked No is remembered") << 1 << int(QMessageBox::No) << true << int(QMessageBox::No)
                                             << int(QMessageBox::No) << int(QMessageBox::No);
    QTest::newRow("unticked Yes is not") << 1 << int(QMessageBox::Yes) << false << int(QMessageBox::No)
                                         << int(QMessageBox::Yes) << 0;
    QTest::newRow("ticked Cancel is not") << 5 << int(QMessageBox::Cancel) << true << int(QMessageBox::Cancel)
                                          << int(QMessageBox::Cancel) << 0;
    QTest::newRow("Escape answers Cancel") << 2 << int(QMessageBox::NoButton) << true << int(QMessageBox::Cancel)
                                           << int(QMessageBox::Cancel) << 0;
}

void TestMessageBoxEx::askYesNoCancel()
{
    QFETCH(int, defaultIndex);
    QFETCH(int, answer);
    QFETCH(bool, tick);
    QFETCH(int, expectedDefault);
    QFETCH(int, result);
    QFETCH(int, remembered);

    CFakeModalHooks hooks;
    hooks.Answer(QMessageBox::StandardButton(answer), tick);
    CCmnMessageBoxExOptions options;
    options.m_nMessageId = 100;
    QCOMPARE(int(CCmnMessageBoxEx::AskYesNoCancel(QMessageBox::Question, defaultIndex, nullptr, QStringLiteral("T"),
                                                   QStringLiteral("View?"), &options)), result);
    const auto& shown = hooks.m_listShown.first();
    QCOMPARE(int(shown.eDefault), expectedDefault);
    QCOMPARE(shown.eEscape, QMessageBox::Cancel);
    QCOMPARE(shown.strCheckBoxText, QStringLiteral("Don't ask next time"));
    QCOMPARE(CCmnSystemSettings::Global()->m_hashDontAskAgainResults.value(100), remembered);
}

void TestMessageBoxEx::askYesNoCancelReturnsRememberedAnswer()
{
    CFakeModalHooks hooks;
    // With No remembered for id 100, the box is skipped and No is returned without any box being
    // shown.
    CCmnSystemSettings::GlobalForUpdate()->m_hashDontAskAgainResults.insert(100, QMessageBox::No);
    CCmnMessageBoxExOptions options;
    options.m_nMessageId = 100;
    options.m_strDontAskText = QStringLiteral("Stop asking");
    QCOMPARE(CCmnMessageBoxEx::AskYesNoCancel(QMessageBox::Question, 0, nullptr, QString(), QStringLiteral("?"), &options),
             QMessageBox::No);
    QVERIFY(hooks.m_listShown.isEmpty());

    // A remembered Ok means nothing to a Yes/No/Cancel question.
    CCmnSystemSettings::GlobalForUpdate()->m_hashDontAskAgainResults.insert(100, QMessageBox::Ok);
    hooks.Answer(QMessageBox::Yes);
    QCOMPARE(CCmnMessageBoxEx::AskYesNoCancel(QMessageBox::Question, 0, nullptr, QString(), QStringLiteral("?"), &options),
             QMessageBox::Yes);
    QCOMPARE(hooks.m_listShown.size(), 1);
    // m_strDontAskText replaces the default check box wording.
    QCOMPARE(hooks.m_listShown.first().strCheckBoxText, QStringLiteral("Stop asking"));
}

void TestMessageBoxEx::noMessageIdRecordsNothing()
{
    CFakeModalHooks hooks;
    CCmnMessageBoxExOptions options;
    // Without a message id, the check box still appears when its text is given, but a ticked
    // answer is stored nowhere.
    options.m_strDontAskText = QStringLiteral("Don't ask next time");
    hooks.Answer(QMessageBox::Yes, true);
    CCmnMessageBoxEx::AskYesNoCancel(QMessageBox::Question, 0, nullptr, QString(), QStringLiteral("?"), &options);
    QCOMPARE(hooks.m_listShown.first().strCheckBoxText, QStringLiteral("Don't ask next time"));
    QVERIFY(CCmnSystemSettings::Global()->m_hashDontAskAgainResults.isEmpty());

    // With no options at all, no check box is offered.
    CCmnMessageBoxEx::AskYesNoCancel(QMessageBox::Question, 0, nullptr, QString(), QStringLiteral("?"));
    QVERIFY(hooks.m_listShown.at(1).strCheckBoxText.isEmpty());
}

void TestMessageBoxEx::modality()
{
    CFakeModalHooks hooks;
    QWidget parent;
    CCmnMessageBoxExOptions options;
    // With a parent and default options the box is window-modal. Setting a position makes it
    // application-modal. The point (-1, -1) together with flags of 1 also makes it
    // application-modal.
    CCmnMessageBoxEx::ShowMessage(QMessageBox::Information, &parent, QString(), QStringLiteral("a"), &options);
    options.m_ptPosition = QPoint(200, 100);
    CCmnMessageBoxEx::ShowMessage(QMessageBox::Information, &parent, QString(), QStringLiteral("b"), &options);
    options.m_ptPosition = QPoint(-1, -1);
    options.m_nFlags = 1;
    CCmnMessageBoxEx::ShowMessage(QMessageBox::Information, &parent, QString(), QStringLiteral("c"), &options);
    QCOMPARE(hooks.m_listShown.at(0).eModality, Qt::WindowModal);
    QCOMPARE(hooks.m_listShown.at(1).eModality, Qt::ApplicationModal);
    QCOMPARE(hooks.m_listShown.at(2).eModality, Qt::ApplicationModal);
}

void TestMessageBoxEx::rememberedAnswerSkipsTheBox_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("remembered");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<int>("result");   // when not shown

    // The rows show when a remembered answer skips the box. A plain message skips only on Ok, and
    // Ok/Cancel also skips only on Ok. Yes/No never skips. Yes/No/Cancel skips on No but not on
    // Ok, and the custom Yes/No/Cancel skips on Yes. The custom set skips on No but not on Yes to
    // All. The result column is checked only when the box is skipped.
    const int nOk = QMessageBox::Ok;
    const int nYes = QMessageBox::Yes;
    const int nNo = QMessageBox::No;
    QTest::newRow("message, remembered Ok") << int(ShowMessageKind) << nOk << false << 0;
    QTest::newRow("message, remembered Yes") << int(ShowMessageKind) << nYes << true << 0;
    QTest::newRow("Ok/Cancel, remembered Ok") << int(OkCancelKind) << nOk << false << nOk;
    QTest::newRow("Ok/Cancel, remembered Yes") << int(OkCancelKind) << nYes << true << 0;
    QTest::newRow("Yes/No never skips") << int(YesNoKind) << nYes << true << 0;
    QTest::newRow("Yes/No/Cancel, remembered No") << int(YesNoCancelKind) << nNo << false << nNo;
    QTest::newRow("Yes/No/Cancel, remembered Ok") << int(YesNoCancelKind) << nOk << true << 0;
    QTest::newRow("custom Yes/No/Cancel, remembered Yes") << int(CustomYesNoCancelKind) << nYes << false << nYes;
    QTest::newRow("custom, remembered No") << int(CustomKind) << nNo << false << nNo;
    QTest::newRow("custom, remembered Yes to All") << int(CustomKind) << int(QMessageBox::YesToAll) << true << 0;
}

void TestMessageBoxEx::rememberedAnswerSkipsTheBox()
{
    QFETCH(int, kind);
    QFETCH(int, remembered);
    QFETCH(bool, shown);
    QFETCH(int, result);

    CFakeModalHooks hooks;
    // The remembered answer is stored under id 100 before asking; the asks below then use ids 100
    // and 101.
    CCmnSystemSettings::GlobalForUpdate()->m_hashDontAskAgainResults.insert(100, remembered);
    CCmnMessageBoxExOptions options;
    options.m_nMessageId = 100;
    const int nAnswer = AskKind(kind, &options);
    QCOMPARE(hooks.m_listShown.size(), shown ? 1 : 0);
    if (!shown)
        QCOMPARE(nAnswer, result);
    // Another id is not affected.
    options.m_nMessageId = 101;
    AskKind(kind, &options);
    QCOMPARE(hooks.m_listShown.size(), shown ? 2 : 1);
}

void TestMessageBoxEx::tickedAnswerIsRecorded_data()
{
    QTest::addColumn<int>("kind");
    // AnswerText clicks the button with this label and ticks the check box. The & in a label marks
    // its keyboard mnemonic, as Qt stores button text.
    QTest::addColumn<QString>("button");   // label of the button clicked
    QTest::addColumn<QString>("checkBox");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("recorded");

    const int nCancel = QMessageBox::Cancel;
    // The result is 0 for a message because AskKind returns 0 for ShowMessage, yet the ticked Ok
    // is still stored.
    QTest::newRow("message, Ok") << int(ShowMessageKind) << "OK" << "Don't display this message again" << 0
                                 << int(QMessageBox::Ok);
    QTest::newRow("Ok/Cancel, Ok") << int(OkCancelKind) << "OK" << "Don't ask next time" << int(QMessageBox::Ok)
                                   << int(QMessageBox::Ok);
    QTest::newRow("Ok/Cancel, Cancel") << int(OkCancelKind) << "Cancel" << "Don't ask next time" << nCancel << 0;
    // Yes/No offers no check box even with a message id, so nothing is stored.
    QTest::newRow("Yes/No offers no check box") << int(YesNoKind) << "&Yes" << "" << int(QMessageBox::Yes) << 0;
    QTest::newRow("custom Yes/No/Cancel, second") << int(CustomYesNoCancelKind) << "Replace"
                                                  << "Don't ask next time" << int(QMessageBox::No)
                                                  << int(QMessageBox::No);
    QTest::newRow("custom Yes/No/Cancel, Cancel") << int(CustomYesNoCancelKind) << "Cancel"
                                                  << "Don't ask next time" << nCancel << 0;
    QTest::newRow("custom, Yes to All is recorded") << int(CustomKind) << "Yes to &All" << "Don't ask next time"
                                                    << int(QMessageBox::YesToAll) << int(QMessageBox::YesToAll);
    // The custom set has no Cancel button, so a click on No returns Cancel, and a Cancel is never
    // stored.
    QTest::newRow("custom, No without Cancel cancels") << int(CustomKind) << "&No" << "Don't ask next time"
                                                       << nCancel << 0;
}

void TestMessageBoxEx::tickedAnswerIsRecorded()
{
    QFETCH(int, kind);
    QFETCH(QString, button);
    QFETCH(QString, checkBox);
    QFETCH(int, result);
    QFETCH(int, recorded);

    CFakeModalHooks hooks;
    hooks.AnswerText(button, true);
    CCmnMessageBoxExOptions options;
    options.m_nMessageId = 100;
    QCOMPARE(AskKind(kind, &options), result);
    QCOMPARE(hooks.m_listShown.first().strCheckBoxText, checkBox);
    QCOMPARE(CCmnSystemSettings::Global()->m_hashDontAskAgainResults.value(100), recorded);
}

void TestMessageBoxEx::rememberedAnswerSurvivesTheSettingsStore()
{
    {
        // The first hooks are destroyed at the end of this block, so the second set below records
        // only what happens after the settings are reloaded.
        CFakeModalHooks hooks;
        hooks.Answer(QMessageBox::No, true);
        CCmnMessageBoxExOptions options;
        options.m_nMessageId = 42;
        QCOMPARE(CCmnMessageBoxEx::AskYesNoCancel(QMessageBox::Question, 0, nullptr, QString(), QStringLiteral("?"),
                                                  &options),
                 QMessageBox::No);
    }
    // The first call stores the settings and the second reads them back, with the in-memory hash
    // emptied in between. The later skip can therefore come only from the stored copy.
    CCmnSystemSettings::PersistGlobal(CCmnPersistExchange(true).SubGroup(QStringLiteral("cmnsystemsettings")));
    CCmnSystemSettings::GlobalForUpdate()->m_hashDontAskAgainResults.clear();
    CCmnSystemSettings::PersistGlobal(CCmnPersistExchange(false).SubGroup(QStringLiteral("cmnsystemsettings")));

    CFakeModalHooks hooks;
    CCmnMessageBoxExOptions options;
    options.m_nMessageId = 42;
    QCOMPARE(CCmnMessageBoxEx::AskYesNoCancel(QMessageBox::Question, 0, nullptr, QString(), QStringLiteral("?"),
                                              &options),
             QMessageBox::No);
    QVERIFY(hooks.m_listShown.isEmpty());
}

void TestMessageBoxEx::askOkCancelDefaults()
{
    CFakeModalHooks hooks;
    // With no answer scripted, the call still returns Cancel.
    QCOMPARE(CCmnMessageBoxEx::AskOkCancel(QMessageBox::Warning, true, nullptr, QString(), QStringLiteral("Overwrite?")),
             QMessageBox::Cancel);
    QCOMPARE(hooks.m_listShown.first().eDefault, QMessageBox::Cancel);
    QCOMPARE(hooks.m_listShown.first().eEscape, QMessageBox::Cancel);
    QVERIFY(hooks.m_listShown.first().strCheckBoxText.isEmpty());
    // AnswerClose shuts the box without a click, which gives Cancel even though Ok is the default
    // this time.
    hooks.AnswerClose();
    QCOMPARE(CCmnMessageBoxEx::AskOkCancel(QMessageBox::Warning, false, nullptr, QString(), QStringLiteral("?")),
             QMessageBox::Cancel);
    QCOMPARE(hooks.m_listShown.at(1).eDefault, QMessageBox::Ok);
}

void TestMessageBoxEx::askCustomYesNo()
{
    CFakeModalHooks hooks;
    hooks.AnswerText(QStringLiteral("Keep"));
    // Index 1 makes the second label, Discard, the default, and Discard is also the escape answer.
    // A click on Keep returns Yes.
    QCOMPARE(CCmnMessageBoxEx::AskCustomYesNo(QMessageBox::Question, 1, QStringLiteral("Keep"),
                                              QStringLiteral("Discard"), nullptr, QString(), QStringLiteral("?")),
             QMessageBox::Yes);
    const auto& shown = hooks.m_listShown.first();
    QCOMPARE(shown.strDefaultText, QStringLiteral("Discard"));
    QCOMPARE(shown.strEscapeText, QStringLiteral("Discard"));
    QVERIFY(shown.strCheckBoxText.isEmpty());
    // Closed without a button: the second answer.
    QCOMPARE(CCmnMessageBoxEx::AskCustomYesNo(QMessageBox::Question, 0, QStringLiteral("Keep"),
                                              QStringLiteral("Discard"), nullptr, QString(), QStringLiteral("?")),
             QMessageBox::No);
    // Index 0 makes the first label the default.
    QCOMPARE(hooks.m_listShown.at(1).strDefaultText, QStringLiteral("Keep"));
}

void TestMessageBoxEx::askCustomButtons()
{
    CFakeModalHooks hooks;
    CCmnMessageBoxEx::CCustomButton all;
    all.m_nStandardButton = QMessageBox::YesToAll;
    all.m_eRole = QMessageBox::YesRole;
    CCmnMessageBoxEx::CCustomButton yes;
    yes.m_strText = QStringLiteral("Just this one");
    yes.m_nStandardButton = QMessageBox::Yes;
    yes.m_eRole = QMessageBox::YesRole;
    yes.m_bDefault = true;
    CCmnMessageBoxEx::CCustomButton no;
    no.m_nStandardButton = QMessageBox::No;
    no.m_eRole = QMessageBox::NoRole;

    hooks.AnswerClose();
    // A null entry in the button list is skipped, so only three buttons are made. The Yes button
    // shows its own text in place of the standard label, and m_bDefault makes it the default.
    // Closing the box returns Cancel.
    QCOMPARE(CCmnMessageBoxEx::AskCustom(QMessageBox::Question, nullptr, QString(), QStringLiteral("Tag them?"),
                                         nullptr, &all, nullptr, &yes, &no),
             int(QMessageBox::Cancel));
    const auto& shown = hooks.m_listShown.first();
    QVERIFY(shown.listButtonTexts.contains(CCmnMessageBox::StandardButtonText(QMessageBox::YesToAll)));
    QVERIFY(shown.listButtonTexts.contains(QStringLiteral("Just this one")));
    QVERIFY(shown.listButtonTexts.contains(CCmnMessageBox::StandardButtonText(QMessageBox::No)));
    QCOMPARE(shown.listButtonTexts.size(), 3);
    QCOMPARE(shown.strDefaultText, QStringLiteral("Just this one"));
    QVERIFY(shown.strCheckBoxText.isEmpty());

    hooks.AnswerText(QStringLiteral("Just this one"));
    QCOMPARE(CCmnMessageBoxEx::AskCustom(QMessageBox::Question, nullptr, QString(), QStringLiteral("Tag them?"),
                                         nullptr, &all, &yes, &no),
             int(QMessageBox::Yes));
}

void TestMessageBoxEx::askCustomWithCancelButton()
{
    CFakeModalHooks hooks;
    CCmnMessageBoxEx::CCustomButton no;
    no.m_nStandardButton = QMessageBox::No;
    no.m_eRole = QMessageBox::NoRole;
    CCmnMessageBoxEx::CCustomButton cancel;
    cancel.m_nStandardButton = QMessageBox::Cancel;
    cancel.m_eRole = QMessageBox::RejectRole;

    // With a Cancel button, No is an answer of its own; the first button is the default.
    hooks.Answer(QMessageBox::NoButton);
    hooks.AnswerText(CCmnMessageBox::StandardButtonText(QMessageBox::No), true);
    CCmnMessageBoxExOptions options;
    options.m_nMessageId = 7;
    QCOMPARE(CCmnMessageBoxEx::AskCustom(QMessageBox::Question, nullptr, QString(), QStringLiteral("?"), &options,
                                         &no, &cancel),
             int(QMessageBox::Cancel));
    QCOMPARE(hooks.m_listShown.first().strEscapeText, CCmnMessageBox::StandardButtonText(QMessageBox::Cancel));
    QCOMPARE(hooks.m_listShown.first().strDefaultText, CCmnMessageBox::StandardButtonText(QMessageBox::No));
    QCOMPARE(CCmnMessageBoxEx::AskCustom(QMessageBox::Question, nullptr, QString(), QStringLiteral("?"), &options,
                                         &no, &cancel),
             int(QMessageBox::No));
    // With a real Cancel button, No is an answer of its own and is stored when ticked.
    QCOMPARE(CCmnSystemSettings::Global()->m_hashDontAskAgainResults.value(7), int(QMessageBox::No));
}

void TestMessageBoxEx::positionedBoxIsCentredOnThePoint()
{
    CFakeModalHooks hooks;
    QWidget parent;
    CCmnMessageBoxExOptions options;
    // The box's centre must land within one pixel of the given point, which allows for rounding
    // when its size is odd.
    options.m_ptPosition = QPoint(300, 250);
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::red);
    // A custom icon pixmap replaces the standard icon; its size is checked on the box made below.
    options.m_pixIcon = pixmap;
    CCmnMessageBoxEx::ShowMessage(QMessageBox::Information, &parent, QString(), QStringLiteral("Here."), &options);
    const QPoint ptCentre = hooks.m_listShown.first().ptCentre;
    QVERIFY2(qAbs(ptCentre.x() - 300) <= 1 && qAbs(ptCentre.y() - 250) <= 1,
             qPrintable(QStringLiteral("centre %1,%2").arg(ptCentre.x()).arg(ptCentre.y())));

    // A point near the corner pulls the box back inside the screen.
    const QRect rectScreen = CmnAvailableScreenRect();
    // The box is built and run directly at the bottom-right corner of the available screen. It
    // must be moved so that its whole frame stays inside that area.
    options.m_ptPosition = rectScreen.bottomRight();
    CCmnMessageBoxEx box(QMessageBox::Information, QString(), QStringLiteral("Corner."), &options,
                         QMessageBox::Ok, &parent);
    box.Exec();
    QVERIFY(rectScreen.contains(box.frameGeometry()));
    QVERIFY(!box.iconPixmap().isNull());
    QCOMPARE(box.iconPixmap().size(), QSize(16, 16));
}

void TestMessageBoxEx::runSuspendsTheWaitCursor()
{
    // This probe reads the wait cursor suspend count at the moment the box runs. The count must be
    // one higher during the box and back to its old value afterwards, so the suspension lasts
    // exactly as long as the box.
    class CSuspendProbe : public CFakeModalHooks
    {
    public:
        int ExecMessageBox(QMessageBox* pBox) override
        {
            m_nSuspendCount = s_nWaitCursorSuspendCount;
            return CFakeModalHooks::ExecMessageBox(pBox);
        }
        int m_nSuspendCount = -1;
    } hooks;
    const int nBefore = s_nWaitCursorSuspendCount;
    CCmnMessageBoxEx::ShowMessage(QMessageBox::Information, nullptr, QString(), QStringLiteral("x"));
    QCOMPARE(hooks.m_nSuspendCount, nBefore + 1);
    QCOMPARE(s_nWaitCursorSuspendCount, nBefore);
}

void TestMessageBoxEx::questionDuringALongTaskTakesInput_data()
{
    QTest::addColumn<int>("modality");    // of the task's progress dialog
    QTest::addColumn<bool>("shownFirst");  // else its time to show comes while the question is open
    QTest::addColumn<int>("key");          // the answer's key, or 0 for a click on the button
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("result");

    QString const strAll = CCmnMessageBox::StandardButtonText(QMessageBox::YesToAll);
    QString const strYes = CCmnMessageBox::StandardButtonText(QMessageBox::Yes);
    QString const strNo = CCmnMessageBox::StandardButtonText(QMessageBox::No);
    QTest::newRow("shows during the question: key for Yes to All")
        << int(Qt::WindowModal) << false << int(Qt::Key_A) << QString() << int(QMessageBox::YesToAll);
    QTest::newRow("shows during the question: Return takes the default")
        << int(Qt::WindowModal) << false << int(Qt::Key_Return) << QString() << int(QMessageBox::YesToAll);
    QTest::newRow("shows during the question: key for No")
        << int(Qt::WindowModal) << false << int(Qt::Key_N) << QString() << int(QMessageBox::Cancel);
    QTest::newRow("shows during the question: click on Yes")
        << int(Qt::WindowModal) << false << 0 << strYes << int(QMessageBox::Yes);
    QTest::newRow("application-modal, shows during the question: click on Yes to All")
        << int(Qt::ApplicationModal) << false << 0 << strAll << int(QMessageBox::YesToAll);
    QTest::newRow("shown before the question: key for Yes")
        << int(Qt::WindowModal) << true << int(Qt::Key_Y) << QString() << int(QMessageBox::Yes);
    QTest::newRow("shown before the question: click on No")
        << int(Qt::WindowModal) << true << 0 << strNo << int(QMessageBox::Cancel);
}

void TestMessageBoxEx::questionDuringALongTaskTakesInput()
{
    QFETCH(int, modality);
    QFETCH(bool, shownFirst);
    QFETCH(int, key);
    QFETCH(QString, button);
    QFETCH(int, result);

    // Keys and clicks need a real window that is shown and exposed on screen.
    QWidget window;
    window.resize(400, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // A range of 0 to 100, with auto reset and auto close off, keeps the dialog from resetting or
    // hiding on its own. setValue(0) starts the task's timing.
    CCmnProgressDialog progress(QStringLiteral("Working"), QStringLiteral("Please Wait"), 0, 100, &window);
    progress.setWindowModality(Qt::WindowModality(modality));
    progress.setAutoReset(false);
    progress.setAutoClose(false);
    progress.setValue(0);
    if (shownFirst) {
        progress.show();
        QVERIFY(QTest::qWaitForWindowExposed(&progress));
    }

    CFakeModalHooks hooks;
    // The task has run long enough for its progress dialog to show itself.
    hooks.m_fnBox = [&](QMessageBox*) { progress.setMinimumDuration(0); };
    // A key answer or a click on a label is used, as the row sets. Return takes the default
    // button, Yes to All, and the N key gives No, which comes back as Cancel because the custom
    // set has no Cancel button.
    if (key)
        hooks.AnswerWithKey(Qt::Key(key));
    else
        hooks.AnswerWithClick(button);
    QCOMPARE(AskKind(CustomKind, nullptr, &window), result);
    // Every scripted key or click was used, so the input reached the question and not the progress
    // dialog.
    QCOMPARE(hooks.m_nUnanswered, 0);
    // The task's progress shows once the question is answered.
    QTRY_VERIFY(progress.isVisible());
    // The answer must not have reached the progress dialog as a cancel.
    QVERIFY(!progress.wasCanceled());
}

QTEST_MAIN(TestMessageBoxEx)
#include "tst_messageboxex.moc"
