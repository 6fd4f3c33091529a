#include "cmn/text/CmnAnselCodec.h"

#include "cmn/text/CmnCharKinds.h"

#include <QHash>
#include <QVarLengthArray>
#include <QVector>

#include <algorithm>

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
const uchar s_byLowLine = 0xF6;
const quint16 s_wMacronBelow = 0x0331;
const quint16 s_wNoBreakSpace = 0x00A0;
// The precomposed letters the writer writes by their parts, marks before a
// letter, and the reader composes back from those parts: first and last of
// each range.
const quint16 s_aPrecomposedRanges[][2] = { { 0x00C0, 0x024F }, { 0x1E00, 0x1EFF } };

// What a mark that found no letter to join becomes; 0 shows it on a no-break
// space, as Unicode writes a mark without a letter. Grave, circumflex and
// tilde take the modifier letters, not the ASCII characters, so that they
// are written back as marks. These spacing characters, and a mark whose
// entry is 0 on a no-break space, are all that is written as the mark byte
// alone: anything else would read back as another character.
const quint16 s_aSpacing[s_nMarks] = {
    0,      0x02CB, 0x00B4, 0x02C6, 0x02DC, 0x00AF, 0x02D8, 0x02D9, // E0
    0x00A8, 0x02C7, 0x02DA, 0,      0,      0,      0x02DD, 0,      // E8
    0x00B8, 0x02DB, 0,      0,      0,      0x2017, 0,      0,      // F0
    0,      0,      0,      0,                                      // F8
};

// Written with the mark nearest the letter first, unlike the other letters
// with two marks.
const quint16 s_aCanonicalOrder[] = {
    0x01D9, 0x01DA, 0x1E4E, 0x1E4F, 0x1E64, 0x1E65, 0x1E7A, 0x1E7B, 0x1EA8,
    0x1EA9, 0x1EAA, 0x1EAB, 0x1EB2, 0x1EB3, 0x1EC2, 0x1EC3, 0x1EC4, 0x1EC5,
    0x1ED4, 0x1ED5, 0x1ED6, 0x1ED7,
};

template <class Array>
bool Contains(const Array& array, quint16 wChar)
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

// Built once from the toolkit's Unicode data, so the composition pairs are
// exactly the ones Unicode defines, and decoding and encoding stay mirror
// images of each other.
struct SAnselTables
{
    // A letter written as two marks before a letter byte, the marks in the
    // order written.
    struct STriple { uchar byMark1; uchar byMark2; uchar byLetter; quint16 wChar; };

    // The letter a mark before a letter byte composes into, or 0.
    quint16 aPairs[s_nMarks][256] = {};
    // Letters two marks before a letter byte compose into, in either order.
    QVector<STriple> vecTriples;
    // The byte of each character ANSEL has; a mark byte for a combining mark
    // and for a spacing character, both written as the mark alone.
    QHash<quint16, uchar> hashEncode;
    // Bytes of letters that are written back as that same byte: a mark
    // before one stays on it even without a composed form.
    bool aLetterByte[256] = {};
    // For a letter byte that a mark before it would join: the byte that reads
    // as the same letter in Latin-1 and joins no mark, or 0.
    uchar aLatinLetter[256] = {};
    // The marks ANSEL writes within a letter of its own (the horn of o).
    QVarLengthArray<quint16, 4> vecLetterMarks;

    SAnselTables();
    // The letter byte of a character written as one, or 0.
    uchar LetterByte(quint16 w) const;
    // The letter byte of a decomposed letter's base, or of its base with
    // its mark nAbsorbed (from 1) where ANSEL has a letter for both (o with
    // horn), or 0.
    uchar LetterByte(const QString& strD, int nAbsorbed) const;
    // The mark byte of a character written as a mark without its letter, or 0.
    uchar LoneMarkByte(quint16 w) const;
    // Whether a letter written with the combining mark may keep it: by a
    // byte before the letter, or within a letter of its own.
    bool KeepsMark(quint16 wMark) const;
    // The bytes that may stand for a combining mark before a letter; how
    // many. The low line also stands for the macron below of Unicode's
    // letters with line below.
    int MarkBytes(quint16 wMark, uchar* pby) const;
    quint16 ComposeTriple(uchar byMark1, uchar byMark2, uchar byLetter) const;
    // The bytes of a letter with two marks, as the encoder writes it; false
    // for a character that is none.
    bool TripleBytes(quint16 w, uchar* pby) const;

private:
    // Lets the reader compose the precomposed letter from its parts: one or
    // two marks before the letter byte of its base, or of its base with one
    // of its marks (o with horn). Where two letters have the same parts, the
    // first one met is the one read (Ǖ, not Ṻ).
    void AddComposition(quint16 w);
};

