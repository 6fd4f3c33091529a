// Reports, main-menu items and index navigation styles: the default items,
// the report slots of a file, and the style keys.

#include "ged/support/SettingsStoreHelpers.h"

#include "ged/settings/IndexNavStyle.h"
#include "ged/settings/MainMenuItemStackElt.h"
#include "ged/settings/ReportStackElt.h"
#include "ged/settings/SettingsStackElt.h"

#include <QSet>
#include <QTextStream>
#include <QtTest>

namespace {

// Checks the default main-menu items, their index and summary-table settings, how a settings store
// changes them, the key tables for index navigation styles, and how report slots are stored and
// loaded. The helpers at the top cast stack elements to the concrete element type a test put
// there, so each helper is only valid on a stack holding that type. Stores come from the shared
// CSettingsStoreFixture: NewStore gives an empty store and ReopenStore reads the same file back,
// which lets a test write raw INI text and load it, or store and reload reports. Report slots are
// keyed 001 to 020, and at most twenty are read or written.
CMainMenuItem const& ItemAt(CCmnStack const& stack, int i)
{
    return static_cast<CMainMenuItemStackElt const*>(stack.At(i))->m_settings;
}

// Valid only on stacks built with AddReport or loaded by GedLoadReports; the static_cast is not
// checked.
CReport const& ReportAt(CCmnStack const& stack, int i)
{
    return static_cast<CReportStackElt const*>(stack.At(i))->m_settings;
}

// Reports made here have no subject ID unless one is passed, so a load or store predicate never
// sees them as gone.
CReport Report(QString const& strTitle, QString const& strID = QString())
{
    CReport report;
    report.m_strTitle = strTitle;
    report.m_strID = strID;
    return report;
}

void AddReport(CCmnStack& stack, CReport const& report)
{
    // The element gets an empty name; tests that need names rely on GedRenumberReports or
    // GedLoadReports to set them.
    stack.Add(new CReportStackElt(QString(), report));
}

// Gives titles in stack order, so tests can compare both which reports were kept and their order.
QStringList Titles(CCmnStack const& stack)
{
    QStringList list;
    for (int i = 0; i < stack.Count(); ++i)
        list.append(ReportAt(stack, i).m_strTitle);
    return list;
}

} // namespace

