#include "ged/doc/GedNode.h"

#include "ged/doc/GedNodeList.h"

#include <QVector>

#include <atomic>
#include <cstdlib>
#include <new>

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#endif

namespace {

// Fixed-size blocks carved from large slabs. Slabs are given back once no
// node is alive, after a document is closed.
class CNodePool
{
public:
    void* Allocate()
    {
        CLock lock(m_flag);
        ++m_nLive;
        if (m_pFree) {
            void* p = m_pFree;
            m_pFree = m_pFree->pNext;
            return p;
        }
        if (m_pNext == m_pEnd)
            NewSlab();
        void* p = m_pNext;
        m_pNext += c_nBlock;
        return p;
    }

    void Free(void* p)
    {
        CLock lock(m_flag);
        CFreeBlock* pBlock = static_cast<CFreeBlock*>(p);
        pBlock->pNext = m_pFree;
        m_pFree = pBlock;
        if (--m_nLive == 0)
            ReleaseSlabs();
    }

private:
    static std::size_t const c_nBlock = (sizeof(CGedNode) + alignof(CGedNode) - 1) / alignof(CGedNode)
                                        * alignof(CGedNode);
    static std::size_t const c_nSlab = 2 * 1024 * 1024;

    struct CFreeBlock
    {
        CFreeBlock* pNext;
    };

    class CLock
    {
    public:
        explicit CLock(std::atomic_flag& flag) : m_flag(flag)
        {
            while (m_flag.test_and_set(std::memory_order_acquire)) {
            }
        }
        ~CLock() { m_flag.clear(std::memory_order_release); }

    private:
        std::atomic_flag& m_flag;
    };

    void NewSlab()
    {
        void* pSlab = nullptr;
#ifdef Q_OS_LINUX
        // Whole huge pages where the system offers them: far fewer page faults.
        pSlab = mmap(nullptr, c_nSlab, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (pSlab == MAP_FAILED)
            throw std::bad_alloc();
        madvise(pSlab, c_nSlab, MADV_HUGEPAGE);
#else
        pSlab = std::malloc(c_nSlab);
        if (!pSlab)
            throw std::bad_alloc();
#endif
        m_apSlabs.append(pSlab);
        m_pNext = static_cast<char*>(pSlab);
        m_pEnd = m_pNext + c_nSlab / c_nBlock * c_nBlock;
    }

    void ReleaseSlabs()
    {
        for (void* pSlab : qAsConst(m_apSlabs)) {
#ifdef Q_OS_LINUX
            munmap(pSlab, c_nSlab);
#else
            std::free(pSlab);
#endif
        }
        m_apSlabs.clear();
        m_pFree = nullptr;
        m_pNext = m_pEnd = nullptr;
    }

    std::atomic_flag m_flag = ATOMIC_FLAG_INIT;
    CFreeBlock* m_pFree = nullptr;
    char* m_pNext = nullptr;
    char* m_pEnd = nullptr;
    QVector<void*> m_apSlabs;
    long m_nLive = 0;
};

CNodePool& Pool()
{
    static CNodePool* s_pPool = new CNodePool;  // outlives every static that may hold nodes
    return *s_pPool;
}

void DeletePositions(QList<QList<int>*>& apPositions)
{
    qDeleteAll(apPositions);
    apPositions.clear();
}

QList<QList<int>*> CopyPositions(QList<QList<int>*> const& apPositions)
{
    QList<QList<int>*> apCopy;
    for (QList<int> const* pPositions : apPositions)
        apCopy.append(pPositions ? new QList<int>(*pPositions) : nullptr);
    return apCopy;
}

} // namespace

// What only some lines need. Positions: one entry per value line once any
// line has a CONC piece, none before; each entry owned.
struct CGedNode::CExtra
{
    ~CExtra()
    {
        DeletePositions(apConc);
        DeletePositions(apRawConc);
    }

