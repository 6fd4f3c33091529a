/*
 * Tests the preference panels for pedigree, descendants and family charts, and the row widgets
 * they are built from. In the panel tests, a settings record is written to a QSettings store with
 * PersistExchange(true) and read back with PersistExchange(false). A panel's PrefsLoad then fills
 * its controls from the record, and PrefsSave writes the controls back into it. In the row tests,
 * a single row is used on its own: Init binds it to record members, CreateControls places its
 * widgets in a grid, and DoDataExchange loads (false) and saves (true), always in that order. Help
 * texts come from the shared s_hashWhatsThisDefs table, which some tests fill and init clears
 * before each test.
 */
#include "app/prefs/ChartSettingsPanels.h"
#include "app/support/PrefsTestSupport.h"
#include "cmn/dialogs/CmnDataExchange.h"
#include "cmn/dialogs/CmnTabOrDialogOrPanelOrPageMixin.h"
#include "cmn/settings/CmnPersistExchange.h"
#include "cmn/support/DialogsTestSetup.h"
#include "cmn/support/FakeModalHooks.h"
#include "cmn/widgets/CmnCheckBox.h"
#include "cmn/widgets/CmnColorButton.h"
#include "cmn/widgets/CmnColorCollection.h"
#include "cmn/widgets/CmnComboBox.h"
#include "cmn/widgets/CmnDoubleSpinBox.h"
#include "cmn/widgets/CmnLabel.h"
#include "cmn/widgets/CmnLineEdit.h"
#include "cmn/widgets/CmnSpinBox.h"
#include "ged/settings/ChartBoxBorder.h"
#include "ged/settings/ChartBoxColors.h"
#include "ged/settings/ChartBoxDetails.h"
#include "ged/settings/ChartBoxGeometry.h"
#include "ged/settings/DescChartSettings.h"
#include "ged/settings/FamilyChartSettings.h"
#include "ged/settings/PedChartSettings.h"
#include "ged/support/SettingsStoreHelpers.h"

#include <QGridLayout>
#include <QRegularExpression>
#include <QtTest>

