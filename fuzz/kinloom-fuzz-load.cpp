// Feeds arbitrary bytes to the GEDCOM reader as a file and walks what it
// built: every record is written back through the line writer, and the
// document is cloned for an export and pruned.
//
//   kinloom-fuzz-load [libFuzzer options] CORPUS...

#include "ged/doc/Ged.h"
#include "ged/export/GedLineWriter.h"
#include "ged/records/GedRec.h"

#include <QBuffer>
#include <QTextCodec>

#include <cstdint>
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
    return 0;
}
