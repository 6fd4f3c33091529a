// Every settings record of the application over a private settings store:
// the defaults it stores, the exact keys, the round trip of changed values,
// missing and corrupt values, and copies that do not share state.

#include "ged/support/SettingsStoreHelpers.h"

#include "ged/settings/AncestorsSelection.h"
#include "ged/settings/DescChartSettings.h"
#include "ged/settings/DescendantsSelection.h"
#include "ged/settings/ExportCSVFieldsOptions.h"
#include "ged/settings/ExportCSVFormatOptions.h"
#include "ged/settings/ExportGEDCOMFieldsOptions.h"
#include "ged/settings/ExportGEDCOMFormatOptions.h"
#include "ged/settings/ExportIndividualsOptions.h"
#include "ged/settings/ExportWebFieldsOptions.h"
#include "ged/settings/ExportWebOptions.h"
#include "ged/settings/FamChronSettings.h"
#include "ged/settings/FamilyChartSettings.h"
#include "ged/settings/FootnoteStyles.h"
#include "ged/settings/IndiChronSettings.h"
#include "ged/settings/MainMenuItem.h"
#include "ged/settings/MiscAdvSettings.h"
#include "ged/settings/MiscColors.h"
#include "ged/settings/MiscSettings.h"
#include "ged/settings/MiscStyles.h"
#include "ged/settings/PedChartSettings.h"
#include "ged/settings/RecordTabs.h"
#include "ged/settings/RefsStyles.h"
#include "ged/settings/Report.h"
#include "ged/settings/SystemSettings.h"

#include "cmn/core/CmnAppInfo.h"

#include <QtTest>

#include <functional>

