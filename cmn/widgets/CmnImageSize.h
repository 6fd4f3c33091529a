#pragma once

#include <QImage>
#include <QSize>

class QImageReader;

// Pictures whose size comes from a user or from a file are capped, so that a
// mistyped size or a hostile file cannot ask for gigabytes of memory.
int const c_nCmnMaxImageSide = 20000;
qint64 const c_nCmnMaxImagePixels = 100000000;

// True for a size with both sides from 1 to the cap and no more pixels than the cap.
bool CmnIsImageSizeAllowed(QSize const& size);

// Decodes the reader's image when its size is allowed; null when it cannot be
// decoded or is too large. For a size refused, *pstrTooLarge (when given)
// becomes "too large (W x H pixels)"; otherwise it is emptied.
QImage CmnReadImageCapped(QImageReader& reader, QString* pstrTooLarge = nullptr);
