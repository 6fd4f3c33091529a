// Loads each GEDCOM file given and prints one line per file: its size, the
// records of each kind, the load time (read, decode, parse, build every
// record, mark), the throughput, the peak memory of the load, and beside it
// the time merely to read the file and decode it as text.
//
//   kinloom-bench-load FILE...

#include "ged/doc/Ged.h"
#include "ged/doc/GedNode.h"
#include "ged/records/GedRec.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QTextCodec>

#include <cstdio>
#include <ctime>

namespace {

// Resident memory of the process in KiB: now, or at its peak since the last reset.
long StatusKiB(char const* pacField)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (QByteArray const& abLine : status.readAll().split('\n'))
        if (abLine.startsWith(pacField))
            return abLine.mid(qstrlen(pacField)).trimmed().split(' ').value(0).toLong();
    return -1;
}

// Processor time of the process, which the machine's other work disturbs less
// than the elapsed time.
double CpuSeconds()
{
    timespec time;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return time.tv_sec + time.tv_nsec / 1e9;
}

// Lets the next peak be measured from here.
void ResetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

// Reads the file and decodes all of it with the codec the load settled on.
double ReadAndDecodeSeconds(QString const& strPath, QTextCodec* pCodec)
{
    QElapsedTimer timer;
    timer.start();
    QFile file(strPath);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    QByteArray const abBytes = file.readAll();
    QString const strText = pCodec ? pCodec->toUnicode(abBytes) : QString::fromLatin1(abBytes);
    double const dSeconds = timer.nsecsElapsed() / 1e9;
    return strText.isEmpty() && !abBytes.isEmpty() ? -1 : dSeconds;
}

QString Counts(CGed const& ged)
{
    QMap<QString, int> mapCounts;
    if (!ged.Records().isEmpty()) {
        for (CGedRec const* pRec : ged.Records())
            ++mapCounts[pRec->Node()->m_strTag];
    } else if (ged.m_pRootNode) {
        for (CGedNode const* pNode : ged.m_pRootNode->m_apChildren)
            if (!pNode->Xref().isEmpty())
                ++mapCounts[pNode->m_strTag];
    }
    QStringList asCounts;
    for (auto it = mapCounts.constBegin(); it != mapCounts.constEnd(); ++it)
        asCounts.append(QStringLiteral("%1 %2").arg(it.key()).arg(it.value()));
    return asCounts.join(QStringLiteral(", "));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList const asFiles = app.arguments().mid(1);
    if (asFiles.isEmpty()) {
        std::fprintf(stderr, "usage: kinloom-bench-load FILE...\n");
        return 2;
    }
    int nFailures = 0;
    for (QString const& strPath : asFiles) {
        double const dMegabytes = QFile(strPath).size() / 1e6;
        long const nBeforeKiB = StatusKiB("VmRSS:");
        ResetPeak();
        QElapsedTimer timer;
        timer.start();
        double const dCpuStart = CpuSeconds();
        CGed* pGed = new CGed;
        QString strMessages;
        QString const strError = pGed->Load(strPath, 0, &strMessages);
        double const dLoadSeconds = timer.nsecsElapsed() / 1e9;
        double const dLoadCpuSeconds = CpuSeconds() - dCpuStart;
        long const nPeakKiB = StatusKiB("VmHWM:");
        if (!strError.isEmpty()) {
            std::printf("%s: %s\n", qPrintable(strPath), qPrintable(strError));
            ++nFailures;
            delete pGed;
            continue;
        }
        QTextCodec* pCodec = pGed->CodecForName(pGed->m_strLowLevelEncoding.isEmpty() ? pGed->m_strCharSet
                                                                                      : pGed->m_strLowLevelEncoding);
        QString const strCounts = Counts(*pGed);
        timer.restart();
        delete pGed;
        double const dDeleteSeconds = timer.nsecsElapsed() / 1e9;
        double const dDecodeSeconds = ReadAndDecodeSeconds(strPath, pCodec);
        double const dPeakMegabytes = (nPeakKiB - nBeforeKiB) / 1024.0;
        std::printf("%s: %.1f MB; %s; load %.2f s, %.1f MB/s (processor %.2f s); peak memory %.0f MB (%.1f x file); "
                    "read and decode only %.2f s, %.1f MB/s; delete %.2f s\n",
                    qPrintable(strPath), dMegabytes, qPrintable(strCounts), dLoadSeconds, dMegabytes / dLoadSeconds,
                    dLoadCpuSeconds, dPeakMegabytes, dPeakMegabytes / dMegabytes, dDecodeSeconds,
                    dMegabytes / dDecodeSeconds, dDeleteSeconds);
        std::fflush(stdout);
    }
    return nFailures ? 1 : 0;
}
