#include "cmn/text/CmnAnselCodec.h"

#include <QHash>
#include <QVarLengthArray>
#include <QVector>

namespace {

// Bytes 0xA0-0xFF; every byte below 0xA0 reads as Latin-1. An entry equal to
// its own byte is a byte without an ANSEL meaning, also read as Latin-1.
const quint16 s_aDecodeHigh[96] = {
    0x00A0, 0x0141, 0x00D8, 0x0110, 0x00DE, 0x00C6, 0x0152, 0x02B9, // A0
    0x00B7, 0x266D, 0x00AE, 0x00B1, 0x01A0, 0x01AF, 0x02BC, 0x00AF, // A8
    0x02BB, 0x0142, 0x00F8, 0x0111, 0x00FE, 0x00E6, 0x0153, 0x02BA, // B0
    0x0131, 0x00A3, 0x00F0, 0x00BB, 0x01A1, 0x01B0, 0x00BE, 0x00BF, // B8
    0x00B0, 0x2113, 0x2117, 0x00A9, 0x266F, 0x00BF, 0x00A1, 0x00C7, // C0
    0x00C8, 0x00C9, 0x00CA, 0x00CB, 0x00CC, 0x00CD, 0x00CE, 0x00DF, // C8
    0x00D0, 0x00D1, 0x00D2, 0x00D3, 0x00D4, 0x00D5, 0x00D6, 0x00D7, // D0
    0x00D8, 0x00D9, 0x00DA, 0x00DB, 0x00DC, 0x00DD, 0x00DE, 0x00DF, // D8
    0x0309, 0x0300, 0x0301, 0x0302, 0x0303, 0x0304, 0x0306, 0x0307, // E0 marks
    0x0308, 0x030C, 0x030A, 0xFE20, 0xFE21, 0x0315, 0x030B, 0x0310, // E8
    0x0327, 0x0328, 0x0323, 0x0324, 0x0325, 0x0333, 0x0332, 0x0326, // F0
    0x031C, 0x032E, 0xFE22, 0xFE23, 0x00FC, 0x00FD, 0x00FE, 0x00FF, // F8
};

const uchar s_byFirstMark = 0xE0;
const uchar s_byLastMark = 0xFB;
const int s_nMarks = s_byLastMark - s_byFirstMark + 1;
const uchar s_byAE = 0xA5;
const uchar s_byae = 0xB5;
const uchar s_byMacron = 0xE5;
const uchar s_byAcute = 0xE2;
const quint16 s_wLowLine = 0x0332;
const uchar s_byLowLine = 0xF6;
const quint16 s_wMacronBelow = 0x0331;
const quint16 s_wNoBreakSpace = 0x00A0;
// The precomposed letters the encoder takes apart, first and last of each
// range.
const quint16 s_aPrecomposedRanges[][2] = { { 0x00C0, 0x024F }, { 0x1E00, 0x1EFF } };

// What a mark that found no letter to join becomes; 0 shows it on a no-break
// space, as Unicode writes a mark without a letter. Grave, circumflex and
// tilde take the modifier letters, not the ASCII characters, so that they
// are written back as marks.
const quint16 s_aSpacing[s_nMarks] = {
    0,      0x02CB, 0x00B4, 0x02C6, 0x02DC, 0x00AF, 0x02D8, 0x02D9, // E0
    0x00A8, 0x02C7, 0x02DA, 0,      0,      0,      0x02DD, 0,      // E8
    0x00B8, 0x02DB, 0,      0,      0,      0x2017, 0,      0,      // F0
    0,      0,      0,      0,                                      // F8
};

// Characters written as other bytes, some of them approximations. A mark
// byte with a blank is the mark standing alone: the blank is written only
// where the byte after the mark would otherwise take it. No letter is
// written as another: it would read back as other text.
struct SExtraEncoding { quint16 wChar; uchar by1; uchar by2; };
const SExtraEncoding s_aExtraEncodings[] = {
    { 0x00A8, 0xE8, 0x20 }, { 0x0385, 0xE8, 0x20 }, { 0x00AF, 0xE5, 0x20 },
    { 0x00B4, 0xE2, 0x20 }, { 0x00B8, 0xF0, 0x20 }, { 0x037A, 0xF0, 0x20 },
    { 0x02C7, 0xE9, 0x20 }, { 0x02D8, 0xE6, 0x20 }, { 0x02D9, 0xE7, 0x20 },
    { 0x1FBD, 0xE7, 0x20 }, { 0x02DA, 0xEA, 0x20 }, { 0x02DB, 0xF1, 0x20 },
    { 0x1FC0, 0xE4, 0x20 }, { 0x2017, 0xF5, 0x20 }, { 0x02DD, 0xEE, 0x20 },
    { 0x02CB, 0xE1, 0x20 }, { 0x02C6, 0xE3, 0x20 }, { 0x02DC, 0xE4, 0x20 },
    { 0x203E, 0xF6, 0 },
};

// Letters with line below: Unicode builds them with the macron below, ANSEL
// with its low line.
const quint16 s_aLineBelow[] = {
    0x1E06, 0x1E07, 0x1E0E, 0x1E0F, 0x1E34, 0x1E35, 0x1E3A, 0x1E3B, 0x1E48,
    0x1E49, 0x1E5E, 0x1E5F, 0x1E6E, 0x1E6F, 0x1E94, 0x1E95, 0x1E96,
};

// Written with the mark nearest the letter first, unlike the other letters
// with two marks.
const quint16 s_aCanonicalOrder[] = {
    0x01D9, 0x01DA, 0x1E4E, 0x1E4F, 0x1E64, 0x1E65, 0x1E7A, 0x1E7B, 0x1EA8,
    0x1EA9, 0x1EAA, 0x1EAB, 0x1EB2, 0x1EB3, 0x1EC2, 0x1EC3, 0x1EC4, 0x1EC5,
    0x1ED4, 0x1ED5, 0x1ED6, 0x1ED7,
};

// Letters that marks before a letter do not compose into: ANSEL's own
// letters with horn, and N with grave and O with stroke and acute, which the
// reader takes as letter and mark.
const quint16 s_aKeptWhole[] = {
    0x01A0, 0x01A1, 0x01AF, 0x01B0, 0x01F8, 0x01F9, 0x01FE, 0x01FF,
};

template <size_t N>
bool Contains(const quint16 (&array)[N], quint16 wChar)
{
    for (quint16 w : array) {
        if (w == wChar)
            return true;
    }
    return false;
}

inline quint16 DecodeByte(uchar by)
{
    return by < 0xA0 ? by : s_aDecodeHigh[by - 0xA0];
}

inline bool IsMarkByte(uchar by)
{
    return by >= s_byFirstMark && by <= s_byLastMark;
}

inline int LetterIndex(uchar by)
{
    if (by >= 'A' && by <= 'Z')
        return by - 'A';
    if (by >= 'a' && by <= 'z')
        return 26 + by - 'a';
    return -1;
}

// A combining mark of any script: it belongs to the character before it.
inline bool IsCombining(quint16 w)
{
    return w >= 0x0300 && QChar::isMark(w);
}

inline bool IsAsciiLetter(quint16 w)
{
    return w < 0x80 && LetterIndex(uchar(w)) >= 0;
}

// The two ranges of precomposed Latin letters that marks before a letter
// compose into.
const quint16 s_wRange1First = 0x00C0, s_wRange1Last = 0x0217;
const quint16 s_wRange2First = 0x1E00, s_wRange2Last = 0x1EF9;
const int s_nRange1 = s_wRange1Last - s_wRange1First + 1;
const int s_nRange2 = s_wRange2Last - s_wRange2First + 1;

inline int RangeIndex(quint16 w)
{
    if (w >= s_wRange1First && w <= s_wRange1Last)
        return w - s_wRange1First;
    if (w >= s_wRange2First && w <= s_wRange2Last)
        return s_nRange1 + w - s_wRange2First;
    return -1;
}

// Built once from the toolkit's Unicode data, so the composition pairs are
// exactly the ones Unicode defines, and decoding and encoding stay mirror
// images of each other.
struct SAnselTables
{
    // Marks, in the order they are written, then the base letter, of the
    // letters marks before a letter compose into; empty for the others.
    struct SDecomposition { quint16 aw[3]; quint8 n; };
    struct STriple { uchar byMark1; uchar byMark2; uchar byLetter; quint16 wChar; };