class TestReportsAndMenu : public QObject
{
    Q_OBJECT

private:
    // Supplies the settings stores; NewStore starts an empty one and ReopenStore reads back the
    // same file.
    CSettingsStoreFixture m_fixture;

private slots:
    void defaultMainMenuItems_data()
    {
        QTest::addColumn<int>("order");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("inJumpBar");
        QTest::addColumn<QString>("jumpBarTitle");

        auto row = [](int nOrder, const char* pszName, const char* pszKey, const char* pszID, const char* pszTitle,
                      bool bJumpBar, const char* pszJumpBar) {
            QTest::newRow(pszKey) << nOrder << QString(pszName) << QString(pszKey) << QString(pszID)
                                  << QString(pszTitle) << bJumpBar << QString(pszJumpBar ? pszJumpBar : pszTitle);
        };
        row(0, "Index of Individuals by Name", "masterindex", "STRING-NAME", "Master Index", true, "Master Index");
        row(1, "Summary, All Individuals", "indisummaryall", "INDISUMMARY-ALL", "All Individuals at a Glance", true,
            "At A Glance");
        row(2, "Birth Place Index", "birthplaceindex", "STRING-BIRTHPLACE", "Index of Birth Place Names", false,
            nullptr);
        row(3, "Marriage Place Index", "marriageplaceindex", "STRING-MARRIAGEPLACE", "Index of Marriage Place Names",
            false, nullptr);
        row(4, "Index of All Places", "allplacenameindex", "STRING-ALLPLACES", "Index of All Place Names", false,
            nullptr);
        row(5, "Birth Date Index", "birthindex", "DATE-BIRTH", "Index of Births by Date", true, "Births");
        row(6, "Death Date Index", "deathindex", "DATE-DEATH", "Index of Deaths by Date", true, "Deaths");
        row(7, "Marriage Date Index", "marriagedateindex", "DATE-MARRIAGE", "Index of Marriages by Date", true,
            "Marriages");
        row(8, "Master Date Index", "alldateindex", "DATE-ALL", "Index of All Dates", false, nullptr);
        row(9, "Gallery of All Photos", "gallery", "GALLERY", "Gallery", true, "Gallery");
        row(10, "All Notes", "allnotestructures", "ALLNOTESTRUCTURES", "All Notes", false, nullptr);
        row(11, "All Citations", "allsourcecitations", "ALLSOURCECITATIONS", "All Citations", false, nullptr);
        row(12, "All Multimedia", "allmultimedialinks", "ALLMULTIMEDIALINKS", "All Multimedia", false, nullptr);
        row(13, "GEDCOM File Structure", "gedcomfilestructure", "GEDCOMINDEX", "GEDCOM File Structure", false, nullptr);
        row(14, "Summary, with Photos", "indisummarywithphotos", "INDISUMMARY-WITHGALLERY",
            "All Individuals with Photos", false, nullptr);
        row(15, "Summary, with Multimedia", "indisummarywithmultimedialinks", "INDISUMMARY-WITHMULTIMEDIALINKS",
            "All Individuals with Multimedia Links", false, nullptr);
        row(16, "Summary, with Citations", "indisummarywithsourcecitations", "INDISUMMARY-WITHSOURCECITATIONS",
            "All Individuals with Citations", false, nullptr);
        row(17, "Summary, with Notes", "indisummarywithnotestructures", "INDISUMMARY-WITHNOTESTRUCTURES",
            "All Individuals with Notes", false, nullptr);
        row(18, "Summary, with Descendant Charts", "indisummarywithdescendantscharts",
            "INDISUMMARY-WITHDESCENDANTSCHARTS", "All Individuals with Descendant Charts", false, nullptr);
        row(19, "Summary, with Pedigree Charts", "indisummarywithpedigreecharts", "INDISUMMARY-WITHPEDIGREECHARTS",
            "All Individuals with Pedigree Charts", false, nullptr);
        row(20, "Summary, with Family Charts", "indisummarywithfamilycharts", "INDISUMMARY-WITHFAMILYCHARTS",
            "All Individuals with Family Charts", false, nullptr);
        row(21, "Summary, with Issue", "indisummarywithissue", "INDISUMMARY-WITHISSUE", "All Individuals with Issue",
            false, nullptr);
    }

    void defaultMainMenuItems()
    {
        QFETCH(int, order);
        QFETCH(QString, name);
        QFETCH(QString, key);
        QFETCH(QString, id);
        QFETCH(QString, title);
        QFETCH(bool, inJumpBar);
        QFETCH(QString, jumpBarTitle);

        CCmnStack stack;
        GedSetDefaultMainMenuItems(stack);
        // The default list has exactly 22 items, can be reordered, and each item's order matches
        // its position.
        QCOMPARE(stack.Count(), 22);
        QVERIFY(stack.m_bReorderable);
        auto const* pElt = static_cast<CMainMenuItemStackElt const*>(stack.At(order));
        QCOMPARE(pElt->m_nOrder, order);
        QCOMPARE(pElt->m_strName, name);
        QCOMPARE(pElt->m_strKey, key);
        // Every default item points to the same help page.
        QCOMPARE(pElt->m_strHelpPage, QStringLiteral("CMainMenuPreferencesTab.html"));
        CMainMenuItem const& item = pElt->m_settings;
        QVERIFY(item.m_bEnabled);
        QCOMPARE(item.m_strID, id);
        QCOMPARE(item.m_strTitle, title);
        QCOMPARE(item.m_bIncludeInScreenJumpBar, inJumpBar);
        QCOMPARE(item.m_strJumpBarTitle, jumpBarTitle);
    }