namespace {

// Selects which settings record and panel a data-driven test builds. The data functions store the
// kind as an int, and the tests switch on it, with Family taken by the default branch.
enum EChart
{
    Pedigree,
    Descendants,
    Family,
};

// Every persist exchange in these tests uses this group. MakeEveryValueDistinct and
// MiswiredControls enter it before reading, so the keys they see are relative to it.
const QString s_strGroup = QStringLiteral("chart");

// Every value a panel edits set to one of its own, so that a control wired
// to the wrong member shows up: colours, lengths and counts all differ,
// flags alternate, styles go round the nine keywords.
void MakeEveryValueDistinct(QSettings& settings)
{
    // Picked by i % 9, where i counts every key rather than only style keys. Each style key's
    // keyword therefore depends on its position among all keys.
    static const char* const aszStyles[] = {"none",  "dotted", "dashed", "solid", "double",
                                            "groove", "ridge", "inset",  "outset"};
    // A key counts as a colour by its current value rather than its name, so a colour member is
    // caught whatever it is called. connectorcolor is also named explicitly.
    static const QRegularExpression reColour(QStringLiteral("^#[0-9A-Fa-f]{6}$"));
    settings.beginGroup(s_strGroup);
    // Inside a group, allKeys returns relative paths that include subgroups, such as
    // "maleborder/style". That is why strLeaf takes only the last section.
    QStringList listKeys = settings.allKeys();
    // Sorting fixes the order, so each key gets the same i, and hence the same value, on every
    // run.
    listKeys.sort();
    int i = 0;
    for (QString const& strKey : listKeys) {
        // For keys not matched by name, the text form of the value the record wrote decides the
        // branch, for example "true" or "false" for flags.
        const QString strValue = settings.value(strKey).toString();
        const QString strLeaf = strKey.section(QLatin1Char('/'), -1);
        QVariant v;
        // The branches are tried in order: style names first, then colours, booleans, the named
        // counts and strings, and anything left over is taken as a length. Colour example: i = 2
        // gives 0x102030 + 0x04060A = 0x14263A, written "#14263a". The hex digits are lower case,
        // which is the same form QColor::name() returns in ShownValue.
        if (strLeaf == QLatin1String("style"))
            v = QString::fromLatin1(aszStyles[i % 9]);
        else if (reColour.match(strValue).hasMatch() || strLeaf == QLatin1String("connectorcolor"))
            v = QStringLiteral("#%1").arg(0x102030 + i * 0x020305, 6, 16, QLatin1Char('0'));
        else if (strValue == QLatin1String("true") || strValue == QLatin1String("false"))
            v = i % 2 == 0;
        else if (strLeaf == QLatin1String("includelifespan"))
            v = i % 5;
        else if (strLeaf == QLatin1String("maxgens") || strLeaf == QLatin1String("maxsinglerowchildren"))
            v = 5 + i % 15;
        else if (strLeaf == QLatin1String("font"))
            v = QStringLiteral("%1pt Serif").arg(i);
        else if (strLeaf == QLatin1String("extracss"))
            v = QStringLiteral("margin:%1px;").arg(i);
        else
            v = (11 + i) / 10.0;
        // The value is stored as a typed QVariant (bool, int, QString or double). The record then
        // reads it back through PersistExchange.
        settings.setValue(strKey, v);
        // Worked values: a length at i = 4 becomes 15 / 10.0 = 1.5, with one decimal, the
        // precision the length boxes keep. A count becomes 5 + i % 15, so 5..19, inside the 3..20
        // spin range, and loading never clamps it.
        ++i;
    }
    // Leaves the group so callers get the store back at its top level.
    settings.endGroup();
    settings.sync();
}

// Saves the record into a new, empty store and returns the fixture's stored form of the chart
// group. Two records can then be compared as lists of text. A fresh store on each call keeps
// earlier writes out of the result.
template <typename Settings>
QStringList StoredForm(Settings& settings, CSettingsStoreFixture& fixture)
{
    QSharedPointer<QSettings> pStore = fixture.NewStore();
    const Settings defaults;
    settings.PersistExchange(CCmnPersistExchange(true, s_strGroup, pStore), &defaults);
    return CSettingsStoreFixture::StoredForm(*pStore, s_strGroup);
}

// The stored form of a record of distinct values before and after a load
// and a save through its panel.
template <typename Settings, typename Panel>
void RoundTrip(CSettingsStoreFixture& fixture, QStringList& listBefore, QStringList& listAfter)
{
    Settings settings;
    QSharedPointer<QSettings> pStore = fixture.NewStore();
    const Settings defaults;
    // This first write fills the store with every key the record persists. Without it,
    // MakeEveryValueDistinct would find no keys to change.
    settings.PersistExchange(CCmnPersistExchange(true, s_strGroup, pStore), &defaults);
    MakeEveryValueDistinct(*pStore);
    // Loading back makes the record hold the distinct values: false reads from the store, true
    // writes to it.
    settings.PersistExchange(CCmnPersistExchange(false, s_strGroup, pStore), &defaults);
    // The list is taken from the record, not from the altered store, so anything the record
    // normalises on load is already normalised in both lists.
    listBefore = StoredForm(settings, fixture);

    CPanelHost host;
    Panel panel(QStringLiteral("Chart.html"), &settings, host.m_pLayout, &host);
    // If a QVERIFY here fails, QTest records the failure and returns from RoundTrip only.
    // listAfter then stays as it was, and the caller still runs its own checks.
    QVERIFY(PrefsLoad(panel));
    QVERIFY(PrefsSave(panel));
    listAfter = StoredForm(settings, fixture);
}

// One line of a panel's form: the what's-this key of the row and the record
// keys it edits. Kinds: 'v' a plain value, 'z' a size, 'g' a box geometry,
// 'x' box details, 's' box colours (first key) and border (second key).
struct SFormRow
{
    // The row key the panel gives its row, used as the prefix of the whats-this keys. For example,
    // "MaleBoxes" plus a suffix gives "MaleBoxesBorderstyle".
    char const* m_szKey;
    // One of the kind letters. ControlKeys treats any letter other than z, g, x or s like 'v'.
    char m_chKind;
    // The record key, or the key prefix for compound kinds, relative to the chart group.
    char const* m_szFirst;
    // Only read for kind 's', where it names the border record. It is nullptr in every other row.
    char const* m_szSecond;
};

// What's-this key of every control to the record key it shows.
QMap<QString, QString> ControlKeys(QList<SFormRow> const& listRows)
{
    QMap<QString, QString> map;
    for (SFormRow const& row : listRows) {
        const QString strKey = QString::fromLatin1(row.m_szKey);
        const QString strFirst = QString::fromLatin1(row.m_szFirst);
        // The suffixes must match the ones the panels' rows append when they look up help (see
        // whatsThisKeys). Otherwise MiswiredControls reports "no control for" that key.
        auto add = [&](char const* szSuffix, QString const& strStoreKey) {
            map.insert(strKey + QLatin1String(szSuffix), strStoreKey);
        };
        // Example: {"ChartMargins", 'z', "margin"} gives ChartMarginsWidth → margin/width and
        // ChartMarginsHeight → margin/height. For 'g', width and height go under "/interior/",
        // while padding and border thickness sit directly under the prefix.
        switch (row.m_chKind) {
        case 'z':
            add("Width", strFirst + QStringLiteral("/width"));
            add("Height", strFirst + QStringLiteral("/height"));
            break;
        case 'g':
            add("Width", strFirst + QStringLiteral("/interior/width"));
            add("Height", strFirst + QStringLiteral("/interior/height"));
            add("Padding", strFirst + QStringLiteral("/padding"));
            add("Borderthickness", strFirst + QStringLiteral("/borderthickness"));
            break;
        case 'x':
            add("Namesuffix", strFirst + QStringLiteral("/includelifespan"));
            add("Includebirthplace", strFirst + QStringLiteral("/includebirthplace"));
            add("Includethumbnail", strFirst + QStringLiteral("/includethumbnail"));
            add("Thumbnailwidth", strFirst + QStringLiteral("/thumbnailwidthem"));
            break;
        case 's':
            // The border keys come from the second record key, and the colour keys from the first.
            add("Borderstyle", QString::fromLatin1(row.m_szSecond) + QStringLiteral("/style"));
            add("Bordercolor", QString::fromLatin1(row.m_szSecond) + QStringLiteral("/color"));
            add("Textcolor", strFirst + QStringLiteral("/text"));
            add("Backgroundcolor", strFirst + QStringLiteral("/background"));
            break;
        default:
            // A plain value uses the row key itself, with an empty suffix.
            add("", strFirst);
            break;
        }
    }
    // QMap::insert replaces existing entries, so a row key repeated within one list keeps only its
    // last mapping.
    return map;
}

// The rows every chart panel shares. Each chart list below appends its own rows to a copy of
// these.
const QList<SFormRow> s_listHeadRows = {
    {"Font", 'v', "font", nullptr},
    {"ExtraCSS", 'v', "extracss", nullptr},
    {"ConnectorThickness", 'v', "connectorthickness", nullptr},
    {"ConnectorColor", 'v', "connectorcolor", nullptr},
    {"ChartMargins", 'z', "margin", nullptr},
    {"EnableFootnotes", 'v', "footnotesenabled", nullptr},
    {"MaleBoxes", 's', "malecolours", "maleborder"},
    {"FemaleBoxes", 's', "femalecolours", "femaleborder"},
};

const QList<SFormRow> s_listPedigreeRows = s_listHeadRows + QList<SFormRow>{
    {"Details", 'x', "details", nullptr},
    {"AncestorMetrics", 'g', "ancestorboxgeometry", nullptr},
    {"SubjectMetrics", 'g', "rootboxgeometry", nullptr},
    {"Boxgap", 'z', "boxgap", nullptr},
    {"SubjectBox", 's', "rootcolours", "rootborder"},
};

// One row key can map to different record keys per chart: SubjectBox is rootcolours for the
// pedigree but subjectcolours here. That is why each chart has its own list.
const QList<SFormRow> s_listDescendantsRows = s_listHeadRows + QList<SFormRow>{
    {"MaxGens", 'v', "maxgens", nullptr},
    {"IncludesSpouses", 'v', "includesspouses", nullptr},
    {"IncludesSpousesWithNoIssue", 'v', "includesspouseswithnoissue", nullptr},
    {"SpouseDetails", 'x', "indispouse", nullptr},
    {"DescendantDetails", 'x', "indidescendant", nullptr},
    {"SpouseMetrics", 'g', "spouseboxgeometry", nullptr},
    {"DescendantMetrics", 'g', "descendantboxgeometry", nullptr},
    {"DescendantsBoxgap", 'z', "descendantgap", nullptr},
    {"SpousesBoxgap", 'z', "spousegap", nullptr},
    {"UnknownsexBoxes", 's', "unknownsexcolours", "unknownsexborder"},
    {"SpouseBoxes", 's', "spousecolours", "spouseborder"},
    {"SubjectBox", 's', "subjectcolours", "subjectborder"},
    {"DuplicateBoxes", 's', "duplicatecolours", "duplicateborder"},
};

const QList<SFormRow> s_listFamilyRows = s_listHeadRows + QList<SFormRow>{
    {"MaxChildrenPerRow", 'v', "maxsinglerowchildren", nullptr},
    {"ParentDetails", 'x', "parentsdetails", nullptr},
    {"ChildDetails", 'x', "childrendetails", nullptr},
    {"ParentMetrics", 'g', "parentboxgeometry", nullptr},
    {"ChildMetrics", 'g', "childboxgeometry", nullptr},
    {"ParentsBoxgap", 'z', "parentsgap", nullptr},
    {"ChildrenBoxgap", 'z', "childrengap", nullptr},
    {"UnknownsexBoxes", 's', "unknownsexcolours", "unknownsexborder"},
    {"HighlightedindividualBoxes", 's', "highlightcolours", "highlightborder"},
};

// The value a control shows, in the form the store keeps it.
QString ShownValue(QWidget* pControl, QString const& strStoreKey)
{
    // Colour buttons are checked first. QColor::name() gives lower case "#rrggbb", the same form
    // the distinct colours are written in.
    if (auto* pButton = qobject_cast<CCmnColorButton*>(pControl))
        return pButton->m_value.name();
    // QString::number prints the value in its shortest form, for example 1.5 as "1.5". When the
    // texts still differ, MiswiredControls falls back to a numeric comparison.
    if (auto* pDouble = qobject_cast<QDoubleSpinBox*>(pControl))
        return QString::number(pDouble->value());
    if (auto* pSpin = qobject_cast<QSpinBox*>(pControl))
        return QString::number(pSpin->value());
    // Uses the same "true"/"false" text the store gives back for booleans.
    if (auto* pCheck = qobject_cast<QCheckBox*>(pControl))
        return pCheck->isChecked() ? QStringLiteral("true") : QStringLiteral("false");
    // Border style combos carry the keyword as item data. Other combos, such as the life-span
    // choice, are stored by index, matching includelifespan being written as i % 5.
    if (auto* pCombo = qobject_cast<QComboBox*>(pControl))
        return strStoreKey.endsWith(QLatin1String("/style")) ? pCombo->currentData().toString()
                                                             : QString::number(pCombo->currentIndex());
    if (auto* pEdit = qobject_cast<QLineEdit*>(pControl))
        return pEdit->text();
    // A control of any other type yields "?", which is reported as a mismatch unless the stored
    // text is also "?".
    return QStringLiteral("?");
}

// Loads a record of distinct values into its panel, whose help texts name
// their keys, and lists every control that does not show its own member.
template <typename Settings, typename Panel>
QStringList MiswiredControls(CSettingsStoreFixture& fixture, QList<SFormRow> const& listRows)
{
    const QString strPage = QStringLiteral("Chart.html");
    const QMap<QString, QString> mapKeys = ControlKeys(listRows);
    // Replaces every help definition, so each control's help text is just its own key wrapped in
    // [[ ]].
    s_hashWhatsThisDefs.clear();
    // The key is page + ":" + whats-this key, for example "Chart.html:MaleBoxesBorderstyle", which
    // is the form the panels look up.
    for (QString const& strKey : mapKeys.keys())
        s_hashWhatsThisDefs.insert(strPage + QLatin1Char(':') + strKey, QStringLiteral("[[%1]]").arg(strKey));

    Settings settings;
    const Settings defaults;
    QSharedPointer<QSettings> pStore = fixture.NewStore();
    settings.PersistExchange(CCmnPersistExchange(true, s_strGroup, pStore), &defaults);
    MakeEveryValueDistinct(*pStore);
    settings.PersistExchange(CCmnPersistExchange(false, s_strGroup, pStore), &defaults);
    // Entering the group lets mapped keys such as "maleborder/style" be read directly. The group
    // stays open because the store is not used again afterwards.
    pStore->beginGroup(s_strGroup);

    CPanelHost host;
    Panel panel(strPage, &settings, host.m_pLayout, &host);
    PrefsLoad(panel);
    // Captures the word between the brackets. Controls with no such marker in their help are
    // skipped.
    static const QRegularExpression reKey(QStringLiteral("\\[\\[(\\w+)\\]\\]"));
    QStringList listWrong;
    QSet<QString> setSeen;
    // findChildren searches all descendants of the host, so it also finds controls that rows place
    // inside sub-layouts.
    for (QWidget* pControl : host.findChildren<QWidget*>()) {
        const QRegularExpressionMatch match = reKey.match(pControl->whatsThis());
        if (!match.hasMatch())
            continue;
        const QString strKey = match.captured(1);
        // Recorded so that keys with no control at all can be reported afterwards.
        setSeen.insert(strKey);
        // A captured key that is not in the map gives an empty store key and empty stored text, so
        // it shows up as a mismatch.
        const QString strStoreKey = mapKeys.value(strKey);
        const QString strStored = pStore->value(strStoreKey).toString();
        const QString strShown = ShownValue(pControl, strStoreKey);
        bool fShownNumber = false;
        bool fStoredNumber = false;
        const double dShown = strShown.toDouble(&fShownNumber);
        const double dStored = strStored.toDouble(&fStoredNumber);
        // Plain text equality covers strings, flags, colours and style keywords. The numeric path
        // covers numbers whose stored and shown texts differ only in form.
        const bool fSame = strShown == strStored || (fShownNumber && fStoredNumber && qFuzzyCompare(dShown, dStored));
        if (!fSame)
            listWrong << QStringLiteral("%1 shows %2, %3 holds %4").arg(strKey, strShown, strStoreKey, strStored);
    }
    // A mapped key that no control carries means the panel did not build, or did not label, that
    // control.
    for (QString const& strKey : mapKeys.keys())
        if (!setSeen.contains(strKey))
            listWrong << QStringLiteral("no control for %1").arg(strKey);
    return listWrong;
}

// Returns {row, column} of the grid item holding the widget, either directly or as a direct child
// of a sub-layout in that cell. Returns an empty list if the widget is not there. The spans are
// read but not used.
QList<int> CellOf(QGridLayout* pGrid, QWidget* pWidget)
{
    for (int i = 0; i < pGrid->count(); ++i) {
        QLayoutItem* pItem = pGrid->itemAt(i);
        bool fFound = pItem->widget() == pWidget;
        // For a layout item, membership of that layout decides. indexOf only looks at direct
        // children, so a widget nested two layouts deep is not found.
        if (QLayout* pLayout = pItem->layout())
            fFound = pLayout->indexOf(pWidget) >= 0;
        if (fFound) {
            int nRow = 0, nColumn = 0, nRowSpan = 0, nColumnSpan = 0;
            pGrid->getItemPosition(i, &nRow, &nColumn, &nRowSpan, &nColumnSpan);
            return {nRow, nColumn};
        }
    }
    return {};
}

} // namespace