    SDecomposition aDecomposed[s_nRange1 + s_nRange2] = {};
    quint16 aPairs[s_nMarks][52] = {};
    QVector<STriple> vecTriples;
    QHash<quint16, quint16> hashEncode; // character -> first byte | second byte << 8
    // Bytes of letters that are written back as that same byte: a mark
    // before one stays on it even without a composed form.
    bool aLetterByte[256] = {};
    // For a letter byte that a mark before it would join: the byte that reads
    // as the same letter in Latin-1 and joins no mark, or 0.
    uchar aLatinLetter[256] = {};

    SAnselTables();
    bool MarkByte(quint16 wMark, uchar* pby) const;
    // The letter byte of a character written as one, or 0.
    uchar LetterByte(quint16 w) const;
    // The mark byte of a character written as a mark without its letter, or 0.
    uchar LoneMarkByte(quint16 w) const;
    // The bytes of a letter with two marks, as the encoder writes it; false
    // for a character that is none.
    bool TripleBytes(quint16 w, uchar* pby) const;
};

uchar SAnselTables::LoneMarkByte(quint16 w) const
{
    const quint16 wBytes = hashEncode.value(w);
    const uchar by1 = uchar(wBytes & 0xFF);
    const uchar by2 = uchar(wBytes >> 8);
    return IsMarkByte(by1) && (by2 == 0 || by2 == 0x20) ? by1 : 0;
}

uchar SAnselTables::LetterByte(quint16 w) const
{
    if (w < 0x80)
        return aLetterByte[w] ? uchar(w) : 0;
    const int nIndex = RangeIndex(w);
    if (nIndex >= 0 && aDecomposed[nIndex].n)
        return 0;
    const quint16 wBytes = hashEncode.value(w);
    return wBytes && wBytes <= 0xFF && aLetterByte[wBytes] ? uchar(wBytes) : 0;
}

bool SAnselTables::TripleBytes(quint16 w, uchar* pby) const
{
    const int nIndex = RangeIndex(w);
    if (nIndex < 0 || aDecomposed[nIndex].n != 3 || !IsAsciiLetter(aDecomposed[nIndex].aw[2]))
        return false;
    pby[2] = uchar(aDecomposed[nIndex].aw[2]);
    return MarkByte(aDecomposed[nIndex].aw[0], &pby[0]) && MarkByte(aDecomposed[nIndex].aw[1], &pby[1]);
}

bool SAnselTables::MarkByte(quint16 wMark, uchar* pby) const
{
    for (int i = 0; i < s_nMarks; ++i) {
        if (s_aDecodeHigh[s_byFirstMark - 0xA0 + i] == wMark) {
            *pby = uchar(s_byFirstMark + i);
            return true;
        }
    }
    return false;
}

SAnselTables::SAnselTables()
{
    for (int by = 0xA0; by <= 0xFF; ++by) {
        const quint16 w = s_aDecodeHigh[by - 0xA0];
        if (w != by)
            hashEncode.insert(w, quint16(by));
    }
    for (const SExtraEncoding& extra : s_aExtraEncodings)
        hashEncode.insert(extra.wChar, quint16(extra.by1 | (extra.by2 << 8)));

    for (int i = 0; i < s_nRange1 + s_nRange2; ++i) {
        const quint16 w = quint16(i < s_nRange1 ? s_wRange1First + i : s_wRange2First + i - s_nRange1);
        SDecomposition& dec = aDecomposed[i];
        if (Contains(s_aKeptWhole, w))
            continue;
        const QString strD = QString(QChar(w)).normalized(QString::NormalizationForm_D);
        if (strD.size() < 2 || strD.size() > 3)
            continue;
        const int nMarks = strD.size() - 1;
        if (Contains(s_aLineBelow, w)) {
            dec.aw[0] = s_wLowLine;
            dec.aw[1] = strD.at(0).unicode();
            dec.n = 2;
            continue;
        }
        const bool bCanonical = Contains(s_aCanonicalOrder, w);
        for (int m = 0; m < nMarks; ++m)
            dec.aw[m] = strD.at(bCanonical ? 1 + m : nMarks - m).unicode();
        dec.aw[nMarks] = strD.at(0).unicode();
        dec.n = quint8(nMarks + 1);
    }

    for (int by = 0; by < 256; ++by) {
        const quint16 w = DecodeByte(uchar(by));
        if (IsMarkByte(uchar(by)) || !QChar(w).isLetter())
            continue;
        const int nIndex = RangeIndex(w);
        const bool bDecomposed = nIndex >= 0 && aDecomposed[nIndex].n;
        aLetterByte[by] = w < 0x80 || (!bDecomposed && hashEncode.value(w) == by);
    }

    for (int by = 0x80; by < 256; ++by) {
        const quint16 w = DecodeByte(uchar(by));
        if (aLetterByte[by] && w >= 0xA0 && w <= 0xFF && DecodeByte(uchar(w)) == w && !aLetterByte[w]
            && !IsMarkByte(uchar(w)))
            aLatinLetter[by] = uchar(w);
    }

    // A mark and a letter compose only into a letter that encoding takes
    // apart into that same mark and letter, so every composition round-trips.
    for (int i = 0; i < s_nRange1 + s_nRange2; ++i) {
        const SDecomposition& dec = aDecomposed[i];
        const quint16 w = quint16(i < s_nRange1 ? s_wRange1First + i : s_wRange2First + i - s_nRange1);
        if (dec.n < 2 || !IsAsciiLetter(dec.aw[dec.n - 1]))
            continue;
        const uchar byLetter = uchar(dec.aw[dec.n - 1]);
        uchar byMark1 = 0, byMark2 = 0;
        if (!MarkByte(dec.aw[0], &byMark1))
            continue;
        if (dec.n == 2) {
            aPairs[byMark1 - s_byFirstMark][LetterIndex(byLetter)] = w;
        } else if (MarkByte(dec.aw[1], &byMark2)) {
            // Ṻ has Ǖ's letter and marks: the first one met, Ǖ, is the one read.
            bool bTaken = false;
            for (const STriple& t : qAsConst(vecTriples)) {
                if (t.byLetter == byLetter
                    && ((t.byMark1 == byMark1 && t.byMark2 == byMark2)
                        || (t.byMark1 == byMark2 && t.byMark2 == byMark1)))
                    bTaken = true;
            }
            if (!bTaken)
                vecTriples.append({ byMark1, byMark2, byLetter, w });
        }
    }
}

const SAnselTables& Tables()
{
    static const SAnselTables s_tables;
    return s_tables;
}

inline quint16 ComposePair(const SAnselTables& tables, uchar byMark, uchar byNext)
{
    const int nLetter = LetterIndex(byNext);
    if (nLetter >= 0)
        return tables.aPairs[byMark - s_byFirstMark][nLetter];
    if (byNext == s_byAE || byNext == s_byae) {
        const bool bCapital = byNext == s_byAE;
        if (byMark == s_byMacron)
            return bCapital ? 0x01E2 : 0x01E3;
        if (byMark == s_byAcute)
            return bCapital ? 0x01FC : 0x01FD;
    }
    return 0;
}

inline quint16 ComposeTriple(const SAnselTables& tables, uchar byMark1, uchar byMark2, uchar byLetter)
{
    if (LetterIndex(byLetter) < 0)
        return 0;
    for (const auto& t : tables.vecTriples) {
        if (t.byLetter == byLetter
            && ((t.byMark1 == byMark1 && t.byMark2 == byMark2)
                || (t.byMark1 == byMark2 && t.byMark2 == byMark1)))
            return t.wChar;
    }
    return 0;
}

// How the mark byte at p reads with the bytes after it.
enum EMarkReading { MarkAlone, MarkComposesPair, MarkComposesTriple, MarkOnLetter };

inline EMarkReading ReadMark(const SAnselTables& tables, const uchar* p, const uchar* pEnd, quint16* pwComposed)
{
    if (p + 1 >= pEnd)
        return MarkAlone;
    *pwComposed = ComposePair(tables, p[0], p[1]);
    if (*pwComposed)
        return MarkComposesPair;
    if (p + 2 < pEnd && IsMarkByte(p[1])) {
        *pwComposed = ComposeTriple(tables, p[0], p[1], p[2]);
        if (*pwComposed)
            return MarkComposesTriple;
    }
    // A letter without a composed form takes the mark as it is.
    return tables.aLetterByte[p[1]] ? MarkOnLetter : MarkAlone;
}

// Decodes the bytes into pOut, which has room for two characters a byte;
// returns the end of what it wrote.
QChar* DecodeInto(const SAnselTables& tables, const uchar* p, const uchar* pEnd, QChar* pOut)
{
    while (p < pEnd) {
        const uchar by = *p;
        if (!IsMarkByte(by)) {
            *pOut++ = QChar(DecodeByte(by));
            ++p;
            continue;
        }
        quint16 wComposed = 0;
        switch (ReadMark(tables, p, pEnd, &wComposed)) {
        case MarkComposesPair:
            *pOut++ = QChar(wComposed);
            p += 2;
            continue;
        case MarkComposesTriple:
            *pOut++ = QChar(wComposed);
            p += 3;
            continue;
        case MarkOnLetter:
            // After the letter, as Unicode has it; encoding puts it back in front.
            *pOut++ = QChar(DecodeByte(p[1]));
            *pOut++ = QChar(DecodeByte(by));
            p += 2;
            continue;
        case MarkAlone:
            break;
        }
        const quint16 wSpacing = s_aSpacing[by - s_byFirstMark];
        if (!wSpacing)
            *pOut++ = QChar(s_wNoBreakSpace);
        *pOut++ = QChar(wSpacing ? wSpacing : DecodeByte(by));
        ++p;
    }
    return pOut;
}

// Appends the ANSEL bytes of one unit; false when it has none.
inline bool AppendUnit(const SAnselTables& tables, quint16 w, QByteArray& out)
{
    if (w >= 0x01 && w <= 0x7F) {
        out.append(char(w));
        return true;
    }
    const auto it = tables.hashEncode.constFind(w);
    if (it == tables.hashEncode.constEnd())
        return false;
    out.append(char(it.value() & 0xFF));
    if (it.value() > 0xFF)
        out.append(char(it.value() >> 8));
    return true;
}

// How a letter with marks is written: its bytes, and how many of its marks
// they leave out.
struct SWriting
{
    uchar ab[3];
    quint8 nBytes;
    quint8 nLost;
};

// The bytes that may stand for a combining mark before a letter. The low
// line also stands for the macron below of Unicode's letters with line below.
int MarkBytes(const SAnselTables& tables, quint16 wMark, uchar* pby)
{
    int n = 0;
    if (const uchar by = IsCombining(wMark) ? tables.LoneMarkByte(wMark) : 0)
        pby[n++] = by;
    if (wMark == s_wMacronBelow)
        pby[n++] = s_byLowLine;
    return n;
}

// Writes a letter, given decomposed (its base, then its marks in canonical
// order), as the reader joins it back: a letter byte, the base's own or one
// ANSEL has for the base with one of its marks (o with horn), after as many
// of the other marks as the reader joins to it, two where they make a
// letter of its own, else one, the one nearest the letter first. Each
// writing is read back before it is taken, so that no mark comes back as
// another or in another order. False when the base is no letter ANSEL
// writes.
bool WriteLetter(const SAnselTables& tables, const QString& strD, SWriting* pWriting)
{
    const int nMarks = strD.size() - 1;
    struct SLetter { uchar by; int nAbsorbed; };
    QVarLengthArray<SLetter, 4> letters;
    if (const uchar by = tables.LetterByte(strD.at(0).unicode()))
        letters.append({ by, 0 });
    for (int k = 1; k <= nMarks; ++k) {
        const QString strLetter = strD.mid(0, 1).append(strD.at(k)).normalized(QString::NormalizationForm_C);
        const uchar by = strLetter.size() == 1 ? tables.LetterByte(strLetter.at(0).unicode()) : 0;
        if (by)
            letters.append({ by, k });
    }
    if (letters.isEmpty())
        return false;

    int nBestKept = -1;
    for (const SLetter& letter : qAsConst(letters)) {
        const int nAbsorbed = letter.nAbsorbed ? 1 : 0;
        // Whether the bytes read back as the base with the marks kept.
        const auto readsBack = [&](const uchar* ab, int nBytes, int i, int j) {
            QString strKept = strD.left(1);
            for (int k = 1; k <= nMarks; ++k) {
                if (k == letter.nAbsorbed || k == i || k == j)
                    strKept += strD.at(k);
            }
            QChar achBack[6];
            const QChar* pEnd = DecodeInto(tables, ab, ab + nBytes, achBack);
            return QString(achBack, int(pEnd - achBack)).normalized(QString::NormalizationForm_D) == strKept;
        };
        const auto take = [&](const uchar* ab, int nBytes, int nKept) {
            std::copy(ab, ab + nBytes, pWriting->ab);
            pWriting->nBytes = quint8(nBytes);
            nBestKept = nKept;
        };
        // Two marks: the reader joins them only into a letter it knows.
        for (int i = 1; i <= nMarks && nBestKept < nAbsorbed + 2; ++i) {
            uchar abI[2];
            const int nI = i == letter.nAbsorbed ? 0 : MarkBytes(tables, strD.at(i).unicode(), abI);
            for (int j = i + 1; j <= nMarks && nBestKept < nAbsorbed + 2; ++j) {
                uchar abJ[2];
                const int nJ = j == letter.nAbsorbed ? 0 : MarkBytes(tables, strD.at(j).unicode(), abJ);
                for (int a = 0; a < nI; ++a) {
                    for (int b = 0; b < nJ; ++b) {
                        const quint16 wTriple = ComposeTriple(tables, abI[a], abJ[b], letter.by);
                        uchar ab[3];
                        if (wTriple && tables.TripleBytes(wTriple, ab) && readsBack(ab, 3, i, j)
                            && nBestKept < nAbsorbed + 2)
                            take(ab, 3, nAbsorbed + 2);
                    }
                }
            }
        }
        for (int i = 1; i <= nMarks && nBestKept < nAbsorbed + 1; ++i) {
            uchar abMark[2];
            const int nI = i == letter.nAbsorbed ? 0 : MarkBytes(tables, strD.at(i).unicode(), abMark);
            for (int a = 0; a < nI && nBestKept < nAbsorbed + 1; ++a) {
                const uchar ab[2] = { abMark[a], letter.by };
                if (readsBack(ab, 2, i, 0))
                    take(ab, 2, nAbsorbed + 1);
            }
        }
        if (nBestKept < nAbsorbed && readsBack(&letter.by, 1, 0, 0))
            take(&letter.by, 1, nAbsorbed);
    }
    if (nBestKept < 0)
        return false;
    pWriting->nLost = quint8(nMarks - nBestKept);
    return true;
}

// How each precomposed Latin letter is written, made on the first encoding;
// nothing written and one character lost for a letter whose base ANSEL
// lacks.
const QHash<quint16, SWriting>& PrecomposedWritings()
{
    static const QHash<quint16, SWriting> s_hash = [] {
        const SAnselTables& tables = Tables();
        QHash<quint16, SWriting> hash;
        for (const auto& range : s_aPrecomposedRanges) {
            for (int u = range[0]; u <= range[1]; ++u) {
                const QString strD = QString(QChar(ushort(u))).normalized(QString::NormalizationForm_D);
                if (strD.size() < 2)
                    continue;
                SWriting writing = {};
                if (!WriteLetter(tables, strD, &writing))
                    writing = { {}, 0, 1 };
                hash.insert(quint16(u), writing);
            }
        }
        return hash;
    }();
    return s_hash;
}

// Appends the ANSEL bytes of one character, a precomposed letter as its marks
// and letter. Returns how many of its marks are left out, or -1 and nothing
// appended when the character is lost whole.
int AppendChar(const SAnselTables& tables, quint16 w, QByteArray& out)
{
    if (w >= s_aPrecomposedRanges[0][0]) {
        const QHash<quint16, SWriting>& writings = PrecomposedWritings();
        const auto it = writings.constFind(w);
        if (it != writings.constEnd()) {
            if (!it->nBytes)
                return -1;
            out.append(reinterpret_cast<const char*>(it->ab), it->nBytes);
            return it->nLost;
        }
    }
    return AppendUnit(tables, w, out) ? 0 : -1;
}

// Appends a letter and the marks after it as the reader joins them back.
// Returns the count of marks left out, or -1 and nothing appended for a
// character that takes no mark (a digit, a sign, a letter ANSEL lacks).
int AppendMarkedLetter(const SAnselTables& tables, const QChar* p, int nMarks, QByteArray& out)
{
    // No letter ANSEL holds has more than two marks: a longer run is
    // judged by its first few, so that its cost stays linear.
    const int nJudged = qMin(nMarks, 8);
    const QString str(p, nJudged + 1);
    const QString strComposed = str.normalized(QString::NormalizationForm_C);
    if (strComposed.size() == 1) {
        // A letter ANSEL writes is written as it is worked out; one it lacks
        // takes no mark.
        const int nLost = AppendChar(tables, strComposed.at(0).unicode(), out);
        return nLost < 0 ? -1 : nLost + nMarks - nJudged;
    }
    SWriting writing = {};
    if (!WriteLetter(tables, str.normalized(QString::NormalizationForm_D), &writing))
        return -1;
    out.append(reinterpret_cast<const char*>(writing.ab), writing.nBytes);
    return writing.nLost + nMarks - nJudged;
}

// A mark byte written without its letter, and how many characters of the
// text it stands for (a mark on a no-break space stands for both).
struct SLoneMark
{
    int nAt;
    int nChars;
};

// Each mark byte at the given positions must read back alone. Where the bytes
// after it would take it, the letter after it is written as the Latin-1 byte
// that reads as the same letter and takes no mark, if it has one (thorn,
// O with stroke); otherwise ANSEL cannot write the mark there, before that
// letter, and it is left out and counted. From the last one back: what
// becomes of a later mark changes what an earlier one sees. Returns the
// count of characters left out.
int SeparateLoneMarks(const SAnselTables& tables, const QVarLengthArray<SLoneMark, 16>& aAlone, QByteArray& out)
{
    uchar* const pb = reinterpret_cast<uchar*>(out.data());
    const int nSize = out.size();
    QVarLengthArray<bool, 16> afDropped(aAlone.size());
    int nDropped = 0;
    int nLost = 0;
    // Where the first two bytes written after the mark last judged stand, -1
    // for none: a run of marks left out is not walked again for each mark
    // before it.
    int anNext[2] = { -1, -1 };
    for (int k = aAlone.size() - 1; k >= 0; --k) {
        afDropped[k] = false;
        const int nAt = aAlone[k].nAt;
        const int nBefore = k + 1 < aAlone.size() ? aAlone[k + 1].nAt : nSize;
        int anAfter[2] = { -1, -1 };
        int nSeen = 0;
        for (int nNext = nAt + 1; nNext < nBefore && nSeen < 2; ++nNext)
            anAfter[nSeen++] = nNext;
        if (k + 1 < aAlone.size() && !afDropped[k + 1] && nSeen < 2)
            anAfter[nSeen++] = nBefore;
        for (int n = 0; nSeen < 2 && n < 2 && anNext[n] >= 0; ++n)
            anAfter[nSeen++] = anNext[n];
        anNext[0] = anAfter[0];
        anNext[1] = anAfter[1];

        const uchar ab[3] = { pb[nAt], nSeen > 0 ? pb[anAfter[0]] : uchar(0), nSeen > 1 ? pb[anAfter[1]] : uchar(0) };
        quint16 wComposed = 0;
        if (ReadMark(tables, ab, ab + 1 + nSeen, &wComposed) == MarkAlone)
            continue;
        if (const uchar byOther = nSeen > 0 ? tables.aLatinLetter[ab[1]] : 0) {
            pb[anAfter[0]] = byOther;
            continue;
        }
        afDropped[k] = true;
        ++nDropped;
        nLost += aAlone[k].nChars;
    }
    if (!nDropped)
        return 0;
    int nTo = 0;
    for (int nFrom = 0, k = 0; nFrom < nSize; ++nFrom) {
        if (k < aAlone.size() && aAlone[k].nAt == nFrom) {
            if (afDropped[k++])
                continue;
        }
        pb[nTo++] = pb[nFrom];
    }
    out.truncate(nTo);
    return nLost;
}

} // namespace

