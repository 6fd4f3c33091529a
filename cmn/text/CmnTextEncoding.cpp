/*
 * Keeps a text file's encoding settings, guesses them from a file's bytes, and turns stored codec
 * and line-ending names into a QTextCodec and an ECmnLineEnding. "LOCALE" stands for the system
 * locale and "UTF-16" for little-endian UTF-16 in both the class and the free functions.
 */
#include "cmn/text/CmnTextEncoding.h"

#include "cmn/core/CmnStrings.h"
#include "cmn/text/CmnAnselCodec.h"
#include "cmn/text/CmnAsciiCodec.h"

#include <QScopedPointer>
#include <QStringList>
#include <QTextCodec>

namespace {
const QString s_strLocale = QStringLiteral("LOCALE");
const QString s_strUtf16 = QStringLiteral("UTF-16");
}

CCmnTextEncoding::CCmnTextEncoding()
    : m_strCodecName(s_strLocale)
    , m_strLineEndingName(s_strLocale)
    , m_bWriteBOM(true)
{
}

bool CCmnTextEncoding::FromString(QString const& str)
{
    const QStringList asParts = str.split(QLatin1Char(','));
    // Parts are taken as they stand; a flag that is not a number reads as 0, meaning no BOM.
    if (asParts.size() != 3)
        return false;
    m_strCodecName = asParts.at(0);
    m_strLineEndingName = asParts.at(1);
    m_bWriteBOM = asParts.at(2).toInt() != 0;
    return true;
}

QString CCmnTextEncoding::ToString() const
{
    return m_strCodecName + QLatin1Char(',') + m_strLineEndingName + QLatin1Char(',')
           + (m_bWriteBOM ? QLatin1Char('1') : QLatin1Char('0'));
}

void CCmnTextEncoding::Detect(QByteArray const& bytes)
{
    m_strCodecName.clear();
    // FF FE gives "UTF-16", which CmnTextCodecForName maps to little-endian. A BOM is written back
    // only when one was found here.
    if (bytes.startsWith("\xFF\xFE"))
        m_strCodecName = s_strUtf16;
    else if (bytes.startsWith("\xFE\xFF"))
        m_strCodecName = QStringLiteral("UTF-16BE");
    else if (bytes.startsWith("\xEF\xBB\xBF"))
        m_strCodecName = QStringLiteral("UTF-8");
    m_bWriteBOM = !m_strCodecName.isEmpty();
    if (!m_bWriteBOM)
        m_strCodecName = s_strLocale;
    m_strLineEndingName = s_strLocale;

    // With no codec for the name, the line ending stays "LOCALE".
    QTextCodec* pCodec = CmnTextCodecForName(m_strCodecName);
    if (!pCodec)
        return;
    QScopedPointer<QTextDecoder> pDecoder(pCodec->makeDecoder());
    const QString strText = pDecoder->toUnicode(bytes);
    int nPairs = 0, nLoneCRs = 0, nLoneLFs = 0;
    const int nSize = strText.size();
    const QChar* p = strText.constData();
    // A CR LF pair counts once and skips its LF, so that LF never also counts as a lone LF. The
    // result needs a strict majority: 3 pairs and 1 lone LF give CRLF, while 2 pairs and 2 lone
    // LFs leave "LOCALE".
    for (int i = 0; i < nSize; ++i) {
        if (p[i] == QLatin1Char('\r')) {
            if (i + 1 == nSize)
                break; // a final CR tells nothing
            if (p[i + 1] == QLatin1Char('\n')) {
                ++nPairs;
                ++i;
            } else {
                ++nLoneCRs;
            }
        } else if (p[i] == QLatin1Char('\n')) {
            ++nLoneLFs;
        }
    }
    if (nPairs > nLoneCRs && nPairs > nLoneLFs)
        m_strLineEndingName = QStringLiteral("CRLF");
    else if (nLoneCRs > nPairs && nLoneCRs > nLoneLFs)
        m_strLineEndingName = QStringLiteral("CR");
    else if (nLoneLFs > nPairs && nLoneLFs > nLoneCRs)
        m_strLineEndingName = QStringLiteral("LF");
}

QString CCmnTextEncoding::Description() const
{
    QString str = QStringLiteral("Charset: ");
    // "LOCALE" shows the locale codec's name. The line ending passes through
    // CmnLineEndingFromName, so a "LOCALE" line ending is shown as LF.
    str += m_strCodecName == s_strLocale ? QString::fromLatin1(QTextCodec::codecForLocale()->name()) : m_strCodecName;
    if (m_bWriteBOM && m_strCodecName.contains(QLatin1String("UTF")))
        str += QLatin1String(" (with BOM)");
    str += QLatin1String(", line endings: ") + CmnLineEndingName(CmnLineEndingFromName(m_strLineEndingName));
    return str;
}

QTextCodec* CmnTextCodecForName(QString const& strName)
{
    // These two names match only in upper case, while ANSEL and ASCII match in any case.
    if (strName == s_strLocale)
        return QTextCodec::codecForLocale();
    if (strName == s_strUtf16)
        return QTextCodec::codecForName("UTF-16LE");
    // The toolkit answers "ASCII" with its own codec, which drops every byte
    // above 0x7F; ours keeps them.
    if (strName.compare(QLatin1String("ANSEL"), Qt::CaseInsensitive) == 0)
        return CCmnAnselCodec::Global();
    if (strName.compare(QLatin1String("ASCII"), Qt::CaseInsensitive) == 0)
        return CCmnAsciiCodec::Global();
    return QTextCodec::codecForName(strName.toLatin1());
}

ECmnLineEnding CmnLineEndingFromName(QString const& strName)
{
    // Case is ignored, and every other name, "LOCALE" and "SYSTEM" included, gives LF.
    const QString strUpper = strName.toUpper();
    if (strUpper == QLatin1String("CR"))
        return ECmnLineEnding_CR;
    if (strUpper == QLatin1String("CRLF"))
        return ECmnLineEnding_CRLF;
    return ECmnLineEnding_LF;
}

QString CmnCodecDisplayName(QString const& strName)
{
    if (strName == s_strLocale)
        return QString::fromLatin1(QTextCodec::codecForLocale()->name());
    if (strName == s_strUtf16)
        return QStringLiteral("UTF-16LE");
    return strName;
}

QString CmnSiblingFileName(QString const& strPath, QString const& strExtension, QString const& strSuffix)
{
    return CmnRemoveFileExtension(strPath) + strSuffix + QLatin1Char('.') + strExtension;
}
