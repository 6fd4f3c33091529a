#pragma once

// Memory of the running benchmark, read from the kernel.

#include <QByteArray>
#include <QFile>

// Resident memory of the process in KiB: now ("VmRSS:"), or at its peak
// since the last reset ("VmHWM:").
inline long BenchStatusKiB(char const* pszField)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (QByteArray const& abLine : status.readAll().split('\n'))
        if (abLine.startsWith(pszField))
            return abLine.mid(qstrlen(pszField)).trimmed().split(' ').value(0).toLong();
    return -1;
}

// Lets the next peak be measured from here.
inline void BenchResetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}