namespace {

// One record type, reached through type-erased operations so that a single
// table covers them all.
struct CRecordCase
{
    // Stores the record's defaults.
    std::function<void(CCmnPersistExchange const&)> fnStoreDefaults;
    // Loads a default-constructed record and stores it again elsewhere.
    std::function<void(CCmnPersistExchange const&, CCmnPersistExchange const&)> fnLoadThenStore;
    // Loads a record, copies it by construction and by assignment, reloads
    // both copies from pxReload and stores the original and the copies.
    std::function<void(CCmnPersistExchange const& pxLoad, CCmnPersistExchange const& pxReload,
                       CCmnPersistExchange const& pxOriginal, CCmnPersistExchange const& pxCopy,
                       CCmnPersistExchange const& pxAssigned)>
        fnCopyThenReload;
    // Keys whose stored value a load may change because of another key.
    QStringList listCoupledKeys;
};

// Wraps one record type T in the type-erased operations of CRecordCase. fnDefaults is called
// afresh inside each operation, so every call works on new records and no state is carried from
// one test to the next. Each lambda captures fnDefaults by value, so the case stays valid after
// MakeCase returns and after QTest copies it into a data row.
template <typename T>
CRecordCase MakeCase(std::function<T()> fnDefaults)
{
    CRecordCase rc;
    // The record and the defaults come from two separate calls of fnDefaults. Storing against
    // equal defaults must still write every key, which is what the expected default forms in
    // records_data list.
    rc.fnStoreDefaults = [fnDefaults](CCmnPersistExchange const& px) {
        T record = fnDefaults();
        const T defaults = fnDefaults();
        record.PersistExchange(px, &defaults);
    };
    rc.fnLoadThenStore = [fnDefaults](CCmnPersistExchange const& pxLoad, CCmnPersistExchange const& pxStore) {
        const T defaults = fnDefaults();
        // The record starts as T() and not as fnDefaults(). For the CRefsStyles rows these can
        // differ, so any value the load does not read from the store has to come from the defaults
        // pointer. freshStoreGivesDefaults depends on exactly that.
        T record = T();
        record.PersistExchange(pxLoad, &defaults);
        // The same record is exchanged twice: first reading pLoad's store, then writing pStore's.
        // The stored form of pStore therefore shows what the load put into each member.
        record.PersistExchange(pxStore, &defaults);
    };
    rc.fnCopyThenReload = [fnDefaults](CCmnPersistExchange const& pxLoad, CCmnPersistExchange const& pxReload,
                                       CCmnPersistExchange const& pxOriginal, CCmnPersistExchange const& pxCopy,
                                       CCmnPersistExchange const& pxAssigned) {
        const T defaults = fnDefaults();
        // The original starts from the defaults so that keys missing from pxLoad still hold
        // default values before the load.
        T original = defaults;
        original.PersistExchange(pxLoad, &defaults);
        // One copy comes from the copy constructor. The next two lines make the other by default
        // construction followed by assignment, so both copying paths are checked.
        T copy(original);
        T assigned;
        assigned = original;
        // Both copies are reloaded before the original is stored. If a copy shared state with the
        // original, this reload would reach the original's stored form as well.
        copy.PersistExchange(pxReload, &defaults);
        assigned.PersistExchange(pxReload, &defaults);
        original.PersistExchange(pxOriginal, &defaults);
        copy.PersistExchange(pxCopy, &defaults);
        assigned.PersistExchange(pxAssigned, &defaults);
    };
    // The returned case has an empty listCoupledKeys; rows that need coupled keys set them on the
    // result, as the export individuals row does.
    return rc;
}

// Overload for records whose defaults are simply a default-constructed T.
template <typename T>
CRecordCase MakeCase()
{
    return MakeCase<T>([] { return T(); });
}

// Every exchange in this test reads and writes under this one group, and StoredForm lists only the
// keys beneath it.
const QString s_strGroup = QStringLiteral("records/group");

// The stored form of a chart box part under its sub-group.
QStringList Colours(QString const& strKey, QString const& strText, QString const& strBackground)
{
    // Keys come out as background, extracss, text, and extracss is always empty. For example,
    // Colours("malecolours", "#0341F1", "#A2BAFE") gives "malecolours/background=#A2BAFE",
    // "malecolours/extracss=" and "malecolours/text=#0341F1". The text colour is the second
    // argument even though it comes last in the list.
    return {strKey + QStringLiteral("/background=") + strBackground, strKey + QStringLiteral("/extracss="),
            strKey + QStringLiteral("/text=") + strText};
}

// A border sub-group with its given colour and a style that is always solid.
QStringList Border(QString const& strKey, QString const& strColor)
{
    return {strKey + QStringLiteral("/color=") + strColor, strKey + QStringLiteral("/style=solid")};
}

// A box geometry sub-group. Border thickness 0.15 and padding 0.2 are fixed, and only the interior
// width and height vary. For example, Geometry("rootboxgeometry", "18", "8") yields
// interior/width=18 and interior/height=8.
QStringList Geometry(QString const& strKey, QString const& strWidth, QString const& strHeight)
{
    return {strKey + QStringLiteral("/borderthickness=0.15"), strKey + QStringLiteral("/interior/height=") + strHeight,
            strKey + QStringLiteral("/interior/width=") + strWidth, strKey + QStringLiteral("/padding=0.2")};
}

// A details sub-group whose four values are the same for every chart that uses it: pedigree,
// descendants and family.
QStringList Details(QString const& strKey)
{
    return {strKey + QStringLiteral("/includebirthplace=true"), strKey + QStringLiteral("/includelifespan=1"),
            strKey + QStringLiteral("/includethumbnail=true"), strKey + QStringLiteral("/thumbnailwidthem=4")};
}

// Keys shared by the pedigree, descendants and family chart rows: margins, connector, font, extra
// CSS, footnotes, and the male and female colours and borders. Each of those rows appends only its
// own keys to this list.
QStringList ChartHead()
{
    return QStringList{QStringLiteral("margin/width=0.5"), QStringLiteral("margin/height=0.5"),
                       QStringLiteral("connectorthickness=0.5"), QStringLiteral("connectorcolor=#dddddd"),
                       QStringLiteral("font=auto"), QStringLiteral("extracss=text-align:center;"),
                       QStringLiteral("footnotesenabled=true")}
        + Colours(QStringLiteral("malecolours"), QStringLiteral("#0341F1"), QStringLiteral("#A2BAFE"))
        + Border(QStringLiteral("maleborder"), QStringLiteral("#0341F1"))
        + Colours(QStringLiteral("femalecolours"), QStringLiteral("#F30303"), QStringLiteral("#FEACAC"))
        + Border(QStringLiteral("femaleborder"), QStringLiteral("#F30303"));
}

// Expected comma-joined tag lists. These strings appear verbatim as the values of the chronology
// keys, so their order matters.
const QString s_strIndiEvents = QStringLiteral(
    "BIRT,CHR,DEAT,BURI,CREM,ADOP,BAPM,BARM,BASM,BLES,CHRA,CONF,FCOM,ORDN,NATU,EMIG,IMMI,CENS,PROB,WILL,GRAD,RETI,EVEN");
const QString s_strIndiAttributes = QStringLiteral("CAST,DSCR,EDUC,IDNO,NATI,NCHI,NMR,OCCU,PROP,RELI,RESI,SSN,TITL,FACT");
const QString s_strLdsOrdinances = QStringLiteral("BAPL,CONL,ENDL,SLGC");
// Used by both the child and the spouse family-event keys of the individual chronology row.
const QString s_strFamilyEvents = QStringLiteral("ANUL,CENS,DIV,DIVF,ENGA,MARB,MARC,MARR,MARL,MARS,RESI,EVEN");

} // namespace

