// Every what's-this key that a dialog, tab or panel of the program asks for
// has a text in the program's what's-this file, and the file itself is sound.
//
// Each surface is built the way the program builds it and loaded once: that
// first load is when surfaces look their keys up. The keys they ask for are
// recorded through the mixin's look-up observer.
//
// A new dialog, tab or panel adds one row to Surfaces(): a name and a
// function that builds the surface and loads it, usually one call of
// RunDialog, LoadTab or LoadPanel with the surface's class and arguments.

#include "app/export/ExportCSVDialog.h"
#include "app/export/ExportGEDCOMDialog.h"
#include "app/export/ExportWebDialog.h"
#include "app/prefs/AncestorsRecordTabsDialog.h"
#include "app/prefs/PreferencesDialog.h"
#include "app/prefs/RecordTabsPanel.h"
#include "app/reports/MainMenuItemPanel.h"
#include "app/reports/ReportDialog.h"
#include "app/reports/ReportPanel.h"
#include "app/selection/AncestorsDialog.h"
#include "app/selection/DescendantsDialog.h"
#include "cmn/dialogs/CmnDataExchange.h"
#include "cmn/dialogs/CmnEnumListSelectDialog.h"
#include "cmn/dialogs/CmnEnumRadioSelectDialog.h"
#include "cmn/dialogs/CmnGetStringDialog.h"
#include "cmn/dialogs/CmnMessagesDialog.h"
#include "cmn/dialogs/CmnPanel.h"
#include "cmn/dialogs/CmnStackDialog.h"
#include "cmn/dialogs/CmnStackTab.h"
#include "cmn/dialogs/CmnSystemSettingsTab.h"
#include "cmn/dialogs/CmnTab.h"
#include "cmn/dialogs/CmnTabOrDialogOrPanelOrPageMixin.h"
#include "cmn/extras/CmnMappedFolderDialog.h"
#include "cmn/extras/CmnMappedFolderSettings.h"
#include "cmn/extras/CmnMappedFolderSettingsTab.h"
#include "cmn/extras/CmnSecurityScopedBookmarkedFolderSettings.h"
#include "cmn/extras/CmnSecurityScopedBookmarkedFolderSettingsTab.h"
#include "cmn/platform/CmnModalHooks.h"
#include "cmn/printing/CmnPrintMarginsDialog.h"
#include "cmn/settings/CmnStack.h"
#include "cmn/settings/CmnSystemSettings.h"
#include "cmn/widgets/CmnColorScheme.h"
#include "cmn/widgets/CmnColorSchemePanel.h"
#include "cmn/widgets/CmnHighlightDialog.h"
#include "ged/core/GedResources.h"
#include "ged/settings/MainMenuItemStackElt.h"
#include "ged/settings/ReportStackElt.h"

#include <QBoxLayout>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QWidget>
#include <QtTest>

#include <functional>
#include <utility>

