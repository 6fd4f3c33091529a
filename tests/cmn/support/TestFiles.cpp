/*
 * Makes test file entries from bytes or a marker content, and reads files back.
 */
#include "cmn/support/TestFiles.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>

// Marker contents: passing one makes a folder or a pipe instead of writing the text.
QByteArray const g_abTestFolder("<folder>");
QByteArray const g_abTestPipe("<pipe>");

QString TestMakeFileEntry(QString const& strPath, QByteArray const& abContent)
{
    if (abContent == g_abTestFolder)
        return QDir().mkpath(strPath) ? strPath : QString();
    if (abContent == g_abTestPipe)
        return ::mkfifo(QFile::encodeName(strPath).constData(), 0600) == 0 ? strPath : QString();
    QFile file(strPath);
    // A short write also gives empty, leaving a partial file behind.
    if (!file.open(QIODevice::WriteOnly) || file.write(abContent) != abContent.size())
        return QString();
    return strPath;
}

QByteArray TestFileBytes(QString const& strPath)
{
    QFile file(strPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
