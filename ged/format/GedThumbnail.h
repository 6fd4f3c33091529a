#pragma once

// Thumbnails of picture files, scaled once per (file, size) and kept for the
// whole run; also the "thumb" URL form that pages write and the viewer and the
// web export read back.

#include <QByteArray>
#include <QPair>
#include <QString>

class QUrl;

// (encoded image bytes, lower-case format name); empty bytes when the file
// cannot be read or encoded.
QPair<QByteArray, QString> GedGetThumbnail(QString const& strFilePath, int nSize);

// "thumb://SIZE/PATH" with PATH percent-encoded except for "/".
QString GedThumbnailUrl(int nSize, QString const& strFilePath);

// Reads a "thumb" URL back: the size (100 when missing, not a number or not
// positive) and the decoded file path. False when the path part is too short
// or does not start with "/".
bool GedParseThumbnailUrl(QUrl const& url, int* pnSize, QString* pstrFilePath);
