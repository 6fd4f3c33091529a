// What the settings records give the pages: the CSS of chart box parts,
// style sheet texts, tab resolution, kind defaults and stored values outside
// their ranges.

#include "ged/support/SettingsStoreHelpers.h"

#include "ged/settings/ChartBoxBorder.h"
#include "ged/settings/ChartBoxColors.h"
#include "ged/settings/ChartBoxDetails.h"
#include "ged/settings/ChartBoxGeometry.h"
#include "ged/settings/ExportCSVFormatOptions.h"
#include "ged/settings/ExportIndividualsOptions.h"
#include "ged/settings/ExportWebOptions.h"
#include "ged/settings/MiscSettings.h"
#include "ged/settings/MiscStyles.h"
#include "ged/settings/RecordTabs.h"
#include "ged/settings/RefsStyles.h"
#include "ged/settings/SystemSettings.h"

#include <QtTest>

// Qt Test runs each private slot as a test; a slot ending in _data fills the rows that the slot of
// the same name reads with QFETCH, once per row. Round-trip tests write a store from m_fixture and
// then read it back.
class TestSettingsValues : public QObject
{
    Q_OBJECT

private:
    // Shared by every test. The round trips write to the store NewStore gives, then read through
    // ReopenStore or the same pointer.
    CSettingsStoreFixture m_fixture;

private slots:
    // The rows fix the order of the declarations: text colour, then background-color, then the
    // extra CSS appended. A part left empty adds no declaration, so all three empty give an empty
    // string.
    void colorsCss_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("background");
        QTest::addColumn<QString>("extra");
        QTest::addColumn<QString>("css");