uchar SAnselTables::LoneMarkByte(quint16 w) const
{
    const uchar by = hashEncode.value(w);
    return IsMarkByte(by) ? by : 0;
}

bool SAnselTables::KeepsMark(quint16 wMark) const
{
    uchar ab[2];
    return MarkBytes(wMark, ab) > 0 || Contains(vecLetterMarks, wMark);
}

uchar SAnselTables::LetterByte(quint16 w) const
{
    if (w < 0x80)
        return aLetterByte[w] ? uchar(w) : 0;
    const uchar by = hashEncode.value(w);
    return aLetterByte[by] ? by : 0;
}

uchar SAnselTables::LetterByte(const QString& strD, int nAbsorbed) const
{
    if (!nAbsorbed)
        return LetterByte(strD.at(0).unicode());
    const QString strLetter = (strD.left(1) + strD.at(nAbsorbed)).normalized(QString::NormalizationForm_C);
    return strLetter.size() == 1 ? LetterByte(strLetter.at(0).unicode()) : 0;
}

int SAnselTables::MarkBytes(quint16 wMark, uchar* pby) const
{
    int n = 0;
    if (const uchar by = CmnIsCombiningMark(wMark) ? LoneMarkByte(wMark) : 0)
        pby[n++] = by;
    if (wMark == s_wMacronBelow)
        pby[n++] = s_byLowLine;
    return n;
}

quint16 SAnselTables::ComposeTriple(uchar byMark1, uchar byMark2, uchar byLetter) const
{
    for (const STriple& t : vecTriples) {
        if (t.byLetter == byLetter
            && ((t.byMark1 == byMark1 && t.byMark2 == byMark2) || (t.byMark1 == byMark2 && t.byMark2 == byMark1)))
            return t.wChar;
    }
    return 0;
}

bool SAnselTables::TripleBytes(quint16 w, uchar* pby) const
{
    for (const STriple& t : vecTriples) {
        if (t.wChar == w) {
            pby[0] = t.byMark1;
            pby[1] = t.byMark2;
            pby[2] = t.byLetter;
            return true;
        }
    }
    return false;
}

void SAnselTables::AddComposition(quint16 w)
{
    const QString strD = QString(QChar(w)).normalized(QString::NormalizationForm_D);
    const int nMarks = strD.size() - 1;
    // The base's own letter byte first, then those of the base with one of
    // its marks; the first whose other marks all have bytes.
    for (int nAbsorbed = 0; nAbsorbed <= nMarks; ++nAbsorbed) {
        const uchar byLetter = LetterByte(strD, nAbsorbed);
        if (!byLetter)
            continue;
        // The other marks, the one farthest from the letter first.
        QVarLengthArray<quint16, 4> marks;
        for (int k = nMarks; k >= 1; --k) {
            if (k != nAbsorbed)
                marks.append(strD.at(k).unicode());
        }
        if (marks.isEmpty() || marks.size() > 2)
            continue;
        if (Contains(s_aCanonicalOrder, w))
            std::reverse(marks.begin(), marks.end());
        uchar ab1[2], ab2[2];
        const int n1 = MarkBytes(marks[0], ab1);
        const int n2 = marks.size() > 1 ? MarkBytes(marks[1], ab2) : 0;
        if (!n1 || (marks.size() > 1 && !n2))
            continue;
        for (int a = 0; a < n1; ++a) {
            if (marks.size() == 1) {
                quint16& wPair = aPairs[ab1[a] - s_byFirstMark][byLetter];
                if (!wPair)
                    wPair = w;
                continue;
            }
            for (int b = 0; b < n2; ++b) {
                if (!ComposeTriple(ab1[a], ab2[b], byLetter))
                    vecTriples.append({ ab1[a], ab2[b], byLetter, w });
            }
        }
        return;
    }
}

