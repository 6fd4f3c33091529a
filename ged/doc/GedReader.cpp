// Reading a GEDCOM file into the document's node tree: bytes, encoding, lines,
// nodes, and the character set the header declares.

#include "ged/doc/Ged.h"

#include "ged/doc/GedNode.h"
#include "ged/doc/GedParallel.h"
#include "ged/doc/GedTags.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTextCodec>
#include <QScopedPointer>
#include <QTextDecoder>

#include <QThread>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace {

int const c_nMaxFileSize = 100000000;
int const c_nReadPiece = 4 * 1024 * 1024;

// White space and tag characters of ASCII, and white space of the first 256
// code points as Latin-1 reads them.
struct CCharClasses
{
    bool afSpace[256];
    bool afTagChar[128];

    CCharClasses()
    {
        for (int c = 0; c < 256; ++c)
            afSpace[c] = QChar(static_cast<ushort>(c)).isSpace();
        for (int c = 0; c < 128; ++c)
            afTagChar[c] = c == '_' || QChar(static_cast<ushort>(c)).isLetterOrNumber();
    }
};

CCharClasses const s_classes;

inline bool IsSpace(uint c)
{
    return c < 256 ? s_classes.afSpace[c] : QChar(static_cast<ushort>(c)).isSpace();
}

// Outside ASCII a tag ends only at white space: its characters are letters,
// marks on them, or whatever else the file has there.
inline bool IsTagChar(ushort c)
{
    return c < 0x80 ? s_classes.afTagChar[c] : !IsSpace(c);
}

// Which bytes outside ASCII are white space in a file read as 8-bit text: those
// its character set reads so. In UTF-8 no single byte is: a blank there is a
// sequence of bytes, and every byte of a letter is part of the letter.
class CByteBlanks
{
public:
    // A null codec reads every byte as the character with the same code.
    explicit CByteBlanks(QTextCodec const* pCodec)
    {
        m_fUtf8 = pCodec && pCodec->mibEnum() == 106;
        for (int c = 0; c < 256; ++c) {
            if (c < 0x80 || !pCodec) {
                m_afBlank[c] = s_classes.afSpace[c];
            } else if (m_fUtf8) {
                m_afBlank[c] = false;
            } else {
                char const by = static_cast<char>(c);
                QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
                QString const strChar = pCodec->toUnicode(&by, 1, &state);
                m_afBlank[c] = strChar.length() == 1 && strChar.at(0).isSpace();
            }
            m_afMayBegin[c] = m_afBlank[c];
        }
        if (m_fUtf8)
            for (uint u = 0x80; u < 0x10000; ++u)
                if (QChar::isSpace(u))
                    m_afMayBegin[u < 0x800 ? 0xC0 | (u >> 6) : 0xE0 | (u >> 12)] = true;
    }

    // The length of the blank that the n bytes at p begin with; 0 for none.
    int At(uchar const* p, int n) const
    {
        uchar const c = *p;
        if (!m_fUtf8 || c < 0x80)
            return m_afBlank[c] ? 1 : 0;
        if (!m_afMayBegin[c])
            return 0;
        int const nLength = c < 0xE0 ? 2 : 3;
        if (n < nLength)
            return 0;
        uint u = c & (nLength == 2 ? 0x1F : 0x0F);
        for (int k = 1; k < nLength; ++k) {
            if ((p[k] & 0xC0) != 0x80)
                return 0;
            u = u << 6 | (p[k] & 0x3F);
        }
        return QChar::isSpace(u) ? nLength : 0;
    }

    // Whether a blank may begin with the byte here and not there, or there and
    // not here: then bytes that begin so may read otherwise.
    bool ReadsOtherwise(CByteBlanks const& other, uchar c) const { return m_afMayBegin[c] != other.m_afMayBegin[c]; }

    // Of the file's character set, made once for each. The export asks on
    // several threads at once.
    static CByteBlanks const& Of(QTextCodec const* pCodec)
    {
        static std::mutex s_mutex;
        static std::unordered_map<QTextCodec const*, CByteBlanks> s_known;
        std::lock_guard<std::mutex> const lock(s_mutex);
        auto it = s_known.find(pCodec);
        if (it == s_known.end())
            it = s_known.emplace(pCodec, CByteBlanks(pCodec)).first;
        return it->second;
    }

private:
    bool m_fUtf8;
    bool m_afBlank[256];     // the byte alone is white space
    bool m_afMayBegin[256];  // a blank may begin with the byte
};

// A file read as 8-bit text is read as Latin-1 until its character set is known.
CByteBlanks const& Latin1Blanks()
{
    return CByteBlanks::Of(nullptr);
}

// The length of the white space at p[i] of a line of n characters; 0 for none.
inline int BlankAt(CByteBlanks const&, ushort const* p, int i, int)
{
    return IsSpace(p[i]) ? 1 : 0;
}

inline int BlankAt(CByteBlanks const& blanks, uchar const* p, int i, int n)
{
    return blanks.At(p + i, n - i);
}

template <class Ch>
inline bool TagCharAt(CByteBlanks const& blanks, Ch const* p, int i, int n)
{
    uint const c = p[i];
    return c < 0x80 ? s_classes.afTagChar[c] : BlankAt(blanks, p, i, n) == 0;
}

// Bytes outside ASCII that the reader has judged as blank or not.
struct CHighBytes
{
    quint64 an[2] = {0, 0};

    void Note(uint c) { an[(c >> 6) & 1] |= quint64(1) << (c & 63); }
    void Add(CHighBytes const& other)
    {
        an[0] |= other.an[0];
        an[1] |= other.an[1];
    }
    // Whether any of them reads otherwise in one character set than in the other.
    bool ReadOtherwise(CByteBlanks const& blanks, CByteBlanks const& other) const
    {
        for (uint c = 0x80; c < 0x100; ++c)
            if ((an[(c >> 6) & 1] >> (c & 63) & 1) && blanks.ReadsOtherwise(other, static_cast<uchar>(c)))
                return true;
        return false;
    }
};

inline bool IsDigit(uint c)
{
    return c >= '0' && c <= '9';
}

inline QString MakeString(uchar const* p, int n)
{
    return QString::fromLatin1(reinterpret_cast<char const*>(p), n);
}

inline QString MakeString(ushort const* p, int n)
{
    return QString(reinterpret_cast<QChar const*>(p), n);
}


// Only the ASCII letters of the text in upper case.
QString UpperAscii(QString strText)
{
    for (QChar& ch : strText)
        if (ch >= QLatin1Char('a') && ch <= QLatin1Char('z'))
            ch = QChar(ch.unicode() - ('a' - 'A'));
    return strText;
}

// Texts shared between all nodes that have them, found without making a
// string for every line: the upper-case tags, and short values, which repeat
// endlessly in a family tree (places, dates, sexes, pointers to sources).
class CStringTable
{
public:
    explicit CStringTable(int nMaxEntries) : m_nMaxEntries(nMaxEntries) { m_slots.resize(1024); }

    // How well the values of one tag repeat, kept beside the tag.
    struct CValueStats
    {
        quint16 nProbes = 0;
        quint16 nHits = 0;
    };

