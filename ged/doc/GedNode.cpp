/*
 * Implements a tagged node of the file tree: its value lines, owned children, cross-reference and
 * the text as first read. Data most lines lack (CONC positions, a separate raw copy, an xref)
 * lives in a CExtra held by one mutex-guarded table keyed by node address, so a node carries only
 * flag bits; FindExtra looks it up, Extra creates it, the destructor takes it out. An xref known
 * at creation instead sits in a QString right after the node in its pool block, freed through the
 * destructor and sized operator delete together. The raw text is kept as the value itself or as
 * its UTF-8 bytes, and DetachRaw copies it aside before an edit changes the value.
 */
#include "ged/doc/GedNode.h"

#include "ged/doc/GedNodeList.h"

#include <QVector>

#include <mutex>
#include <new>

// NewWithXref places the QString at pNode + 1, so the node's size must keep that address aligned
// for a QString.
static_assert(sizeof(CGedNode) % alignof(QString) == 0, "the cross-reference beside a node is aligned");

namespace {

// Deletes each owned list and empties the pointer list so it can be refilled.
void DeletePositions(QList<QList<int>*>& apPositions)
{
    qDeleteAll(apPositions);
    apPositions.clear();
}

// Deep copy; null entries, lines without CONC pieces, stay null.
QList<QList<int>*> CopyPositions(QList<QList<int>*> const& apPositions)
{
    QList<QList<int>*> apCopy;
    for (QList<int> const* pPositions : apPositions)
        apCopy.append(pPositions ? new QList<int>(*pPositions) : nullptr);
    return apCopy;
}

// The extras of all nodes, by node: an open table of pairs, with no
// allocation per entry.
class CExtras
{
public:
    void* Find(void const* pNode)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        int const i = Slot(pNode);
        return i >= 0 ? m_slots.at(i).pExtra : nullptr;
    }

    // Taken slots count as used because they lengthen probes: an empty table gets 64 slots; the
    // 49th use gives 196 > 192, and Rehash(max(64, 2 * 49)) makes 128.
    void Insert(void const* pNode, void* pExtra)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Filled up to three quarters: a large file has hundreds of thousands of extras.
        if (4 * (m_nUsed + 1) > 3 * m_slots.size())
            Rehash(qMax(64, 2 * (m_nLive + 1)));
        int const nMask = m_slots.size() - 1;
        // Linear probing to the first empty or taken slot; a reused taken slot does not raise
        // m_nUsed.
        int i = Start(pNode, nMask);
        while (m_slots.at(i).pNode && m_slots.at(i).pNode != Gone())
            i = (i + 1) & nMask;
        if (!m_slots.at(i).pNode)
            ++m_nUsed;
        m_slots[i] = CSlot{pNode, pExtra};
        ++m_nLive;
    }

    void* Take(void const* pNode)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        int const i = Slot(pNode);
        if (i < 0)
            return nullptr;
        void* pExtra = m_slots.at(i).pExtra;
        // Marked taken, not emptied, so probes for nodes stored past this slot still reach them.
        m_slots[i] = CSlot{Gone(), nullptr};
        if (--m_nLive == 0) {
            // The table's memory goes once the last file is closed.
            m_slots = QVector<CSlot>();
            m_nUsed = 0;
        }
        return pExtra;
    }

