#pragma once

#include "cmn/core/CmnTriple.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

class QDragEnterEvent;
class QDragLeaveEvent;
class QDragMoveEvent;
class QDropEvent;
class QMimeData;
class QWidget;

// A file-dialog filter, its description and its default extension without a dot.
using CCmnSaveFormat = TCmnTriple<QString, QString, QString>;

// True when the drag carries exactly one local file whose extension is one
// of those given (in any case); the path then goes to *pstrPath.
bool CmnDropLocalDocumentFile(QMimeData const* pData, QStringList const& asExtensions, QString* pstrPath = nullptr);
bool CmnDropLocalDocumentFile(QMimeData const* pData, QString const& strExtension, QString* pstrPath = nullptr);

// Drag and drop of one document of a registered type onto a window.
void CmnDocumentDragEnterEvent(QDragEnterEvent* pEvent);
void CmnDocumentDragMoveEvent(QDragMoveEvent* pEvent);
void CmnDocumentDragLeaveEvent(QDragLeaveEvent* pEvent);
// The dropped document's path, or empty when the drop was refused.
QString CmnDocumentDropEvent(QDropEvent* pEvent);

QString CmnFileFilterForExtension(QString const& strExtension, QString const& strDescription);
QString CmnTextFileFilter();

// Filters from the formats the toolkit's image reader and writer support;
// the overloads taking a format list serve other lists the same way.
QString CmnImageFileFilter();
QString CmnImageFileFilter(QList<QByteArray> const& listReaderFormats);
QStringList CmnImageSaveFilters();
QList<CCmnSaveFormat> CmnImageSaveFormats();
QList<CCmnSaveFormat> CmnImageSaveFormats(QList<QByteArray> const& listWriterFormats);
QList<CCmnSaveFormat> CmnPdfSaveFormats();

// True when the extension of a typed file name is one the filters accept
// (or they accept any); otherwise says which are and returns false.
bool CmnValidateFileNameExtension(QString const& strExtension, QString const& strFilters, QWidget* pParent);

QString CmnDefaultPicturesFolder();
