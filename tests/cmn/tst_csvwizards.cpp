/*
 * Drives the CSV import and export wizards through their encoding and format pages from code. The
 * function set on CFakeModalHooks is given the dialog when a wizard runs modally, restarts it,
 * steps through it and accepts or rejects it, and the hooks keep a list of the messages shown.
 * SImport and SExport build a wizard with the two pages and bind each panel to the wizard's
 * members. An import therefore passes bytes through the encoding panel into text and lines, then
 * through the format panel into header fields and data rows. Results are checked on those members
 * and on what CCmnHiddenFileSpecificSettings remembers under the file key as textencoding and
 * csvformat. They are also checked on the starting choices that initial settings and side files
 * give, and on the bytes an export writes.
 */
#include "cmn/dialogs/CmnWizardPanelPage.h"
#include "cmn/extras/CmnExportTableController_CSV.h"
#include "cmn/extras/CmnImportExportCSVFormatBasePanel.h"
#include "cmn/extras/CmnImportExportCSVWizardBase.h"
#include "cmn/extras/CmnImportExportTextEncodingBasePanel.h"
#include "cmn/settings/CmnHiddenFileSpecificSettings.h"
#include "cmn/support/DialogsTestSetup.h"
#include "cmn/support/FakeModalHooks.h"
#include "cmn/widgets/CmnCheckBox.h"
#include "cmn/widgets/CmnComboBox.h"
#include "cmn/widgets/CmnLineEdit.h"
#include "cmn/widgets/CmnRadioButton.h"

#include <QTemporaryDir>
#include <QTextCodec>
#include <QtTest>

#include <functional>

// Registers QList<QStringList> with the meta-type system, so QTest can hold it in a data column
// and QFETCH can take it out.
Q_DECLARE_METATYPE(QList<QStringList>)

namespace {

// A wizard page that shows the panel its maker builds.
template <class TPanel>
class CPanelPage : public CCmnWizardPanelPage
{
public:
    // The maker gets the page's layout and the page as parent and returns the panel, so each test
    // chooses the panel's constructor arguments.
    explicit CPanelPage(std::function<TPanel*(QVBoxLayout*, QObject*)> fnMake) : m_fnMake(std::move(fnMake)) {}

    void CreatePageLayout() override
    {
        // m_pShown stays null until the wizard lays the page out, which is why tests reach the
        // panels only after restart.
        m_pShown = m_fnMake(m_pLayout, this);
        SetPanel(m_pShown);
        FinalizePageLayout();
    }
    // Nothing is done for a page that was never visited.
    void FinishUnvisitedPage() override {}

    std::function<TPanel*(QVBoxLayout*, QObject*)> m_fnMake;
    TPanel* m_pShown = nullptr;
};

// The import format panel gets the comment and strip-spaces rows. The export panel is built with
// 0, and exportChoicesDriveTheExport checks that those widgets are then absent.
const int s_nFormatRows = ECmnCSVFormatPanel_CommentRow | ECmnCSVFormatPanel_StripSpacesRow;

// The import wizard with an encoding page and a format page, as an importer
// sets it up.
struct SImport
{
    // The key is the file path under which the wizard's choices are remembered.
    explicit SImport(QByteArray const& bytes, QString const& strKey = QStringLiteral("/data/people.csv"))
        : wizard(strKey, nullptr)
    {
        wizard.m_abyBytes = bytes;
        // The makers capture this and point into wizard, so an SImport has to stay where it was
        // built while its wizard runs. The encoding panel reads the bytes and fills the wizard's
        // text and lines. The format panel, added second, reads those lines and fills the header
        // fields and data rows.
        pEncodingPage = new CPanelPage<CCmnImportTextEncodingPanel>([this](QVBoxLayout* pLayout, QObject* pParent) {
            return new CCmnImportTextEncodingPanel(QStringLiteral("How the file is encoded."),
                                                   QStringLiteral("CImportEncoding.html"), 0, &wizard.m_encoding,
                                                   &wizard.m_abyBytes, &wizard.m_strText, &wizard.m_asLines, pLayout,
                                                   pParent);
        });
        pFormatPage = new CPanelPage<CCmnImportCSVFormatPanel>([this](QVBoxLayout* pLayout, QObject* pParent) {
            return new CCmnImportCSVFormatPanel(QString(), QStringLiteral("CImportFormat.html"), s_nFormatRows,
                                                &wizard.m_csv, &wizard.m_asLines, &wizard.m_asHeaderFields,
                                                &wizard.m_listDataRows, pLayout, pParent);
        });
        wizard.AddPage(pEncodingPage);
        wizard.AddPage(pFormatPage);
    }