// Registers CRecordCase with the meta-type system, which QTest::addColumn and QFETCH need to carry
// it in a data row.
Q_DECLARE_METATYPE(CRecordCase)

class TestSettingsRecords : public QObject
{
    Q_OBJECT

private:
    // Supplies the private stores. NewStore gives a fresh store, and ReopenStore gives one holding
    // what was last written to the newest store. The tests order their calls around that.
    CSettingsStoreFixture m_fixture;

    // Writes the record's defaults into a new store and returns its stored form. The tests use
    // this as the reference list. Because the new store becomes the newest one, a following
    // ReopenStore sees these defaults.
    QStringList StoreDefaults(CRecordCase const& rc)
    {
        QSharedPointer<QSettings> pSettings = m_fixture.NewStore();
        // An exchange built with true is the one whose store is read back afterwards, so true
        // marks writing and false marks reading throughout this test.
        rc.fnStoreDefaults(CCmnPersistExchange(true, s_strGroup, pSettings));
        return CSettingsStoreFixture::StoredForm(*pSettings, s_strGroup);
    }

private slots:
    // QtTest runs initTestCase before every test function, so every record built later sees this
    // date format.
    void initTestCase()
    {
        // Both the miscellaneous styles row and the export CSV format row expect this value as
        // their stored dateformat, so the global has to be set before any record is constructed.
        s_strCmnDefaultDateInputFormat = QStringLiteral("[mm/[dd/]]yyyy");
    }