CCmnAnselCodec* CCmnAnselCodec::Global()
{
    static CCmnAnselCodec* s_pCodec = new CCmnAnselCodec;
    return s_pCodec;
}

QByteArray CCmnAnselCodec::name() const
{
    return QByteArrayLiteral("ANSEL");
}

QList<QByteArray> CCmnAnselCodec::aliases() const
{
    return QList<QByteArray>();
}

int CCmnAnselCodec::mibEnum() const
{
    return Mib;
}

// Stateless on purpose: a mark at the end of one call's input does not wait
// for its letter in the next call.
QString CCmnAnselCodec::convertToUnicode(const char* in, int length, ConverterState*) const
{
    if (!in || length < 1)
        return QString();
    const uchar* p = reinterpret_cast<const uchar*>(in);
    // A mark alone can take two characters.
    QString strOut(2 * length, Qt::Uninitialized);
    const QChar* pEnd = DecodeInto(Tables(), p, p + length, strOut.data());
    strOut.truncate(int(pEnd - strOut.constData()));
    return strOut;
}

QByteArray CCmnAnselCodec::convertFromUnicode(const QChar* in, int length, ConverterState* state) const
{
    const SAnselTables& tables = Tables();
    QByteArray out;
    out.reserve(2 * qMax(length, 0));
    // Where mark bytes without their letter stand: each gets a blank after it
    // at the end when the bytes that follow would take it.
    QVarLengthArray<SLoneMark, 16> aAlone;
    const auto appendAlone = [&out, &aAlone](uchar byMark, int nChars) {
        aAlone.append({ out.size(), nChars });
        out.append(char(byMark));
    };
    const auto marksAfter = [in, length](int i) {
        int nMarks = 0;
        while (i + 1 + nMarks < length && IsCombining(in[i + 1 + nMarks].unicode()))
            ++nMarks;
        return nMarks;
    };
    int nInvalid = 0;
    for (int i = 0; i < length; ++i) {
        const quint16 w = in[i].unicode();
        const bool bMarked = i + 1 < length && IsCombining(in[i + 1].unicode());
        if (w >= 0x01 && w <= 0x7F && !bMarked) {
            out.append(char(w));
            continue;
        }
        // Marks on a no-break space are marks without a letter, the last one
        // first.
        if (bMarked && w == s_wNoBreakSpace) {
            const int nMarks = marksAfter(i);
            int nSpace = 1;
            for (int m = nMarks; m > 0; --m) {
                if (const uchar byMark = tables.LoneMarkByte(in[i + m].unicode())) {
                    appendAlone(byMark, 1 + nSpace);
                    nSpace = 0;
                } else {
                    ++nInvalid;
                }
            }
            nInvalid += nSpace;
            i += nMarks;
            continue;
        }
        // Marks on a letter go before it; marks after a blank, or with
        // nothing before them, stand alone.
        int nMarksLost = 0;
        if (bMarked && !IsCombining(w) && !QChar::isSpace(w)) {
            const int nMarks = marksAfter(i);
            const int nLeftOut = AppendMarkedLetter(tables, in + i, nMarks, out);
            if (nLeftOut >= 0) {
                nInvalid += nLeftOut;
                i += nMarks;
                continue;
            }
            nMarksLost = nMarks;
        }
        if (const uchar byMark = tables.LoneMarkByte(w)) {
            appendAlone(byMark, 1);
        } else if (const int nLeftOut = AppendChar(tables, w, out); nLeftOut >= 0) {
            nInvalid += nLeftOut;
        } else {
            ++nInvalid;
            // A surrogate pair is one character that ANSEL cannot hold.
            if (QChar::isHighSurrogate(w) && i + 1 < length && in[i + 1].isLowSurrogate())
                nMarksLost = marksAfter(++i);
        }
        // Marks on a character that takes none go, counted.
        nInvalid += nMarksLost;
        i += nMarksLost;
    }
    if (!aAlone.isEmpty())
        nInvalid += SeparateLoneMarks(tables, aAlone, out);
    if (state) {
        state->remainingChars = 0;
        state->invalidChars += nInvalid;
    }
    return out;
}