    CCmnImportExportTextEncodingBasePanel* Encoding() const { return pEncodingPage->m_pShown; }
    CCmnImportExportCSVFormatBasePanel* Format() const { return pFormatPage->m_pShown; }

    CCmnImportCSVWizard wizard;
    CPanelPage<CCmnImportTextEncodingPanel>* pEncodingPage;
    CPanelPage<CCmnImportCSVFormatPanel>* pFormatPage;
};

struct SExport
{
    // The export panels are bound only to the wizard's encoding and format, with no bytes or lines
    // to read.
    explicit SExport(QString const& strKey = QStringLiteral("/data/people.csv")) : wizard(strKey, nullptr)
    {
        pEncodingPage = new CPanelPage<CCmnExportTextEncodingPanel>([this](QVBoxLayout* pLayout, QObject* pParent) {
            return new CCmnExportTextEncodingPanel(QString(), QStringLiteral("CExportEncoding.html"), 0,
                                                   &wizard.m_encoding, pLayout, pParent);
        });
        pFormatPage = new CPanelPage<CCmnExportCSVFormatPanel>([this](QVBoxLayout* pLayout, QObject* pParent) {
            return new CCmnExportCSVFormatPanel(QString(), QStringLiteral("CExportFormat.html"), 0, &wizard.m_csv,
                                                pLayout, pParent);
        });
        wizard.AddPage(pEncodingPage);
        wizard.AddPage(pFormatPage);
    }

    CCmnExportCSVWizard wizard;
    CPanelPage<CCmnExportTextEncodingPanel>* pEncodingPage;
    CPanelPage<CCmnExportCSVFormatPanel>* pFormatPage;
};

// Encodes the text with the named codec and puts the given byte-order mark, if any, in front of
// it.
QByteArray Bytes(QString const& strText, QString const& strCodec, QByteArray const& bom = QByteArray())
{
    return bom + QTextCodec::codecForName(strCodec.toLatin1())->fromUnicode(strText);
}

// Writes each UTF-16 code unit as two bytes, with no byte-order mark, so each test decides whether
// to prepend one. For example, 'A' (0x0041) gives 00 41 big-endian and 41 00 little-endian.
QByteArray Utf16(QString const& strText, bool bBigEndian)
{
    QByteArray bytes;
    for (QChar ch : strText) {
        const char hi = char(ch.unicode() >> 8), lo = char(ch.unicode() & 0xFF);
        bytes += bBigEndian ? QByteArray(1, hi) + lo : QByteArray(1, lo) + hi;
    }
    return bytes;
}

// These names hold non-ASCII letters, so decoding with the wrong codec changes the rows.
const QString s_strKoeln = QStringLiteral(u"K\u00F6ln");
const QString s_strTromsoe = QStringLiteral(u"Troms\u00F8");

QList<QStringList> PeopleRows()
{
    return { { "Ann", "1901", s_strKoeln }, { "Bob", "1950", s_strTromsoe } };
}

// Tests take an empty result to mean that nothing is remembered under that name.
QString HiddenValue(QString const& strKey, QString const& strName)
{
    return CCmnHiddenFileSpecificSettings::Global()->Value(strKey, strName).toString();
}

} // namespace

class TestCSVWizards : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void importFindsEncodingAndFormat_data();
    void importFindsEncodingAndFormat();
    void customisedEncoding_data();
    void customisedEncoding();
    void firstCustomiseShowsTheGuess();
    void rememberedFormatOpensCustomised();
    void leavingCustomKeepsWhatWasTyped();
    void separatorEntries_data();
    void separatorEntries();
    void whatIsRemembered();
    void unknownCodecGivesNoLines();
    void initialSettings_data();
    void initialSettings();
    void sideFileAgainstRemembered();
    void exportChoicesDriveTheExport();
};

void TestCSVWizards::initTestCase()
{
    SetUpDialogsTest();
    // Creates the global settings that the wizards read from and write to.
    CCmnHiddenFileSpecificSettings::CreateGlobal();
}

void TestCSVWizards::init()
{
    // Called again before every test function and every data row. The separatorEntries rows share
    // one key, and each later row expects nothing remembered from an earlier one.
    CCmnHiddenFileSpecificSettings::CreateGlobal();
}