    // One row per record: the case and its expected stored form. The expected form is written in
    // any order and sorted in records(). Every other _data function reuses this table.
    void records_data()
    {
        QTest::addColumn<CRecordCase>("record");
        QTest::addColumn<QStringList>("defaultForm");

        // The expected lists hold "key=value" entries relative to s_strGroup, in the same form
        // StoredForm returns.
        QTest::newRow("record tabs") << MakeCase<CRecordTabs>() << QStringList{"flags=847", "indet=0"};
        QTest::newRow("tag store") << MakeCase<CSystemSettings>() << QStringList{"persisttags=2"};
        QTest::newRow("ancestors selection")
            << MakeCase<CAncestorsSelection>()
            << QStringList{"gens=8", "includeself=true", "includeancestorfamilies=true"};
        QTest::newRow("descendants selection")
            << MakeCase<CDescendantsSelection>()
            << QStringList{"gens=8", "includeself=true", "includespouses=true"};
        QTest::newRow("miscellaneous settings")
            << MakeCase<CMiscSettings>()
            << QStringList{"includelifespaninindextargets=1", "includelifespaninrecordnames=2",
                           "enableldsspecifics=false", "includehierarchicalplacenameindexentries=true",
                           "lifestartalternateevents=CHR,BAPM,BAPL", "lifeendalternateevents=BURI,CREM",
                           "familystartalternateevents=MARB,MARL,MARC,ENGA", "displayfullpersonalnamestructures=true",
                           "smallthumbnailpixelextent=100", "largethumbnailpixelextent=200"};
        QTest::newRow("miscellaneous styles")
            << MakeCase<CMiscStyles>()
            << QStringList{"dateformat=[mm/[dd/]]yyyy",
                           "basefont=10pt Verdana, Helvetica, Arial, sans-serif",
                           "forenamecaseconversion=0",
                           "surnamecaseconversion=2",
                           "placenamecaseconversion=4",
                           "multimediaitemdetailsthumbnailwidth=7em",
                           "gallerythumbnailwidth=10em",
                           "gallerycolumns=4",
                           "gallerylinkedmultimediaitemsthumbnailwidth=4.5em",
                           "gallerycaptionstotheright=true",
                           "enablealternatingtablebackgrounds=true",
                           "detailstabincludestable=true",
                           "detailstabincludesnarrative=true",
                           "detailstabincludesphoto=true",
                           "detailstabphotowidth=20em",
                           "detailstabincludeschildnarrative=true",
                           "detailstabincludeschildphoto=true",
                           "detailstabchildphotowidth=10em",
                           "forenamesingular=Forename",
                           "forenameplural=Forenames",
                           "surnamesingular=Surname",
                           "surnameplural=Surnames",
                           "centredpagewidth=80.0em"};
        QTest::newRow("link colours")
            << MakeCase<CMiscColors>()
            << QStringList{"linknormal=#000080", "linkvisited=#808080", "linkfocus=#008000", "linkhover=#ff0000",
                           "linkactive=#ffff00"};
        // An empty expected list means the record writes no key under the group. For this row, the
        // later tests compare empty forms, and their per-key loops run zero times.
        QTest::newRow("advanced settings store nothing") << MakeCase<CMiscAdvSettings>() << QStringList();
        // Builds the six-entry form of a CRefsStyles. strLevels holds three comma-separated levels
        // for record, field and footnote, in that order. For example, refsForm("1,2,2", "true",
        // "0") gives kindrecordlevel=1, kindfieldlevel=2, kindfootnotelevel=2,
        // embedindirectrecords=true, embedindirectrecordlinks=true and footnotenumbering=0.
        auto refsForm = [](QString const& strLevels, QString const& strEmbed, QString const& strNumbering) {
            const QStringList listLevels = strLevels.split(QLatin1Char(','));
            return QStringList{"kindrecordlevel=" + listLevels.at(0), "kindfieldlevel=" + listLevels.at(1),
                               "kindfootnotelevel=" + listLevels.at(2), "embedindirectrecords=" + strEmbed,
                               "embedindirectrecordlinks=true", "footnotenumbering=" + strNumbering};
        };
        // The three rows below share one record type. Only the kind passed to SetDefaultsForKind
        // differs, and so do the defaults each row stores.
        QTest::newRow("note structure styles")
            << MakeCase<CRefsStyles>([] { return CRefsStyles().SetDefaultsForKind(0); })
            << refsForm("1,2,2", "true", "0");
        QTest::newRow("multimedia link styles")
            << MakeCase<CRefsStyles>([] { return CRefsStyles().SetDefaultsForKind(1); })
            << refsForm("0,0,0", "true", "3");
        QTest::newRow("source citation styles")
            << MakeCase<CRefsStyles>([] { return CRefsStyles().SetDefaultsForKind(2); })
            << refsForm("2,2,2", "false", "1");
        QTest::newRow("individual chronology")
            << MakeCase<CIndiChronSettings>()
            << QStringList{"includeseventsfromfamiliesasachild=" + s_strFamilyEvents,
                           "includeseventsfromfamiliesasaspouse=" + s_strFamilyEvents,
                           "includeschildevents=" + s_strIndiEvents,
                           "includeschildattributes=" + s_strIndiAttributes,
                           "includeschildldsindividualordinances=" + s_strLdsOrdinances,
                           "includesspouseevents=" + s_strIndiEvents,
                           "includesspouseattributes=" + s_strIndiAttributes,
                           "includesspouseldsindividualordinances=" + s_strLdsOrdinances,
                           "includeschildren=true"};
        QTest::newRow("family chronology")
            << MakeCase<CFamChronSettings>()
            << QStringList{"includesspouseevents=" + s_strIndiEvents,
                           "includesspouseattributes=" + s_strIndiAttributes,
                           "includesspouseldsindividualordinances=" + s_strLdsOrdinances,
                           "includeschildevents=" + s_strIndiEvents,
                           "includeschildattributes=" + s_strIndiAttributes,
                           "includeschildldsindividualordinances=" + s_strLdsOrdinances,
                           "includeschildren=true"};
        QTest::newRow("footnote styles")
            << MakeCase<CFootnoteStyles>()
            << QStringList{"footnotesenabled=false", "usetabularnotestructurefootnotes=false",
                           "usetabularmultimedialinkfootnotes=false", "usetabularsourcecitationfootnotes=false",
                           "notestructurefootnotereference=#0000ff", "sourcecitationfootnotereference=#008000",
                           "multimedialinkfootnotereference=#800000"};
        // Chart rows join lists with QStringList's +. Order does not matter because records()
        // sorts the expected form before comparing.
        QTest::newRow("pedigree chart")
            << MakeCase<CPedChartSettings>()
            << ChartHead() + QStringList{"boxgap/width=1.5", "boxgap/height=1.5"}
                   + Colours("rootcolours", "#633D3E", "#EFE5E5") + Border("rootborder", "#633D3E")
                   + Geometry("ancestorboxgeometry", "18", "8") + Geometry("rootboxgeometry", "18", "8")
                   + Details("details");
        QTest::newRow("descendants chart")
            << MakeCase<CDescChartSettings>()
            << ChartHead()
                   + QStringList{"descendantgap/width=3", "descendantgap/height=1.5", "spousegap/width=1",
                                 "spousegap/height=1", "maxgens=3", "includesspouses=true",
                                 "includesspouseswithnoissue=true"}
                   + Geometry("descendantboxgeometry", "15", "11") + Geometry("spouseboxgeometry", "15", "11")
                   + Colours("unknownsexcolours", "#000000", "#FFF6BD") + Border("unknownsexborder", "#000000")
                   + Colours("spousecolours", "#3F6838", "#CBE2C8") + Border("spouseborder", "#3F6838")
                   + Colours("subjectcolours", "#633D3E", "#EFE5E5") + Border("subjectborder", "#633D3E")
                   + Colours("duplicatecolours", "#8B19D3", "#EFDDFB") + Border("duplicateborder", "#8B19D3")
                   + Details("indispouse") + Details("indidescendant");
        QTest::newRow("family chart")
            << MakeCase<CFamilyChartSettings>()
            << ChartHead() + Geometry("parentboxgeometry", "24", "8") + Geometry("childboxgeometry", "13", "12")
                   + QStringList{"parentsgap/width=3", "parentsgap/height=5", "childrengap/width=2",
                                 "childrengap/height=4", "maxsinglerowchildren=4"}
                   + Colours("unknownsexcolours", "#000000", "#FFF6BD") + Border("unknownsexborder", "#000000")
                   + Colours("highlightcolours", "#633D3E", "#EFE5E5") + Border("highlightborder", "#633D3E")
                   + Details("parentsdetails") + Details("childrendetails");
        QTest::newRow("report")
            << MakeCase<CReport>()
            << QStringList{"id=", "title=", "autotitle=true", "includeonmenu=true", "type=2", "ordering=0",
                           "ancestornumbering=2", "descendantnumbering=2", "othernumbering=0", "ngens=4",
                           "narrativekind=2", "narrativeincludesspouseinfo=true",
                           "narrativeincludesparentinfo=true", "narrativeincludesevents=true",
                           "narrativeincludeschildsummary=true", "narrativeincludesfamilyrecordlinks=false",
                           "narrativeincludesindividualrecordlinks=false", "singleparagraphnarrative=false",
                           "includethumbnail=true", "thumbnailwidth=10", "includeschronology=false",
                           "includesevents=false", "includesattributes=false", "includeldsordinances=false",
                           "includefamilyasachildchart=false", "includefamiliesasaspousecharts=false",
                           "includepedigreechart=false", "includedescendantchart=false", "includedetails=false",
                           "footnoteskind=2"};
        QTest::newRow("main-menu item")
            << MakeCase<CMainMenuItem>()
            << QStringList{"enabled=true", "id=", "title=", "includeinscreenjumpbar=false", "jumpbartitle=",
                           "style=", "hascounts=true", "includesmissingstemsinsimplejumptables=true",
                           "targetsbeneathentries=true", "nnumcolumns=3", "targetsingular=", "targetplural=",
                           "entrysingular=", "entryplural=", "colid=false", "colthumbnails=false", "collink=false",
                           "coldob=true", "colpob=true", "coldod=false", "colspouse=true", "coldom=false",
                           "colpom=false", "colchildren=false", "hasallspouses=true", "hassplitnames=true",
                           "hasreverseordersorting=true", "otheritemsingular=", "otheritemplural="};
        // Built apart from the table so its coupled keys can be set before the row is added.
        CRecordCase individuals = MakeCase<CExportIndividualsOptions>();
        // A load may change these two stored values because of another key, so
        // eachKeyReachesItsOwnMember does not test them one at a time.
        individuals.listCoupledKeys = QStringList{"usesmartbirthdatedetectionwhenexcluding",
                                                  "usesmartbirthdatedetectionwhenprivatizing"};
        QTest::newRow("export individuals")
            << individuals
            << QStringList{"includetaggedonly=false", "excludebornonorafter=false",
                           "excludebornonorafterdate=1 Jan 1980", "excludewhenbirthdateunknown=true",
                           "usesmartbirthdatedetectionwhenexcluding=false", "donotexcludeifdeathknown=true",
                           "privatizebornonorafter=false", "privatizebornonorafterdate=1 Jan 1900",
                           "privatizewhenbirthdateunknown=true", "usesmartbirthdatedetectionwhenprivatizing=false",
                           "donotprivatizeifdeathknown=true", "privatizedescendants=false", "excludedescendants=false",
                           "privatizespouses=false", "excludespouses=false", "privatizemethod=0"};
        QTest::newRow("export CSV fields")
            << MakeCase<CExportCSVFieldsOptions>()
            << QStringList{"col_id=true", "col_name=true", "col_dob=true", "col_pob=true", "col_dod=true",
                           "col_pod=false", "col_famasspouse_spouseid=true", "col_famasspouse_spousename=true",
                           "col_famasspouse_dom=true", "col_famasspouse_pom=true", "col_children=true",
                           "allspouses=true", "splitnames=true", "caseconversion_forenames=3",
                           "caseconversion_surnames=2", "caseconversion_placenames=4"};
        // The expected quote value is a single NUL character made with QChar(0), and the separator
        // is a tab character.
        QTest::newRow("export CSV format")
            << MakeCase<CExportCSVFormatOptions>()
            << QStringList{"dateformat=[mm/[dd/]]yyyy", "lineending=LOCALE", "codec=LOCALE", "writebom=true",
                           "headerline=true", QStringLiteral("quote=") + QChar(0), "separator=\t",
                           "escapeliteralquotes=false"};
        QTest::newRow("export GEDCOM fields")
            << MakeCase<CExportGEDCOMFieldsOptions>()
            << QStringList{"includealldata=true", "includenotestructures=false", "includesourcecitations=false",
                           "includemultimedialinks=false", "includeevents=1", "caseconversion_forenames=0",
                           "caseconversion_surnames=0", "caseconversion_placenames=0"};
        QTest::newRow("export GEDCOM format")
            << MakeCase<CExportGEDCOMFormatOptions>()
            << QStringList{"codec=UTF-8", "lineending=LOCALE", "writebom=true", "withindentation=false",
                           "exportunexpectedtags=false", "exportnonstandardtags=false"};
        QTest::newRow("export web fields")
            << MakeCase<CExportWebFieldsOptions>()
            << QStringList{"alldata=true", "notestructures=false", "sourcecitations=false", "multimedialinks=false",
                           "events=1"};
        QTest::newRow("export web options")
            << MakeCase<CExportWebOptions>()
            << QStringList{"extn=.html", "lineending=LOCALE", "copylocalfiles=true", "selfcontained=false",
                           "includescreenmenu=true", "showtaggedrecords=true", "title=", "bodyattributes=",
                           "headinsertfile=", "bodystartinsertfile=", "bodyendinsertfile=",
                           "indexcontentinsertfile=", "nonindexcontentinsertfile=", "webexporteidtype=NONE",
                           "webexporteidtag="};
    }

