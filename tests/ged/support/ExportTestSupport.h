#pragma once

// Documents for the export tests, and readers of what an export wrote.

#include "cmn/support/FakeModalHooks.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class CGed;

// A document read from the bytes (written to a file of its own folder), or
// null with the test failed.
std::unique_ptr<CGed> ExportLoadBytes(QByteArray const& abText);
std::unique_ptr<CGed> ExportLoadFile(QString const& strPath);

// The cross-references of the records, in load order.
QStringList ExportXrefs(CGed const& ged);

// The whole content of a file; empty when it cannot be read.
QByteArray ExportReadFile(QString const& strPath);
bool ExportWriteFile(QString const& strPath, QByteArray const& abBytes);

// Every file of a folder (not its sub-folders) with its bytes, by name.
QMap<QString, QByteArray> ExportFolderFiles(QString const& strFolder);

// Runs the function while every file written can grow to at most nBytes,
// as on a disk that is full; its result.
QString ExportUnderFileSizeLimit(long nBytes, std::function<QString()> const& fn);
// The system's words for a write past that limit.
QString ExportFileTooLargeText();

// Lets the progress dialog of the running export, when it has not shown
// itself yet, show at the next turn of events, as after a long while.
void ExportLetProgressShow();

// Cancels the progress dialog of the running export the next time events
// are let run.
void ExportCancelSoon();
// Cancels the progress dialog of the running export once it reaches the
// value (an export reads the cancel after each file, without events run).
void ExportCancelAtValue(int nValue);