void TestCSVWizards::importFindsEncodingAndFormat_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("encoding");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QList<QStringList>>("rows");

    // The expected encoding reads codec, line ending and byte-order-mark flag. Without a mark, the
    // guess is LOCALE with flag 0.
    const QString strQuoted = "\"Name\",\"Born\",\"Place\"\r\n\"Ann\",\"1901\",\"" + s_strKoeln + "\"\r\n\"Bob\",\"1950\",\""
                              + s_strTromsoe + "\"\r\n";
    QTest::newRow("UTF-8 with BOM, commas, double quotes, CR+LF")
        << Bytes(strQuoted, "UTF-8", "\xEF\xBB\xBF") << "UTF-8,CRLF,1" << "\",1,comma,#,1,1" << PeopleRows();
    QTest::newRow("UTF-8 without BOM, tabs, no quotes, LF")
        << Bytes("Name\tBorn\tPlace\nAnn\t1901\t" + s_strKoeln + "\nBob\t1950\t" + s_strTromsoe + "\n", "UTF-8")
        << "LOCALE,LF,0" << "none,1,tab,#,1,1" << PeopleRows();
    QTest::newRow("UTF-16LE with BOM, commas, single quotes, CR")
        << QByteArray("\xFF\xFE") + Utf16("'Name','Born','Place'\r'Ann','1901','" + s_strKoeln + "'\r'Bob','1950','"
                                              + s_strTromsoe + "'\r",
                                          false)
        << "UTF-16,CR,1" << "',1,comma,#,1,1" << PeopleRows();
    // Bob's field holds doubled quotes inside a quoted field, and the expected row has them
    // collapsed to one quote on each side of Jr.
    QTest::newRow("UTF-16BE with BOM, tabs, doubled quotes")
        << QByteArray("\xFE\xFF") + Utf16("\"Name\"\t\"Born\"\t\"Place\"\r\n\"Ann\"\t\"1901\"\t\"" + s_strKoeln
                                              + "\"\r\n\"Bob \"\"Jr\"\"\"\t\"1950\"\t\"" + s_strTromsoe + "\"\r\n",
                                          true)
        << "UTF-16BE,CRLF,1" << "\",0,tab,#,1,1"
        << QList<QStringList>{ { "Ann", "1901", s_strKoeln }, { "Bob \"Jr\"", "1950", s_strTromsoe } };
    QTest::newRow("UTF-8 with BOM, a comment line, no header")
        << Bytes("# from the register\nAnn Lee,1901,Old Bonn\nBob Ray,1950,New Oslo\n", "UTF-8", "\xEF\xBB\xBF")
        << "UTF-8,LF,1" << "none,1,comma,#,0,1"
        << QList<QStringList>{ { "Ann Lee", "1901", "Old Bonn" }, { "Bob Ray", "1950", "New Oslo" } };
}

void TestCSVWizards::importFindsEncodingAndFormat()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, encoding);
    QFETCH(QString, format);
    QFETCH(QList<QStringList>, rows);

    CFakeModalHooks hooks;
    SImport import(bytes);
    bool bAutomaticShown = false;
    // The hook stands in for the user: it does everything the user would do and ends with accept.
    hooks.m_fnDialog = [&](QDialog*) {
        import.wizard.restart();
        // A panel shows the automatic choice when it is not custom and its codec box is disabled.
        bAutomaticShown = !import.Encoding()->IsCustom() && !import.Encoding()->m_pCodecBox->isEnabled();
        // The detected codec is shown, under whatever name the box lists it.
        bAutomaticShown = bAutomaticShown
                    && CmnTextCodecForName(import.Encoding()->m_pCodecBox->currentData().toString())
                           == CmnTextCodecForName(import.wizard.m_encoding.m_automatic.m_strCodecName);
        import.wizard.next();
        // The format page must likewise open in automatic mode with its separator edit disabled.
        bAutomaticShown = bAutomaticShown && !import.Format()->IsCustom() && !import.Format()->m_pSeparatorEdit->isEnabled();
        import.wizard.accept();
    };
    // 1 is QDialog::Accepted, the result after the hook accepts.
    QCOMPARE(import.wizard.DoModalWithFileSettings(), 1);
    QVERIFY(bAutomaticShown);
    QVERIFY(import.wizard.m_encoding.m_bAutomatic);
    QCOMPARE(import.wizard.m_encoding.m_automatic.ToString(), encoding);
    QVERIFY(import.wizard.m_csv.m_bAutomatic);
    QCOMPARE(import.wizard.m_csv.m_automatic.ToString(), format);
    // Header fields are filled only when the guessed format has a header line. The row with a
    // comment line has none, so the fields are expected empty.
    QCOMPARE(import.wizard.m_asHeaderFields,
             import.wizard.m_csv.m_automatic.m_bHeaderLine ? QStringList({ "Name", "Born", "Place" }) : QStringList());
    QCOMPARE(import.wizard.m_listDataRows, rows);
    // Automatic choices are not remembered.
    QCOMPARE(HiddenValue(import.wizard.m_strKey, "textencoding"), QString());
    QCOMPARE(HiddenValue(import.wizard.m_strKey, "csvformat"), QString());
}