    // Storing writes exactly the keys of the record, holding its defaults.
    void records()
    {
        // QFETCH reads the current row's columns by the names given in records_data.
        QFETCH(CRecordCase, record);
        QFETCH(QStringList, defaultForm);

        // StoredForm is compared with this sorted list, so the check expects the stored form in
        // sorted order.
        defaultForm.sort();
        QCOMPARE(StoreDefaults(record), defaultForm);
    }

    // Reuses the same rows, so every record is run through every test.
    void freshStoreGivesDefaults_data() { records_data(); }

    // A load from a store with none of the record's keys must leave every member at its default.
    // The record starts as T(), so missing keys must fall back to the defaults pointer.
    void freshStoreGivesDefaults()
    {
        QFETCH(CRecordCase, record);

        // Made first, because this is the reference the loaded-then-stored form must match.
        const QStringList listDefaults = StoreDefaults(record);
        QSharedPointer<QSettings> pEmpty = m_fixture.NewStore();
        QSharedPointer<QSettings> pOut = m_fixture.NewStore();
        // Reads from the empty store and writes to pOut under the same group.
        record.fnLoadThenStore(CCmnPersistExchange(false, s_strGroup, pEmpty), CCmnPersistExchange(true, s_strGroup, pOut));
        QCOMPARE(CSettingsStoreFixture::StoredForm(*pOut, s_strGroup), listDefaults);
    }