// Each private slot is a QtTest function, and a slot named X_data supplies the rows for X. init
// runs before every test function.
class TestPrefsCharts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void panelsKeepEveryValue_data();
    void panelsKeepEveryValue();
    void controlsShowTheirMembers_data();
    void controlsShowTheirMembers();
    void pedigreeDefaultsShown();
    void counts_data();
    void counts();
    void fontsAndExtraCss_data();
    void fontsAndExtraCss();
    void whatsThisKeys();
    void panelsDifferInTheirRows();

    void lengthBoxes_data();
    void lengthBoxes();
    void sizeRowLayout_data();
    void sizeRowLayout();
    void borderStyles_data();
    void borderStyles();
    void colourNames_data();
    void colourNames();
    void detailsRow();
    void rowsOfTheirOwn();

private:
    // Shared by all tests, but NewStore hands out a new store each time, so tests never read each
    // other's stored values.
    CSettingsStoreFixture m_fixture;
};

void TestPrefsCharts::initTestCase()
{
    // Runs once before any test function.
    SetUpDialogsTest();
}

void TestPrefsCharts::init()
{
    // Clears the help definitions that MiswiredControls and whatsThisKeys insert, so a later panel
    // cannot pick up help texts from an earlier test.
    s_hashWhatsThisDefs.clear();
}