private:
    struct CSlot
    {
        void const* pNode;  // null: never used
        void* pExtra;
    };

    // A slot whose entry was taken; searches go on past it.
    static void const* Gone() { return &s_chGone; }

    // Drops the low three address bits and keeps the upper 32 bits of the product, masked to the
    // power-of-two size.
    static int Start(void const* pNode, int nMask)
    {
        quint64 const nHash = (reinterpret_cast<quintptr>(pNode) >> 3) * 0x9E3779B97F4A7C15ull;
        return static_cast<int>(nHash >> 32) & nMask;
    }

    // The probe stops at a never-used slot, which exists because Insert keeps at most three
    // quarters of the slots used.
    int Slot(void const* pNode) const
    {
        if (m_slots.isEmpty())
            return -1;
        int const nMask = m_slots.size() - 1;
        for (int i = Start(pNode, nMask);; i = (i + 1) & nMask) {
            void const* pSlotNode = m_slots.at(i).pNode;
            if (pSlotNode == pNode)
                return i;
            if (!pSlotNode)
                return -1;
        }
    }

    // Rebuilds into the smallest power of two from 64 up that reaches nMinSize, dropping taken
    // slots, so m_nUsed ends equal to the live count.
    void Rehash(int nMinSize)
    {
        int nSize = 64;
        while (nSize < nMinSize)
            nSize *= 2;
        QVector<CSlot> old;
        old.swap(m_slots);
        m_slots.fill(CSlot{nullptr, nullptr}, nSize);
        m_nUsed = 0;
        int const nMask = nSize - 1;
        for (CSlot const& slot : qAsConst(old)) {
            if (!slot.pNode || slot.pNode == Gone())
                continue;
            int i = Start(slot.pNode, nMask);
            while (m_slots.at(i).pNode)
                i = (i + 1) & nMask;
            m_slots[i] = slot;
            ++m_nUsed;
        }
    }

    static char const s_chGone;
    std::mutex m_mutex;
    QVector<CSlot> m_slots;
    int m_nUsed = 0;  // slots ever filled since the last rehash, taken ones too
    // Entries present now; at zero Take frees the table.
    int m_nLive = 0;
};

char const CExtras::s_chGone = 0;

CExtras& Extras()
{
    static CExtras* s_pExtras = new CExtras;  // outlives every static that may hold nodes
    return *s_pExtras;
}

// The bytes of the text in UTF-8, one character per byte, as a file read as
// 8-bit text holds them.
QString Utf8AsRead(QString const& strText)
{
    // For example "é" becomes the two characters U+00C3 U+00A9.
    return QString::fromLatin1(strText.toUtf8());
}

// Whether the text as read is the UTF-8 of the decoded text, byte for byte.
bool IsUtf8AsRead(QString const& strRead, QString const& strDecoded)
{
    QByteArray const abUtf8 = strDecoded.toUtf8();
    // Compares without building the Latin-1 string; byte count must equal character count first.
    if (abUtf8.size() != strRead.size())
        return false;
    QChar const* pRead = strRead.constData();
    for (int i = 0; i < abUtf8.size(); ++i)
        if (pRead[i].unicode() != static_cast<uchar>(abUtf8.at(i)))
            return false;
    return true;
}

} // namespace

// What only some lines need. Positions: one entry per value line once any
// line has a CONC piece, none before; each entry owned.
struct CGedNode::CExtra
{
    GED_POOLED

    ~CExtra()
    {
        DeletePositions(apConc);
        DeletePositions(apRawConc);
    }

    QList<QList<int>*> apConc;
    // Set once the value was edited: asRaw and apRawConc then hold the text as read.
    bool fRaw = false;
    CGedValueLines asRaw;
    QList<QList<int>*> apRawConc;
    // Used only while m_fXrefInExtra is set.
    QString strXref;
};

namespace {

// Whether the node being deleted on this thread was made by NewWithXref: its
// destructor says so just before its memory is given back.
thread_local bool t_fDeletingWithXref = false;

} // namespace

CGedNode::CGedNode()
    : m_fExpected(false)
    , m_fNonStandard(false)
    , m_fRawIsValue(false)
    , m_fHasExtra(false)
    , m_fXrefBeside(false)
    , m_fXrefInExtra(false)
    , m_fRawIsUtf8(false)
{
}

CGedNode::CGedNode(QString const& strTag)
    : m_strTag(strTag)
    , m_fExpected(false)
    , m_fNonStandard(false)
    , m_fRawIsValue(false)
    , m_fHasExtra(false)
    , m_fXrefBeside(false)
    , m_fXrefInExtra(false)
    , m_fRawIsUtf8(false)
{
}

CGedNode::~CGedNode()
{
    // Children are owned, so this frees the whole subtree.
    qDeleteAll(m_apChildren);
    if (m_fHasExtra)
        delete static_cast<CExtra*>(Extras().Take(this));
    if (m_fXrefBeside)
        XrefBeside().~QString();
    // Last, after the children: their deletion uses the same flag.
    t_fDeletingWithXref = m_fXrefBeside;
}

// Adds the QString's size for NewWithXref nodes, so the pool gets back the size that was
// allocated, then clears the flag for the next deletion.
void CGedNode::operator delete(void* p, std::size_t nSize)
{
    if (t_fDeletingWithXref) {
        nSize += sizeof(QString);
        t_fDeletingWithXref = false;
    }
    GedPoolFree(p, nSize);
}