    void defaultIndexItems_data()
    {
        QTest::addColumn<int>("order");
        QTest::addColumn<QString>("style");
        QTest::addColumn<QStringList>("terms");
        QTest::addColumn<int>("columns");

        // Order matches the comparison below: target singular and plural, then entry singular and
        // plural.
        const QStringList listNames{"individual", "individuals", "distinct surname", "distinct surnames"};
        const QStringList listPlaces{"entry", "entries", "distinct place name", "distinct place names"};
        const QStringList listIndiDates{"individual", "individuals", "distinct date", "distinct dates"};
        const QStringList listDates{"entry", "entries", "distinct date", "distinct dates"};
        QTest::newRow("names") << 0 << "STRINGDOUBLELEVELTYPEA" << listNames << 3;
        QTest::newRow("birth places") << 2 << "STRINGDOUBLELEVELTYPEA" << listPlaces << 2;
        QTest::newRow("marriage places") << 3 << "STRINGDOUBLELEVELTYPEA" << listPlaces << 2;
        QTest::newRow("all places") << 4 << "STRINGDOUBLELEVELTYPEB_WITHJUMPTABLE" << listPlaces << 2;
        QTest::newRow("births") << 5 << "DATESINGLELEVEL_WITHJUMPTABLEFORDECADE" << listIndiDates << 3;
        QTest::newRow("deaths") << 6 << "DATESINGLELEVEL_WITHJUMPTABLEFORDECADE" << listIndiDates << 3;
        QTest::newRow("marriages") << 7 << "DATESINGLELEVEL_WITHJUMPTABLEFORDECADE" << listDates << 3;
        QTest::newRow("all dates") << 8 << "DATESINGLELEVEL_WITHJUMPTABLEFORCENTURYANDDECADE" << listDates << 3;
    }

    void defaultIndexItems()
    {
        QFETCH(int, order);
        QFETCH(QString, style);
        QFETCH(QStringList, terms);
        QFETCH(int, columns);

        CCmnStack stack;
        GedSetDefaultMainMenuItems(stack);
        CGedIndexConfig const& config = ItemAt(stack, order).m_indexConfig;
        QCOMPARE(config.m_strStyle, style);
        // All four wording fields are compared at once so a swapped singular and plural shows up
        // as one mismatch.
        QCOMPARE((QStringList{config.m_strTargetSingular, config.m_strTargetPlural, config.m_strEntrySingular,
                              config.m_strEntryPlural}),
                 terms);
        QCOMPARE(config.m_nNumColumns, columns);
        // These three flags are on for every index item.
        QVERIFY(config.m_bHasCounts && config.m_bIncludesMissingStemsInSimpleJumpTables
                && config.m_bTargetsBeneathEntries);
    }