void TestCSVWizards::customisedEncoding_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("codec");
    QTest::addColumn<QString>("remembered");

    // The text has no byte-order mark, so the automatic guess is LOCALE,LF,0 whatever the real
    // encoding is.
    const QString strText = "Name,Born,Place\nAnn,1901," + s_strKoeln + "\nBob,1950," + s_strTromsoe + "\n";
    QTest::newRow("Windows-1252 without BOM") << Bytes(strText, "windows-1252") << "windows-1252"
                                              << "windows-1252,LF,0";
    QTest::newRow("UTF-16LE without BOM") << Utf16(strText, false) << "UTF-16LE" << "UTF-16LE,LF,0";
}

void TestCSVWizards::customisedEncoding()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, codec);
    QFETCH(QString, remembered);

    CFakeModalHooks hooks;
    SImport import(bytes);
    QList<QStringList> listAutomaticRows;
    hooks.m_fnDialog = [&](QDialog*) {
        import.wizard.restart();
        import.wizard.next();
        // The rows the automatic guess decodes are kept, to show later that they differ from the
        // rows the chosen codec gives.
        listAutomaticRows = import.wizard.m_listDataRows;
        import.wizard.back();
        // Without a byte-order mark the bytes look like the system's own
        // text; the user says otherwise.
        import.Encoding()->m_pCheckBox->setChecked(true);
        // Choosing Customize enables the codec box, which is disabled in automatic mode.
        QVERIFY(import.Encoding()->m_pCodecBox->isEnabled());
        import.Encoding()->m_pCodecBox->setCurrentIndex(import.Encoding()->m_pCodecBox->findData(codec));
        import.wizard.next();
        import.wizard.accept();
    };
    QCOMPARE(import.wizard.DoModalWithFileSettings(), 1);
    // The automatic choice still holds the guess. Only the custom encoding is remembered, as
    // codec, LF and no mark. The format was left automatic, so it is not remembered.
    QCOMPARE(import.wizard.m_encoding.m_automatic.ToString(), QStringLiteral("LOCALE,LF,0"));
    QVERIFY(listAutomaticRows != PeopleRows());
    QVERIFY(!import.wizard.m_encoding.m_bAutomatic);
    QCOMPARE(import.wizard.m_listDataRows, PeopleRows());
    QCOMPARE(HiddenValue(import.wizard.m_strKey, "textencoding"), remembered);
    QCOMPARE(HiddenValue(import.wizard.m_strKey, "csvformat"), QString());
}

void TestCSVWizards::firstCustomiseShowsTheGuess()
{
    CFakeModalHooks hooks;
    // There is no hook here: the wizard is driven directly and never runs modally.
    SImport import(Bytes("'Name','Born','Place'\n'Ann','1901','Bonn'\n", "UTF-8"));
    import.wizard.m_csv.m_automatic.m_chComment = QLatin1Char('%');
    import.wizard.restart();
    import.wizard.next();
    // The comment character set on the automatic format before restart is the one the panel shows.
    CCmnImportExportCSVFormatBasePanel* pPanel = import.Format();
    // Shown but not editable: the automatic format.
    QVERIFY(!pPanel->IsCustom());
    QCOMPARE(pPanel->m_pSeparatorEdit->text(), QStringLiteral(","));
    QVERIFY(!pPanel->m_pSeparatorEdit->isEnabled());
    QCOMPARE(pPanel->m_pCommentEdit->text(), QStringLiteral("%"));

    // Checking Customize for the first time fills the custom format from the automatic one: the
    // same separator, the apostrophe quote, backslash escapes shown by the escaped radio, comment
    // %, header and strip spaces.
    pPanel->m_pCheckBox->setChecked(true);
    QVERIFY(pPanel->m_pSeparatorEdit->isEnabled());
    QCOMPARE(pPanel->m_pSeparatorEdit->text(), QStringLiteral(","));
    QCOMPARE(pPanel->m_pQuoteEdit->text(), QStringLiteral("'"));
    QVERIFY(pPanel->m_pEscapedRadio->isChecked());
    QCOMPARE(pPanel->m_pCommentEdit->text(), QStringLiteral("%"));
    QVERIFY(pPanel->m_pHeaderLineCheck->isChecked());
    QCOMPARE(pPanel->m_pHeaderLineCheck->text().remove(QLatin1Char('&')),
             QStringLiteral("Has header line (column labels)"));
    QVERIFY(pPanel->m_pStripSpacesCheck->isChecked());
    // After that first copy, the stored texts of the two formats agree.
    QCOMPARE(import.wizard.m_csv.m_custom.ToString(), import.wizard.m_csv.m_automatic.ToString());
}