CGedNode* CGedNode::NewWithXref(QString const& strTag, QString const& strXref)
{
    void* p = GedPoolAllocate(sizeof(CGedNode) + sizeof(QString));
    CGedNode* pNode = ::new (p) CGedNode(strTag);
    ::new (static_cast<void*>(pNode + 1)) QString(strXref);
    pNode->m_fXrefBeside = true;
    return pNode;
}

QString const& CGedNode::Xref() const
{
    // Returned by reference, so nodes without an xref share one static null string.
    static QString const s_strNone;
    if (m_fXrefBeside)
        return XrefBeside();
    if (m_fXrefInExtra)
        if (CExtra const* pExtra = FindExtra())
            return pExtra->strXref;
    return s_strNone;
}

void CGedNode::SetXref(QString const& strXref)
{
    if (m_fXrefBeside) {
        // The beside string lives as long as the node, so it is overwritten in place, even with
        // null.
        XrefBeside() = strXref;
        return;
    }
    // Clearing an xref never set creates no extra; an empty but non-null xref does.
    if (!m_fXrefInExtra && strXref.isNull())
        return;
    Extra().strXref = strXref;
    m_fXrefInExtra = true;
}

CGedNode::CExtra* CGedNode::FindExtra() const
{
    // The flag spares most nodes a locked table lookup.
    return m_fHasExtra ? static_cast<CExtra*>(Extras().Find(this)) : nullptr;
}

CGedNode::CExtra& CGedNode::Extra()
{
    if (CExtra* pExtra = FindExtra())
        return *pExtra;
    // The destructor takes it back out of the table and deletes it.
    CExtra* pExtra = new CExtra;
    Extras().Insert(this, pExtra);
    m_fHasExtra = true;
    return *pExtra;
}

// Stores the text as read in the extra before the value is edited, so RawValue still returns it.
void CGedNode::DetachRaw()
{
    if (m_fRawIsUtf8) {
        // The value holds decoded text, so the raw line is rebuilt from its UTF-8; it had no CONC
        // positions.
        QString const strRaw = Utf8AsRead(m_asValue.at(0));
        m_fRawIsUtf8 = false;
        CExtra& extra = Extra();
        extra.fRaw = true;
        extra.asRaw.clear();
        extra.asRaw.append(strRaw);
        DeletePositions(extra.apRawConc);
        return;
    }
    if (!m_fRawIsValue)
        return;
    // Raw equal to value: lines and positions are copied, so later edits change only the value.
    m_fRawIsValue = false;
    CExtra& extra = Extra();
    extra.fRaw = true;
    extra.asRaw = m_asValue;
    DeletePositions(extra.apRawConc);
    extra.apRawConc = CopyPositions(extra.apConc);
}

void CGedNode::AppendValue(QString const& strText, bool fConc)
{
    DetachRaw();
    // Once positions are tracked each line needs an entry; null means no CONC piece.
    if (!fConc) {
        m_asValue.append(strText);
        CExtra* pExtra = FindExtra();
        if (pExtra && !pExtra->apConc.isEmpty())
            pExtra->apConc.append(nullptr);
        return;
    }
    // A CONC piece with no line yet starts an empty first line, giving position 0.
    if (m_asValue.isEmpty())
        m_asValue.append(QString());
    QList<QList<int>*>& apConc = Extra().apConc;
    while (apConc.size() < m_asValue.size())
        apConc.append(nullptr);
    QList<int>*& pPositions = apConc.last();
    if (!pPositions)
        pPositions = new QList<int>;
    // Records where the piece starts: last line "Hello " (6 characters) plus "world" stores 6.
    pPositions->append(m_asValue.last().length());
    m_asValue.appendToLast(strText);
}

void CGedNode::KeepRawValue()
{
    CExtra* pExtra = FindExtra();
    if (pExtra && pExtra->fRaw) {
        pExtra->fRaw = false;
        pExtra->asRaw.clear();
        DeletePositions(pExtra->apRawConc);
    }
    // The current value becomes the text as read for the whole subtree; raw positions then come
    // from ConcPositions.
    m_fRawIsValue = true;
    m_fRawIsUtf8 = false;
    for (CGedNode* pChild : qAsConst(m_apChildren))
        pChild->KeepRawValue();
}

