/*
 * Keeps an older theme as a list of elements it owns. Copying clones each element, and assignment
 * and destruction delete the old ones first. Read swaps the list for clones of the prototype's
 * elements, then lets each stream entry overwrite the element of its name through FromByteArray,
 * so elements the stream lacks keep the prototype's values. Find, Remove and Rename each act on
 * the first element of a name only.
 */
#include "cmn/widgets/CmnThemeOld.h"

#include <QDataStream>

#include "cmn/widgets/CmnThemeElt.h"

CCmnThemeOld::CCmnThemeOld(CCmnThemeOld const& other)
{
    CloneElts(other);
}

CCmnThemeOld& CCmnThemeOld::operator=(CCmnThemeOld const& other)
{
    // Without this guard, DeleteElts would free the elements that CloneElts is about to copy.
    if (this != &other) {
        DeleteElts();
        CloneElts(other);
    }
    return *this;
}

CCmnThemeOld::~CCmnThemeOld()
{
    DeleteElts();
}

void CCmnThemeOld::DeleteElts()
{
    qDeleteAll(m_lstElts);
    m_lstElts.clear();
}

void CCmnThemeOld::CloneElts(CCmnThemeOld const& other)
{
    for (CCmnThemeElt const* pElt : other.m_lstElts)
        m_lstElts.append(pElt->Clone());
}

void CCmnThemeOld::Add(CCmnThemeElt* pElt)
{
    m_lstElts.append(pElt);
}

CCmnThemeElt* CCmnThemeOld::Find(QString const& strName) const
{
    for (CCmnThemeElt* pElt : m_lstElts)
        if (pElt->m_strName == strName)
            return pElt;
    return nullptr;
}

bool CCmnThemeOld::IsEqual(CCmnThemeOld const& other) const
{
    if (m_lstElts.size() != other.m_lstElts.size())
        return false;
    for (int i = 0; i < m_lstElts.size(); ++i) {
        CCmnThemeElt const* pElt = m_lstElts.at(i);
        CCmnThemeElt const* pOther = other.m_lstElts.at(i);
        // Elements are paired by position first, and the name is looked up only when the names
        // differ. For example, [a, b] against [b, a] finds b's a by name at position 0.
        if (pOther->m_strName != pElt->m_strName)
            pOther = other.Find(pElt->m_strName);
        if (!pOther || !pElt->IsEqual(pOther))
            return false;
    }
    return true;
}

bool CCmnThemeOld::Read(QDataStream& stream, CCmnThemeOld const& prototype)
{
    // The header is checked before any element is replaced, so a stream of another kind leaves the
    // theme unchanged.
    if (!CmnThemeStream::ReadHeader(stream))
        return false;
    // When the prototype is this theme, its own elements are kept and read over in place.
    if (this != &prototype) {
        DeleteElts();
        CloneElts(prototype);
    }
    QString strName;
    QByteArray bytes;
    while (CmnThemeStream::ReadEntry(stream, &strName, &bytes)) {
        CCmnThemeElt* pElt = Find(strName);
        // An entry with no element of its name is skipped. An element that fails to read stops the
        // loop and leaves the earlier entries already applied.
        if (pElt && !pElt->FromByteArray(bytes))
            return false;
    }
    // The loop also ends on a failed read, which only the status reveals.
    return stream.status() == QDataStream::Ok;
}

void CCmnThemeOld::Remove(QString const& strName)
{
    for (int i = 0; i < m_lstElts.size(); ++i) {
        if (m_lstElts.at(i)->m_strName == strName) {
            delete m_lstElts.takeAt(i);
            return;
        }
    }
}

void CCmnThemeOld::Rename(QString const& strOldName, QString const& strNewName)
{
    if (CCmnThemeElt* pElt = Find(strOldName))
        pElt->m_strName = strNewName;
}