    // The tag in upper case, with the statistics of its values.
    template <class Ch>
    QString const& InternUpper(Ch const* p, int n, CValueStats** ppStats)
    {
        QString const& strTag = InternUpper(p, n);
        *ppStats = m_pLastStats;
        return strTag;
    }

    // The tag in upper case.
    template <class Ch>
    QString const& InternUpper(Ch const* p, int n)
    {
        ushort aBuffer[16];
        if (n <= 16) {
            bool fAscii = true;
            for (int i = 0; i < n && fAscii; ++i) {
                uint c = p[i];
                if (c >= 0x80)
                    fAscii = false;
                else
                    aBuffer[i] = static_cast<ushort>(c >= 'a' && c <= 'z' ? c - ('a' - 'A') : c);
            }
            if (fAscii)
                return Find(aBuffer, n);
        }
        // Bytes outside ASCII are characters of the file's character set,
        // which is not known yet: they are upper-cased once decoded.
        QString const strUpper = sizeof(Ch) == 1 ? UpperAscii(MakeString(p, n)) : MakeString(p, n).toUpper();
        return Find(strUpper.utf16(), strUpper.length());
    }

    // Longer values seldom repeat.
    static int const c_nMaxInterned = 24;

    // The text as it stands; *pfFound tells whether it was there already.
    template <class Ch>
    QString Intern(Ch const* p, int n, bool* pfFound)
    {
        ushort aBuffer[c_nMaxInterned];
        *pfFound = false;
        if (n > c_nMaxInterned)
            return MakeString(p, n);
        for (int i = 0; i < n; ++i)
            aBuffer[i] = static_cast<ushort>(p[i]);
        int const nUsed = m_nUsed;
        QString const& strText = Find(aBuffer, n);
        *pfFound = m_nUsed == nUsed && &strText != &m_strSpare;
        return strText;
    }

    // Gives back the table's memory; the texts stay with the nodes that share them.
    void Clear()
    {
        m_slots = QVector<CSlot>();
        m_nUsed = 0;
        m_strSpare = QString();
        m_pLastStats = nullptr;
    }

    void Insert(QString const& strText)
    {
        QString const& strSlot = Find(strText.utf16(), strText.length());
        const_cast<QString&>(strSlot) = strText;  // share the given text
    }

private:
    struct CSlot
    {
        uint nHash = 0;
        CValueStats stats;  // in room the slot has anyway
        QString strTag;
    };

    static uint Hash(ushort const* p, int n)
    {
        uint h = 2166136261u;
        for (int i = 0; i < n; ++i)
            h = (h ^ p[i]) * 16777619u;
        return h;
    }

    QString const& Find(ushort const* p, int n)
    {
        uint const nHash = Hash(p, n);
        int const nMask = m_slots.size() - 1;
        for (int i = static_cast<int>(nHash) & nMask;; i = (i + 1) & nMask) {
            CSlot& slot = m_slots[i];
            if (slot.strTag.isNull()) {
                if (m_nUsed >= m_nMaxEntries) {
                    // Full: the text is made but not kept.
                    m_strSpare = MakeString(p, n);
                    m_pLastStats = &m_spareStats;
                    return m_strSpare;
                }
                if (2 * (m_nUsed + 1) > m_slots.size()) {
                    Grow();
                    return Find(p, n);
                }
                slot.nHash = nHash;
                slot.strTag = MakeString(p, n);
                ++m_nUsed;
                m_pLastStats = &slot.stats;
                return slot.strTag;
            }
            if (slot.nHash == nHash && slot.strTag.length() == n
                && memcmp(slot.strTag.utf16(), p, n * sizeof(ushort)) == 0) {
                m_pLastStats = &slot.stats;
                return slot.strTag;
            }
        }
    }

    void Grow()
    {
        QVector<CSlot> old;
        old.swap(m_slots);
        m_slots.resize(old.size() * 2);
        m_nUsed = 0;
        int const nMask = m_slots.size() - 1;
        for (CSlot const& slot : qAsConst(old)) {
            if (slot.strTag.isNull())
                continue;
            int i = static_cast<int>(slot.nHash) & nMask;
            while (!m_slots[i].strTag.isNull())
                i = (i + 1) & nMask;
            m_slots[i] = slot;
            ++m_nUsed;
        }
    }

    QVector<CSlot> m_slots;
    int m_nUsed = 0;
    int m_nMaxEntries;
    QString m_strSpare;
    CValueStats m_spareStats;
    CValueStats* m_pLastStats = nullptr;  // of the entry Find gave last; valid until the next Find
};

// Whether the codec reads every byte below 0x80 as the character with the same
// code; then text that is all ASCII needs no second decoding.
bool IsAsciiCompatible(QTextCodec* pCodec)
{
    static QHash<QTextCodec*, bool> s_hashKnown;
    auto it = s_hashKnown.constFind(pCodec);
    if (it != s_hashKnown.constEnd())
        return it.value();
    QByteArray abAscii;
    for (int c = 1; c < 0x80; ++c)
        abAscii.append(static_cast<char>(c));
    bool const fCompatible = pCodec->toUnicode(abAscii) == QString::fromLatin1(abAscii);
    s_hashKnown.insert(pCodec, fCompatible);
    return fCompatible;
}

bool IsAscii(QString const& str)
{
    ushort const* p = str.utf16();
    ushort const* const pEnd = p + str.length();
    // Four characters at a time.
    for (; pEnd - p >= 4; p += 4) {
        quint64 nWord;
        memcpy(&nWord, p, sizeof(nWord));
        if (nWord & 0xFF80FF80FF80FF80ull)
            return false;
    }
    for (; p < pEnd; ++p)
        if (*p >= 0x80)
            return false;
    return true;
}

// Whether 8-bit text has no byte above 0x7F.
bool IsAscii(uchar const* p, int n)
{
    uchar const* const pEnd = p + n;
    for (; pEnd - p >= 8; p += 8) {
        quint64 nWord;
        memcpy(&nWord, p, sizeof(nWord));
        if (nWord & 0x8080808080808080ull)
            return false;
    }
    for (; p < pEnd; ++p)
        if (*p >= 0x80)
            return false;
    return true;
}

// The low byte of each character: the bytes of the file for text read as 8-bit.
QByteArray LowBytes(QChar const* p, int n)
{
    QByteArray abBytes(n, Qt::Uninitialized);
    char* pOut = abBytes.data();
    for (int i = 0; i < n; ++i)
        pOut[i] = static_cast<char>(p[i].unicode() & 0xFF);
    return abBytes;
}

// Names of CHAR that say the file is Unicode.
bool IsUnicodeCharSetName(QString const& strName)
{
    static QStringList const s_asNames = {
        QStringLiteral("UNICODE"), QStringLiteral("UTF-8"), QStringLiteral("UTF8"),
        QStringLiteral("UTF-16"), QStringLiteral("UTF16"), QStringLiteral("UTF-16LE"),
        QStringLiteral("UTF16LE"), QStringLiteral("UTF-16BE"), QStringLiteral("UTF16BE")};
    return s_asNames.contains(strName);
}