void TestPrefsCharts::panelsKeepEveryValue_data()
{
    QTest::addColumn<int>("nChart");
    QTest::newRow("pedigree") << int(Pedigree);
    QTest::newRow("descendants") << int(Descendants);
    QTest::newRow("family") << int(Family);
}

void TestPrefsCharts::panelsKeepEveryValue()
{
    QFETCH(int, nChart);
    QStringList listBefore;
    QStringList listAfter;
    switch (nChart) {
    case Pedigree:
        RoundTrip<CPedChartSettings, CPedChartSettingsPanel>(m_fixture, listBefore, listAfter);
        break;
    case Descendants:
        RoundTrip<CDescChartSettings, CDescChartSettingsPanel>(m_fixture, listBefore, listAfter);
        break;
    default:
        RoundTrip<CFamilyChartSettings, CFamilyChartSettingsPanel>(m_fixture, listBefore, listAfter);
        break;
    }
    // Guards against a trivial pass: if the first write stored nothing, both lists would be empty
    // and equal.
    QVERIFY(listBefore.size() > 20);
    // Any difference means the panel changed a value during load and save, for example by
    // clamping, rounding or writing to another member.
    QCOMPARE(listAfter, listBefore);
}

void TestPrefsCharts::controlsShowTheirMembers_data()
{
    // Uses the same three chart rows.
    panelsKeepEveryValue_data();
}

void TestPrefsCharts::controlsShowTheirMembers()
{
    QFETCH(int, nChart);
    QStringList listWrong;
    switch (nChart) {
    case Pedigree:
        listWrong = MiswiredControls<CPedChartSettings, CPedChartSettingsPanel>(m_fixture, s_listPedigreeRows);
        break;
    case Descendants:
        listWrong = MiswiredControls<CDescChartSettings, CDescChartSettingsPanel>(m_fixture, s_listDescendantsRows);
        break;
    default:
        listWrong = MiswiredControls<CFamilyChartSettings, CFamilyChartSettingsPanel>(m_fixture, s_listFamilyRows);
        break;
    }
    // Each entry names the control, what it showed, the store key and what the key held.
    QCOMPARE(listWrong, QStringList());
}

void TestPrefsCharts::pedigreeDefaultsShown()
{
    // A default-constructed record and no help definitions, so every control should show the
    // record's defaults.
    CPedChartSettings settings;
    CPanelHost host;
    CPedChartSettingsPanel panel(QStringLiteral("Ped.html"), &settings, host.m_pLayout, &host);
    QVERIFY(PrefsLoad(panel));

    QCOMPARE(panel.m_head.m_pFontEdit->text(), QStringLiteral("auto"));
    QCOMPARE(panel.m_head.m_pExtraCSSEdit->text(), QStringLiteral("text-align:center;"));
    QCOMPARE(panel.m_head.m_pConnectorThicknessBox->value(), 0.5);
    QCOMPARE(panel.m_head.m_marginsRow.m_pWidthBox->value(), 0.5);
    QCOMPARE(panel.m_head.m_marginsRow.m_pHeightBox->value(), 0.5);
    QCOMPARE(panel.m_boxGapRow.m_pWidthBox->value(), 1.5);
    QCOMPARE(panel.m_boxGapRow.m_pHeightBox->value(), 1.5);
    QCOMPARE(panel.m_ancestorMetricsRow.m_pWidthBox->value(), 18.0);
    QCOMPARE(panel.m_subjectMetricsRow.m_pHeightBox->value(), 8.0);
    for (CChartBoxStyleRow* pRow : {&panel.m_maleBoxRow, &panel.m_femaleBoxRow, &panel.m_subjectBoxRow})
        QCOMPARE(pRow->m_pStyleComboBox->currentText(), QStringLiteral("Solid"));
    QCOMPARE(panel.m_detailsRow.m_pLifeSpanComboBox->currentText(),
             QStringLiteral("Name + Concise Life Span (YYYY-YYYY)"));
    QVERIFY(panel.m_head.m_pFootnotesCheckBox->isChecked());
}