void CGedNode::SetValueLine(int nLine, QString const& strText, QList<int> const* pPositions)
{
    // Most lines a file's character set re-decodes are one line of UTF-8:
    // rather than a copy as read for each, the copy is made when asked for.
    if (m_fRawIsValue && !m_fHasExtra && !pPositions && nLine == 0 && m_asValue.size() == 1
        && IsUtf8AsRead(m_asValue.at(0), strText)) {
        m_asValue.replace(0, strText);
        m_fRawIsValue = false;
        m_fRawIsUtf8 = true;
        return;
    }
    // nLine must name an existing line.
    DetachRaw();
    m_asValue.replace(nLine, strText);
    CExtra* pExtra = FindExtra();
    // No new positions and no entry for this line: nothing to clear.
    if (!pPositions && (!pExtra || nLine >= pExtra->apConc.size()))
        return;
    QList<QList<int>*>& apConc = Extra().apConc;
    while (apConc.size() < m_asValue.size())
        apConc.append(nullptr);
    // The caller's list is copied, not taken.
    delete apConc[nLine];
    apConc[nLine] = pPositions ? new QList<int>(*pPositions) : nullptr;
}

CGedNode* CGedNode::FindChild(QString const& strTag) const
{
    for (CGedNode* pChild : m_apChildren)
        if (pChild->m_strTag == strTag)
            return pChild;
    return nullptr;
}

QList<CGedNode*> CGedNode::FindChildren(QString const& strTag) const
{
    QList<CGedNode*> apResult;
    for (CGedNode* pChild : m_apChildren)
        if (pChild->m_strTag == strTag)
            apResult.append(pChild);
    return apResult;
}

CGedNodeList CGedNode::Children() const
{
    // Copies the pointers only; the nodes stay owned here.
    return CGedNodeList(m_apChildren.toList());
}

// First line of each matching child, untrimmed; a child without lines adds an empty string.
QStringList CGedNode::ChildValues(QString const& strTag) const
{
    QStringList asResult;
    for (CGedNode* pChild : m_apChildren)
        if (pChild->m_strTag == strTag)
            asResult.append(pChild->m_asValue.value(0));
    return asResult;
}

// Through Value(): each entry trimmed, null for a child without lines.
QStringList CGedNode::ChildValuesTrimmed(QString const& strTag) const
{
    QStringList asResult;
    for (CGedNode* pChild : m_apChildren)
        if (pChild->m_strTag == strTag)
            asResult.append(pChild->Value());
    return asResult;
}

QList<CGedNode*> CGedNode::ChildrenWithTags(QStringList const& asTags) const
{
    return Children().NodesWithTags(asTags);
}

QString CGedNode::Value() const
{
    // Only the first line counts.
    return m_asValue.isEmpty() ? QString() : m_asValue.first().trimmed();
}

QList<int> const* CGedNode::ConcPositions(int nLine) const
{
    CExtra const* pExtra = FindExtra();
    // Null both for lines without CONC pieces and for lines past the table, which is padded only
    // when needed.
    return pExtra && nLine >= 0 && nLine < pExtra->apConc.size() ? pExtra->apConc.at(nLine) : nullptr;
}

CGedValueLines CGedNode::RawValue() const
{
    // Sources in order: rebuilt from UTF-8, the stored copy, the value itself; otherwise no lines.
    if (m_fRawIsUtf8) {
        CGedValueLines asRaw;
        asRaw.append(Utf8AsRead(m_asValue.at(0)));
        return asRaw;
    }
    CExtra const* pExtra = FindExtra();
    if (pExtra && pExtra->fRaw)
        return pExtra->asRaw;
    return m_fRawIsValue ? m_asValue : CGedValueLines();
}

QList<int> const* CGedNode::RawConcPositions(int nLine) const
{
    CExtra const* pExtra = FindExtra();
    if (pExtra && pExtra->fRaw)
        return nLine >= 0 && nLine < pExtra->apRawConc.size() ? pExtra->apRawConc.at(nLine) : nullptr;
    // A UTF-8 raw line never has positions, so it falls through to null.
    return m_fRawIsValue ? ConcPositions(nLine) : nullptr;
}