bool IsUtf16CharSetName(QString const& strName)
{
    return strName.startsWith(QLatin1String("UTF-16")) || strName.startsWith(QLatin1String("UTF16"));
}

} // namespace

bool GedIsTagChar(QChar ch)
{
    return IsTagChar(ch.unicode());
}

bool GedReadsAsOneTag(QTextCodec const* pCodec, QByteArray const& abTag)
{
    CByteBlanks const& blanks = CByteBlanks::Of(pCodec);
    uchar const* p = reinterpret_cast<uchar const*>(abTag.constData());
    for (int i = 0; i < abTag.size(); ++i)
        if (!TagCharAt(blanks, p, i, abTag.size()))
            return false;
    return true;
}

// Parses lines into the document's tree. One parser reads a whole file, or
// one piece of it, so that all its lines share one table of tags.
//
// The state of the parser after a line that makes a level-0 node does not
// depend on the lines before it: the nodes still open are closed, and the
// level, the level table up to it and the state of ignored lines are set
// anew. So a text cut in front of such lines can be parsed piece by piece,
// each piece by its own parser on its own thread, and the pieces joined in
// order give the tree, the counts and the line ending that one parser would.
class CGedLineParser
{
public:
    // Values repeat endlessly in a family tree (places, dates, names, pointers):
    // a large file shares hundreds of thousands of them.
    // A parser that reads a whole file also keeps each value as read as the
    // raw value, and notes the nodes that a character set may decode anew.
    // A parser of a piece begins afresh and keeps what it parsed until
    // HandOver; any other goes on from the document's state and hands over
    // as it finishes.
    // Text read as 8-bit has its blanks outside ASCII as the blanks say.
    explicit CGedLineParser(CGed& ged, bool fWholeFile = false, bool fPiece = false,
                            CByteBlanks const& blanks = Latin1Blanks())
        : m_ged(ged), m_blanks(blanks), m_tags(1 << 16), m_values(1 << 20), m_fWholeFile(fWholeFile), m_fPiece(fPiece)
    {
        for (QString const& strTag : GedKnownTags())
            m_tags.Insert(strTag);
        if (!fPiece) {
            m_nParseLevel = ged.m_nParseLevel;
            m_nIgnoreLevel = ged.m_nIgnoreLevel;
            for (int k = 0; k <= m_nParseLevel; ++k)
                m_apParseNodes[k] = ged.m_apParseNodes[k];
        }
    }

    // Parses all of a text of at most c_nMaxFileSize characters into the
    // document's tree, in pieces on several threads when it is large; returns
    // the 8-bit nodes (TakeEightBitNodes) of the whole text, and adds the
    // bytes outside ASCII it judged as blank or not to *pHighBytes.
    template <class Ch>
    static QVector<CGedNode*> ParseAll(CGed& ged, Ch const* p, int n, CByteBlanks const& blanks = Latin1Blanks(),
                                       CHighBytes* pHighBytes = nullptr);

    template <class Ch>
    void Parse(Ch const* p, int n);

    // Splits text into lines at CR, LF or CR LF and parses each; notes the
    // first line ending. Unless the text is the last of the file, a line that
    // may go on in the next piece is left: returns how much was used. A last
    // text that is followed by more (the next piece) ends with a line ending.
    template <class Ch>
    int ParseText(Ch const* p, int n, bool fLast, bool fFollowed = false);

    // Gives every node still open its children. Children are collected per
    // level and handed over when their parent is complete, so that each list
    // is allocated once at its final size.
    void Finish()
    {
        CloseLevels(0);
        m_tags.Clear();
        m_values.Clear();
        if (!m_fPiece)
            HandOver();
    }

    // Gives the document what was parsed: the level-0 nodes, the count of
    // ignored lines, the line ending unless it has one, the parser's state.
    void HandOver();

    // The nodes of 8-bit text with a byte above 0x7F in their value, each
    // once, in file order: all that an ASCII-compatible character set changes.
    QVector<CGedNode*> TakeEightBitNodes() { return std::move(m_apEightBit); }

private:
    template <class Ch>
    void Ignore(Ch const* p, int n, int nLevel);
    // The length of the white space at p[i]; 0 for none.
    int Blank(ushort const* p, int i, int n) { return BlankAt(m_blanks, p, i, n); }
    int Blank(uchar const* p, int i, int n)
    {
        if (p[i] >= 0x80)
            m_highBytes.Note(p[i]);
        return BlankAt(m_blanks, p, i, n);
    }
    template <class Ch>
    bool TagChar(Ch const* p, int i, int n)
    {
        return p[i] < 0x80 ? s_classes.afTagChar[p[i]] : Blank(p, i, n) == 0;
    }
    // The value of a line with every "@@" read as "@".
    template <class Ch>
    QString MakeValue(Ch const* p, int n, CStringTable::CValueStats* pStats);
    void NoteEightBit(CGedNode* pNode, uchar const* p, int n)
    {
        if (m_fWholeFile && !IsAscii(p, n) && (m_apEightBit.isEmpty() || m_apEightBit.last() != pNode))
            m_apEightBit.append(pNode);
    }
    // Decoded text has no raw bytes to note.
    void NoteEightBit(CGedNode*, ushort const*, int) {}
    // The nodes at this level and below are complete.
    void CloseLevels(int nLevel);
    // Children are complete: their values can take no more CONT or CONC lines.
    void Complete(CGedNode* const* apChildren, int nChildren);
    void Attach(CGedNode* pParent, QVector<CGedNode*>& apChildren);

    CGed& m_ged;
    CByteBlanks const& m_blanks;
    CHighBytes m_highBytes;
    CStringTable m_tags;
    CStringTable m_values;
    QVector<CGedNode*> m_aapPending[101];  // entry n: the nodes of level n not yet handed to their parent
    bool m_fWholeFile;
    bool m_fPiece;
    int m_nCompleteTop = 0;  // of a piece: its level-0 nodes completed so far
    QVector<CGedNode*> m_apEightBit;

    // What CGed keeps between lines, kept here while a text is parsed.
    int m_nParseLevel = -1;
    CGedNode* m_apParseNodes[100];
    int m_nTopSet = -1;  // the highest entry of the level table set
    int m_nIgnoreLevel = -1;
    int m_nIgnoredLines = 0;
    QString m_strLineEnding;
};

namespace {

// Values of a tag are looked up in the table while they prove to repeat: the
// first this many are all tried, after that only if one in four was found.
// Values that seldom repeat (identifiers, most pointers) then cost no search
// of a table too large for the processor's caches.
int const c_nValueTrial = 16384;

} // namespace