void TestPrefsCharts::counts_data()
{
    QTest::addColumn<int>("nChart");
    QTest::addColumn<int>("nStored");
    QTest::addColumn<int>("nSaved");

    // Values outside 3..20 are clamped to the nearest bound on load, and the clamped value is what
    // gets saved. For example, 30 is saved as 20 and 1 as 3.
    QTest::newRow("30 generations become 20") << int(Descendants) << 30 << 20;
    QTest::newRow("1 generation becomes 3") << int(Descendants) << 1 << 3;
    QTest::newRow("20 generations") << int(Descendants) << 20 << 20;
    QTest::newRow("30 children in a row become 20") << int(Family) << 30 << 20;
    QTest::newRow("2 children in a row become 3") << int(Family) << 2 << 3;
    QTest::newRow("4 children in a row") << int(Family) << 4 << 4;
}

void TestPrefsCharts::counts()
{
    QFETCH(int, nChart);
    QFETCH(int, nStored);
    QFETCH(int, nSaved);

    CPanelHost host;
    if (nChart == Descendants) {
        CDescChartSettings settings;
        settings.m_nMaxGens = nStored;
        CDescChartSettingsPanel panel(QStringLiteral("Desc.html"), &settings, host.m_pLayout, &host);
        // The limits are checked before loading, so the clamping below comes from the spin box
        // range.
        QCOMPARE(panel.m_pMaxGensSpinBox->minimum(), 3);
        QCOMPARE(panel.m_pMaxGensSpinBox->maximum(), 20);
        QVERIFY(PrefsLoad(panel));
        QCOMPARE(panel.m_pMaxGensSpinBox->value(), nSaved);
        QVERIFY(PrefsSave(panel));
        QCOMPARE(settings.m_nMaxGens, nSaved);
    } else {
        CFamilyChartSettings settings;
        settings.m_nMaxSingleRowChildren = nStored;
        // Only the saved member is checked for the family panel. The rows show the same 3..20
        // bounds.
        CFamilyChartSettingsPanel panel(QStringLiteral("Fam.html"), &settings, host.m_pLayout, &host);
        QVERIFY(PrefsLoad(panel));
        QVERIFY(PrefsSave(panel));
        QCOMPARE(settings.m_nMaxSingleRowChildren, nSaved);
    }
}

void TestPrefsCharts::fontsAndExtraCss_data()
{
    QTest::addColumn<bool>("fExtraCss");
    QTest::addColumn<QString>("strTyped");
    QTest::addColumn<bool>("fAccepted");
    QTest::addColumn<QString>("strSaved");

    // Columns: the text typed, whether saving accepts it, and the member afterwards. A rejected
    // entry leaves the default ("auto" or "text-align:center;"). Accepted fonts are trimmed, and a
    // font of only spaces is saved empty.
    QTest::newRow("font trimmed") << false << " 9pt Verdana " << true << "9pt Verdana";
    QTest::newRow("font left empty") << false << "   " << true << "";
    QTest::newRow("font closing the declaration block") << false << "9pt Verdana}" << false << "auto";
    QTest::newRow("font with a quote") << false << "9pt 'Comic Sans'" << false << "auto";
    QTest::newRow("extra CSS with several declarations") << true << "text-align:left; color:navy;" << true
                                                         << "text-align:left; color:navy;";
    QTest::newRow("extra CSS opening a rule") << true << "x} p {color:red" << false << "text-align:center;";
    QTest::newRow("extra CSS with markup") << true << "</div><script>" << false << "text-align:center;";
}

void TestPrefsCharts::fontsAndExtraCss()
{
    QFETCH(bool, fExtraCss);
    QFETCH(QString, strTyped);
    QFETCH(bool, fAccepted);
    QFETCH(QString, strSaved);

    // Constructed before the panel. It records the message boxes shown during the save in
    // m_listShown.
    CFakeModalHooks hooks;
    CFamilyChartSettings settings;
    CPanelHost host;
    CFamilyChartSettingsPanel panel(QStringLiteral("Fam.html"), &settings, host.m_pLayout, &host);
    QVERIFY(PrefsLoad(panel));
    (fExtraCss ? panel.m_head.m_pExtraCSSEdit : panel.m_head.m_pFontEdit)->setText(strTyped);
    QCOMPARE(PrefsSave(panel), fAccepted);
    QCOMPARE(fExtraCss ? settings.m_strExtraCSS : settings.m_strFont, strSaved);
    // A rejection shows exactly one message, and an acceptance shows none.
    QCOMPARE(hooks.m_listShown.size(), fAccepted ? 0 : 1);
    if (!fAccepted)
        QVERIFY(hooks.m_listShown.at(0).strText.contains(fExtraCss ? QStringLiteral("'Extra CSS' box")
                                                                    : QStringLiteral("'Font' box")));
}

void TestPrefsCharts::whatsThisKeys()
{
    const QString strDesc = QStringLiteral("CStylePreferencesTab_DescChartSettingsPanel.html");
    const QString strPed = QStringLiteral("CStylePreferencesTab_PedChartSettingsPanel.html");
    // Definitions are filed under the page each panel is built with. Each key joins a row key and
    // a control suffix.
    s_hashWhatsThisDefs.insert(strDesc + QStringLiteral(":SpousesBoxgapWidth"), QStringLiteral("spouse gap width"));
    s_hashWhatsThisDefs.insert(strDesc + QStringLiteral(":DuplicateBoxesBackgroundcolor"),
                               QStringLiteral("duplicate background"));
    s_hashWhatsThisDefs.insert(strPed + QStringLiteral(":MaleBoxesBorderstyle"), QStringLiteral("male border style"));
    s_hashWhatsThisDefs.insert(strPed + QStringLiteral(":DetailsThumbnailwidth"), QStringLiteral("thumb width"));
    s_hashWhatsThisDefs.insert(strPed + QStringLiteral(":ChartMarginsHeight"), QStringLiteral("margin height"));

    CDescChartSettings desc;
    CPedChartSettings ped;
    CPanelHost host;
    CDescChartSettingsPanel descPanel(strDesc, &desc, host.m_pLayout, &host);
    CPedChartSettingsPanel pedPanel(strPed, &ped, host.m_pLayout, &host);
    QVERIFY(descPanel.m_spouseGapRow.m_pWidthBox->whatsThis().contains(QStringLiteral("spouse gap width")));
    // There is no definition for SpousesBoxgapHeight, so that control's help stays empty even
    // though its width neighbour has help.
    QVERIFY(descPanel.m_spouseGapRow.m_pHeightBox->whatsThis().isEmpty());
    QVERIFY(descPanel.m_duplicateBoxRow.m_pBackgroundButton->whatsThis().contains(
        QStringLiteral("duplicate background")));
    QVERIFY(pedPanel.m_maleBoxRow.m_pStyleComboBox->whatsThis().contains(QStringLiteral("male border style")));
    QVERIFY(pedPanel.m_detailsRow.m_pThumbnailWidthBox->whatsThis().contains(QStringLiteral("thumb width")));
    QVERIFY(pedPanel.m_head.m_marginsRow.m_pHeightBox->whatsThis().contains(QStringLiteral("margin height")));

    // A row given no help owner builds the same widgets without help.
    CChartBoxStyleRow row;
    row.Init(QStringLiteral("Male boxes:"), &ped.m_maleColours, &ped.m_maleBorder);
    CPanelHost rowHost;
    auto* pGrid = new QGridLayout;
    rowHost.m_pLayout->addLayout(pGrid);
    // No help is attached with a nullptr owner, even though the pedigree page has a definition for
    // MaleBoxesBorderstyle.
    row.CreateControls(nullptr, QStringLiteral("MaleBoxes"), pGrid, 0, 0);
    QVERIFY(row.m_pStyleComboBox);
    QVERIFY(row.m_pStyleComboBox->whatsThis().isEmpty());
}