    void defaultOtherAndSummaryItems()
    {
        CCmnStack stack;
        GedSetDefaultMainMenuItems(stack);
        const QStringList listOther{"photo", "photos", "note entry", "note entries", "citation", "citations",
                                    "multimedia", "multimedia"};
        // Items 9 to 12 are the four other lists; pair i sits at 2i and 2i+1, so i = 3 gives
        // multimedia for both singular and plural.
        for (int i = 0; i < 4; ++i)
        {
            QCOMPARE(ItemAt(stack, 9 + i).m_strOtherItemSingular, listOther.at(2 * i));
            QCOMPARE(ItemAt(stack, 9 + i).m_strOtherItemPlural, listOther.at(2 * i + 1));
        }
        // Columns that differ: thumbnails, link and children; all others as the table.
        const QList<int> listSummaries{1, 14, 15, 16, 17, 18, 19, 20, 21};
        // Each triple is thumbnails, link, children: item 1 reads 110 (thumbnails and link on,
        // children off), item 20 reads 011 and item 21 reads 001.
        const QString strFlags = QStringLiteral("110,110,110,010,010,010,010,011,001");
        for (int i = 0; i < listSummaries.size(); ++i)
        {
            CGedSummaryTableConfig const& config = ItemAt(stack, listSummaries.at(i)).m_summaryTableConfig;
            // section with the same start and end picks the i-th comma-separated triple.
            const QString strExpected = strFlags.section(QLatin1Char(','), i, i);
            const QString strActual = QString::number(config.m_bColThumbnails) + QString::number(config.m_bColLink)
                                      + QString::number(config.m_bColChildren);
            QCOMPARE(strActual, strExpected);
            // Every other column and option is the same for all nine summary items.
            QVERIFY(!config.m_bColID && config.m_bColDOB && config.m_bColPOB && !config.m_bColDOD
                    && config.m_bColSpouse && !config.m_bColDOM && !config.m_bColPOM && config.m_bHasAllSpouses
                    && config.m_bHasSplitNames && config.m_bHasReverseOrderSorting);
        }
        QStringList listJumpBar;
        for (int i = 0; i < stack.Count(); ++i)
        {
            if (ItemAt(stack, i).m_bIncludeInScreenJumpBar)
                listJumpBar.append(ItemAt(stack, i).m_strJumpBarTitle);
        }
        // Six items are in the jump bar, listed here in menu order.
        QCOMPARE(listJumpBar, (QStringList{"Master Index", "At A Glance", "Births", "Deaths", "Marriages", "Gallery"}));
    }

    void defaultItemsReplaceNotAppend()
    {
        CCmnStack stack;
        GedSetDefaultMainMenuItems(stack);
        // A second call replaces the list instead of appending, so the count stays 22 and the last
        // order is still 21.
        GedSetDefaultMainMenuItems(stack);
        QCOMPARE(stack.Count(), 22);
        QCOMPARE(stack.At(21)->m_nOrder, 21);
    }

    // A store holding one changed field changes that field of that item only.
    void mainMenuStoreChangesOneField()
    {
        CCmnStack defaults;
        GedSetDefaultMainMenuItems(defaults);
        QSharedPointer<QSettings> pSettings = m_fixture.NewStore();
        pSettings->setValue(QStringLiteral("mainmenuitems/gallery/enabled"), false);

        CCmnStack working;
        working.CopyFrom(defaults);
        // Reading applies stored values over a copy of the defaults; the store holds only the
        // gallery's enabled flag.
        working.PersistExchange(CCmnPersistExchange(false, QStringLiteral("mainmenuitems"), pSettings), defaults);

        QSharedPointer<QSettings> pExpected = m_fixture.NewStore();
        // The expected store is the defaults written out, plus the one changed value.
        defaults.PersistExchange(CCmnPersistExchange(true, QStringLiteral("mainmenuitems"), pExpected), defaults);
        pExpected->setValue(QStringLiteral("mainmenuitems/gallery/enabled"), false);
        QSharedPointer<QSettings> pActual = m_fixture.NewStore();
        working.PersistExchange(CCmnPersistExchange(true, QStringLiteral("mainmenuitems"), pActual), defaults);
        // Comparing the stored forms shows nothing but the gallery's flag differs from the
        // defaults.
        QCOMPARE(CSettingsStoreFixture::StoredForm(*pActual, QStringLiteral("mainmenuitems")),
                 CSettingsStoreFixture::StoredForm(*pExpected, QStringLiteral("mainmenuitems")));
        // An unchanged field is still written out, so the stored file lists it with its default
        // value.
        QVERIFY(pActual->contains(QStringLiteral("mainmenuitems/masterindex/id")));
        QCOMPARE(pActual->value(QStringLiteral("mainmenuitems/masterindex/id")).toString(),
                 QStringLiteral("STRING-NAME"));
    }