void TestCSVWizards::rememberedFormatOpensCustomised()
{
    CFakeModalHooks hooks;
    const QString strKey = QStringLiteral("/data/remembered.csv");
    // A remembered csvformat for this key: apostrophe quote, doubled escapes, tab separator.
    CCmnHiddenFileSpecificSettings::Global()->SetValue(strKey, QStringLiteral("csvformat"),
                                                       QStringLiteral("',0,tab,#,1,1"));
    SImport import(Bytes("Name,Born,Place\nAnn,1901,Bonn\n", "UTF-8"), strKey);
    hooks.m_fnDialog = [&](QDialog*) {
        import.wizard.restart();
        import.wizard.next();
        CCmnImportExportCSVFormatBasePanel* pPanel = import.Format();
        QVERIFY(pPanel->IsCustom());
        // A tab separator is shown in the edit as a backslash followed by t.
        QCOMPARE(pPanel->m_pSeparatorEdit->text(), QStringLiteral("\\t"));
        QCOMPARE(pPanel->m_pQuoteEdit->text(), QStringLiteral("'"));
        QVERIFY(pPanel->m_pDoubledRadio->isChecked());
        import.wizard.reject();
    };
    // 0 is QDialog::Rejected.
    QCOMPARE(import.wizard.DoModalWithFileSettings(), 0);
    // The guess went to the automatic format only.
    QCOMPARE(import.wizard.m_csv.m_automatic.ToString(), QStringLiteral("none,1,comma,#,1,1"));
    QCOMPARE(import.wizard.m_csv.m_custom.ToString(), QStringLiteral("',0,tab,#,1,1"));
    // A custom format loaded from the remembered settings no longer follows the automatic guess.
    QVERIFY(!import.wizard.m_csv.m_bCustomFollowsAutomatic);
}

void TestCSVWizards::leavingCustomKeepsWhatWasTyped()
{
    CFakeModalHooks hooks;
    SImport import(Bytes("Name,Born\nAnn,1901\n", "UTF-8"));
    import.wizard.restart();
    import.wizard.next();
    CCmnImportExportCSVFormatBasePanel* pPanel = import.Format();
    // Choose Customize, change the quote and clear the header flag, then return to automatic.
    pPanel->m_pCheckBox->setChecked(true);
    pPanel->m_pQuoteEdit->setText(QStringLiteral("'"));
    pPanel->m_pHeaderLineCheck->setChecked(false);
    pPanel->m_pCheckBox->setChecked(false);
    // Kept for a return to Customize; the automatic format is shown again.
    QCOMPARE(import.wizard.m_csv.m_custom.ToString(), QStringLiteral("',1,comma,#,0,1"));
    // The automatic format has no quote, so the quote edit shows empty, and its header flag shows
    // checked again.
    QCOMPARE(pPanel->m_pQuoteEdit->text(), QString());
    QVERIFY(pPanel->m_pHeaderLineCheck->isChecked());
    // No message has been shown so far.
    QVERIFY(hooks.m_listShown.isEmpty());

    // An empty separator stops the saving at the first field: nothing of the
    // custom format changes.
    pPanel->m_pCheckBox->setChecked(true);
    pPanel->m_pSeparatorEdit->clear();
    pPanel->m_pQuoteEdit->setText(QStringLiteral("\""));
    pPanel->m_pCheckBox->setChecked(false);
    // Leaving Customize with an empty separator shows exactly one message, parented on the wizard.
    // The double quote typed after clearing the separator is not saved either.
    QCOMPARE(hooks.m_listShown.size(), 1);
    QCOMPARE(hooks.m_listShown.first().strText, QStringLiteral("<p>A single character is required here</p>"));
    QCOMPARE(hooks.m_listShown.first().pParent, &import.wizard);
    QCOMPARE(import.wizard.m_csv.m_custom.ToString(), QStringLiteral("',1,comma,#,0,1"));
}