SAnselTables::SAnselTables()
{
    for (int by = 0xA0; by <= 0xFF; ++by) {
        const quint16 w = s_aDecodeHigh[by - 0xA0];
        if (w != by)
            hashEncode.insert(w, uchar(by));
    }
    for (int i = 0; i < s_nMarks; ++i) {
        if (s_aSpacing[i])
            hashEncode.insert(s_aSpacing[i], uchar(s_byFirstMark + i));
    }

    for (int by = 0; by < 256; ++by) {
        const quint16 w = DecodeByte(uchar(by));
        if (IsMarkByte(uchar(by)) || !QChar(w).isLetter())
            continue;
        aLetterByte[by] = w < 0x80 || hashEncode.value(w) == by;
    }

    for (int by = 0x80; by < 256; ++by) {
        if (!aLetterByte[by])
            continue;
        const QString strD = QString(QChar(DecodeByte(uchar(by)))).normalized(QString::NormalizationForm_D);
        if (strD.size() == 2 && !Contains(vecLetterMarks, strD.at(1).unicode()))
            vecLetterMarks.append(strD.at(1).unicode());
    }

    for (int by = 0x80; by < 256; ++by) {
        const quint16 w = DecodeByte(uchar(by));
        if (aLetterByte[by] && w >= 0xA0 && w <= 0xFF && DecodeByte(uchar(w)) == w && !aLetterByte[w]
            && !IsMarkByte(uchar(w)))
            aLatinLetter[by] = uchar(w);
    }

    for (const auto& range : s_aPrecomposedRanges) {
        for (int u = range[0]; u <= range[1]; ++u)
            AddComposition(quint16(u));
    }
}

const SAnselTables& Tables()
{
    static const SAnselTables s_tables;
    return s_tables;
}

// How the mark byte at p reads with the bytes after it.
enum EMarkReading { MarkAlone, MarkComposesPair, MarkComposesTriple, MarkOnLetter };