    void mainMenuItemBasics()
    {
        const CMainMenuItem item(QStringLiteral("GALLERY"), QStringLiteral("Gallery"), true);
        // Building an item with a title gives it the same jump-bar title.
        QCOMPARE(item.m_strJumpBarTitle, QStringLiteral("Gallery"));
        CMainMenuItem glance;
        glance.m_strJumpBarTitle = QStringLiteral("At A Glance");
        glance.SetTitle(QStringLiteral("Everyone"));
        QCOMPARE(glance.m_strTitle, QStringLiteral("Everyone"));
        // SetTitle keeps a jump-bar title that is already set.
        QCOMPARE(glance.m_strJumpBarTitle, QStringLiteral("At A Glance"));
        CMainMenuItem blank;
        blank.SetTitle(QStringLiteral("Births"));
        // SetTitle fills in a blank jump-bar title from the new title.
        QCOMPARE(blank.m_strJumpBarTitle, QStringLiteral("Births"));
    }

    void itemKinds_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("isString");
        QTest::addColumn<bool>("isDate");
        QTest::addColumn<bool>("isSummary");

        QTest::newRow("string index") << "STRING-NAME" << true << false << false;
        // Prefix checks are case-sensitive and need the hyphen, so lower case or a bare prefix
        // gives no kind.
        QTest::newRow("lower-case string id") << "string-name" << false << false << false;
        QTest::newRow("prefix without hyphen") << "STRING" << false << false << false;
        QTest::newRow("date index") << "DATE-ALL" << false << true << false;
        // The summary prefix with nothing after the hyphen still counts as a summary ID.
        QTest::newRow("summary prefix alone") << "INDISUMMARY-" << false << false << true;
        QTest::newRow("other list") << "GALLERY" << false << false << false;
        QTest::newRow("empty id") << "" << false << false << false;
    }

    void itemKinds()
    {
        QFETCH(QString, id);
        QFETCH(bool, isString);
        QFETCH(bool, isDate);
        QFETCH(bool, isSummary);

        QCOMPARE(CMainMenuItem::IsStringIndexID(id), isString);
        QCOMPARE(CMainMenuItem::IsDateIndexID(id), isDate);
        QCOMPARE(CMainMenuItem::IsIndiSummaryID(id), isSummary);
    }

    void navStyleFromKey_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("stringStyle");
        QTest::addColumn<int>("dateStyle");

        // An empty or unknown key gives 6 for string styles and 40 for date styles; each row
        // expects one of the two functions to give these fallbacks.
        QTest::newRow("empty key") << "" << 6 << 40;
        QTest::newRow("string triple level") << "STRINGTRIPLELEVEL" << 7 << 40;
        // Keys are matched exactly: lower case or a trailing blank falls back like an unknown key.
        QTest::newRow("string key in lower case") << "stringtriplelevel" << 6 << 40;
        QTest::newRow("first string key") << "STRINGSINGLELEVEL" << 0 << 40;
        QTest::newRow("date single level") << "DATESINGLELEVEL" << 6 << 8;
        // The default date style key gives the same value as the date fallback.
        QTest::newRow("date default key") << GedDefaultDateIndexStyle() << 6 << 40;
        QTest::newRow("last date key") << "DATEDOUBLELEVEL_CENTURYPERPAGE_DESCENDING_WITHJUMPTABLEFORDECADEANDYEAR"
                                       << 6 << 41;
        QTest::newRow("key with trailing blank") << "DATESINGLELEVEL " << 6 << 40;
    }

    void navStyleFromKey()
    {
        QFETCH(QString, key);
        QFETCH(int, stringStyle);
        QFETCH(int, dateStyle);

        QCOMPARE(GedStringIndexNavStyleFromKey(key), stringStyle);
        QCOMPARE(GedDateIndexNavStyleFromKey(key), dateStyle);
    }

    void navStyleTables()
    {
        QStringList listKeys{QStringLiteral("earlier")};
        QStringList listTitles{QStringLiteral("Earlier")};
        // Choices are appended to lists that are not empty, so the entry added before the call
        // stays first.
        GedStringIndexStyleChoices(listKeys, listTitles);
        QCOMPARE(listKeys.size(), 9);
        QCOMPARE(listKeys.first(), QStringLiteral("earlier"));
        // Eight string styles are added, each title distinct.
        QCOMPARE(QSet<QString>(listTitles.begin(), listTitles.end()).size(), 9);
        for (int i = 1; i < listKeys.size(); ++i)
        {
            // String keys map to 0 to 7 in list order, so listKeys.at(1) gives 0.
            QCOMPARE(GedStringIndexNavStyleFromKey(listKeys.at(i)), i - 1);
            QVERIFY(GedIsStringIndexStyle(listKeys.at(i)));
            QVERIFY(!GedIsDateIndexStyle(listKeys.at(i)));
        }

        QStringList listDateKeys;
        QStringList listDateTitles;
        GedDateIndexStyleChoices(listDateKeys, listDateTitles);
        QCOMPARE(listDateKeys.size(), 34);
        QCOMPARE(QSet<QString>(listDateTitles.begin(), listDateTitles.end()).size(), 34);
        for (int i = 0; i < listDateKeys.size(); ++i)
        {
            // Date keys map to 8 onward: the 34th key, at i = 33, gives 41, matching the last date
            // key checked above.
            QCOMPARE(GedDateIndexNavStyleFromKey(listDateKeys.at(i)), 8 + i);
            QVERIFY(GedIsDateIndexStyle(listDateKeys.at(i)));
            // A descending key is titled after its ascending twin.
            QString strAscending = listDateKeys.at(i);
            if (strAscending.contains(QLatin1String("_DESCENDING")))
            {
                strAscending.remove(QStringLiteral("_DESCENDING"));
                // Dropping _DESCENDING must give another key in the list; the descending key's
                // title is its twin's title plus Oldest Last.
                const int nTwin = listDateKeys.indexOf(strAscending);
                QVERIFY2(nTwin >= 0, qPrintable(strAscending));
                QCOMPARE(listDateTitles.at(i), listDateTitles.at(nTwin) + QLatin1String(", Oldest Last"));
            }
        }
        QVERIFY(GedIsStringIndexStyle(GedDefaultStringIndexStyle()));
        QCOMPARE(GedDefaultStringIndexStyle(), QStringLiteral("STRINGDOUBLELEVELTYPEB_WITHJUMPTABLE"));
        QVERIFY(GedIsDateIndexStyle(GedDefaultDateIndexStyle()));
        // An empty key is not a string style.
        QVERIFY(!GedIsStringIndexStyle(QString()));
    }

    void twentyReportsSurviveStoreAndLoad()
    {
        CCmnStack reports;
        for (int i = 0; i < 20; ++i)
        {
            CReport report = Report(QStringLiteral("Report number %1").arg(i + 1), QStringLiteral("I%1").arg(i));
            report.m_nGens = i + 1;
            // The subject name is set only to show that storing drops it; it comes back empty.
            report.m_strSubjectName = QStringLiteral("not stored");
            AddReport(reports, report);
        }
        // Renumbering gives the reports their names and keys before storing.
        GedRenumberReports(reports);
        QSharedPointer<QSettings> pSettings = m_fixture.NewStore();
        const CCmnPersistExchange pxStore(true, QStringLiteral("filesettings/0/reports"), pSettings);
        // The predicate accepts every subject ID, so all twenty reports are kept.
        GedStoreReports(pxStore, reports, [](QString const&) { return true; });
        pSettings->beginGroup(QStringLiteral("filesettings/0/reports"));
        QCOMPARE(pSettings->childGroups().size(), 20);
        // Slots are keyed with three digits, so the twentieth is 020.
        QCOMPARE(pSettings->childGroups().last(), QStringLiteral("020"));
        pSettings->endGroup();

        CCmnStack loaded;
        GedLoadReports(CCmnPersistExchange(false, QStringLiteral("filesettings/0/reports"), m_fixture.ReopenStore()),
                       loaded, [](QString const&) { return true; });
        QCOMPARE(loaded.Count(), 20);
        for (int i = 0; i < 20; ++i)
        {
            QCOMPARE(loaded.At(i)->m_strName, QStringLiteral("Report %1").arg(i + 1));
            // Key i is the 1-based index padded to three digits: i = 4 gives 005.
            QCOMPARE(loaded.At(i)->m_strKey, QStringLiteral("%1").arg(i + 1, 3, 10, QLatin1Char('0')));
            QCOMPARE(ReportAt(loaded, i).m_strTitle, ReportAt(reports, i).m_strTitle);
            QCOMPARE(ReportAt(loaded, i).m_nGens, i + 1);
            QCOMPARE(ReportAt(loaded, i).m_strSubjectName, QString());
        }
    }

    void reportSlotsOnLoad_data()
    {
        QTest::addColumn<QByteArray>("iniText");
        QTest::addColumn<QStringList>("titles");

        // A slot whose stored title is empty counts as empty even when it holds other values, and
        // is skipped.
        QTest::newRow("empty title is an empty slot") << QByteArray("001\\title=A\n002\\title=\n002\\ngens=9\n003\\title=C")
                                                      << QStringList{"A", "C"};
        // Stored element indexes set the load order, not the slot keys.
        QTest::newRow("stored indexes decide the order")
            << QByteArray("001\\title=A\n001\\_eltindex=1\n002\\title=B\n002\\_eltindex=0") << QStringList{"B", "A"};
        // A report whose subject ID the predicate rejects is dropped.
        QTest::newRow("subject no longer in the file")
            << QByteArray("001\\title=A\n001\\id=I1\n002\\title=B\n002\\id=GONE") << QStringList{"A"};
        // Slot 021 is past the limit of twenty and is ignored.
        QTest::newRow("slots beyond twenty are not read") << QByteArray("021\\title=X\n001\\title=A") << QStringList{"A"};
        QTest::newRow("nothing stored") << QByteArray() << QStringList();
    }

    void reportSlotsOnLoad()
    {
        QFETCH(QByteArray, iniText);
        QFETCH(QStringList, titles);

        m_fixture.NewStore();
        {
            // The inner block closes the file so the raw INI text is written out before the store
            // reads it back.
            QFile file(m_fixture.ReopenStore()->fileName());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("[reports]\n" + iniText + "\n");
        }
        CCmnStack loaded;
        // Loading must replace this report, so it never appears in the titles.
        AddReport(loaded, Report(QStringLiteral("replaced")));
        GedLoadReports(CCmnPersistExchange(false, QStringLiteral("reports"), m_fixture.ReopenStore()), loaded,
                       [](QString const& strID) { return strID != QLatin1String("GONE"); });
        QCOMPARE(Titles(loaded), titles);
        for (int i = 0; i < loaded.Count(); ++i)
            QCOMPARE(loaded.At(i)->m_strKey, QStringLiteral("%1").arg(i + 1, 3, 10, QLatin1Char('0')));
    }

    // A report whose subject is gone, and the slots after the last report,
    // are stored as empty slots.
    void storeEmptiesVanishedSubjects()
    {
        CCmnStack reports;
        AddReport(reports, Report(QStringLiteral("A"), QStringLiteral("I1")));
        AddReport(reports, Report(QStringLiteral("B"), QStringLiteral("GONE")));
        AddReport(reports, Report(QStringLiteral("C")));
        QSharedPointer<QSettings> pSettings = m_fixture.NewStore();
        // The predicate marks GONE as a vanished subject.
        GedStoreReports(CCmnPersistExchange(true, QStringLiteral("reports"), pSettings), reports,
                        [](QString const& strID) { return strID != QLatin1String("GONE"); });
        QCOMPARE(pSettings->value(QStringLiteral("reports/001/title")).toString(), QStringLiteral("A"));
        // B's subject is gone, so its slot is stored with an empty title, and C stays at 003
        // rather than moving up.
        QCOMPARE(pSettings->value(QStringLiteral("reports/002/title")).toString(), QString());
        QCOMPARE(pSettings->value(QStringLiteral("reports/003/title")).toString(), QStringLiteral("C"));
        // Empty slots are written through 020, and slot 020 carries element index 19.
        QCOMPARE(pSettings->value(QStringLiteral("reports/020/title")).toString(), QString());
        QCOMPARE(pSettings->value(QStringLiteral("reports/020/_eltindex")).toInt(), 19);
    }

    void reportStackEltClone()
    {
        CReportStackElt elt(QStringLiteral("Report 3"), Report(QStringLiteral("T")));
        elt.m_strKey = QStringLiteral("003");
        elt.m_nOrder = 2;
        // Clone keeps the concrete type, key and order.
        std::unique_ptr<CCmnStackElt> pClone(elt.Clone());
        auto* pReport = dynamic_cast<CReportStackElt*>(pClone.get());
        QVERIFY(pReport);
        QCOMPARE(pReport->m_strKey, QStringLiteral("003"));
        QCOMPARE(pReport->m_nOrder, 2);
        pReport->m_settings.m_strTitle = QStringLiteral("changed");
        // Changing the clone's settings leaves the original's title as it was, so the settings are
        // copied.
        QCOMPARE(elt.m_settings.m_strTitle, QStringLiteral("T"));

        CRefsStylesStackElt refs(QStringLiteral("CStylePreferencesTab_CitationsPanel.html"), QStringLiteral("Citations"),
                                 CRefsStyles().SetDefaultsForKind(2), 2);
        std::unique_ptr<CCmnStackElt> pRefsClone(refs.Clone());
        auto* pRefs = dynamic_cast<CRefsStylesStackElt*>(pRefsClone.get());
        QVERIFY(pRefs);
        QCOMPARE(pRefs->m_nKind, 2);
        QCOMPARE(pRefs->m_strHelpPage, QStringLiteral("CStylePreferencesTab_CitationsPanel.html"));
        QCOMPARE(pRefs->m_settings.m_eFootnoteNumbering, ENumbering::ROMANLOWER);
    }

    void reportDump()
    {
        CReport report;
        report.m_strTitle = QStringLiteral("The \"Smith\" line");
        QString strOut;
        QTextStream stream(&strOut);
        report.Dump(stream, QStringLiteral("r"));
        // Dump writes one line per field as prefix.field = value;, with empty lines dropped.
        const QStringList listLines = strOut.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // Exactly 30 fields are dumped, in a fixed order.
        QCOMPARE(listLines.size(), 30);
        QCOMPARE(listLines.at(0), QStringLiteral("r.m_strID = \"\";"));
        // Quotes inside the title are written as they are, with no escaping.
        QCOMPARE(listLines.at(1), QStringLiteral("r.m_strTitle = \"The \"Smith\" line\";"));
        QCOMPARE(listLines.at(2), QStringLiteral("r.m_fAutoTitle = true;"));
        // Enum fields are written as a cast of their integer value.
        QCOMPARE(listLines.at(4), QStringLiteral("r.m_eType = (EReportType)2;"));
        QCOMPARE(listLines.at(9), QStringLiteral("r.m_nGens = 4;"));
        QCOMPARE(listLines.at(19), QStringLiteral("r.m_cxThumbnailWidthEm = 10;"));
        QCOMPARE(listLines.at(29), QStringLiteral("r.m_eFootnotesKind = (EReportFootnotesKind)2;"));
    }
};

QTEST_GUILESS_MAIN(TestReportsAndMenu)
#include "tst_reportsandmenu.moc"