namespace {

QString const s_strDefs = QStringLiteral(":/WhatsThisDefs.txt");
QString const s_strHelpFolder = QStringLiteral(KINLOOM_TEST_DATA_DIR "/../../resources/help/");

// Keys that are asked for and left without a text on purpose: the report's
// picture box is looked up a second time under this key after it has got
// the text of the other elements, which it keeps.
QSet<QString> const s_setWithoutText{QStringLiteral("CReportDialog.html:IncludeThumbnail"),
                                     QStringLiteral("CReportsDialog.html:IncludeThumbnail")};

QSet<QString> s_setAsked;

void RecordKey(QString const& strKey)
{
    s_setAsked.insert(strKey);
}

// Dialogs run their first load and are rejected at once instead of waiting
// in a modal loop.
class CRejectingHooks : public CCmnModalHooks
{
public:
    int ExecDialog(QDialog*) override { return QDialog::Rejected; }
    void OpenUrl(QUrl const&, std::function<void()> const&) override {}
};

// Each helper builds a surface from the arguments given and runs its first
// load. A dialog runs through its own DoModal, which may build controls
// before the base's; a panel gets a host layout and no parent after them.
template <typename Dialog, typename... Args>
void RunDialog(Args&&... args)
{
    Dialog dialog(std::forward<Args>(args)...);
    dialog.DoModal();
}

template <typename Tab, typename... Args>
void LoadTab(Args&&... args)
{
    Tab tab(std::forward<Args>(args)...);
    tab.CreateTabLayout();
    CCmnDataExchange dx(false);
    tab.DoDataExchange(&dx);
}

template <typename Panel, typename... Args>
void LoadPanel(Args&&... args)
{
    QWidget host;
    auto* pLayout = new QVBoxLayout(&host);
    Panel panel(std::forward<Args>(args)..., pLayout, nullptr);
    CCmnDataExchange dx(false);
    panel.DoDataExchange(&dx);
}

struct CSurface
{
    char const* pszName;
    std::function<void()> fnRun;
};

// Every dialog, tab and panel, built as the program builds it.
QList<CSurface> Surfaces()
{
    return {
        {"system settings tab", [] { CCmnSystemSettings s; LoadTab<CCmnSystemSettingsTab>(&s, nullptr); }},
        {"colour scheme panel", [] { CCmnColorScheme scheme; LoadPanel<CCmnColorSchemePanel>(&scheme); }},
        {"organize reports",
         [] {
             CCmnStackDialog dialog(QStringLiteral("CReportsDialog.html"), nullptr);
             dialog.m_stack.Add(new CReportStackElt(QStringLiteral("Report 1"), CReport()));
             dialog.DoModal();
         }},
        {"main menu items",
         [] {
             CCmnStack items;
             GedSetDefaultMainMenuItems(items);
             LoadTab<CCmnStackTab>(&items, nullptr);
         }},
        {"report dialog", [] { RunDialog<CReportDialog>(nullptr); }},
        {"highlight dialog", [] { RunDialog<CCmnHighlightDialog>(0, QStringLiteral("Sample"), nullptr); }},
        {"welcome choices", [] { RunDialog<CCmnEnumRadioSelectDialog>(nullptr); }},
        {"list choice", [] { RunDialog<CCmnEnumListSelectDialog>(nullptr); }},
        {"text entry", [] { RunDialog<CCmnGetStringDialog>(nullptr); }},
        {"messages", [] { RunDialog<CCmnMessagesDialog>(nullptr); }},
        {"export GEDCOM", [] { RunDialog<CExportGEDCOMDialog>(nullptr, nullptr); }},
        {"export CSV", [] { RunDialog<CExportCSVDialog>(nullptr, true, nullptr); }},
        {"export web site", [] { RunDialog<CExportWebDialog>(false, nullptr, nullptr); }},
        {"export web page", [] { RunDialog<CExportWebDialog>(true, nullptr, nullptr); }},
        {"preferences",
         [] {
             CPreferencesDialog dialog(nullptr);
             GedSetDefaultMainMenuItems(dialog.m_mainMenuItems);
             dialog.exec();
         }},
        {"record tabs", [] { RunDialog<CRecordTabsDialog>(nullptr); }},
        {"ancestors' record tabs", [] { RunDialog<CAncestorsRecordTabsDialog>(true, nullptr); }},
        {"descendants' record tabs", [] { RunDialog<CDescendantsRecordTabsDialog>(true, nullptr); }},
        {"tag ancestors", [] { RunDialog<CAncestorsDialog>(QStringLiteral("CTagAncestorsDialog.html"), true, nullptr); }},
        {"untag ancestors of a family",
         [] { RunDialog<CAncestorsDialog>(QStringLiteral("CUntagAncestorsDialog.html"), false, nullptr); }},
        {"tag descendants",
         [] { RunDialog<CDescendantsDialog>(QStringLiteral("CTagDescendantsDialog.html"), true, nullptr); }},
        {"untag descendants of a family",
         [] { RunDialog<CDescendantsDialog>(QStringLiteral("CUntagDescendantsDialog.html"), false, nullptr); }},
        {"print margins", [] { RunDialog<CCmnPrintMarginsDialog>(nullptr); }},
        {"mapped folder", [] { QString strFolder; RunDialog<CCmnMappedFolderDialog>(&strFolder, nullptr); }},
        {"mapped folders tab",
         [] { CCmnMappedFolderSettings s; LoadTab<CCmnMappedFolderSettingsTab>(&s, nullptr); }},
        {"accessible folders tab",
         [] {
             CCmnSecurityScopedBookmarkedFolderSettings s;
             LoadTab<CCmnSecurityScopedBookmarkedFolderSettingsTab>(&s, nullptr);
         }},
    };
}

} // namespace

class TestWhatsThisKeys : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void keysHaveTexts_data();
    void keysHaveTexts();
    void fileIsSound();
    void linksLeadToHelpPages();

private:
    CRejectingHooks m_hooks;
};