template <class Ch>
QString CGedLineParser::MakeValue(Ch const* p, int n, CStringTable::CValueStats* pStats)
{
    for (int i = 0; i + 1 < n; ++i) {
        if (p[i] == '@' && p[i + 1] == '@') {
            QString strValue = MakeString(p, n);
            strValue.replace(QLatin1String("@@"), QLatin1String("@"));
            return strValue;
        }
    }
    if (n == 0)
        return QString(QLatin1String(""));
    if (!pStats || n > CStringTable::c_nMaxInterned)
        return MakeString(p, n);
    if (pStats->nProbes >= c_nValueTrial && pStats->nHits < c_nValueTrial / 8)
        return MakeString(p, n);
    bool fFound = false;
    QString const strValue = m_values.Intern(p, n, &fFound);
    if (pStats->nProbes < c_nValueTrial) {
        ++pStats->nProbes;
        pStats->nHits += fFound ? 1 : 0;
    }
    return strValue;
}

void CGedLineParser::Complete(CGedNode* const* apChildren, int nChildren)
{
    for (int i = 0; i < nChildren; ++i) {
        CGedNode* pChild = apChildren[i];
        pChild->m_asValue.squeeze();
        if (m_fWholeFile)
            pChild->m_fRawIsValue = true;
    }
}

void CGedLineParser::Attach(CGedNode* pParent, QVector<CGedNode*>& apChildren)
{
    if (apChildren.isEmpty())
        return;
    Complete(apChildren.constData(), apChildren.size());
    // Most nodes get all their children at once, in a list of exactly their number.
    pParent->m_apChildren.append(apChildren.constData(), apChildren.size());
    apChildren.clear();
}

void CGedLineParser::CloseLevels(int nLevel)
{
    for (int k = m_nParseLevel; k >= nLevel; --k)
        Attach(m_apParseNodes[k], m_aapPending[k + 1]);
    if (nLevel > 0)
        return;
    QVector<CGedNode*>& apTop = m_aapPending[0];
    if (!m_fPiece) {
        Attach(m_ged.m_pRootNode, apTop);
        return;
    }
    // A piece keeps its level-0 nodes for the root until it is joined.
    Complete(apTop.constData() + m_nCompleteTop, apTop.size() - m_nCompleteTop);
    m_nCompleteTop = apTop.size();
}

void CGedLineParser::HandOver()
{
    QVector<CGedNode*>& apTop = m_aapPending[0];
    if (!apTop.isEmpty()) {
        m_ged.m_pRootNode->m_apChildren.append(apTop.constData(), apTop.size());
        apTop = QVector<CGedNode*>();
        m_nCompleteTop = 0;
    }
    m_ged.m_nIgnoredLines += m_nIgnoredLines;
    m_nIgnoredLines = 0;
    if (m_ged.m_strLineEnding.isEmpty())
        m_ged.m_strLineEnding = m_strLineEnding;
    // Every piece but the first begins with a level-0 node, and the first
    // began from the document's state as a new load leaves it.
    m_ged.m_nParseLevel = m_nParseLevel;
    m_ged.m_nIgnoreLevel = m_nIgnoreLevel;
    for (int k = 0; k <= m_nTopSet; ++k)
        m_ged.m_apParseNodes[k] = m_apParseNodes[k];
}

template <class Ch>
void CGedLineParser::Ignore(Ch const* p, int n, int nLevel)
{
    // A line of nothing but blanks and control characters (an end-of-file mark)
    // carries no data and does not count as unreadable.
    bool fContent = false;
    for (int i = 0; i < n && !fContent;) {
        int const nBlank = Blank(p, i, n);
        fContent = nBlank == 0 && p[i] > 0x20 && p[i] != 0x7F;
        i += qMax(nBlank, 1);
    }
    if (!fContent)
        return;
    ++m_nIgnoredLines;
    // Lines below it belong to it and go with it; without a level only its
    // continuation lines can be told to belong to it.
    m_nIgnoreLevel = nLevel >= 0 ? nLevel : 100;
}

template <class Ch>
void CGedLineParser::Parse(Ch const* p, int n)
{
    int i = 0;
    for (int nBlank = 0; i < n && (nBlank = Blank(p, i, n)) > 0;)
        i += nBlank;
    if (i == n)
        return;
    if (!IsDigit(p[i]))
        return Ignore(p, n, -1);
    int nLevel = p[i++] - '0';
    if (i < n && IsDigit(p[i]))
        nLevel = 10 * nLevel + (p[i++] - '0');
    // One white-space character after the level, and something after it.
    int nBlank = i < n ? Blank(p, i, n) : 0;
    if (nBlank == 0 || i + nBlank >= n)
        return Ignore(p, n, nLevel);
    i += nBlank;

    int nXrefBegin = -1;
    int nXrefEnd = -1;
    if (p[i] == '@') {
        int j = i + 1;
        while (j < n && p[j] != '@')
            ++j;
        if (j >= n)
            return Ignore(p, n, nLevel);
        nXrefBegin = i + 1;
        nXrefEnd = j;
        i = j + 1;
        nBlank = i < n ? Blank(p, i, n) : 0;
        if (nBlank == 0 || i + nBlank >= n)
            return Ignore(p, n, nLevel);
        i += nBlank;
    }

    int const nTagBegin = i;
    while (i < n && TagChar(p, i, n))
        ++i;
    int const nTagLength = i - nTagBegin;
    if (nTagLength == 0)
        return Ignore(p, n, nLevel);

    Ch const* pValue = p + n;
    int nValueLength = 0;
    nBlank = i < n ? Blank(p, i, n) : 0;
    if (nBlank > 0) {
        pValue = p + i + nBlank;
        nValueLength = n - i - nBlank;
    }

    Ch const* pTag = p + nTagBegin;
    // Tags are read in upper case, so these are too.
    auto const upper = [](Ch c) { return c >= 'a' && c <= 'z' ? c - ('a' - 'A') : c; };
    bool const fContinuation = nLevel >= 1 && nTagLength == 4 && upper(pTag[0]) == 'C' && upper(pTag[1]) == 'O'
                               && upper(pTag[2]) == 'N' && (upper(pTag[3]) == 'T' || upper(pTag[3]) == 'C');
    if (fContinuation) {
        if (m_nIgnoreLevel >= 0 || m_nParseLevel < 0) {
            ++m_nIgnoredLines;
            return;
        }
        // Pieces are joined to the node's value: looking them up would share nothing.
        CGedNode* pNode = m_apParseNodes[m_nParseLevel];
        pNode->AppendValue(MakeValue(pValue, nValueLength, nullptr), upper(pTag[3]) == 'C');
        NoteEightBit(pNode, pValue, nValueLength);
        return;
    }

    if (m_nIgnoreLevel >= 0) {
        if (nLevel > m_nIgnoreLevel) {
            ++m_nIgnoredLines;
            return;
        }
        m_nIgnoreLevel = -1;
    }
    if (nLevel > m_nParseLevel + 1)
        return Ignore(p, n, nLevel);

    CStringTable::CValueStats* pStats = nullptr;
    QString const& strTag = m_tags.InternUpper(pTag, nTagLength, &pStats);
    CGedNode* pNode = nXrefBegin >= 0
                          ? CGedNode::NewWithXref(strTag, MakeString(p + nXrefBegin, nXrefEnd - nXrefBegin))
                          : new CGedNode(strTag);
    pNode->AppendValue(MakeValue(pValue, nValueLength, pStats), false);
    // A tag or cross-reference outside ASCII is decoded with the values.
    if (nXrefBegin >= 0)
        NoteEightBit(pNode, p + nXrefBegin, nXrefEnd - nXrefBegin);
    NoteEightBit(pNode, pTag, nTagLength);
    NoteEightBit(pNode, pValue, nValueLength);
    if (nLevel <= m_nParseLevel)
        CloseLevels(nLevel);
    m_aapPending[nLevel].append(pNode);
    m_apParseNodes[nLevel] = pNode;
    m_nParseLevel = nLevel;
    m_nTopSet = qMax(m_nTopSet, nLevel);
}

