#pragma once

#include <QByteArray>
#include <QString>

// Contents that stand for what is not a file of bytes: a folder or a named
// pipe made under a file's name.
extern QByteArray const g_abTestFolder;
extern QByteArray const g_abTestPipe;

// Writes the content at the path (or makes the folder or pipe it stands
// for); the path, or empty when it could not be made.
QString TestMakeFileEntry(QString const& strPath, QByteArray const& abContent);

// The bytes of the file; empty when it cannot be read.
QByteArray TestFileBytes(QString const& strPath);
