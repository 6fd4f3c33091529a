// Feeds arbitrary bytes to the GEDCOM reader as a file and walks what it
// built: every record is written back through the line writer, and the
// document is cloned for an export and pruned. The same bytes are then read
// again in small pieces on several threads, which must give the same lines
// and messages.
//
//   kinloom-fuzz-load [libFuzzer options] CORPUS...

#include "ged/doc/Ged.h"
#include "ged/export/GedLineWriter.h"
#include "ged/records/GedRec.h"

#include <QBuffer>
#include <QTextCodec>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <sys/mman.h>
#include <unistd.h>

namespace {

// The bytes as a file that exists only in memory.
QString MemoryFile(uint8_t const* pData, size_t nSize)
{
    static int s_nFd = memfd_create("kinloom-fuzz", 0);
    if (s_nFd < 0 || ftruncate(s_nFd, 0) != 0 || pwrite(s_nFd, pData, nSize, 0) != static_cast<ssize_t>(nSize))
        return QString();
    return QStringLiteral("/proc/self/fd/%1").arg(s_nFd);
}

// The load messages and every line written back, as one text.
QByteArray LoadAndWrite(QString const& strPath, int nForced, bool fSmallPieces)
{
    int const nMinPiece = CGed::s_nMinParsePiece;
    if (fSmallPieces) {
        CGed::s_nMinParsePiece = 16;
        CGed::s_nMaxParsePieces = 4;
        CGed::SetParallelRecordBuild(2, 1);
    }
    CGed ged;
    QString strMessages;
    QString const strError = ged.Load(strPath, nForced, &strMessages);
    if (fSmallPieces) {
        CGed::s_nMinParsePiece = nMinPiece;
        CGed::s_nMaxParsePieces = 0;
        CGed::SetParallelRecordBuild(20000, 256);
    }
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    buffer.write((strError + QLatin1Char('\n') + strMessages + QLatin1Char('\n')).toUtf8());
    if (strError.isEmpty()) {
        CGedNodeExportVisitor writer;
        writer.m_pDevice = &buffer;
        writer.m_pCodec = QTextCodec::codecForName("UTF-8");
        writer.m_strLineEnding = QStringLiteral("\n");
        writer.m_fUnexpectedTags = true;
        ged.VisitAllRecords(&writer, true);
    }
    return buffer.data();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* pData, size_t nSize)
{
    QString const strPath = MemoryFile(pData, nSize);
    if (strPath.isEmpty())
        return 0;
    for (int nForced : {0, nSize % 4 == 1 ? 1 : 3}) {
        CGed ged;
        QString strMessages;
        if (!ged.Load(strPath, nForced, &strMessages).isEmpty())
            continue;

        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        CGedNodeExportVisitor writer;
        writer.m_pDevice = &buffer;
        writer.m_pCodec = QTextCodec::codecForName("UTF-8");
        writer.m_strLineEnding = QStringLiteral("\n");
        writer.m_fUnexpectedTags = true;
        ged.VisitAllRecords(&writer, true);
        writer.m_fPreserve = true;
        writer.m_pCodec = ged.CodecForName(ged.m_strCharSet);
        ged.VisitAllRecords(&writer, true);
        writer.WriteTrailer();

        CGed* pClone = ged.Clone();
        for (int nCode : {1, 2, 3, 6, 7, 9})
            for (CGedRec* pRec : pClone->Records())
                pRec->PruneForExport(nCode);
        delete pClone;
    }
    // Only inputs that hold a second level-0 line can be cut into pieces.
    if (nSize < 4096 && memchr(pData, '0', nSize))
        if (LoadAndWrite(strPath, 0, false) != LoadAndWrite(strPath, 0, true))
            abort();
    return 0;
}