template <class Ch>
int CGedLineParser::ParseText(Ch const* p, int n, bool fLast, bool fFollowed)
{
    // A line ending at the very end of a piece is read with the next piece,
    // which tells whether CR is followed by LF.
    int const nEnd = fLast ? n : n - 1;
    int nLineBegin = 0;
    for (int i = 0; i < nEnd; ++i) {
        Ch const c = p[i];
        if (c != '\r' && c != '\n')
            continue;
        if (m_strLineEnding.isEmpty() && (i + 1 < n || fFollowed)) {
            if (c == '\n')
                m_strLineEnding = QStringLiteral("LF");
            else
                m_strLineEnding = i + 1 < n && p[i + 1] == '\n' ? QStringLiteral("CRLF") : QStringLiteral("CR");
        }
        if (i > nLineBegin)
            Parse(p + nLineBegin, i - nLineBegin);
        nLineBegin = i + 1;
    }
    if (!fLast)
        return nLineBegin;
    if (n > nLineBegin)
        Parse(p + nLineBegin, n - nLineBegin);
    return n;
}

namespace {

// Whether the line at p (up to n characters, or to its CR or LF) makes a
// level-0 node whatever came before it: the checks of Parse for such a line.
template <class Ch>
bool OpensTopNode(CByteBlanks const& blanks, Ch const* p, int n)
{
    int nLine = 0;
    while (nLine < n && p[nLine] != '\r' && p[nLine] != '\n')
        ++nLine;
    if (nLine < 3 || p[0] != '0')
        return false;
    int i = 1 + BlankAt(blanks, p, 1, nLine);
    if (i == 1 || i >= nLine)
        return false;
    if (p[i] == '@') {
        ++i;
        while (i < nLine && p[i] != '@')
            ++i;
        if (i >= nLine)
            return false;
        ++i;
        int const nBlank = i < nLine ? BlankAt(blanks, p, i, nLine) : 0;
        if (nBlank == 0 || i + nBlank >= nLine)
            return false;
        i += nBlank;
    }
    return i < nLine && TagCharAt(blanks, p, i, nLine);
}

// Where the pieces begin that a text is parsed in side by side: 0, then
// lines that make level-0 nodes, about evenly apart. A small text is one piece.
template <class Ch>
QVector<int> PieceStarts(CByteBlanks const& blanks, Ch const* p, int n)
{
    int const nMaxPieces = CGed::s_nMaxParsePieces > 0 ? CGed::s_nMaxParsePieces
                                                        : qBound(1, QThread::idealThreadCount(), 8);
    int const nPieces = qBound(1, n / qMax(1, CGed::s_nMinParsePiece), nMaxPieces);
    QVector<int> anStarts(1, 0);
    for (int k = 1; k < nPieces; ++k) {
        int i = qMax(anStarts.last() + 1, static_cast<int>(static_cast<qint64>(n) * k / nPieces));
        for (; i < n; ++i)
            if ((p[i - 1] == '\r' || p[i - 1] == '\n') && OpensTopNode(blanks, p + i, n - i))
                break;
        if (i >= n)
            break;
        anStarts.append(i);
    }
    return anStarts;
}

} // namespace

int CGed::s_nMinParsePiece = 1024 * 1024;
int CGed::s_nMaxParsePieces = 0;
QIODevice* (*CGed::s_pfnNewReadDevice)(QString const&) = nullptr;

template <class Ch>
QVector<CGedNode*> CGedLineParser::ParseAll(CGed& ged, Ch const* p, int n, CByteBlanks const& blanks,
                                            CHighBytes* pHighBytes)
{
    QVector<int> const anStarts = PieceStarts(blanks, p, n);
    int const nPieces = anStarts.size();
    if (nPieces == 1) {
        CGedLineParser parser(ged, true, false, blanks);
        parser.ParseText(p, n, true);
        parser.Finish();
        ged.m_pRootNode->m_fRawIsValue = true;
        if (pHighBytes)
            pHighBytes->Add(parser.m_highBytes);
        return parser.TakeEightBitNodes();
    }

    // Each piece gets a parser of its own; they are handed over in order below.
    std::vector<std::unique_ptr<CGedLineParser>> apParsers(nPieces);
    GedRunSlices(nPieces, 1, [&](int nPiece, int) {
        int const nBegin = anStarts.at(nPiece);
        bool const fFollowed = nPiece + 1 < nPieces;
        int const nEnd = fFollowed ? anStarts.at(nPiece + 1) : n;
        std::unique_ptr<CGedLineParser> pParser(new CGedLineParser(ged, true, true, blanks));
        pParser->ParseText(p + nBegin, nEnd - nBegin, true, fFollowed);
        pParser->Finish();
        apParsers[nPiece] = std::move(pParser);
    });

    int nTop = ged.m_pRootNode->m_apChildren.size();
    for (auto const& pParser : apParsers)
        nTop += pParser->m_aapPending[0].size();
    ged.m_pRootNode->m_apChildren.reserve(nTop);
    ged.m_pRootNode->m_fRawIsValue = true;
    QVector<CGedNode*> apEightBit;
    for (auto const& pParser : apParsers) {
        pParser->HandOver();
        apEightBit += pParser->TakeEightBitNodes();
        if (pHighBytes)
            pHighBytes->Add(pParser->m_highBytes);
    }
    return apEightBit;
}

void CGed::ParseLine(QString const& strLine)
{
    CGedLineParser parser(*this);
    parser.Parse(strLine.utf16(), strLine.length());
    parser.Finish();
}

namespace {

// Decodes the values of 8-bit text with a character set. Short values repeat
// (places, names): each is decoded once and the decoded text shared.
class CRedecoder
{
public:
    CRedecoder(QTextCodec* pCodec) : m_pCodec(pCodec), m_fAsciiSame(IsAsciiCompatible(pCodec)) {}

    bool AsciiSame() const { return m_fAsciiSame; }

    // The node's tag and cross-reference, and its values when asked.
    void Node(CGedNode* pNode, bool fValues = true);

    void Tree(CGedNode* pNode)
    {
        Node(pNode);
        // The depth is at most the hundred levels a line can have.
        for (CGedNode* pChild : qAsConst(pNode->m_apChildren))
            Tree(pChild);
    }

private:
    static int const c_nMaxShared = 64;

