#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>

// Small pictures made by the tests themselves.

// An opaque picture of one colour.
QImage TestSolidImage(int nWidth, int nHeight, QColor const& color);
// The picture as the bytes of a PNG file.
QByteArray TestPngBytes(QImage const& image);
// The picture as the bytes of a file of the format ("tiff", "jpeg", ...).
QByteArray TestImageBytes(QImage const& image, char const* pszFormat);
// A one-pixel PNG whose header announces another size, as a hostile file may;
// its checksum is right, so readers believe the size.
QByteArray TestPngAnnouncing(int nWidth, int nHeight);
// Whether two colours differ by no more than lossy encodings such as JPEG
// change a flat colour.
bool TestColorsNear(QColor const& a, QColor const& b);
