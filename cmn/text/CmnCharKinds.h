#pragma once

// Kinds of UTF-16 unit that the codecs and the GEDCOM writer must judge
// alike: where one cuts text by them, the other must write it so.

#include <QChar>
#include <QStringView>

// Characters 1 to 127: every character set writes each as the byte of the
// same value and reads it back as itself.
inline bool CmnIsAsciiChar(ushort w)
{
    return w - 1u < 0x7Fu;
}

// Whether the text is all such characters.
inline bool CmnIsAscii(QStringView strText)
{
    for (QChar const ch : strText)
        if (!CmnIsAsciiChar(ch.unicode()))
            return false;
    return true;
}

// A combining mark of any script: it belongs to the character before it.
inline bool CmnIsCombiningMark(ushort w)
{
    return w >= 0x0300 && QChar::isMark(w);
}
