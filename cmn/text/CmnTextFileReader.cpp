/*
 * Reads lines either from a device, decoded in 10000-byte blocks through one decoder so that a
 * character cut between blocks still decodes, or from a string given whole. Open or OpenText must
 * come first; HasMore and ReadLine then share the buffer and position that ReadMore refills. The
 * free functions read whole files this way and tidy their lines.
 */
#include "cmn/text/CmnTextFileReader.h"

#include "cmn/platform/CmnResolvedPath.h"

#include <QFile>
#include <QTextCodec>

namespace {
const qint64 s_nBlockSize = 10000;
}

QString CCmnTextFileReader::Open(CCmnTextEncoding const& encoding, QIODevice* pDevice, QTextCodec* pCodec)
{
    m_pCodec = pCodec;
    m_nPosition = 0;
    m_strBuffer.clear();
    m_pDevice = pDevice;
    m_bDeviceDone = false;
    m_pDecoder.reset();
    // A codec passed in wins over the encoding's codec name. An empty return means success;
    // otherwise it is the error message.
    if (!m_pCodec) {
        m_pCodec = CmnTextCodecForName(encoding.m_strCodecName);
        if (!m_pCodec)
            return QStringLiteral("unknown/invalid codec '%1'").arg(encoding.m_strCodecName);
    }
    m_pDecoder.reset(m_pCodec->makeDecoder());
    if (!m_pDecoder)
        return QStringLiteral("internal error, cannot create text decoder");
    m_eLineEnding = CmnLineEndingFromName(encoding.m_strLineEndingName);
    // The mark is skipped only if the first block begins with it, and it is cleared right after,
    // so later blocks are never checked for it.
    m_abyPending = encoding.m_bWriteBOM ? CmnByteOrderMark(encoding.m_strCodecName) : QByteArray();
    ReadMore();
    m_abyPending.clear();
    return QString();
}

// With no device, ReadMore clears the buffer once the text is used up, and HasMore then turns
// false.
QString CCmnTextFileReader::OpenText(ECmnLineEnding eLineEnding, QString const& strText, QTextCodec* pCodec)
{
    m_pCodec = pCodec;
    m_nPosition = 0;
    m_strBuffer = strText;
    m_eLineEnding = eLineEnding;
    m_pDevice = nullptr;
    return QString();
}

void CCmnTextFileReader::ReadMore()
{
    m_nPosition = 0;
    m_strBuffer.clear();
    if (!m_pDevice || m_bDeviceDone || !m_pDecoder)
        return;
    // A block that decodes to nothing (the first bytes of a character) is
    // no reason to stop.
    while (m_strBuffer.isEmpty()) {
        const QByteArray block = m_pDevice->read(s_nBlockSize);
        if (block.isEmpty()) {
            m_bDeviceDone = true;
            return;
        }
        if (!m_abyPending.isEmpty() && block.startsWith(m_abyPending)) {
            const int nSkip = m_abyPending.size();
            m_strBuffer = m_pDecoder->toUnicode(block.constData() + nSkip, block.size() - nSkip);
        } else {
            m_strBuffer = m_pDecoder->toUnicode(block);
        }
        m_abyPending.clear();
    }
}

bool CCmnTextFileReader::HasMore()
{
    if (m_nPosition >= m_strBuffer.size())
        ReadMore();
    return m_nPosition < m_strBuffer.size();
}

QString CCmnTextFileReader::ReadLine()
{
    QString strLine;
    bool bCR = false; // a CR seen in CR LF mode, not yet part of the line
    for (;;) {
        // bCR lives across refills, so a CR that ends one block and an LF that starts the next
        // still end a single line.
        if (m_nPosition >= m_strBuffer.size()) {
            ReadMore();
            // At the end of the data, the text gathered so far is returned, which may be empty.
            if (m_strBuffer.isEmpty())
                return strLine;
        }
        const QChar* p = m_strBuffer.constData();
        const int nSize = m_strBuffer.size();
        int nStart = m_nPosition;
        while (m_nPosition < nSize) {
            const QChar ch = p[m_nPosition];
            // In LF mode a CR stays in the line, and in CR mode an LF does. In CRLF mode every CR
            // is dropped and only an LF right after it ends the line, so "a\rb\r\n" reads as "ab"
            // and a lone LF stays in the line.
            if (ch == QLatin1Char('\r') && m_eLineEnding != ECmnLineEnding_LF) {
                strLine.append(p + nStart, m_nPosition - nStart);
                nStart = ++m_nPosition;
                if (m_eLineEnding == ECmnLineEnding_CR)
                    return strLine;
                bCR = true;
                continue;
            }
            if (ch == QLatin1Char('\n')
                && (m_eLineEnding == ECmnLineEnding_LF || (m_eLineEnding == ECmnLineEnding_CRLF && bCR))) {
                strLine.append(p + nStart, m_nPosition - nStart);
                ++m_nPosition;
                return strLine;
            }
            bCR = false;
            ++m_nPosition;
        }
        strLine.append(p + nStart, m_nPosition - nStart);
    }
}

QStringList CmnReadTextFileLines(QString const& strPath, bool* pbOpened)
{
    QStringList asLines;
    const CCmnResolvedPath resolved(strPath);
    QFile file(resolved.m_strMappedPath);
    if (!file.open(QIODevice::ReadOnly)) {
        if (pbOpened)
            *pbOpened = false;
        return asLines;
    }
    CCmnTextEncoding encoding;
    // The whole file is read once for detection, then again from its start through the reader. A
    // final line break adds no empty line, and an empty file gives no lines.
    encoding.Detect(file.readAll());
    file.seek(0);
    CCmnTextFileReader reader;
    reader.Open(encoding, &file);
    while (reader.HasMore())
        asLines.append(reader.ReadLine());
    file.close();
    if (pbOpened)
        *pbOpened = true;
    return asLines;
}

QStringList CmnReadSiblingTextFileLines(QString const& strPath, QString const& strExtension, QString const& strSuffix)
{
    return CmnReadTextFileLines(CmnSiblingFileName(strPath, strExtension, strSuffix));
}

QStringList CmnRemoveCommentLines(QStringList const& asLines)
{
    QStringList asResult;
    asResult.reserve(asLines.size());
    for (QString const& strLine : asLines) {
        if (!strLine.startsWith(QLatin1Char('#')))
            asResult.append(strLine);
    }
    return asResult;
}

QStringList CmnJoinContinuationLines(QStringList const& asLines)
{
    QStringList asResult;
    asResult.reserve(asLines.size());
    for (QString const& strLine : asLines) {
        // A line starting with "+" is added to the line before it, without the "+" and with no
        // separator: "a", "+b", "+c" give "abc". With no line before it, such a line starts one.
        if (strLine.startsWith(QLatin1Char('+'))) {
            if (asResult.isEmpty())
                asResult.append(strLine.mid(1));
            else
                asResult.last() += strLine.midRef(1);
        } else {
            asResult.append(strLine);
        }
    }
    return asResult;
}
