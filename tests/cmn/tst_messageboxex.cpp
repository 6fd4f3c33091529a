#include "cmn/core/CmnAppInfo.h"
#include "cmn/dialogs/CmnMessageBoxEx.h"
#include "cmn/settings/CmnSystemSettings.h"
#include "cmn/support/FakeModalHooks.h"

#include <QtTest>
#include <QWidget>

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
};

void TestMessageBoxEx::initTestCase()
{
    CCmnAppInfo info;
    info.SetApplicationTitle(QStringLiteral("Kinloom"));
    info.InstallAsGlobal();
    CCmnSystemSettings::CreateGlobal();
}

void TestMessageBoxEx::init()
{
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
    hooks.Answer(QMessageBox::Ok, true);
    CCmnMessageBoxEx::ShowMessage(QMessageBox::Information, nullptr, QStringLiteral("T"), QStringLiteral("x"), &options);
    QCOMPARE(hooks.m_listShown.size(), 1);
    QCOMPARE(hooks.m_listShown.first().strCheckBoxText, QStringLiteral("Don't display this message again"));
    QCOMPARE(CCmnSystemSettings::Global()->m_hashDontAskAgainResults.value(103), int(QMessageBox::Ok));

    CCmnMessageBoxEx::ShowMessage(QMessageBox::Information, nullptr, QStringLiteral("T"), QStringLiteral("x"), &options);
    QCOMPARE(hooks.m_listShown.size(), 1);
}

void TestMessageBoxEx::askYesNo_data()
{
    QTest::addColumn<bool>("defaultNo");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("expectedDefault");
    QTest::addColumn<int>("result");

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
    QCOMPARE(hooks.m_listShown.first().strCheckBoxText, QStringLiteral("Stop asking"));
}

void TestMessageBoxEx::noMessageIdRecordsNothing()
{
    CFakeModalHooks hooks;
    CCmnMessageBoxExOptions options;
    options.m_strDontAskText = QStringLiteral("Don't ask next time");
    hooks.Answer(QMessageBox::Yes, true);
    CCmnMessageBoxEx::AskYesNoCancel(QMessageBox::Question, 0, nullptr, QString(), QStringLiteral("?"), &options);
    QCOMPARE(hooks.m_listShown.first().strCheckBoxText, QStringLiteral("Don't ask next time"));
    QVERIFY(CCmnSystemSettings::Global()->m_hashDontAskAgainResults.isEmpty());

    CCmnMessageBoxEx::AskYesNoCancel(QMessageBox::Question, 0, nullptr, QString(), QStringLiteral("?"));
    QVERIFY(hooks.m_listShown.at(1).strCheckBoxText.isEmpty());
}

void TestMessageBoxEx::modality()
{
    CFakeModalHooks hooks;
    QWidget parent;
    CCmnMessageBoxExOptions options;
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

QTEST_MAIN(TestMessageBoxEx)
#include "tst_messageboxex.moc"