void TestPrefsCharts::panelsDifferInTheirRows()
{
    CPedChartSettings ped;
    CFamilyChartSettings fam;
    CPanelHost pedHost;
    CPanelHost famHost;
    CPedChartSettingsPanel pedPanel(QStringLiteral("Ped.html"), &ped, pedHost.m_pLayout, &pedHost);
    CFamilyChartSettingsPanel famPanel(QStringLiteral("Fam.html"), &fam, famHost.m_pLayout, &famHost);

    // The pedigree panel has no integer spin box. The family panel's only one is the maximum
    // number of children per row.
    QVERIFY(pedHost.findChildren<CCmnSpinBox*>().isEmpty());
    QCOMPARE(famHost.findChildren<CCmnSpinBox*>().size(), 1);
    // The family panel builds no duplicate or spouse rows and no spouse check boxes, all of which
    // appear in the descendants rows.
    for (QString const& strLabel : {QStringLiteral("Duplicate boxes:"), QStringLiteral("Spouse boxes:")})
        QVERIFY(!PrefsFindLabel(&famHost, strLabel));
    for (CCmnCheckBox* pCheckBox : famHost.findChildren<CCmnCheckBox*>())
        QVERIFY(!pCheckBox->text().contains(QStringLiteral("spouses")));
    QVERIFY(PrefsFindLabel(&famHost, QStringLiteral("Highlighted individual box:")));
    QVERIFY(PrefsFindLabel(&pedHost, QStringLiteral("Box gaps:")));
    // "Parents, W:" is the compact size-row label form (see sizeRowLayout). "Box gaps:" is a
    // separate row label.
    QVERIFY(PrefsFindLabel(&famHost, QStringLiteral("Parents, W:")));
    QVERIFY(PrefsFindLabel(&famHost, QStringLiteral("Chart margins, W:")));
}

void TestPrefsCharts::lengthBoxes_data()
{
    QTest::addColumn<double>("dStored");
    QTest::addColumn<double>("dSaved");

    // The stored padding and the value after load and save: one decimal is kept (0.26 → 0.3),
    // values below 0.1, including zero, rise to 0.1, and values above 100 fall to 100.
    QTest::newRow("in range") << 2.5 << 2.5;
    QTest::newRow("two decimals rounded") << 0.26 << 0.3;
    QTest::newRow("below the minimum") << 0.04 << 0.1;
    QTest::newRow("zero") << 0.0 << 0.1;
    QTest::newRow("above the maximum") << 150.0 << 100.0;
}

void TestPrefsCharts::lengthBoxes()
{
    QFETCH(double, dStored);
    QFETCH(double, dSaved);

    CChartBoxGeometry geometry;
    geometry.m_dPadding = dStored;
    CChartBoxGeometryRow row;
    row.Init(QStringLiteral("Box:"), &geometry);
    CPanelHost host;
    auto* pGrid = new QGridLayout;
    host.m_pLayout->addLayout(pGrid);
    // With a nullptr owner and an empty key, no help is attached. The row is placed at row 0,
    // column 0.
    row.CreateControls(nullptr, QString(), pGrid, 0, 0);
    QCOMPARE(row.m_pPaddingBox->minimum(), 0.1);
    QCOMPARE(row.m_pPaddingBox->maximum(), 100.0);
    QCOMPARE(row.m_pPaddingBox->singleStep(), 0.1);
    QCOMPARE(row.m_pPaddingBox->suffix(), QStringLiteral("em"));

    CCmnDataExchange load(false);
    QVERIFY(row.DoDataExchange(&load));
    // The box shows one decimal and the "em" suffix, for example "0.3em" for 0.26.
    QCOMPARE(row.m_pPaddingBox->text(), QString::number(dSaved, 'f', 1) + QStringLiteral("em"));
    CCmnDataExchange save(true);
    QVERIFY(row.DoDataExchange(&save));
    // The comparison is fuzzy because the spin box's rounded value need not equal the literal bit
    // for bit.
    QVERIFY(qFuzzyCompare(geometry.m_dPadding, dSaved));
    // The interior size has no changed control here, so load and save must return the record's
    // default of 25 by 3.
    QCOMPARE(geometry.m_sizeInterior, QSizeF(25, 3));
}

void TestPrefsCharts::sizeRowLayout_data()
{
    QTest::addColumn<QString>("strLabel");
    QTest::addColumn<bool>("fCompact");
    QTest::addColumn<QString>("strWidthLabel");
    QTest::addColumn<int>("nWidthColumn");
    QTest::addColumn<int>("nHeightColumn");
    QTest::addColumn<bool>("fRowLabel");

    // The row is placed from column 1.
    QTest::newRow("compact with a label") << "Spouses:" << true << "Spouses, W:" << 1 << 1 << false;
    // With an empty label, the compact width label is just "W:".
    QTest::newRow("compact without a label") << "" << true << "W:" << 1 << 1 << false;
    QTest::newRow("compact label without a colon") << "Gaps" << true << "Gaps, W:" << 1 << 1 << false;
    // In separate cells, the label takes the given column and the width and height boxes the next
    // two. Without a label, the boxes start at the given column.
    QTest::newRow("separate cells") << "Margins:" << false << "W:" << 2 << 3 << true;
    QTest::newRow("separate cells without a label") << "" << false << "W:" << 1 << 2 << false;
}

