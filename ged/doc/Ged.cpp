/*
 * Builds and tears down the document and answers small questions about it: the codec for a name,
 * the title and path a page shows, the tagged records, and the page's unique ids and anchors. The
 * constructor gives each of the three reference styles its kind's defaults and creates the gallery
 * and the phrase tables.
 */
#include "ged/doc/Ged.h"

#include "ged/doc/GedNode.h"

#include "cmn/text/CmnTextEncoding.h"
#include "ged/format/Gallery.h"
#include "ged/format/RefsHelper.h"
#include "ged/pages/Index.h"
#include "ged/settings/GedUserInterfaceConfiguration.h"

#include <QFileInfo>
#include <QTextCodec>

CGed::CGed()
    : m_pUIConfig(new CGedUserInterfaceConfiguration)
    , m_fIsSample(false)
    , m_fHadBOM(false)
    , m_fEncodingForced(false)
    , m_pRootNode(nullptr)
    , m_fOwnsRootNode(true)
    , m_nParseLevel(-1)
    , m_apParseNodes()
    , m_nFileSize(0)
    , m_pHeadRec(nullptr)
    , m_nDuplicates(0)
    , m_pAnselCodec(CmnTextCodecForName(QStringLiteral("ANSEL")))
    , m_pAsciiCodec(CmnTextCodecForName(QStringLiteral("ASCII")))
    , m_pCurrentRec(nullptr)
    , m_pCurrentIndi(nullptr)
    , m_pCurrentFam(nullptr)
    , m_nUniqueID(0)
    , m_fPageAnchors(false)
    , m_fNoOutsideLinks(false)
    , m_nRandW(9874)
    , m_nRandZ(987)
    , m_fExporting(false)
    , m_nNextExportPageNo(0)
    , m_nNextLocalFileNo(0)
    , m_nNextResourceNo(0)
    , m_nLastThumbnailNo(0)
    , m_nIgnoreLevel(-1)
    , m_nIgnoredLines(0)
{
    m_noteStructureStyles.SetDefaultsForKind(CRefsStyles::KindNotes);
    m_multimediaLinkStyles.SetDefaultsForKind(CRefsStyles::KindMultimedia);
    m_sourceCitationStyles.SetDefaultsForKind(CRefsStyles::KindCitations);
    m_pGallery = new CGallery;
    FillPhraseTables();
}

CGed::~CGed()
{
    // The caches and the gallery go while the records and the node tree still exist.
    DeletePageCaches();
    delete m_pGallery;
    DeleteRecords();
    // An export clone shares its source's tree and does not own it.
    if (m_fOwnsRootNode)
        delete m_pRootNode;
    delete m_pUIConfig;
    delete m_pNameIndex;
    delete m_pBirthDateIndex;
    delete m_pAllDatesIndex;
    delete m_pDeathDateIndex;
    delete m_pMarriageDateIndex;
    delete m_pBirthPlaceIndex;
    delete m_pMarriagePlaceIndex;
    delete m_pAllPlacesIndex;
}

QTextCodec* CGed::CodecForName(QString const& strName) const
{
    // The four special names match in any case; other names go to the toolkit's look-up unchanged.
    QString const strUpper = strName.toUpper();
    if (strUpper == QLatin1String("LOCALE"))
        return QTextCodec::codecForLocale();
    if (strUpper == QLatin1String("ANSEL"))
        return m_pAnselCodec;
    if (strUpper == QLatin1String("ASCII"))
        return m_pAsciiCodec;
    if (strUpper == QLatin1String("APPLE ROMAN"))
        return QTextCodec::codecForMib(2027);  // "macintosh" to the toolkit
    return QTextCodec::codecForName(strName.toLatin1());
}

QString CGed::Title() const
{
    // An export title given in the options wins. Otherwise the document's own title is used, and
    // without one the path as ShownPath gives it.
    if (m_fExporting && !m_exportWebOptions.m_strTitle.isEmpty())
        return m_exportWebOptions.m_strTitle;
    return !m_strTitle.isEmpty() ? m_strTitle : ShownPath();
}

QString CGed::ShownPath() const
{
    // A published site is read by others: the user's folders stay private.
    return m_fExporting ? QFileInfo(m_strPath).fileName() : m_strPath;
}

void CGed::SetTitle(QString const& strTitle)
{
    m_strTitle = strTitle;
}

bool CGed::HasTaggedRecords() const
{
    return !m_mapTagged.isEmpty();
}

void CGed::UntagAll()
{
    m_mapTagged.clear();
}

QStringList CGed::TaggedXrefs() const
{
    return m_mapTagged.keys();
}

QString CGed::NewUniqueID()
{
    // The counter is incremented first, so the first id is "np1".
    return QStringLiteral("np%1").arg(++m_nUniqueID);
}

void CGed::SetPageAnchors(QMap<QString, QString> const& mapAnchors)
{
    m_mapPageAnchors = mapAnchors;
    // The flag is set even for an empty map.
    m_fPageAnchors = true;
}