    // The text of the bytes of one field. A byte-order mark is text there:
    // only the one at the start of the file is not.
    QString Decode(QByteArray const& abBytes) const
    {
        QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
        QString strText = m_pCodec->toUnicode(abBytes.constData(), abBytes.size(), &state);
        // A character cut short at the end reads as it does in a whole text.
        if (state.remainingChars > 0)
            strText += m_pCodec->toUnicode(abBytes.constData() + abBytes.size() - state.remainingChars,
                                           state.remainingChars);
        return strText;
    }
    QString Decode(QString const& strRead) const { return Decode(LowBytes(strRead.constData(), strRead.length())); }

    QTextCodec* m_pCodec;
    bool m_fAsciiSame;
    QHash<QString, QString> m_hashDecoded;  // by the text as read
};

void CRedecoder::Node(CGedNode* pNode, bool fValues)
{
    if (!IsAscii(pNode->m_strTag)) {
        // A tag cut short can decode to nothing, or to CONC or CONT: it keeps
        // its bytes then, as read, for a line so named is no line of its own.
        QString strTag = Decode(pNode->m_strTag).toUpper();
        if (!strTag.isEmpty() && strTag != g_strCONC && strTag != g_strCONT)
            pNode->m_strTag = std::move(strTag);
    }
    QString const& strXref = pNode->Xref();
    if (!IsAscii(strXref))
        pNode->SetXref(Decode(strXref));
    if (!fValues)
        return;
    // Decoding never makes a line break, so the count of lines stays.
    int const nLines = pNode->m_asValue.size();
    for (int nLine = 0; nLine < nLines; ++nLine) {
        QString const strLine = pNode->m_asValue.at(nLine);
        if (m_fAsciiSame && IsAscii(strLine))
            continue;
        QList<int> const* pPositions = pNode->ConcPositions(nLine);
        if (!pPositions && strLine.length() <= c_nMaxShared) {
            auto it = m_hashDecoded.constFind(strLine);
            if (it == m_hashDecoded.constEnd())
                it = m_hashDecoded.insert(strLine, Decode(strLine));
            pNode->SetValueLine(nLine, it.value(), nullptr);
            continue;
        }
        QByteArray const abBytes = LowBytes(strLine.constData(), strLine.length());
        // The whole line at once, so that a character a CONC line splits is read whole.
        QString const strDecoded = Decode(abBytes);
        if (!pPositions) {
            pNode->SetValueLine(nLine, strDecoded, nullptr);
            continue;
        }
        // Where each CONC piece now begins, counted in decoded characters: the
        // pieces decoded in turn with one continuing state, so a character
        // split between two pieces counts with the later one. A piece whose
        // end reads otherwise than in the whole line (an ANSEL mark whose
        // letter begins the next piece) counts up to where both agree, and
        // its bytes from there on are read again with the next piece.
        std::unique_ptr<QTextCodec::ConverterState> pState(new QTextCodec::ConverterState(QTextCodec::IgnoreHeader));
        QList<int> anNew;
        int nStart = 0;
        int nDecoded = 0;
        for (int nPosition : *pPositions) {
            QString const strPiece =
                m_pCodec->toUnicode(abBytes.constData() + nStart, nPosition - nStart, pState.get());
            int nSame = 0;
            int const nMost = qMin(strPiece.length(), strDecoded.length() - nDecoded);
            while (nSame < nMost && strPiece.at(nSame) == strDecoded.at(nDecoded + nSame))
                ++nSame;
            int const nHere = nDecoded + nSame;
            anNew.append(anNew.isEmpty() ? nHere : qMax(nHere, anNew.last()));
            if (nSame == strPiece.length()) {
                nDecoded = nHere;
                nStart = nPosition;
            } else {
                pState.reset(new QTextCodec::ConverterState(QTextCodec::IgnoreHeader));
            }
        }
        pNode->SetValueLine(nLine, strDecoded, &anNew);
    }
}

} // namespace

void CGed::RedecodeValues(CGedNode* pNode, QTextCodec* pCodec)
{
    CRedecoder(pCodec).Tree(pNode);
}

namespace {

// The first value line of the header's first CHAR, trimmed and upper-cased;
// empty when there is none.
QString HeaderCharSetOf(CGedNode const* pRoot)
{
    CGedNode const* pHead = pRoot->FindChild(g_strHEAD);
    CGedNode const* pChar = pHead ? pHead->FindChild(g_strCHAR) : nullptr;
    return pChar ? pChar->m_asValue.value(0).trimmed().toUpper() : QString();
}

// The character set that the header's character set names; empty when it
// names none that serves.
QString CharSetNamed(CGed const& ged, QString const& strHeader, bool fLowLevel)
{
    QString strCharSet;
    if (strHeader == QLatin1String("ANSEL"))
        strCharSet = QStringLiteral("ANSEL");
    else if (strHeader == QLatin1String("MACINTOSH") || strHeader == QLatin1String("APPLE ROMAN")
             || strHeader == QLatin1String("APPLE"))
        strCharSet = QStringLiteral("Apple Roman");
    else if (strHeader == QLatin1String("ASCII"))
        strCharSet = QStringLiteral("ASCII");
    else if (strHeader == QLatin1String("UTF-8") || strHeader == QLatin1String("UTF8"))
        strCharSet = QStringLiteral("UTF-8");
    else if (strHeader == QLatin1String("UTF-16BE") || strHeader == QLatin1String("UTF16BE"))
        strCharSet = QStringLiteral("UTF-16BE");
    else if (strHeader == QLatin1String("UTF-16LE") || strHeader == QLatin1String("UTF16LE"))
        strCharSet = QStringLiteral("UTF-16LE");
    else if (strHeader == QLatin1String("ANSI") || strHeader == QLatin1String("WINDOWS")
             || strHeader == QLatin1String("IBM WINDOWS"))
        strCharSet = QStringLiteral("Windows-1252");
    // Another character set the toolkit knows serves when it reads ASCII as
    // ASCII, as the lines' levels, tags and at-signs are read: not one that
    // shifts state on a byte (UTF-7) or reads in wider units.
    else if (!strHeader.isEmpty() && strHeader != QLatin1String("UNICODE") && ged.CodecForName(strHeader)
             && IsAsciiCompatible(ged.CodecForName(strHeader)))
        strCharSet = strHeader;
    // A file read as 8-bit text is not UTF-16 whatever its header says;
    // decoding its bytes in pairs would garble every value.
    if (!fLowLevel && IsUtf16CharSetName(strCharSet))
        strCharSet.clear();
    return strCharSet;
}

} // namespace

