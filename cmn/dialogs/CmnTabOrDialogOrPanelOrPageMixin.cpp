/*
 * Gives each settings surface its help page, a one-time initial focus, first-load tracking and
 * what's-this texts, all read from a program-wide table parsed from a definitions file.
 * SetWhatsThis builds the key from the help page, ":" and the control key and reports it to the
 * optional observer. On a hit it passes the text to SetWhatsThisHtml, which wraps it in a styled
 * HTML page. The table must be loaded with CmnLoadWhatsThisDefs before surfaces set their texts,
 * or every lookup misses.
 */
#include "cmn/dialogs/CmnTabOrDialogOrPanelOrPageMixin.h"

#include "cmn/dialogs/CmnDataExchange.h"
#include "cmn/platform/CmnHelp.h"
#include "cmn/text/CmnTextFileReader.h"

#include <QWidget>

// Replaced as a whole by CmnLoadWhatsThisDefs and empty until then, so SetWhatsThis finds no text
// before loading.
QHash<QString, QString> s_hashWhatsThisDefs;

namespace {

// Placed in a style element ahead of every what's-this body built by SetWhatsThisHtml.
const QString s_strWhatsThisStyle = QStringLiteral(
    "body { color: #4C2626; }"
    "div.example { background-color: #E5F3E5; }"
    "span.example { background-color: #E5F3E5; }"
    "table.flushbullet { border-top:0px; border-right:0px; border-bottom:0px; border-left:0px; }"
    "span.e1, span.e7, span.e9, span.e11 { font-weight: bold; font-style: italic; }"
    "span.e2 { color: red; font-weight: bold; }"
    "span.e3, span.e4, span.e5, span.e6, span.e8, span.e10 { font-weight: bold; }");

} // namespace

void (*CCmnTabOrDialogOrPanelOrPageMixin::s_pfnLookupObserver)(QString const& strKey) = nullptr;

bool CCmnTabOrDialogOrPanelOrPageMixin::IsAnyWhatsThisSet() const
{
    return m_bWhatsThisSet;
}

void CCmnTabOrDialogOrPanelOrPageMixin::InvokeHelpPage(QWidget* pParent)
{
    if (!m_strHelpPage.isEmpty())
        CmnShowHelpPage(pParent, m_strHelpPage);
}

void CCmnTabOrDialogOrPanelOrPageMixin::PlaceInitialFocusOnce()
{
    // The flag is set even when no widget is named, so a focus widget assigned after the first
    // call is never focused by this method.
    if (m_bInitialFocusPlaced)
        return;
    m_bInitialFocusPlaced = true;
    if (m_pInitialFocusWidget)
        m_pInitialFocusWidget->setFocus(Qt::OtherFocusReason);
}

bool CCmnTabOrDialogOrPanelOrPageMixin::IsFirstLoad(CCmnDataExchange const* pDX) const
{
    // True only for a load exchange before any load exchange has passed through EndDataExchange.
    return !pDX->m_bSaveAndValidate && !m_bFirstLoadDone;
}

bool CCmnTabOrDialogOrPanelOrPageMixin::EndDataExchange(CCmnDataExchange const* pDX)
{
    // Only a load marks the first load as done; save exchanges leave the flag as it is.
    if (!pDX->m_bSaveAndValidate)
        m_bFirstLoadDone = true;
    return true;
}

void CCmnTabOrDialogOrPanelOrPageMixin::SetWhatsThis(QWidget* pControl, QString const& strKey)
{
    // Keys with "!" mark controls that are to have no help.
    if (!pControl || strKey.isEmpty() || strKey.contains(QLatin1Char('!')) || m_strHelpPage.isEmpty())
        return;
    // For example, help page "opts" and key "name" give "opts:name".
    const QString strLookup = m_strHelpPage + QLatin1Char(':') + strKey;
    // Called before the lookup, so keys with no text in the table are reported as well.
    if (s_pfnLookupObserver)
        s_pfnLookupObserver(strLookup);
    const QString strText = s_hashWhatsThisDefs.value(strLookup);
    if (!strText.isEmpty())
        SetWhatsThisHtml(pControl, strText);
}

void CCmnTabOrDialogOrPanelOrPageMixin::SetWhatsThisHtml(QWidget* pControl, QString const& strText)
{
    QString strBody = strText;
    // Only single-quoted image paths are rewritten, e.g. src='images/a.png' becomes
    // src=':/cmn/pixmaps/a.png'.
    strBody.replace(QLatin1String("src='images/"), QLatin1String("src=':/cmn/pixmaps/"));
    pControl->setWhatsThis(QStringLiteral("<html><style type=\"text/css\">%1</style><body>%2</body></html>")
                               .arg(s_strWhatsThisStyle, strBody));
    // Read back by IsAnyWhatsThisSet.
    m_bWhatsThisSet = true;
}

// Characters outside braces join the text only while a key is open, and those inside join the
// marker; a marker is judged at its closing brace, case-insensitively. Trace: "{begin opts:name,X}
// Hello {end}" opens key "opts:name,X" with empty text, collects " Hello ", and at "end" the part
// after the comma is appended, storing " Hello X" under "opts:name". Markers that are neither
// begin nor end are dropped.
QHash<QString, QString> CmnParseWhatsThisDefs(QStringList const& listLines)
{
    QHash<QString, QString> hash;
    QString strMarker;
    QString strKey;
    QString strText;
    bool bInMarker = false;
    for (QString const& strLine : listLines) {
        for (const QChar ch : strLine) {
            if (!bInMarker) {
                if (ch == QLatin1Char('{')) {
                    strMarker.clear();
                    bInMarker = true;
                } else if (!strKey.isEmpty()) {
                    strText += ch;
                }
                continue;
            }
            if (ch != QLatin1Char('}')) {
                strMarker += ch;
                continue;
            }
            bInMarker = false;
            strMarker = strMarker.trimmed();
            const QString strUpper = strMarker.toUpper();
            if (strUpper.startsWith(QLatin1String("BEGIN "))) {
                // A second begin before an end discards the text gathered so far.
                strKey = strMarker.mid(6);
                strText.clear();
            } else if (strUpper == QLatin1String("END") || strUpper.startsWith(QLatin1String("END "))) {
                const int nComma = strKey.indexOf(QLatin1Char(','));
                if (nComma >= 0) {
                    strText += strKey.midRef(nComma + 1);
                    strKey.truncate(nComma);
                }
                // With "{end tail}" the trimmed marker's fifth character onward, "tail", is
                // appended after any comma trailer.
                if (strMarker.size() > 4)
                    strText += strMarker.midRef(4);
                hash.insert(strKey, strText);
                strKey.clear();
            }
        }
        // A line break becomes one space in the marker or the open text, so a marker or block may
        // span lines.
        if (bInMarker)
            strMarker += QLatin1Char(' ');
        else if (!strKey.isEmpty())
            strText += QLatin1Char(' ');
    }
    return hash;
}

void CmnLoadWhatsThisDefs(QString const& strPath)
{
    // A later call discards all earlier definitions.
    s_hashWhatsThisDefs = CmnParseWhatsThisDefs(CmnReadTextFileLines(strPath));
}