void TestCSVWizards::separatorEntries_data()
{
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("comment");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("message");

    // The stored column is what ends up remembered, and is empty when the entry is refused. An
    // empty comment entry is stored as none. The message column is the text shown, and is empty
    // when no message is shown.
    QTest::newRow("backslash and t stand for TAB") << "\\t" << "#" << "none,1,tab,#,1,1" << "";
    QTest::newRow("a semicolon") << ";" << "" << "none,1,;,none,1,1" << "";
    QTest::newRow("no separator") << "" << "#" << "" << "<p>A single character is required here</p>";
    QTest::newRow("two characters of separator") << ";;" << "#" << "" << "<p>A single character is required here</p>";
    QTest::newRow("two characters of comment") << "," << "//" << ""
                                               << "<p>At most a single character is required here</p>";
}

void TestCSVWizards::separatorEntries()
{
    QFETCH(QString, separator);
    QFETCH(QString, comment);
    QFETCH(QString, stored);
    QFETCH(QString, message);

    CFakeModalHooks hooks;
    SImport import(Bytes("Name,Born\nAnn,1901\n", "UTF-8"));
    int nResult = -1;
    hooks.m_fnDialog = [&](QDialog*) {
        import.wizard.restart();
        import.wizard.next();
        import.Format()->m_pCheckBox->setChecked(true);
        import.Format()->m_pSeparatorEdit->setText(separator);
        import.Format()->m_pCommentEdit->setText(comment);
        import.wizard.accept();
        // A refused entry leaves the wizard open with a result other than Accepted, so the hook
        // has to reject to end the run.
        nResult = import.wizard.result();
        if (nResult != QDialog::Accepted)
            import.wizard.reject();
    };
    import.wizard.DoModalWithFileSettings();
    // The run is accepted exactly when no message is expected.
    QCOMPARE(nResult == QDialog::Accepted, message.isEmpty());
    QCOMPARE(hooks.m_listShown.isEmpty() ? QString() : hooks.m_listShown.first().strText, message);
    QCOMPARE(HiddenValue(import.wizard.m_strKey, "csvformat"), stored);
}

void TestCSVWizards::whatIsRemembered()
{
    CFakeModalHooks hooks;
    const QString strKey = QStringLiteral("/data/kept.csv");
    CCmnHiddenFileSpecificSettings::Global()->SetValue(strKey, QStringLiteral("textencoding"),
                                                       QStringLiteral("UTF-8,CRLF,0"));
    {
        // Left automatic: the earlier remembered encoding stays as it was.
        SImport import(Bytes("Name,Born\nAnn,1901\n", "UTF-8"), strKey);
        hooks.m_fnDialog = [&](QDialog*) {
            import.wizard.restart();
            import.Encoding()->m_pCheckBox->setChecked(false);
            import.wizard.next();
            import.Format()->m_pCheckBox->setChecked(true);
            import.Format()->m_pSeparatorEdit->setText(QStringLiteral("|"));
            import.wizard.accept();
        };
        QCOMPARE(import.wizard.DoModalWithFileSettings(), 1);
        QVERIFY(import.wizard.m_encoding.m_bAutomatic);
        // The box lists the system's own codec as "LOCALE"; the remembered
        // name shown there is kept as it was.
        QCOMPARE(import.wizard.m_encoding.m_custom.ToString(), QStringLiteral("UTF-8,CRLF,0"));
    }
    QCOMPARE(HiddenValue(strKey, "textencoding"), QStringLiteral("UTF-8,CRLF,0"));
    // The custom format starts from the guess for these lines, which is comma-separated and
    // unquoted, with only the separator changed to a bar.
    QCOMPARE(HiddenValue(strKey, "csvformat"), QStringLiteral("none,1,|,#,1,1"));

    // A cancelled run remembers nothing.
    SImport cancelled(Bytes("a,b\n", "UTF-8"), QStringLiteral("/data/cancelled.csv"));
    // Customising the encoding and then cancelling leaves nothing remembered under the new key.
    hooks.m_fnDialog = [&](QDialog*) {
        cancelled.wizard.restart();
        cancelled.Encoding()->m_pCheckBox->setChecked(true);
        cancelled.wizard.reject();
    };
    QCOMPARE(cancelled.wizard.DoModalWithFileSettings(), 0);
    QCOMPARE(HiddenValue(cancelled.wizard.m_strKey, "textencoding"), QString());
}