QString CGed::Load(QString const& strPath, int nForcedEncoding, QString* pstrMessages)
{
    QStringList asMessages;

    // 1. Path and folder.
    m_strPath = strPath;
    QString strSlashed = QDir::fromNativeSeparators(strPath);
    int const nLastSlash = strSlashed.lastIndexOf(QLatin1Char('/'));
    m_strFolder = nLastSlash >= 0 ? strSlashed.left(nLastSlash + 1) : QString();
    if (QDir::isRelativePath(strSlashed))
        m_strFolder = QDir::currentPath() + QLatin1Char('/') + m_strFolder;

    // 2. A new tree.
    auto const newTree = [this] {
        m_nParseLevel = -1;
        m_nIgnoreLevel = -1;
        m_nIgnoredLines = 0;
        if (m_fOwnsRootNode)
            delete m_pRootNode;
        m_pRootNode = new CGedNode;
        m_fOwnsRootNode = true;
    };
    m_nDuplicates = 0;
    DeleteRecords();
    newTree();

    // 3. The file. A pipe, a socket or a device is refused before it is
    // opened: opening or reading it may wait for ever.
    QString const strOpenError = QStringLiteral("Unable to open file, %1");
    QFileInfo const info(strPath);
    if (info.exists() && !info.isFile() && !info.isDir())
        return strOpenError.arg(QStringLiteral("not a regular file"));
    std::unique_ptr<QIODevice> const pFile(s_pfnNewReadDevice ? s_pfnNewReadDevice(strPath) : new QFile(strPath));
    QIODevice& file = *pFile;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return strOpenError.arg(file.errorString());

    // 4. The file is read in pieces, at most the limit in all. The text is
    // parsed once it is whole, so that it can be cut into pieces parsed side
    // by side; Unicode is decoded piece by piece as it is read.
    QByteArray abBuffer;
    qint64 nTotal = 0;
    // A read that fails part way must not pass for the end of the file.
    bool fReadFailed = false;
    // A small file is read in a piece of its own size, not a whole piece.
    qint64 const nFileSize = file.size();
    qint64 const nPiece = nFileSize > 0 ? qBound<qint64>(4096, nFileSize + 1, c_nReadPiece) : c_nReadPiece;
    auto readMore = [&](int nKeep) {
        int const nWant = static_cast<int>(qMin<qint64>(nPiece, c_nMaxFileSize - nTotal));
        abBuffer.resize(nKeep + qMax(nWant, 0));
        qint64 const nRead = nWant > 0 ? file.read(abBuffer.data() + nKeep, nWant) : 0;
        fReadFailed = fReadFailed || nRead < 0;
        abBuffer.resize(nKeep + static_cast<int>(qMax<qint64>(nRead, 0)));
        nTotal += qMax<qint64>(nRead, 0);
        return nRead > 0;
    };
    while (abBuffer.size() < 3 && readMore(abBuffer.size())) {
    }
    if (fReadFailed)
        return strOpenError.arg(file.errorString());

    // 5, 6.
    if (abBuffer.size() < 2)
        return QStringLiteral("File appears truncated");
    m_strLowLevelEncoding.clear();
    m_fHadBOM = false;
    m_strLineEnding.clear();
    m_fEncodingForced = false;

    // 7. The low-level encoding from the caller or the first bytes.
    uchar const b0 = static_cast<uchar>(abBuffer.at(0));
    uchar const b1 = static_cast<uchar>(abBuffer.at(1));
    bool const fUtf8Bom = abBuffer.size() >= 3 && b0 == 0xEF && b1 == 0xBB && static_cast<uchar>(abBuffer.at(2)) == 0xBF;
    int nSkip = 0;
    QString const strBomSeen = QStringLiteral(" A Byte Order Mark (BOM) was seen.");
    if (nForcedEncoding == 1 || nForcedEncoding == 2 || nForcedEncoding == 3) {
        m_fEncodingForced = true;
        bool fBom = false;
        if (nForcedEncoding == 1) {
            m_strLowLevelEncoding = QStringLiteral("UTF-16LE");
            m_strEncodingNote = QStringLiteral("File assumed to be low level encoded as UTF-16 (little endian).");
            fBom = b0 == 0xFF && b1 == 0xFE;
            nSkip = 2;
        } else if (nForcedEncoding == 2) {
            m_strLowLevelEncoding = QStringLiteral("UTF-16BE");
            m_strEncodingNote = QStringLiteral("File assumed to be low level encoded as UTF-16 (big endian).");
            fBom = b0 == 0xFE && b1 == 0xFF;
            nSkip = 2;
        } else {
            m_strLowLevelEncoding = QStringLiteral("UTF-8");
            m_strEncodingNote = QStringLiteral("File assumed to be low level encoded as UTF-8.");
            fBom = fUtf8Bom;
            nSkip = 3;
        }
        if (fBom) {
            m_fHadBOM = true;
            m_fEncodingForced = false;
            m_strEncodingNote += strBomSeen;
        } else {
            nSkip = 0;
        }
    } else if (b0 == 0xFF && b1 == 0xFE) {
        m_strLowLevelEncoding = QStringLiteral("UTF-16LE");
        m_strEncodingNote = QStringLiteral("16 bit (little endian) Byte Order Mark found, using UTF-16 low level encoding.");
        m_fHadBOM = true;
        nSkip = 2;
    } else if (b0 == 0xFE && b1 == 0xFF) {
        m_strLowLevelEncoding = QStringLiteral("UTF-16BE");
        m_strEncodingNote = QStringLiteral("16 bit (big endian) Byte Order Mark found, using UTF-16 low level encoding.");
        m_fHadBOM = true;
        nSkip = 2;
    } else if (b0 == '0' && b1 == ' ') {
        m_strEncodingNote = QStringLiteral("File appears to be 8 bit without any Byte Order Mark.");
    } else if (b0 == '0' && b1 == 0) {
        m_strLowLevelEncoding = QStringLiteral("UTF-16LE");
        m_strEncodingNote = QStringLiteral(
            "File appears to be 16 bit (little endian) without any Byte Order Mark; assuming low level encoded as UTF-16.");
    } else if (b0 == 0 && b1 == '0') {
        m_strLowLevelEncoding = QStringLiteral("UTF-16BE");
        m_strEncodingNote = QStringLiteral(
            "File appears to be 16 bit (big endian) without any Byte Order Mark; assuming low level encoded as UTF-16.");
    } else if (fUtf8Bom) {
        m_strLowLevelEncoding = QStringLiteral("UTF-8");
        m_strEncodingNote = QStringLiteral("8 bit Byte Order Mark found, using UTF-8 low level encoding.");
        m_fHadBOM = true;
        nSkip = 3;
    }

    // 8. Lines and nodes: with a Unicode encoding each piece is decoded once,
    // the decoder carrying a character split between two pieces; otherwise
    // every byte is the character with the same code.
    qint64 const nExpected = qBound<qint64>(0, nFileSize, c_nMaxFileSize);
    QVector<CGedNode*> apEightBit;
    if (!m_strLowLevelEncoding.isEmpty()) {
        QTextCodec* pCodec = CodecForName(m_strLowLevelEncoding);
        if (!pCodec)
            return QStringLiteral("Unable to convert character set %1").arg(m_strLowLevelEncoding);
        QScopedPointer<QTextDecoder> pDecoder(pCodec->makeDecoder(QTextCodec::IgnoreHeader));
        QString strText;
        // UTF-8 makes at most one character per byte, UTF-16 one per two.
        strText.reserve(static_cast<int>(m_strLowLevelEncoding == QLatin1String("UTF-8") ? nExpected : nExpected / 2));
        int nFrom = nSkip;
        for (bool fMore = true; fMore; nFrom = 0) {
            strText += pDecoder->toUnicode(abBuffer.constData() + nFrom, abBuffer.size() - nFrom);
            fMore = readMore(0);
        }
        abBuffer = QByteArray();
        if (fReadFailed)
            return strOpenError.arg(file.errorString());
        apEightBit = CGedLineParser::ParseAll(*this, strText.utf16(), strText.length());
    } else {
        abBuffer.reserve(static_cast<int>(nExpected));
        while (readMore(abBuffer.size())) {
        }
        if (fReadFailed)
            return strOpenError.arg(file.errorString());
        uchar const* pBytes = reinterpret_cast<uchar const*>(abBuffer.constData());
        CHighBytes highBytes;
        apEightBit = CGedLineParser::ParseAll(*this, pBytes, abBuffer.size(), Latin1Blanks(), &highBytes);
        // Until its header is read, the file's bytes are Latin-1. Where its
        // character set reads a byte outside ASCII that decided where a blank
        // or a tag ends otherwise (the second byte of a letter in UTF-8, a
        // letter in Apple Roman), the file is read again in that set.
        QString const strCharSet = CharSetNamed(*this, HeaderCharSetOf(m_pRootNode), false);
        CByteBlanks const& blanks =
            CByteBlanks::Of(CodecForName(strCharSet.isEmpty() ? QStringLiteral("ASCII") : strCharSet));
        if (highBytes.ReadOtherwise(blanks, Latin1Blanks())) {
            newTree();
            m_strLineEnding.clear();
            apEightBit = CGedLineParser::ParseAll(*this, pBytes, abBuffer.size(), blanks);
        }
        abBuffer = QByteArray();
    }
    m_nFileSize = static_cast<int>(nTotal);
    if (nTotal >= c_nMaxFileSize && !file.read(1).isEmpty())
        asMessages.append(QStringLiteral("File is larger than %1 bytes; only the first %1 bytes were read.")
                              .arg(c_nMaxFileSize));
    else if (!m_pRootNode->m_apChildren.isEmpty() && m_pRootNode->m_apChildren.last()->m_strTag != g_strTRLR)
        // A copy cut short shows what it holds, but not as the whole file.
        asMessages.append(QStringLiteral("File appears to be cut short: its last record is not followed by TRLR."));
    file.close();

    // 9. The header and the character set it declares.
    CGedNode* pHead = m_pRootNode->FindChild(g_strHEAD);
    if (!pHead)
        return QStringLiteral("Missing GEDCOM header");
    m_strHeaderCharSet = HeaderCharSetOf(m_pRootNode);
    QString const& strHeader = m_strHeaderCharSet;
    bool const fLowLevel = !m_strLowLevelEncoding.isEmpty();
    m_strCharSet = CharSetNamed(*this, strHeader, fLowLevel);

    // 10. Check it against the low-level encoding and complete the note.
    QString strDecodeWith;
    if (fLowLevel && IsUnicodeCharSetName(strHeader)) {
        // Any Unicode name counts as the encoding already in use.
        m_strCharSet = m_strLowLevelEncoding;
        if (strHeader == QLatin1String("UNICODE"))
            m_strEncodingNote += QStringLiteral(" Character set given as UNICODE in GEDCOM header.");
        else if (strHeader == m_strCharSet.toUpper())
            m_strEncodingNote += QStringLiteral(" Character set given as '%1' in GEDCOM header.").arg(m_strCharSet);
        else
            m_strEncodingNote +=
                QStringLiteral(" Character set given as '%1' (%2) in GEDCOM header.").arg(strHeader, m_strCharSet);
    } else if (!m_strCharSet.isEmpty()) {
        if (fLowLevel && m_strLowLevelEncoding != m_strCharSet) {
            if (m_fEncodingForced)
                return QStringLiteral("The character set given in the GEDCOM header is %1; reopen without forcing %2.")
                    .arg(m_strCharSet, m_strLowLevelEncoding);
            asMessages.append(QStringLiteral("File was detected as being %1 encoded but this is inconsistent with the "
                                             "character set given in the GEDCOM header (%2).")
                                  .arg(m_strLowLevelEncoding, m_strCharSet));
        }
        if (m_strCharSet.toUpper() == strHeader.toUpper())
            m_strEncodingNote += QStringLiteral(" Character set given as '%1' in GEDCOM header.").arg(m_strCharSet);
        else
            m_strEncodingNote +=
                QStringLiteral(" Character set given as '%1' (%2) in GEDCOM header.").arg(strHeader, m_strCharSet);
        if (fLowLevel)
            m_strCharSet = m_strLowLevelEncoding;  // Unicode text is never decoded again
        else
            strDecodeWith = m_strCharSet;
    } else {
        m_strCharSet = fLowLevel ? m_strLowLevelEncoding : QStringLiteral("ASCII");
        if (strHeader == QLatin1String("UNICODE")) {
            if (!fLowLevel)
                return QStringLiteral(
                    "Character set given as UNICODE in GEDCOM header yet could not identify the UTF encoding of the file");
            m_strEncodingNote += QStringLiteral(" Character set given as UNICODE in GEDCOM header.");
        } else if (!strHeader.isEmpty()) {
            m_strEncodingNote += QStringLiteral(" Unknown character set '%1' given in GEDCOM header; %2 assumed.")
                                     .arg(strHeader, m_strCharSet);
        } else {
            m_strEncodingNote +=
                QStringLiteral(" No character set given in GEDCOM header; %1 assumed.").arg(m_strCharSet);
        }
        if (!fLowLevel)
            strDecodeWith = m_strCharSet;
    }

    // 11. Decode the values, tags and cross-references of an 8-bit file with
    // the character set; the header too, with the same codec as the rest of
    // the file. A file in ASCII, read as Latin-1, keeps its values as read;
    // its tags outside ASCII are still put in upper case.
    if (!strDecodeWith.isEmpty()) {
        QTextCodec* pCodec = CodecForName(strDecodeWith);
        if (pCodec) {
            CRedecoder redecoder(pCodec);
            bool const fValues = pCodec != m_pAsciiCodec;
            // Text read as 8-bit that is all ASCII reads the same in such a character set.
            if (redecoder.AsciiSame()) {
                for (CGedNode* pNode : apEightBit)
                    redecoder.Node(pNode, fValues);
            } else {
                redecoder.Tree(m_pRootNode);
            }
        }
    }

    // 12 to 17. Records, and the marks on every node. What reading freed goes
    // back to the system first: the records are built on other threads,
    // whose allocations would not reuse it.
#ifdef __GLIBC__
    malloc_trim(0);
#endif
    BuildRecords(asMessages);

    if (m_nIgnoredLines == 1)
        asMessages.append(QStringLiteral("File contains 1 line that could not be read and was ignored"));
    else if (m_nIgnoredLines > 1)
        asMessages.append(
            QStringLiteral("File contains %1 lines that could not be read and were ignored").arg(m_nIgnoredLines));

    if (pstrMessages)
        *pstrMessages = asMessages.join(QLatin1Char(' '));
    return QString();
}
