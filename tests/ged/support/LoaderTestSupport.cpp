/*
 * Gives loader tests a document tree as comparable text, a value as an export would write it back,
 * a load of raw bytes through a temporary file, reads that fail part way, and a count of pooled
 * blocks in use. CGedFailingReads sets two file-scope variables and installs a factory in
 * CGed::s_pfnNewReadDevice that makes a CFailingFile for each load, and every such file reads its
 * limit and error text from those variables. A second CGedFailingReads therefore overwrites the
 * limit for all files, and destroying either one removes the factory for both.
 */
#include "ged/support/LoaderTestSupport.h"

#include "cmn/core/CmnStrings.h"
#include "ged/doc/Ged.h"
#include "ged/doc/GedNode.h"
#include "ged/doc/GedPool.h"

#include <QFile>
#include <QScopedPointer>
#include <QTemporaryDir>
#include <QTextCodec>

namespace {

// The number of bytes every CFailingFile reads before failing, and the error text it reports then;
// only CGedFailingReads sets them.
qint64 s_nGoodBytes = 0;
QString s_strReadError;

class CFailingFile : public QFile
{
public:
    explicit CFailingFile(QString const& strPath) : QFile(strPath) {}

protected:
    // A read that starts at or past the limit fails with -1, and one that starts before it is cut
    // to end exactly there: with 10 good bytes, a read of 64 at position 4 returns 6 bytes and the
    // next read fails.
    qint64 readData(char* pData, qint64 nMax) override
    {
        if (pos() >= s_nGoodBytes) {
            setErrorString(s_strReadError);
            return -1;
        }
        return QFile::readData(pData, qMin(nMax, s_nGoodBytes - pos()));
    }
};

void Dump(CGedNode const* pNode, int nLevel, QStringList& asLines)
{
    QString strLine = QString::number(nLevel);
    if (!pNode->Xref().isEmpty())
        strLine += QStringLiteral(" @%1@").arg(pNode->Xref());
    strLine += QLatin1Char(' ') + pNode->m_strTag;
    // A value of one empty line is written with no "=", while a node whose value list is empty
    // still gets a bare "=", so the two stay apart in the dump.
    if (!(pNode->m_asValue.size() == 1 && pNode->m_asValue.first().isEmpty()))
        strLine += QLatin1Char('=') + pNode->m_asValue.join(QLatin1Char('|'));
    for (int i = 0; i < pNode->m_asValue.size(); ++i) {
        if (QList<int> const* pPositions = pNode->ConcPositions(i)) {
            QStringList asPositions;
            for (int n : *pPositions)
                asPositions.append(QString::number(n));
            strLine += QStringLiteral(" {%1:%2}").arg(i).arg(asPositions.join(QLatin1Char(',')));
        }
    }
    asLines.append(strLine);
    for (CGedNode const* pChild : pNode->m_apChildren)
        Dump(pChild, nLevel + 1, asLines);
}

} // namespace

// The root itself is never dumped; its children are the level-0 lines, and a null root gives an
// empty list.
QStringList GedDumpTree(CGedNode const* pRoot)
{
    QStringList asLines;
    if (pRoot)
        for (CGedNode const* pChild : pRoot->m_apChildren)
            Dump(pChild, 0, asLines);
    return asLines;
}

QString GedValueAsWritten(CGedNode const* pNode, QTextCodec const* pCodec)
{
    QStringList asLines = pNode->m_asValue;
    if (pCodec)
        for (QString& strLine : asLines)
            strLine = pCodec->toUnicode(pCodec->fromUnicode(strLine));
    return CmnTidyLines(asLines, CmnTrim_Trailing, CmnBlankLines_Keep).join(QLatin1Char('|'));
}

QString GedLoadBytes(CGed& ged, QByteArray const& abBytes, int nForcedEncoding, QString* pstrMessages)
{
    // Static, so the folder and its file outlive this call for a caller that looks at them later;
    // reset deletes the previous call's folder first.
    static QScopedPointer<QTemporaryDir> s_pDir;
    s_pDir.reset(new QTemporaryDir);
    QString const strPath = s_pDir->filePath(QStringLiteral("test.ged"));
    QFile file(strPath);
    if (!file.open(QIODevice::WriteOnly) || file.write(abBytes) != abBytes.size())
        return QStringLiteral("test could not write its file");
    file.close();
    return ged.Load(strPath, nForcedEncoding, pstrMessages);
}

CGedNode* GedFirstRecordNode(CGed& ged, QByteArray const& abText)
{
    // The "0 HEAD" line is child 0, so the first record of the text is child 1; a failed load or
    // text without a level-0 line gives null.
    if (!GedLoadBytes(ged, "0 HEAD\n" + abText).isEmpty() || ged.m_pRootNode->m_apChildren.size() < 2)
        return nullptr;
    return ged.m_pRootNode->m_apChildren.at(1);
}

CGedFailingReads::CGedFailingReads(qint64 nGoodBytes, QString const& strError)
{
    s_nGoodBytes = nGoodBytes;
    s_strReadError = strError;
    // The lambda captures nothing, so it converts to the plain function pointer the member holds.
    CGed::s_pfnNewReadDevice = [](QString const& strPath) -> QIODevice* { return new CFailingFile(strPath); };
}

CGedFailingReads::~CGedFailingReads()
{
    CGed::s_pfnNewReadDevice = nullptr;
}

long GedLivePooledBlocks()
{
    long nLive = 0;
    // Sums the live blocks of every multiple of 8 up to GED_POOL_MAX_SIZE.
    for (int nSize = 8; nSize <= GED_POOL_MAX_SIZE; nSize += 8)
        nLive += GedPoolLiveBlocks(nSize);
    return nLive;
}
