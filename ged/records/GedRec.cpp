#include "ged/records/GedRec.h"

#include "ged/doc/GedNode.h"

namespace
{
// Records are numbered as they are built, so load order can break ties
// without looking at addresses.
quint64 s_nNextLoadSequence = 1;
}

CGedRec::CGedRec(CGed* pGed, CGedNode* pNode, EGedRecFlags flags)
    : m_pGed(pGed),
      m_pNode(pNode),
      m_flags(flags),
      m_fExcluded(false),
      m_fRefsCollected(false),
      m_fGalleryBuilt(false),
      m_nLoadSequence(s_nNextLoadSequence++)
{
}

CGedRec::CGedRec(CGedRec const& other)
    : m_pGed(nullptr),
      m_pNode(other.m_pNode),
      m_flags(other.m_flags),
      m_fExcluded(other.m_fExcluded),
      m_fRefsCollected(false),
      m_fGalleryBuilt(false),
      m_nLoadSequence(other.m_nLoadSequence)
{
}

CGedRec::CGedRec()
    : m_pGed(nullptr),
      m_pNode(nullptr),
      m_fExcluded(false),
      m_fRefsCollected(false),
      m_fGalleryBuilt(false),
      m_nLoadSequence(s_nNextLoadSequence++)
{
}

CGedRec::~CGedRec() = default;

QString CGedRec::DisplayText(int) const
{
    return QStringLiteral("?");
}

bool CGedRec::IsTaggable() const
{
    return false;
}

void CGedRec::SetTagged(bool)
{
}

bool CGedRec::IsTagged() const
{
    return false;
}

void CGedRec::ResetCaches()
{
}

bool CGedRec::IsLessThan(CGedRec const* pOther) const
{
    return m_nLoadSequence < pOther->m_nLoadSequence;
}

QString CGedRec::Xref() const
{
    return m_pNode ? m_pNode->m_strXref : QString();
}

QString CGedRec::Tag() const
{
    return m_pNode ? m_pNode->m_strTag : QString();
}

void CGedRec::ResetRefsAndGallery()
{
    InitBaseCaches();
}

void CGedRec::InitBaseCaches()
{
    m_fRefsCollected = false;
    m_fGalleryBuilt = false;
}
