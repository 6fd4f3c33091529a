#pragma once

#include <QString>

class QTextCodec;

// The codec of a codec name as the framework stores it: "LOCALE" is the
// system locale's codec, "UTF-16" is little-endian UTF-16, "ANSEL" and
// "ASCII" (in any case) are our own codecs, any other name is the toolkit's.
// Null when there is no such codec.
QTextCodec* CmnTextCodecForName(const QString& strName);

// The name shown for a codec name: "LOCALE" shows the locale codec's name.
QString CmnCodecDisplayName(const QString& strName);