    void changedValuesRoundTrip_data() { records_data(); }

    // Every key is read back into its member: a store in which every value
    // differs from the default comes back unchanged.
    void changedValuesRoundTrip()
    {
        // The store with changed values is derived from the record's own defaults, so no row needs
        // a hand-written changed form.
        QFETCH(CRecordCase, record);

        const QStringList listDefaults = StoreDefaults(record);
        // ReopenStore returns the store StoreDefaults has just filled, so the changes below start
        // from the defaults.
        QSharedPointer<QSettings> pChanged = m_fixture.ReopenStore();
        CSettingsStoreFixture::ChangeEveryValue(*pChanged, s_strGroup);
        const QStringList listChanged = CSettingsStoreFixture::StoredForm(*pChanged, s_strGroup);
        // Confirms that ChangeEveryValue really moved each entry. Otherwise an unchanged value
        // would pass the round trip without proving its key is read. The comparison by index
        // relies on the change keeping the same keys in the same sorted order.
        for (int i = 0; i < listChanged.size(); ++i)
            QVERIFY2(listChanged.at(i) != listDefaults.at(i), qPrintable(listChanged.at(i)));

        QSharedPointer<QSettings> pOut = m_fixture.NewStore();
        record.fnLoadThenStore(CCmnPersistExchange(false, s_strGroup, pChanged), CCmnPersistExchange(true, s_strGroup, pOut));
        // Equality shows every changed value was read into a member and written back unchanged.
        QCOMPARE(CSettingsStoreFixture::StoredForm(*pOut, s_strGroup), listChanged);
    }

