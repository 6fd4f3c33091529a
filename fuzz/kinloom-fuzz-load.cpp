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

#include <climits>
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

// How the loads that follow read: in one piece on this thread, or cut into
// small pieces with the records built on several threads.
void ReadInPieces(bool fPieces)
{
    CGed::s_nMinParsePiece = 16;
    CGed::s_nMaxParsePieces = fPieces ? 4 : 1;
    CGed::SetParallelRecordBuild(fPieces ? 2 : INT_MAX, 1);
}

// Every record's lines, unexpected ones too, written to the device.
void WriteAll(CGed const& ged, CGedNodeExportVisitor& writer, QIODevice* pDevice, QTextCodec* pCodec, bool fPreserve)
{
    writer.m_pDevice = pDevice;
    writer.m_pCodec = pCodec;
    writer.m_strLineEnding = QStringLiteral("\n");
    writer.m_fUnexpectedTags = true;
    writer.m_fPreserve = fPreserve;
    ged.VisitAllRecords(&writer, true);
}

// Loads the file; returns its error, then its messages and every line written
// back, as one text.
QByteArray LoadAndWrite(CGed& ged, QString const& strPath, int nForced, QString* pstrError)
{
    QString strMessages;
    *pstrError = ged.Load(strPath, nForced, &strMessages);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    buffer.write((*pstrError + QLatin1Char('\n') + strMessages + QLatin1Char('\n')).toUtf8());
    if (pstrError->isEmpty()) {
        CGedNodeExportVisitor writer;
        WriteAll(ged, writer, &buffer, QTextCodec::codecForName("UTF-8"), false);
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
        ReadInPieces(false);
        CGed ged;
        QString strError;
        QByteArray const abText = LoadAndWrite(ged, strPath, nForced, &strError);
        // Only inputs that hold a second level-0 line can be cut into pieces.
        if (nForced == 0 && nSize < 4096 && memchr(pData, '0', nSize)) {
            ReadInPieces(true);
            CGed inPieces;
            QString strPiecesError;
            if (LoadAndWrite(inPieces, strPath, nForced, &strPiecesError) != abText)
                abort();
        }
        if (!strError.isEmpty())
            continue;

        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        CGedNodeExportVisitor writer;
        WriteAll(ged, writer, &buffer, ged.CodecForName(ged.m_strCharSet), true);
        writer.WriteTrailer();

        CGed* pClone = ged.Clone();
        for (int nCode : {1, 2, 3, 6, 7, 9})
            for (CGedRec* pRec : pClone->Records())
                pRec->PruneForExport(nCode);
        delete pClone;
    }
    return 0;
}