void TestPrefsCharts::sizeRowLayout()
{
    QFETCH(QString, strLabel);
    QFETCH(bool, fCompact);
    QFETCH(QString, strWidthLabel);
    QFETCH(int, nWidthColumn);
    QFETCH(int, nHeightColumn);
    QFETCH(bool, fRowLabel);

    QSizeF size(3.0, 1.5);
    CChartSizeRow row;
    row.Init(strLabel, &size, fCompact);
    CPanelHost host;
    auto* pGrid = new QGridLayout;
    host.m_pLayout->addLayout(pGrid);
    // Placed at row 4, column 1, with no help owner.
    row.CreateControls(nullptr, QString(), pGrid, 4, 1);

    QCOMPARE(row.m_pWidthLabel->text(), strWidthLabel);
    // Only the separate layout with a non-empty label creates a row label.
    QCOMPARE(row.m_pLabel != nullptr, fRowLabel);
    QCOMPARE(CellOf(pGrid, row.m_pWidthBox), QList<int>({4, nWidthColumn}));
    QCOMPARE(CellOf(pGrid, row.m_pHeightBox), QList<int>({4, nHeightColumn}));
    if (fRowLabel) {
        QCOMPARE(CellOf(pGrid, row.m_pLabel), QList<int>({4, 1}));
        // The buddy is the width box, so the label's mnemonic moves focus there.
        QCOMPARE(row.m_pLabel->buddy(), static_cast<QWidget*>(row.m_pWidthBox));
    }

    CCmnDataExchange load(false);
    QVERIFY(row.DoDataExchange(&load));
    // Only the height changes, so the saved size must keep width 3.0 and take height 2.5.
    row.m_pHeightBox->setValue(2.5);
    CCmnDataExchange save(true);
    QVERIFY(row.DoDataExchange(&save));
    QCOMPARE(size, QSizeF(3.0, 2.5));
}

void TestPrefsCharts::borderStyles_data()
{
    QTest::addColumn<QString>("strStored");
    QTest::addColumn<QString>("strShown");
    QTest::addColumn<QString>("strSaved");

    // The combo shows the keyword with a capital letter and saves it in lower case.
    QTest::newRow("groove") << "groove" << "Groove" << "groove";
    QTest::newRow("none") << "none" << "None" << "none";
    QTest::newRow("outset, the last item") << "outset" << "Outset" << "outset";
    // Nothing selected would store an empty style: the default item stands in.
    QTest::newRow("unknown keyword") << "wavy" << "Solid" << "solid";
    // Keywords are matched case-sensitively: "DASHED" is not found, so the default is used.
    QTest::newRow("keyword in capitals") << "DASHED" << "Solid" << "solid";
    QTest::newRow("empty") << "" << "Solid" << "solid";
}

void TestPrefsCharts::borderStyles()
{
    QFETCH(QString, strStored);
    QFETCH(QString, strShown);
    QFETCH(QString, strSaved);

    CChartBoxColors colours(QStringLiteral("#000000"), QStringLiteral("#ffffff"));
    CChartBoxBorder border(strStored, QStringLiteral("#000000"));
    // The same stored style goes through a colours-and-border row and a border-only row, and both
    // must agree.
    CChartBoxBorder plainBorder(strStored, QStringLiteral("#000000"));
    CChartBoxStyleRow row;
    row.Init(QStringLiteral("Boxes:"), &colours, &border);
    CChartBoxBorderRow plainRow;
    plainRow.Init(QStringLiteral("Border:"), &plainBorder);
    CPanelHost host;
    auto* pGrid = new QGridLayout;
    host.m_pLayout->addLayout(pGrid);
    row.CreateControls(nullptr, QString(), pGrid, 0, 0);
    plainRow.CreateControls(nullptr, QString(), pGrid, 1, 0);

    // One load exchange is used for both rows, and likewise one save exchange below.
    CCmnDataExchange load(false);
    QVERIFY(row.DoDataExchange(&load));
    QVERIFY(plainRow.DoDataExchange(&load));
    QCOMPARE(row.m_pStyleComboBox->currentText(), strShown);
    QCOMPARE(plainRow.m_pStyleComboBox->currentText(), strShown);
    CCmnDataExchange save(true);
    QVERIFY(row.DoDataExchange(&save));
    QVERIFY(plainRow.DoDataExchange(&save));
    QCOMPARE(border.m_strStyle, strSaved);
    QCOMPARE(plainBorder.m_strStyle, strSaved);
}

void TestPrefsCharts::colourNames_data()
{
    QTest::addColumn<QString>("strStored");
    QTest::addColumn<QString>("strSaved");

    // Hex colours are saved in lower case, and named colours are resolved to "#rrggbb".
    QTest::newRow("hexadecimal in capitals") << "#0341F1" << "#0341f1";
    QTest::newRow("pale background in capitals") << "#A2BAFE" << "#a2bafe";
    QTest::newRow("named colour") << "red" << "#ff0000";
    QTest::newRow("named colour in capitals") << "Navy" << "#000080";
    QTest::newRow("already lower case") << "#8b19d3" << "#8b19d3";
}

void TestPrefsCharts::colourNames()
{
    QFETCH(QString, strStored);
    QFETCH(QString, strSaved);

    // The same stored text feeds the text, background and border colours, and all three must come
    // out equal.
    CChartBoxColors colours(strStored, strStored);
    CChartBoxBorder border(QStringLiteral("solid"), strStored);
    CChartBoxStyleRow row;
    row.Init(QStringLiteral("Boxes:"), &colours, &border);
    CPanelHost host;
    auto* pGrid = new QGridLayout;
    host.m_pLayout->addLayout(pGrid);
    row.CreateControls(nullptr, QString(), pGrid, 0, 0);

    CCmnDataExchange load(false);
    QVERIFY(row.DoDataExchange(&load));
    CCmnDataExchange save(true);
    // Loaded and saved without touching the buttons, so the normalisation comes from the round
    // trip alone.
    QVERIFY(row.DoDataExchange(&save));
    QCOMPARE(colours.m_strText, strSaved);
    QCOMPARE(colours.m_strBackground, strSaved);
    QCOMPARE(border.m_strColor, strSaved);
}