void TestCSVWizards::unknownCodecGivesNoLines()
{
    CFakeModalHooks hooks;
    const QString strKey = QStringLiteral("/data/odd.csv");
    // A codec name that no codec matches.
    CCmnHiddenFileSpecificSettings::Global()->SetValue(strKey, QStringLiteral("textencoding"),
                                                       QStringLiteral("no-such-codec,LF,0"));
    SImport import(Bytes("Name,Born\nAnn,1901\n", "UTF-8"), strKey);
    hooks.m_fnDialog = [&](QDialog*) {
        import.wizard.restart();
        import.wizard.next();
        import.wizard.accept();
    };
    // The run is still accepted. Decoding gives no text, so there are no lines, header fields or
    // rows, and no message is shown.
    QCOMPARE(import.wizard.DoModalWithFileSettings(), 1);
    QCOMPARE(import.wizard.m_strText, QString());
    QCOMPARE(import.wizard.m_asLines, QStringList());
    QCOMPARE(import.wizard.m_asHeaderFields, QStringList());
    QVERIFY(import.wizard.m_listDataRows.isEmpty());
    QVERIFY(hooks.m_listShown.isEmpty());
}

void TestCSVWizards::initialSettings_data()
{
    QTest::addColumn<QStringList>("settings");
    QTest::addColumn<bool>("show");
    QTest::addColumn<QString>("exportChoices");
    QTest::addColumn<QString>("importChoices");

    // Choices as "automatic follows | automatic follows" for encoding and format.
    QTest::newRow("none") << QStringList() << true << "11|11" << "11|11";
    // showwizard hides the wizard for 0 or for a value that is not a number, and shows it for 1.
    QTest::newRow("showwizard 0") << QStringList{ "showwizard:0" } << false << "11|11" << "11|11";
    QTest::newRow("showwizard not a number") << QStringList{ "showwizard:no" } << false << "11|11" << "11|11";
    QTest::newRow("showwizard 1") << QStringList{ "showwizard:1" } << true << "11|11" << "11|11";
    // An encoding that parses turns off automatic on both wizards. The exporter's custom encoding
    // still follows the automatic one, while the importer's does not.
    QTest::newRow("an encoding") << QStringList{ "textencoding:UTF-16,CRLF,1" } << true << "01|11" << "00|11";
    QTest::newRow("a format") << QStringList{ "csvformat:\",0,comma,none,1,0" } << true << "11|01" << "11|00";
    // Texts that do not parse as an encoding or a format leave all four choices at their defaults.
    QTest::newRow("texts that do not parse") << QStringList{ "textencoding:UTF-8", "csvformat:tab" } << true
                                             << "11|11" << "11|11";
}

void TestCSVWizards::initialSettings()
{
    QFETCH(QStringList, settings);
    QFETCH(bool, show);
    QFETCH(QString, exportChoices);
    QFETCH(QString, importChoices);

    // Writes the four flags as digits: encoding automatic, encoding custom follows automatic, then
    // a bar, then the same two for the format.
    auto choices = [](CCmnImportExportTextEncodingBase const& encoding, CCmnImportExportCSVFormatBase const& csv) {
        return QStringLiteral("%1%2|%3%4")
            .arg(int(encoding.m_bAutomatic))
            .arg(int(encoding.m_bCustomFollowsAutomatic))
            .arg(int(csv.m_bAutomatic))
            .arg(int(csv.m_bCustomFollowsAutomatic));
    };
    CCmnExportCSVWizard exporter(QStringLiteral("k"), nullptr);
    exporter.m_listInitialSettings = settings;
    exporter.ApplyInitialSettings();
    QCOMPARE(exporter.m_bShowWizard, show);
    QCOMPARE(choices(exporter.m_encoding, exporter.m_csv), exportChoices);

    CCmnImportCSVWizard importer(QStringLiteral("k"), nullptr);
    importer.m_listInitialSettings = settings;
    importer.ApplyInitialSettings();
    QCOMPARE(importer.m_bShowWizard, show);
    QCOMPARE(choices(importer.m_encoding, importer.m_csv), importChoices);
    // The importer also takes the parsed encoding as its custom encoding.
    if (settings.value(0).startsWith(QLatin1String("textencoding:UTF-16")))
        QCOMPARE(importer.m_encoding.m_custom.ToString(), QStringLiteral("UTF-16,CRLF,1"));
}