    void eachKeyReachesItsOwnMember_data() { records_data(); }

    // Changing one stored value changes that key alone after a load and a
    // store, so no two keys share a member.
    void eachKeyReachesItsOwnMember()
    {
        // This complements changedValuesRoundTrip: changing everything at once would not catch two
        // keys written from one member.
        QFETCH(CRecordCase, record);

        const QStringList listDefaults = StoreDefaults(record);
        for (int i = 0; i < listDefaults.size(); ++i)
        {
            // The key is the part of the entry before its first '='. For example,
            // "malecolours/background=#A2BAFE" gives "malecolours/background".
            const QString strKey = listDefaults.at(i).section(QLatin1Char('='), 0, 0);
            if (record.listCoupledKeys.contains(strKey))
                continue;
            // The defaults are stored again on each pass. The previous pass made pOut the newest
            // store, and ReopenStore would otherwise open that one instead of a store holding the
            // defaults.
            StoreDefaults(record);
            QSharedPointer<QSettings> pChanged = m_fixture.ReopenStore();
            // The third argument narrows the change to strKey, so every other entry stays at its
            // default.
            CSettingsStoreFixture::ChangeEveryValue(*pChanged, s_strGroup, strKey);
            const QStringList listChanged = CSettingsStoreFixture::StoredForm(*pChanged, s_strGroup);

            QSharedPointer<QSettings> pOut = m_fixture.NewStore();
            record.fnLoadThenStore(CCmnPersistExchange(false, s_strGroup, pChanged),
                                   CCmnPersistExchange(true, s_strGroup, pOut));
            // If two keys shared a member, the other key would come back changed too and the forms
            // would differ.
            QCOMPARE(CSettingsStoreFixture::StoredForm(*pOut, s_strGroup), listChanged);
        }
    }

