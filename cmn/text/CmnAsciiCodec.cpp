/*
 * A byte-for-byte Latin-1 codec for the GEDCOM "ASCII" name. Global builds the one instance on its
 * first call. Decoding turns each byte into the code point of the same value, and encoding writes
 * each UTF-16 unit as one byte, counting lost characters in the converter state.
 */
#include "cmn/text/CmnAsciiCodec.h"

CCmnAsciiCodec* CCmnAsciiCodec::Global()
{
    static CCmnAsciiCodec* s_pCodec = new CCmnAsciiCodec;
    return s_pCodec;
}

QByteArray CCmnAsciiCodec::name() const
{
    return QByteArrayLiteral("ASCII");
}

QList<QByteArray> CCmnAsciiCodec::aliases() const
{
    return QList<QByteArray>();
}

int CCmnAsciiCodec::mibEnum() const
{
    return Mib;
}

QString CCmnAsciiCodec::convertToUnicode(const char* in, int length, ConverterState*) const
{
    if (!in || length < 1)
        return QString();
    return QString::fromLatin1(in, length);
}

// Latin-1 bytes; every character above U+00FF becomes "?".
QByteArray CCmnAsciiCodec::convertFromUnicode(const QChar* in, int length, ConverterState* state) const
{
    // One byte per UTF-16 unit: "é€" gives 0xE9 then "?", and invalidChars grows by one.
    QByteArray out(qMax(length, 0), Qt::Uninitialized);
    char* pOut = out.data();
    int nInvalid = 0;
    for (int i = 0; i < length; ++i) {
        const ushort w = in[i].unicode();
        if (w <= 0xFF) {
            pOut[i] = char(w);
            continue;
        }
        pOut[i] = '?';
        // A surrogate pair is one lost character, written as two "?".
        if (!(in[i].isLowSurrogate() && i > 0 && in[i - 1].isHighSurrogate()))
            ++nInvalid;
    }
    if (state) {
        state->remainingChars = 0;
        state->invalidChars += nInvalid;
    }
    return out;
}