void TestCSVWizards::sideFileAgainstRemembered()
{
    CFakeModalHooks hooks;
    QTemporaryDir dir;
    const QString strData = dir.filePath(QStringLiteral("people.csv"));
    // A side file beside the data file holds settings lines with # comments and names a semicolon.
    // The remembered setting for the same data file names a tab.
    QFile side(dir.filePath(QStringLiteral("people-ged.txt")));
    QVERIFY(side.open(QIODevice::WriteOnly));
    side.write("# the format of the register\ncsvformat:none,1,;,#,1,1\n");
    side.close();
    CCmnHiddenFileSpecificSettings::Global()->SetValue(strData, QStringLiteral("csvformat"),
                                                       QStringLiteral("none,1,tab,#,1,1"));
    // Each wizard is rejected at once, so only the choices loaded before the run are checked.
    hooks.m_fnDialog = [](QDialog* pDialog) { pDialog->reject(); };

    CCmnExportCSVWizard exporter(strData, nullptr);
    exporter.LoadInitialSettings(strData);
    exporter.DoModalWithFileSettings();
    // The exporter ends with the remembered tab.
    QCOMPARE(exporter.m_csv.m_custom.m_chSeparator, QLatin1Char('\t'));

    CCmnImportCSVWizard importer(strData, nullptr);
    importer.LoadInitialSettings(strData);
    importer.DoModalWithFileSettings();
    // The importer ends with the side file's semicolon.
    QCOMPARE(importer.m_csv.m_custom.m_chSeparator, QLatin1Char(';'));
}

void TestCSVWizards::exportChoicesDriveTheExport()
{
    CFakeModalHooks hooks;
    QTemporaryDir dir;
    const QString strPath = dir.filePath(QStringLiteral("out.csv"));
    SExport exporter(strPath);
    hooks.m_fnDialog = [&](QDialog*) {
        exporter.wizard.restart();
        CCmnImportExportTextEncodingBasePanel* pEncoding = exporter.pEncodingPage->m_pShown;
        // Custom UTF-16LE with CR+LF line endings and a byte-order mark.
        pEncoding->m_pCheckBox->setChecked(true);
        pEncoding->m_pCodecBox->setCurrentIndex(pEncoding->m_pCodecBox->findData(QStringLiteral("UTF-16LE")));
        pEncoding->m_pLineEndingBox->setCurrentIndex(pEncoding->m_pLineEndingBox->findData(QStringLiteral("CRLF")));
        pEncoding->m_pBOMCheck->setChecked(true);
        exporter.wizard.next();
        CCmnImportExportCSVFormatBasePanel* pFormat = exporter.pFormatPage->m_pShown;
        // The export format panel, built with 0 rows, has no comment edit and no strip-spaces
        // check.
        QVERIFY(!pFormat->m_pCommentEdit && !pFormat->m_pStripSpacesCheck);
        QCOMPARE(pFormat->m_pHeaderLineCheck->text().remove(QLatin1Char('&')),
                 QStringLiteral("Write header line (column labels)"));
        pFormat->m_pCheckBox->setChecked(true);
        pFormat->m_pSeparatorEdit->setText(QStringLiteral(";"));
        pFormat->m_pQuoteEdit->setText(QStringLiteral("\""));
        pFormat->m_pDoubledRadio->setChecked(true);
        exporter.wizard.accept();
    };
    QCOMPARE(exporter.wizard.DoModalWithFileSettings(), 1);
    // Accepting remembers both custom choices under the export path.
    QCOMPARE(HiddenValue(strPath, "textencoding"), QStringLiteral("UTF-16LE,CRLF,1"));
    // The typed quote, doubled escapes and semicolon are stored, while the comment, header and
    // strip flags keep the values the format started with.
    QCOMPARE(HiddenValue(strPath, "csvformat"), QStringLiteral("\",0,;,#,1,1"));

    {
        // The controller is opened with the wizard's chosen encoding and format and is closed
        // inside this block, so the file is complete before it is read back.
        CCmnExportTableController_CSV controller(QString(), nullptr);
        QVERIFY(controller.Open(strPath, exporter.wizard.m_encoding, exporter.wizard.m_csv));
        controller.Start(false, 1, 2);
        controller.StartHeader();
        controller.ColumnHeading(CCmnExportDataStyle(), QStringLiteral("Name"));
        controller.ColumnHeading(CCmnExportDataStyle(), QStringLiteral("Note"));
        controller.EndHeader();
        controller.StartRow();
        controller.Data(CCmnExportDataStyle(1), CCmnExportDatum(QString(), QStringLiteral("Ann")));
        controller.Data(CCmnExportDataStyle(1), CCmnExportDatum(QString(), QStringLiteral("a;b \"c\"")));
        controller.EndRow();
        controller.End();
        QVERIFY(controller.Close());
    }
    QFile file(strPath);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Every field, headings included, comes out in double quotes. The quotes inside the second
    // data field are doubled and its semicolon stays inside the quotes. Lines end in CR+LF, and
    // the file starts with the little-endian mark.
    QCOMPARE(file.readAll(),
             QByteArray("\xFF\xFE") + Utf16("\"Name\";\"Note\"\r\n\"Ann\";\"a;b \"\"c\"\"\"\r\n", false));
}

QTEST_MAIN(TestCSVWizards)
#include "tst_csvwizards.moc"