        QTest::newRow("both colours") << "#0341F1" << "#A2BAFE" << "" << "color:#0341F1;background-color:#A2BAFE;";
        QTest::newRow("colours then extra CSS") << "red" << "#fff" << "font-style:italic;"
                                                << "color:red;background-color:#fff;font-style:italic;";
        // The extra CSS is appended exactly as given, with its spaces and its own semicolon, so no
        // trimming or reformatting may be added.
        QTest::newRow("extra CSS alone, unchanged") << "" << "" << "  opacity:0.5 ;" << "  opacity:0.5 ;";
        QTest::newRow("background alone") << "" << "#EFE5E5" << "" << "background-color:#EFE5E5;";
        QTest::newRow("colour name as it stands") << "navy" << "" << "" << "color:navy;";
        QTest::newRow("all empty") << "" << "" << "" << "";
    }

    void colorsCss()
    {
        QFETCH(QString, text);
        QFETCH(QString, background);
        QFETCH(QString, extra);
        QFETCH(QString, css);

        // The constructor takes the text colour first and the background second. The extra CSS has
        // no constructor argument, so it is set on the field.
        CChartBoxColors colours(text, background);
        colours.m_strExtraCSS = extra;
        QCOMPARE(colours.ToCSS(), css);
    }

    void borderCss_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("color");
        QTest::addColumn<QString>("css");

        // As with the colours, the style comes before the colour and an empty part writes nothing.
        QTest::newRow("style then colour") << "solid" << "#F30303" << "border-style:solid;border-color:#F30303;";
        QTest::newRow("colour alone") << "" << "#F30303" << "border-color:#F30303;";
        QTest::newRow("style alone") << "dashed" << "" << "border-style:dashed;";
        QTest::newRow("nothing set") << "" << "" << "";
    }

    void borderCss()
    {
        QFETCH(QString, style);
        QFETCH(QString, color);
        QFETCH(QString, css);

        QCOMPARE(CChartBoxBorder(style, color).ToCSS(), css);
    }

    // For CChartBoxGeometry(18, 8), each side grows by 0.7, giving 18.7 x 8.7. The
    // default-constructed geometry must come out at 25.7 x 3.7.
    void geometryOuterSize()
    {
        const CChartBoxGeometry geometry;
        QCOMPARE(geometry.OuterSize(), QSizeF(25.7, 3.7));
        QCOMPARE(CChartBoxGeometry(18, 8).OuterSize(), QSizeF(18.7, 8.7));
    }

    // A cleared colour stays cleared after a load: the box gets no declaration.
    void clearedColourStaysEmpty()
    {
        QSharedPointer<QSettings> pSettings = m_fixture.NewStore();
        CChartBoxColors colours(QString(), QStringLiteral("#A2BAFE"));
        // The defaults give a text colour, so the stored form differs from the defaults in that
        // colour alone.
        const CChartBoxColors defaults(QStringLiteral("#0341F1"), QStringLiteral("#A2BAFE"));
        colours.PersistExchange(CCmnPersistExchange(true, QStringLiteral("malecolours"), pSettings), &defaults);
        // Loading starts from a copy of the defaults. A load that refilled the empty text colour
        // would show up as color:#0341F1 in the CSS.
        CChartBoxColors loaded = defaults;
        loaded.PersistExchange(CCmnPersistExchange(false, QStringLiteral("malecolours"), m_fixture.ReopenStore()),
                               &defaults);
        QCOMPARE(loaded.ToCSS(), QStringLiteral("background-color:#A2BAFE;"));
    }

    void styleSheetTexts_data()
    {
        QTest::addColumn<QString>("baseFont");
        QTest::addColumn<QString>("pageWidth");
        QTest::addColumn<QString>("expectedFont");
        QTest::addColumn<QString>("expectedWidth");

        // The default base font is the expected result for each row whose font text is rejected.
        const QString strFont = CMiscStyles().m_strBaseFont;
        QTest::newRow("plain texts kept") << "9pt Arial, sans-serif" << "60em" << "9pt Arial, sans-serif" << "60em";
        // A font containing a brace, a double quote or a single quote falls back to the default
        // font. The width is judged on its own, so the two fall back independently.
        QTest::newRow("brace ends the rule") << "9pt Arial} body{display:none" << "60em" << strFont << "60em";
        // A width containing an angle bracket becomes 80.0em. Widths of 0em and an empty string
        // are kept as they stand.
        QTest::newRow("angle bracket") << "9pt Arial" << "60em</style><script>" << "9pt Arial" << "80.0em";
        QTest::newRow("double quote") << "9pt \"Times New Roman\"" << "0em" << strFont << "0em";
        QTest::newRow("single quote") << "9pt 'Times'" << "" << strFont << "";
    }

    void styleSheetTexts()
    {
        QFETCH(QString, baseFont);
        QFETCH(QString, pageWidth);
        QFETCH(QString, expectedFont);
        QFETCH(QString, expectedWidth);

        CMiscStyles styles;
        styles.m_strBaseFont = baseFont;
        styles.m_strCentredPageWidth = pageWidth;
        // In every row the thumbnail width is a lone brace, and in every row it must come out as
        // 10em.
        styles.m_strGalleryThumbnailWidth = QStringLiteral("{");
        // CssSafeCopy returns a new object. The last comparison checks that the original keeps the
        // rejected text.
        const CMiscStyles safe = styles.CssSafeCopy();
        QCOMPARE(safe.m_strBaseFont, expectedFont);
        QCOMPARE(safe.m_strCentredPageWidth, expectedWidth);
        QCOMPARE(safe.m_strGalleryThumbnailWidth, QStringLiteral("10em"));
        QCOMPARE(styles.m_strBaseFont, baseFont);
    }

    void tabResolution_data()
    {
        QTest::addColumn<uint>("flags");
        QTest::addColumn<uint>("indet");
        QTest::addColumn<uint>("defaultFlags");
        QTest::addColumn<uint>("bit");
        QTest::addColumn<bool>("shown");

        // m_uIndet marks undecided tabs. For those bits the defaults' flags decide; for the other
        // bits the record's own m_uFlags decides. By these rows, 847 holds the Gallery bit and not
        // the GedcomText bit.
        const uint uGallery = CRecordTabs::Gallery;
        QTest::newRow("undecided follows the default on") << 0u << uGallery << 847u << uGallery << true;
        QTest::newRow("undecided follows the default off") << uGallery << uGallery << 0u << uGallery << false;
        QTest::newRow("record off overrides default on") << 0u << 0u << 847u << uGallery << false;
        QTest::newRow("record on overrides default off") << uGallery << 0u << 0u << uGallery << true;
        // With every bit undecided, the record's own flags are ignored, so GedcomText is off
        // because the defaults leave it off.
        QTest::newRow("all undecided, tab not in 847") << 0u << 0xFFFFFFFFu << 847u << uint(CRecordTabs::GedcomText)
                                                       << false;
    }

    void tabResolution()
    {
        QFETCH(uint, flags);
        QFETCH(uint, indet);
        QFETCH(uint, defaultFlags);
        QFETCH(uint, bit);
        QFETCH(bool, shown);

        CRecordTabs tabs;
        tabs.m_uFlags = flags;
        tabs.m_uIndet = indet;
        CRecordTabs defaults;
        defaults.m_uFlags = defaultFlags;
        QCOMPARE(tabs.IsTabOn(bit, defaults), shown);
    }

    // A new CRecordTabs has flags 847 and nothing undecided.
    void recordTabsDefaultsAndUndecided()
    {
        CRecordTabs tabs;
        QCOMPARE(tabs.m_uFlags, 847u);
        QCOMPARE(tabs.m_uIndet, 0u);
        const CRecordTabs defaults;
        QCOMPARE(tabs, defaults);
        // SetAllIndeterminate sets all 32 undecided bits and leaves the flags alone. The object
        // then compares unequal to the defaults, so equality covers m_uIndet as well as m_uFlags.
        tabs.SetAllIndeterminate();
        QCOMPARE(tabs.m_uIndet, 0xFFFFFFFFu);
        QCOMPARE(tabs.m_uFlags, 847u);
        QVERIFY(tabs != defaults);
    }

    void refsKindDefaults_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("expectedKindLike");

        // Kinds 0, 1 and 2 each have their own defaults. Any other value, such as 7 or -1, takes
        // the defaults of kind 0.
        QTest::newRow("notes") << 0 << 0;
        QTest::newRow("multimedia") << 1 << 1;
        QTest::newRow("citations") << 2 << 2;
        QTest::newRow("unknown kind gives notes") << 7 << 0;
        QTest::newRow("negative kind gives notes") << -1 << 0;
    }

    void refsKindDefaults()
    {
        QFETCH(int, kind);
        QFETCH(int, expectedKindLike);

        CRefsStyles styles;
        // The colour is set to blue first, so the final check shows that SetDefaultsForKind resets
        // the reference colour to black for every kind.
        styles.m_colorReference = Qt::blue;
        styles.SetDefaultsForKind(kind);
        CRefsStyles expected;
        expected.SetDefaultsForKind(expectedKindLike);
        QCOMPARE(styles.m_eRecordLevel, expected.m_eRecordLevel);
        QCOMPARE(styles.m_eFieldLevel, expected.m_eFieldLevel);
        QCOMPARE(styles.m_eFootnoteLevel, expected.m_eFootnoteLevel);
        QCOMPARE(styles.m_bEmbedIndirectRecords, expected.m_bEmbedIndirectRecords);
        QCOMPARE(styles.m_eFootnoteNumbering, expected.m_eFootnoteNumbering);
        QCOMPARE(styles.m_colorReference, QColor(Qt::black));
    }

    // The reference colour lasts until the program ends: it is never stored.
    void referenceColourNotStored()
    {
        QSharedPointer<QSettings> pSettings = m_fixture.NewStore();
        CRefsStyles styles;
        styles.m_colorReference = Qt::blue;
        const CRefsStyles defaults;
        styles.PersistExchange(CCmnPersistExchange(true, QStringLiteral("notestructurestyles"), pSettings), &defaults);
        // StoredForm gives the group's stored lines; joining them lets one search cover keys and
        // values alike.
        QVERIFY(!CSettingsStoreFixture::StoredForm(*pSettings, QStringLiteral("notestructurestyles"))
                     .join(QLatin1Char('\n'))
                     .contains(QLatin1String("#0000ff")));
        CRefsStyles loaded;
        // The load reads the same store that was just written. Black is expected because no stored
        // colour can bring back the blue.
        loaded.PersistExchange(CCmnPersistExchange(false, QStringLiteral("notestructurestyles"), pSettings), &defaults);
        QCOMPARE(loaded.m_colorReference, QColor(Qt::black));
    }

    void storedOutOfRange_data()
    {
        QTest::addColumn<QString>("iniLine");
        QTest::addColumn<QString>("expected");

        // Each row is key=value. Enumerated values outside their set load as the default: 3 and -1
        // become 2, while 0 is in range and stays. The extents and gallery columns show what
        // counts without a fixed set do.
        QTest::newRow("tag store above 2") << "persisttags=3" << "persisttags=2";
        QTest::newRow("tag store negative") << "persisttags=-1" << "persisttags=2";
        QTest::newRow("tag store none kept") << "persisttags=0" << "persisttags=0";
        QTest::newRow("life span above 4") << "includelifespaninindextargets=5" << "includelifespaninindextargets=1";
        QTest::newRow("thumbnail extent negative") << "smallthumbnailpixelextent=-5" << "smallthumbnailpixelextent=100";
        QTest::newRow("thumbnail extent large kept") << "largethumbnailpixelextent=5000"
                                                     << "largethumbnailpixelextent=5000";
        // Gallery columns are held to 1 through 8, so 0 becomes 1 and 12 becomes 8. The thumbnail
        // extent only rejects -5, which becomes 100.
        QTest::newRow("gallery columns 0 clamped") << "gallerycolumns=0" << "gallerycolumns=1";
        QTest::newRow("gallery columns 12 clamped") << "gallerycolumns=12" << "gallerycolumns=8";
        QTest::newRow("case conversion above 4") << "surnamecaseconversion=9" << "surnamecaseconversion=2";
        QTest::newRow("numbering above 4") << "footnotenumbering=5" << "footnotenumbering=0";
        QTest::newRow("display mode negative") << "kindfieldlevel=-1" << "kindfieldlevel=2";
    }

    // A value with a fixed set of meanings loads as the default when it is
    // outside them; counts without one are kept.
    void storedOutOfRange()
    {
        QFETCH(QString, iniLine);
        QFETCH(QString, expected);

        QSharedPointer<QSettings> pSettings = m_fixture.NewStore();
        // The key is the text before the first '=' and the value is everything after it. It is
        // written under group g, which is where every exchange below reads.
        const QString strKey = iniLine.section(QLatin1Char('='), 0, 0);
        pSettings->setValue(QStringLiteral("g/") + strKey, iniLine.section(QLatin1Char('='), 1));
        const CCmnPersistExchange pxLoad(false, QStringLiteral("g"), pSettings);
        // Storing goes to a fresh store, so the stored form holds only what the objects wrote
        // after loading.
        QSharedPointer<QSettings> pOut = m_fixture.NewStore();
        const CCmnPersistExchange pxStore(true, QStringLiteral("g"), pOut);

        // The test need not know which class owns the key. All four classes load and then store in
        // group g, and the row's key must come back from its owner with its corrected value.
        CSystemSettings tagStore;
        const CSystemSettings tagDefaults;
        tagStore.PersistExchange(pxLoad, &tagDefaults);
        tagStore.PersistExchange(pxStore, &tagDefaults);
        CMiscSettings misc;
        const CMiscSettings miscDefaults;
        misc.PersistExchange(pxLoad, &miscDefaults);
        misc.PersistExchange(pxStore, &miscDefaults);
        CMiscStyles styles;
        const CMiscStyles stylesDefaults;
        styles.PersistExchange(pxLoad, &stylesDefaults);
        styles.PersistExchange(pxStore, &stylesDefaults);
        CRefsStyles refs;
        const CRefsStyles refsDefaults;
        refs.PersistExchange(pxLoad, &refsDefaults);
        refs.PersistExchange(pxStore, &refsDefaults);

        // On failure, the message prints the whole stored form so the wrong value can be seen.
        QVERIFY2(CSettingsStoreFixture::StoredForm(*pOut, QStringLiteral("g")).contains(expected),
                 qPrintable(CSettingsStoreFixture::StoredForm(*pOut, QStringLiteral("g")).join(QLatin1Char(' '))));
    }

    void exclusiveBirthDatePairs_data()
    {
        QTest::addColumn<bool>("whenUnknown");
        QTest::addColumn<bool>("smart");
        QTest::addColumn<bool>("smartLoaded");

        // When a "when birth date unknown" flag and its smart-detection flag are both set, loading
        // clears the smart flag. Smart detection alone survives the load.
        QTest::newRow("both set: smart detection cleared") << true << true << false;
        QTest::newRow("smart detection alone kept") << false << true << true;
        QTest::newRow("neither set") << false << false << false;
    }

    void exclusiveBirthDatePairs()
    {
        QFETCH(bool, whenUnknown);
        QFETCH(bool, smart);
        QFETCH(bool, smartLoaded);

        CExportIndividualsOptions options;
        options.m_bExcludeWhenBirthDateUnknown = whenUnknown;
        options.m_bUseSmartBirthDateDetectionWhenExcluding = smart;
        options.m_bPrivatizeWhenBirthDateUnknown = whenUnknown;
        options.m_bUseSmartBirthDateDetectionWhenPrivatizing = smart;
        const CExportIndividualsOptions defaults;
        QSharedPointer<QSettings> pSettings = m_fixture.NewStore();
        // Storing writes both flags as they are. The pairing is settled only when loading.
        options.PersistExchange(CCmnPersistExchange(true, QStringLiteral("exportindividuals"), pSettings), &defaults);
        // Storing leaves both as they were.
        QCOMPARE(options.m_bUseSmartBirthDateDetectionWhenExcluding, smart);
        QCOMPARE(pSettings->value(QStringLiteral("exportindividuals/usesmartbirthdatedetectionwhenprivatizing")).toBool(),
                 smart);

        CExportIndividualsOptions loaded;
        // The loaded object starts from construction defaults, so the expected values come from
        // the store and the pairing rule alone.
        loaded.PersistExchange(CCmnPersistExchange(false, QStringLiteral("exportindividuals"), pSettings), &defaults);
        QCOMPARE(loaded.m_bExcludeWhenBirthDateUnknown, whenUnknown);
        QCOMPARE(loaded.m_bUseSmartBirthDateDetectionWhenExcluding, smartLoaded);
        QCOMPARE(loaded.m_bPrivatizeWhenBirthDateUnknown, whenUnknown);
        QCOMPARE(loaded.m_bUseSmartBirthDateDetectionWhenPrivatizing, smartLoaded);
    }

    // Empty texts and a null quote are values of their own, not "use the default".
    void exportEmptyValuesStayEmpty()
    {
        QSharedPointer<QSettings> pSettings = m_fixture.NewStore();
        CExportWebOptions web;
        // Clearing the extension stores an empty text, which must load back empty rather than as
        // the default extension.
        web.m_strExtn.clear();
        const CExportWebOptions webDefaults;
        web.PersistExchange(CCmnPersistExchange(true, QStringLiteral("exportweboptions"), pSettings), &webDefaults);
        CExportCSVFormatOptions csv;
        csv.m_strCodec.clear();
        csv.m_chSeparator = QLatin1Char(';');
        const CExportCSVFormatOptions csvDefaults;
        csv.PersistExchange(CCmnPersistExchange(true, QStringLiteral("exportcsvformat"), pSettings), &csvDefaults);

        QSharedPointer<QSettings> pReopened = m_fixture.ReopenStore();
        CExportWebOptions webLoaded;
        webLoaded.PersistExchange(CCmnPersistExchange(false, QStringLiteral("exportweboptions"), pReopened),
                                  &webDefaults);
        QCOMPARE(webLoaded.m_strExtn, QString());
        CExportCSVFormatOptions csvLoaded;
        // The quote is set to '"' before loading, so the null quote expected afterwards must come
        // from the store and not from construction.
        csvLoaded.m_chQuote = QLatin1Char('"');
        csvLoaded.PersistExchange(CCmnPersistExchange(false, QStringLiteral("exportcsvformat"), pReopened),
                                  &csvDefaults);
        QCOMPARE(csvLoaded.m_strCodec, QString());
        QCOMPARE(csvLoaded.m_chQuote, QChar());
        QCOMPARE(csvLoaded.m_chSeparator, QLatin1Char(';'));
    }
};

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, which is all these value tests need.
QTEST_GUILESS_MAIN(TestSettingsValues)
#include "tst_settingsvalues.moc"