void TestWhatsThisKeys::initTestCase()
{
    GedInitResources();
    CmnLoadWhatsThisDefs(s_strDefs);
    QVERIFY(!s_hashWhatsThisDefs.isEmpty());
    CCmnModalHooks::SetGlobal(&m_hooks);
    CCmnTabOrDialogOrPanelOrPageMixin::s_pfnLookupObserver = &RecordKey;
    // The report and main-menu stacks edit their elements with these.
    CReportPanel::InstallForStackElements();
    CMainMenuItemPanel::InstallForStackElements();
}

void TestWhatsThisKeys::cleanupTestCase()
{
    CCmnTabOrDialogOrPanelOrPageMixin::s_pfnLookupObserver = nullptr;
    CCmnModalHooks::SetGlobal(nullptr);
}

void TestWhatsThisKeys::keysHaveTexts_data()
{
    QTest::addColumn<int>("index");
    QList<CSurface> const surfaces = Surfaces();
    for (int i = 0; i < surfaces.size(); ++i)
        QTest::newRow(surfaces.at(i).pszName) << i;
}

void TestWhatsThisKeys::keysHaveTexts()
{
    QFETCH(int, index);
    s_setAsked.clear();
    Surfaces().at(index).fnRun();
    QStringList missing;
    for (QString const& strKey : qAsConst(s_setAsked))
        if (s_hashWhatsThisDefs.value(strKey).trimmed().isEmpty() && !s_setWithoutText.contains(strKey))
            missing.append(strKey);
    missing.sort();
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("no text for ") + missing.join(QLatin1String(", "))));
}

void TestWhatsThisKeys::fileIsSound()
{
    QFile file(s_strDefs);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QByteArray const bytes = file.readAll();
    for (char const ch : bytes)
        QVERIFY2(static_cast<unsigned char>(ch) < 0x80 && ch != '\r', "the file is ASCII with line feeds");

    // Every block arrives as one entry: no key is defined twice, no stray
    // brace swallows a block.
    QString const strText = QString::fromLatin1(bytes);
    static QRegularExpression const s_reBegin(QStringLiteral("\\{begin ([^,}]*),"));
    QStringList keys;
    auto it = s_reBegin.globalMatch(strText);
    while (it.hasNext())
        keys.append(it.next().captured(1));
    QCOMPARE(keys.size(), s_hashWhatsThisDefs.size());
    QCOMPARE(QSet<QString>(keys.begin(), keys.end()), QSet<QString>(s_hashWhatsThisDefs.keyBegin(),
                                                                     s_hashWhatsThisDefs.keyEnd()));
    QCOMPARE(strText.count(QLatin1Char('{')), 2 * keys.size());

    static QRegularExpression const s_reKey(QStringLiteral("^C[A-Za-z_]+\\.html:[A-Za-z]+$"));
    for (auto entry = s_hashWhatsThisDefs.cbegin(); entry != s_hashWhatsThisDefs.cend(); ++entry) {
        QVERIFY2(s_reKey.match(entry.key()).hasMatch(), qPrintable(entry.key()));
        // A text of its own, before the closing paragraph that every block shares.
        QString const strOwn = entry.value().section(QLatin1String("<p class='wtb'>"), 0, 0).trimmed();
        QVERIFY2(strOwn.startsWith(QLatin1String("<p>")) && strOwn.size() > 20, qPrintable(entry.key()));
    }
}

void TestWhatsThisKeys::linksLeadToHelpPages()
{
    // The links of the texts open help pages, which must be installed.
    static QRegularExpression const s_reHref(QStringLiteral("href='([^']*)'"));
    QSet<QString> pages;
    for (QString const& strValue : qAsConst(s_hashWhatsThisDefs)) {
        auto it = s_reHref.globalMatch(strValue);
        while (it.hasNext())
            pages.insert(it.next().captured(1));
    }
    QVERIFY(!pages.isEmpty());
    for (QString const& strPage : qAsConst(pages))
        QVERIFY2(QFile::exists(s_strHelpFolder + strPage), qPrintable(strPage));
    // And each key's page is the help page its surface opens.
    for (auto entry = s_hashWhatsThisDefs.cbegin(); entry != s_hashWhatsThisDefs.cend(); ++entry)
        QVERIFY2(QFile::exists(s_strHelpFolder + entry.key().section(QLatin1Char(':'), 0, 0)),
                 qPrintable(entry.key()));
}

QTEST_MAIN(TestWhatsThisKeys)
#include "tst_whatsthiskeys.moc"