void TestPrefsCharts::detailsRow()
{
    CChartBoxDetails details;
    // Non-default starting values, so the load can be seen in the controls.
    details.m_eLifeSpan = ELifeSpanStyle::FULL;
    details.m_bIncludeBirthPlace = false;
    details.m_dThumbnailWidthEm = 6.5;
    CChartBoxDetailsRow row;
    row.Init(QStringLiteral("Details:"), &details);
    CPanelHost host;
    auto* pGrid = new QGridLayout;
    host.m_pLayout->addLayout(pGrid);
    row.CreateControls(nullptr, QString(), pGrid, 0, 0);

    CCmnDataExchange load(false);
    QVERIFY(row.DoDataExchange(&load));
    QCOMPARE(row.m_pLifeSpanComboBox->currentText(), QStringLiteral("Name + Full Life Span (b. <date> d. <date>)"));
    QCOMPARE(row.m_pThumbnailCheckBox->text(), QStringLiteral("Thumbnail, width:"));
    // The combo index equals the enum's integer value, which is how BIRTHYEAR is read back on
    // save.
    row.m_pLifeSpanComboBox->setCurrentIndex(int(ELifeSpanStyle::BIRTHYEAR));
    // Unchecking the thumbnail clears the flag, but the width is still saved unchanged at 6.5.
    row.m_pThumbnailCheckBox->setChecked(false);
    CCmnDataExchange save(true);
    QVERIFY(row.DoDataExchange(&save));
    QCOMPARE(details.m_eLifeSpan, ELifeSpanStyle::BIRTHYEAR);
    QVERIFY(!details.m_bIncludeBirthPlace);
    QVERIFY(!details.m_bIncludeThumbnail);
    QCOMPARE(details.m_dThumbnailWidthEm, 6.5);
}

void TestPrefsCharts::rowsOfTheirOwn()
{
    double dLength = 2.0;
    // Upper case hex, which the save is expected to lowercase.
    QString strColour = QStringLiteral("#EFDDFB");
    CChartBoxColors colours(QStringLiteral("#633D3E"), QStringLiteral("#EFE5E5"));
    // The colours row has no control for the extra CSS, so it must come through the save
    // unchanged.
    colours.m_strExtraCSS = QStringLiteral("font-weight:bold;");

    CChartLengthRow compactLength;
    compactLength.Init(QStringLiteral("Gap:"), &dLength, true);
    CChartLengthRow lengthWithoutLabel;
    lengthWithoutLabel.Init(QString(), &dLength, false);
    CChartColorRow colourRow;
    // A non-compact colour row offering the pale colour collection.
    colourRow.Init(QStringLiteral("Colour:"), &strColour, CmnPaleColors(), false);
    CChartBoxColorsRow coloursRow;
    coloursRow.Init(QStringLiteral("Subject:"), &colours);

    CPanelHost host;
    auto* pGrid = new QGridLayout;
    host.m_pLayout->addLayout(pGrid);
    // The key "Ignored" attaches no help because the owner is nullptr (checked below).
    compactLength.CreateControls(nullptr, QStringLiteral("Ignored"), pGrid, 0, 0);
    lengthWithoutLabel.CreateControls(nullptr, QString(), pGrid, 1, 0);
    colourRow.CreateControls(nullptr, QString(), pGrid, 2, 0);
    coloursRow.CreateControls(nullptr, QString(), pGrid, 3, 0);

    // Compact: label and editor share one cell; otherwise the label has its own.
    QCOMPARE(CellOf(pGrid, compactLength.m_pLabel), CellOf(pGrid, compactLength.m_pValueBox));
    QCOMPARE(compactLength.m_pLabel->buddy(), static_cast<QWidget*>(compactLength.m_pValueBox));
    QVERIFY(!lengthWithoutLabel.m_pLabel);
    // Without a label, the value box takes the given column itself.
    QCOMPARE(CellOf(pGrid, lengthWithoutLabel.m_pValueBox), QList<int>({1, 0}));
    QCOMPARE(CellOf(pGrid, colourRow.m_pLabel), QList<int>({2, 0}));
    QCOMPARE(CellOf(pGrid, colourRow.m_pColorButton), QList<int>({2, 1}));
    QCOMPARE(colourRow.m_pColorButton->m_pCollection, CmnPaleColors());
    QCOMPARE(colourRow.m_pColorButton->m_flags, ECmnItemButtonFlags(3));
    // In the colours row, the label sits at column 0 and the background button at column 2, and
    // the label's buddy is the text colour button.
    QCOMPARE(CellOf(pGrid, coloursRow.m_pBackgroundButton), QList<int>({3, 2}));
    QCOMPARE(coloursRow.m_pLabel->buddy(), static_cast<QWidget*>(coloursRow.m_pTextColorButton));
    QVERIFY(compactLength.m_pValueBox->whatsThis().isEmpty());

    CCmnDataExchange load(false);
    // && stops at the first failing exchange, so any later rows would not be exchanged.
    QVERIFY(compactLength.DoDataExchange(&load) && colourRow.DoDataExchange(&load)
            && coloursRow.DoDataExchange(&load));
    // Only the length and the text colour change. Everything else is saved as loaded, with colours
    // lowercased.
    compactLength.m_pValueBox->setValue(3.5);
    coloursRow.m_pTextColorButton->SetValue(QColor(QStringLiteral("teal")));
    CCmnDataExchange save(true);
    QVERIFY(compactLength.DoDataExchange(&save) && colourRow.DoDataExchange(&save)
            && coloursRow.DoDataExchange(&save));
    QCOMPARE(dLength, 3.5);
    QCOMPARE(strColour, QStringLiteral("#efddfb"));
    // The teal picked above is saved as "#008080".
    QCOMPARE(colours.m_strText, QStringLiteral("#008080"));
    QCOMPARE(colours.m_strBackground, QStringLiteral("#efe5e5"));
    QCOMPARE(colours.m_strExtraCSS, QStringLiteral("font-weight:bold;"));
}

// QTEST_MAIN provides main, which runs every test slot. The moc include supplies the meta-object
// code for the class declared here.
QTEST_MAIN(TestPrefsCharts)
#include "tst_prefs_charts.moc"