    QList<QList<int>*> apConc;
    bool fRaw = false;
    CGedValueLines asRaw;
    QList<QList<int>*> apRawConc;
};

void* CGedNode::operator new(std::size_t nSize)
{
    Q_ASSERT(nSize == sizeof(CGedNode));
    Q_UNUSED(nSize);
    return Pool().Allocate();
}

void CGedNode::operator delete(void* p)
{
    if (p)
        Pool().Free(p);
}

CGedNode::CGedNode()
    : m_pExtra(nullptr)
    , m_fExpected(false)
    , m_fNonStandard(false)
    , m_fRawIsValue(false)
{
}

CGedNode::CGedNode(QString const& strTag)
    : m_strTag(strTag)
    , m_pExtra(nullptr)
    , m_fExpected(false)
    , m_fNonStandard(false)
    , m_fRawIsValue(false)
{
}

CGedNode::~CGedNode()
{
    qDeleteAll(m_apChildren);
    delete m_pExtra;
}

CGedNode::CExtra& CGedNode::Extra()
{
    if (!m_pExtra)
        m_pExtra = new CExtra;
    return *m_pExtra;
}

void CGedNode::DetachRaw()
{
    if (!m_fRawIsValue)
        return;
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
    if (!fConc) {
        m_asValue.append(strText);
        if (m_pExtra && !m_pExtra->apConc.isEmpty())
            m_pExtra->apConc.append(nullptr);
        return;
    }
    if (m_asValue.isEmpty())
        m_asValue.append(QString());
    QList<QList<int>*>& apConc = Extra().apConc;
    while (apConc.size() < m_asValue.size())
        apConc.append(nullptr);
    QList<int>*& pPositions = apConc.last();
    if (!pPositions)
        pPositions = new QList<int>;
    pPositions->append(m_asValue.last().length());
    m_asValue.appendToLast(strText);
}

void CGedNode::KeepRawValue()
{
    if (m_pExtra && m_pExtra->fRaw) {
        m_pExtra->fRaw = false;
        m_pExtra->asRaw.clear();
        DeletePositions(m_pExtra->apRawConc);
    }
    m_fRawIsValue = true;
    for (CGedNode* pChild : qAsConst(m_apChildren))
        pChild->KeepRawValue();
}

void CGedNode::SetValueLine(int nLine, QString const& strText, QList<int> const* pPositions)
{
    DetachRaw();
    m_asValue.replace(nLine, strText);
    if (!pPositions && (!m_pExtra || nLine >= m_pExtra->apConc.size()))
        return;
    QList<QList<int>*>& apConc = Extra().apConc;
    while (apConc.size() < m_asValue.size())
        apConc.append(nullptr);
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
    return CGedNodeList(m_apChildren);
}

QStringList CGedNode::ChildValues(QString const& strTag) const
{
    QStringList asResult;
    for (CGedNode* pChild : m_apChildren)
        if (pChild->m_strTag == strTag)
            asResult.append(pChild->m_asValue.value(0));
    return asResult;
}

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
    return m_asValue.isEmpty() ? QString() : m_asValue.first().trimmed();
}

QList<int> const* CGedNode::ConcPositions(int nLine) const
{
    return m_pExtra && nLine >= 0 && nLine < m_pExtra->apConc.size() ? m_pExtra->apConc.at(nLine) : nullptr;
}

CGedValueLines const& CGedNode::RawValue() const
{
    static CGedValueLines const s_none;
    if (m_pExtra && m_pExtra->fRaw)
        return m_pExtra->asRaw;
    return m_fRawIsValue ? m_asValue : s_none;
}

QList<int> const* CGedNode::RawConcPositions(int nLine) const
{
    if (m_pExtra && m_pExtra->fRaw)
        return nLine >= 0 && nLine < m_pExtra->apRawConc.size() ? m_pExtra->apRawConc.at(nLine) : nullptr;
    return m_fRawIsValue ? ConcPositions(nLine) : nullptr;
}