    void corruptValuesGiveDefaults_data() { records_data(); }

    // Every stored value is made unreadable, and the load must fall back to the default for each
    // key one by one.
    void corruptValuesGiveDefaults()
    {
        QFETCH(CRecordCase, record);

        const QStringList listDefaults = StoreDefaults(record);
        QSharedPointer<QSettings> pCorrupt = m_fixture.ReopenStore();
        // Changing before corrupting means any value the load still accepted would differ from its
        // default and fail the comparison at the end.
        CSettingsStoreFixture::ChangeEveryValue(*pCorrupt, s_strGroup);
        CSettingsStoreFixture::CorruptEveryValue(*pCorrupt, s_strGroup);

        QSharedPointer<QSettings> pOut = m_fixture.NewStore();
        record.fnLoadThenStore(CCmnPersistExchange(false, s_strGroup, pCorrupt), CCmnPersistExchange(true, s_strGroup, pOut));
        // The expected result is the defaults, not the changed values, so no corrupt value may
        // survive into a member.
        QCOMPARE(CSettingsStoreFixture::StoredForm(*pOut, s_strGroup), listDefaults);
    }

    void copiesAreDeep_data() { records_data(); }

    // Reloading a copy leaves the original as it was, and the other way round.
    void copiesAreDeep()
    {
        // Copies are reloaded from an empty store, which yields the defaults, while the original
        // keeps the changed values. A shallow copy would show up as a mismatch in one of the three
        // forms.
        QFETCH(CRecordCase, record);

        const QStringList listDefaults = StoreDefaults(record);
        QSharedPointer<QSettings> pChanged = m_fixture.ReopenStore();
        CSettingsStoreFixture::ChangeEveryValue(*pChanged, s_strGroup);
        // The original was loaded from these changed values and is expected to keep them.
        const QStringList listChanged = CSettingsStoreFixture::StoredForm(*pChanged, s_strGroup);

        // Loading from this empty store resets both copies to their defaults, as
        // freshStoreGivesDefaults establishes.
        QSharedPointer<QSettings> pEmpty = m_fixture.NewStore();
        QSharedPointer<QSettings> pOriginal = m_fixture.NewStore();
        QSharedPointer<QSettings> pCopy = m_fixture.NewStore();
        QSharedPointer<QSettings> pAssigned = m_fixture.NewStore();
        // Argument order matches fnCopyThenReload: the load store, the reload store, then the
        // three stores for the original, the constructed copy and the assigned copy.
        record.fnCopyThenReload(CCmnPersistExchange(false, s_strGroup, pChanged),
                                CCmnPersistExchange(false, s_strGroup, pEmpty),
                                CCmnPersistExchange(true, s_strGroup, pOriginal),
                                CCmnPersistExchange(true, s_strGroup, pCopy),
                                CCmnPersistExchange(true, s_strGroup, pAssigned));
        // The original still holding the changed values shows that reloading the copies did not
        // reach it.
        QCOMPARE(CSettingsStoreFixture::StoredForm(*pOriginal, s_strGroup), listChanged);
        // The copy holding the defaults shows that its reload took effect on the copy itself.
        QCOMPARE(CSettingsStoreFixture::StoredForm(*pCopy, s_strGroup), listDefaults);
        QCOMPARE(CSettingsStoreFixture::StoredForm(*pAssigned, s_strGroup), listDefaults);
    }
};

// Generates main with a non-GUI application object, so the tests run without a display. The moc
// include that follows is needed because this Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestSettingsRecords)
#include "tst_settingsrecords.moc"