inline EMarkReading ReadMark(const SAnselTables& tables, const uchar* p, const uchar* pEnd, quint16* pwComposed)
{
    if (p + 1 >= pEnd)
        return MarkAlone;
    *pwComposed = tables.aPairs[p[0] - s_byFirstMark][p[1]];
    if (*pwComposed)
        return MarkComposesPair;
    if (p + 2 < pEnd && IsMarkByte(p[1])) {
        *pwComposed = tables.ComposeTriple(p[0], p[1], p[2]);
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

// Appends the ANSEL byte of one unit; false when it has none.
inline bool AppendUnit(const SAnselTables& tables, quint16 w, QByteArray& out)
{
    if (CmnIsAsciiChar(w)) {
        out.append(char(w));
        return true;
    }
    const uchar by = tables.hashEncode.value(w);
    if (!by)
        return false;
    out.append(char(by));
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

// A writing of a letter with marks, and which of its marks it keeps, bit k
// for mark k as it stands after the base in the decomposed letter.
struct SCandidate
{
    uchar ab[3];
    int nBytes;
    int nKept;
    quint64 uKept;
};

// The writings of a decomposed letter with the letter byte given, which
// stands for its base with the mark nAbsorbed (none: 0): after two of the
// other marks where the reader joins them into a letter it knows, after one,
// or alone.
void AddWritings(const SAnselTables& tables, const QString& strD, int nMarks, uchar byLetter, int nAbsorbed,
                 QVarLengthArray<SCandidate, 64>& candidates)
{
    const quint64 uLetter = nAbsorbed ? quint64(1) << nAbsorbed : 0;
    const int nLetter = nAbsorbed ? 1 : 0;
    // Each other mark with each byte that may stand for it.
    struct SMarkByte { int k; uchar by; };
    QVarLengthArray<SMarkByte, 16> markBytes;
    for (int k = 1; k <= nMarks; ++k) {
        uchar ab[2];
        const int nBytes = k == nAbsorbed ? 0 : tables.MarkBytes(strD.at(k).unicode(), ab);
        for (int i = 0; i < nBytes; ++i)
            markBytes.append({ k, ab[i] });
    }
    for (const SMarkByte& first : qAsConst(markBytes)) {
        for (const SMarkByte& second : qAsConst(markBytes)) {
            SCandidate c = { {}, 3, nLetter + 2, uLetter | quint64(1) << first.k | quint64(1) << second.k };
            if (first.k < second.k && tables.TripleBytes(tables.ComposeTriple(first.by, second.by, byLetter), c.ab))
                candidates.append(c);
        }
    }
    for (const SMarkByte& mark : qAsConst(markBytes))
        candidates.append({ { mark.by, byLetter, 0 }, 2, nLetter + 1, uLetter | quint64(1) << mark.k });
    candidates.append({ { byLetter, 0, 0 }, 1, nLetter, uLetter });
}

// Writes a letter, given decomposed (its base, then its marks in canonical
// order), as the reader joins it back. The writings of each letter byte that
// may stand for it are listed, the base's own first, then those ANSEL has
// for the base with one of its marks (o with horn); each is read back, and
// of those that read back as the base with the marks they keep, the first
// that keeps the most is taken: so no mark comes back as another or in
// another order, and of one mark the one nearest the letter stays. False
// when the base is no letter ANSEL writes.
bool WriteLetter(const SAnselTables& tables, const QString& strD, SWriting* pWriting)
{
    const int nMarks = qMin(strD.size() - 1, 63);
    QVarLengthArray<SCandidate, 64> candidates;
    for (int nAbsorbed = 0; nAbsorbed <= nMarks; ++nAbsorbed) {
        if (const uchar byLetter = tables.LetterByte(strD, nAbsorbed))
            AddWritings(tables, strD, nMarks, byLetter, nAbsorbed, candidates);
    }
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const SCandidate& a, const SCandidate& b) { return a.nKept > b.nKept; });
    for (const SCandidate& c : qAsConst(candidates)) {
        QString strKept = strD.left(1);
        for (int k = 1; k <= nMarks; ++k) {
            if (c.uKept & (quint64(1) << k))
                strKept += strD.at(k);
        }
        QChar achBack[6];
        const QChar* pEnd = DecodeInto(tables, c.ab, c.ab + c.nBytes, achBack);
        if (QString(achBack, int(pEnd - achBack)).normalized(QString::NormalizationForm_D) != strKept)
            continue;
        std::copy(c.ab, c.ab + c.nBytes, pWriting->ab);
        pWriting->nBytes = quint8(c.nBytes);
        pWriting->nLost = quint8(strD.size() - 1 - c.nKept);
        return true;
    }
    return false;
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

// The letter and the marks after it that a writing of it may keep; how many
// it leaves out are added to *pnLeftOut. No writing keeps a mark ANSEL has
// no place for, and none tells two of one mark apart but by which stands
// first: the others are left out, and of each mark only its first and last
// stays, so that a run of marks costs linear time, and no mark ANSEL writes
// is lost after many it lacks.
QString JudgedLetter(const SAnselTables& tables, const QChar* p, int nMarks, int* pnLeftOut)
{
    // Most letters have a mark or two that ANSEL writes, none of them twice:
    // those stand as they are, as the judgement below would keep them.
    bool fAsTheyStand = nMarks <= 8;
    for (int i = 1; i <= nMarks && fAsTheyStand; ++i) {
        fAsTheyStand = p[i].decompositionTag() != QChar::Canonical && tables.KeepsMark(p[i].unicode());
        for (int j = 1; j < i && fAsTheyStand; ++j)
            fAsTheyStand = p[j] != p[i];
    }
    if (fAsTheyStand)
        return QString(p, nMarks + 1);
    const QString strBase = QString(p[0]).normalized(QString::NormalizationForm_D);
    // Calls f with each mark in the order written, the letter's own first,
    // each decomposed.
    const auto forEachMark = [&](auto f) {
        for (int k = 1; k < strBase.size(); ++k)
            f(strBase.at(k).unicode());
        for (int i = 1; i <= nMarks; ++i) {
            if (p[i].decompositionTag() != QChar::Canonical) {
                f(p[i].unicode());
                continue;
            }
            for (const QChar ch : QString(p[i]).normalized(QString::NormalizationForm_D))
                f(ch.unicode());
        }
    };
    struct SMarkSeen { quint16 w; int nFirst; int nLast; };
    QVarLengthArray<SMarkSeen, 16> seen;
    int nAll = 0;
    forEachMark([&](quint16 w) {
        const int nAt = nAll++;
        if (!tables.KeepsMark(w))
            return;
        for (SMarkSeen& mark : seen) {
            if (mark.w == w) {
                mark.nLast = nAt;
                return;
            }
        }
        seen.append({ w, nAt, nAt });
    });
    QString str = strBase.left(1);
    int nAt = 0;
    forEachMark([&](quint16 w) {
        for (const SMarkSeen& mark : qAsConst(seen)) {
            if (mark.w == w && (mark.nFirst == nAt || mark.nLast == nAt))
                str += QChar(w);
        }
        ++nAt;
    });
    *pnLeftOut += nAll - (str.size() - 1);
    return str;
}

// Appends a letter and the marks after it as the reader joins them back.
// Returns the count of marks left out, or -1 and nothing appended where no
// mark can stay on the character: one that takes none (a digit, a sign, a
// letter ANSEL lacks), or marks that ANSEL lacks all.
int AppendMarkedLetter(const SAnselTables& tables, const QChar* p, int nMarks, QByteArray& out)
{
    int nLeftOut = 0;
    const QString str = JudgedLetter(tables, p, nMarks, &nLeftOut);
    if (str.size() == 1)
        return -1;
    const QString strComposed = str.normalized(QString::NormalizationForm_C);
    if (strComposed.size() == 1) {
        // A letter ANSEL writes is written as it is worked out; one it lacks
        // takes no mark.
        const int nLost = AppendChar(tables, strComposed.at(0).unicode(), out);
        return nLost < 0 ? -1 : nLost + nLeftOut;
    }
    SWriting writing = {};
    if (!WriteLetter(tables, str.normalized(QString::NormalizationForm_D), &writing))
        return -1;
    out.append(reinterpret_cast<const char*>(writing.ab), writing.nBytes);
    return writing.nLost + nLeftOut;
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
    // Where mark bytes without their letter stand: each is judged at the end
    // by the bytes that follow it.
    QVarLengthArray<SLoneMark, 16> aAlone;
    const auto appendAlone = [&out, &aAlone](uchar byMark, int nChars) {
        aAlone.append({ out.size(), nChars });
        out.append(char(byMark));
    };
    const auto marksAfter = [in, length](int i) {
        int nMarks = 0;
        while (i + 1 + nMarks < length && CmnIsCombiningMark(in[i + 1 + nMarks].unicode()))
            ++nMarks;
        return nMarks;
    };
    int nInvalid = 0;
    for (int i = 0; i < length; ++i) {
        // A run of ASCII is copied as it is, but for a last character that
        // takes the marks after it.
        if (CmnIsAsciiChar(in[i].unicode())) {
            int nEnd = i + 1;
            while (nEnd < length && CmnIsAsciiChar(in[nEnd].unicode()))
                ++nEnd;
            if (nEnd < length && CmnIsCombiningMark(in[nEnd].unicode()))
                --nEnd;
            if (nEnd > i) {
                const int nSize = out.size();
                out.resize(nSize + nEnd - i);
                char* p = out.data() + nSize;
                for (int k = i; k < nEnd; ++k)
                    *p++ = char(in[k].unicode());
                i = nEnd - 1;
                continue;
            }
        }
        const quint16 w = in[i].unicode();
        const bool bMarked = i + 1 < length && CmnIsCombiningMark(in[i + 1].unicode());
        // A mark on a no-break space is a mark without a letter, which the
        // reader reads so from a mark byte alone that has no spacing
        // character: the first such mark is written so, and the others, or
        // the space and all its marks if there is none, are left out.
        if (bMarked && w == s_wNoBreakSpace) {
            const int nMarks = marksAfter(i);
            bool fWritten = false;
            for (int m = 1; m <= nMarks && !fWritten; ++m) {
                const uchar byMark = tables.LoneMarkByte(in[i + m].unicode());
                fWritten = byMark && !s_aSpacing[byMark - s_byFirstMark];
                if (fWritten)
                    appendAlone(byMark, 2);
            }
            nInvalid += fWritten ? nMarks - 1 : nMarks + 1;
            i += nMarks;
            continue;
        }
        // Marks on a letter go before it; marks after a blank, or with
        // nothing before them, stand alone.
        int nMarksLost = 0;
        if (bMarked && !CmnIsCombiningMark(w) && !QChar::isSpace(w)) {
            const int nMarks = marksAfter(i);
            const int nLeftOut = AppendMarkedLetter(tables, in + i, nMarks, out);
            if (nLeftOut >= 0) {
                nInvalid += nLeftOut;
                i += nMarks;
                continue;
            }
            nMarksLost = nMarks;
        }
        if (CmnIsCombiningMark(w)) {
            // A mark with no letter before it (first, or after a blank) would
            // read back as a spacing character, or on a no-break space.
            ++nInvalid;
        } else if (const uchar byMark = tables.LoneMarkByte(w)) {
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
