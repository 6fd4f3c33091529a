/*
 * Holds a theme as named elements, either live objects or raw bytes waiting to be decoded. Read
 * only fills the bytes; a name becomes live when Element or ElementForUpdate calls Realize with a
 * prototype theme, whose element of that name is cloned and fed the bytes. Lookups fall back to
 * the prototype, and ElementForUpdate clones it so edits stay in this theme. Write emits live
 * elements, then still-stored bytes, each group sorted by name, between a header and an end
 * marker.
 */
#include "cmn/widgets/CmnTheme.h"

#include <QDataStream>

#include <algorithm>

namespace {
template <typename V>
QStringList SortedKeys(QHash<QString, V> const& hash)
{
    QStringList list = hash.keys();
    std::sort(list.begin(), list.end());
    return list;
}
}

// Each element is cloned, so the copy's elements are its own and edits to one theme do not reach
// the other.
CCmnTheme::CCmnTheme(CCmnTheme const& other)
    : m_storedElts(other.m_storedElts)
{
    for (auto it = other.m_elts.cbegin(); it != other.m_elts.cend(); ++it)
        m_elts.insert(it.key(), QSharedPointer<CCmnThemeElt>(it.value()->Clone()));
}

CCmnTheme& CCmnTheme::operator=(CCmnTheme const& other)
{
    // The copy is built in full before anything is swapped into this theme.
    if (this != &other) {
        CCmnTheme copy(other);
        m_elts.swap(copy.m_elts);
        m_storedElts.swap(copy.m_storedElts);
    }
    return *this;
}

void CCmnTheme::Add(CCmnThemeElt* pElt)
{
    // Bytes waiting under the name would otherwise be written after the
    // element and win when read back.
    m_storedElts.remove(pElt->m_strName);
    // The theme takes ownership of pElt and replaces any element of the same name.
    m_elts.insert(pElt->m_strName, QSharedPointer<CCmnThemeElt>(pElt));
}

void CCmnTheme::Write(QDataStream& stream) const
{
    CmnThemeStream::WriteHeader(stream);
    for (QString const& strName : SortedKeys(m_elts))
        CmnThemeStream::WriteEntry(stream, strName, m_elts.value(strName)->ToByteArray());
    for (QString const& strName : SortedKeys(m_storedElts))
        CmnThemeStream::WriteEntry(stream, strName, m_storedElts.value(strName));
    CmnThemeStream::WriteEnd(stream);
}

bool CCmnTheme::Read(QDataStream& stream)
{
    if (!CmnThemeStream::ReadHeader(stream))
        return false;
    // Reading replaces the whole theme; nothing from before survives.
    m_elts.clear();
    m_storedElts.clear();
    QString strName;
    QByteArray bytes;
    // Every entry is kept as bytes; a name read twice keeps its last bytes.
    while (CmnThemeStream::ReadEntry(stream, &strName, &bytes))
        m_storedElts.insert(strName, bytes);
    // Still false when the entries ended because the stream failed.
    return stream.status() == QDataStream::Ok;
}

QByteArray CCmnTheme::ToByteArray() const
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    Write(stream);
    return bytes;
}

bool CCmnTheme::FromByteArray(QByteArray const& bytes)
{
    QDataStream stream(bytes);
    return Read(stream);
}

bool CCmnTheme::Realize(QString const& strName, CCmnTheme const* pPrototype)
{
    // Realizing needs both the prototype's element, to clone as a decoder, and bytes stored under
    // the name.
    if (!pPrototype || !pPrototype->m_elts.contains(strName) || !m_storedElts.contains(strName))
        return false;
    QByteArray const bytes = m_storedElts.take(strName);
    QSharedPointer<CCmnThemeElt> pElt(pPrototype->m_elts.value(strName)->Clone());
    // The decoded element must carry the name it was stored under.
    if (!pElt->FromByteArray(bytes) || pElt->m_strName != strName)
        return false;
    m_elts.insert(strName, pElt);
    return true;
}

CCmnThemeElt const* CCmnTheme::Element(QString const& strName, CCmnTheme const* pPrototype)
{
    if (CCmnThemeElt* pOwn = m_elts.value(strName).data())
        return pOwn;
    if (Realize(strName, pPrototype))
        return m_elts.value(strName).data();
    // A name this theme cannot realize is read from the prototype's element itself, which is
    // returned unchanged.
    return pPrototype ? pPrototype->m_elts.value(strName).data() : nullptr;
}

CCmnThemeElt* CCmnTheme::ElementForUpdate(QString const& strName, CCmnTheme const* pPrototype)
{
    if (CCmnThemeElt* pOwn = m_elts.value(strName).data())
        return pOwn;
    if (Realize(strName, pPrototype))
        return m_elts.value(strName).data();
    CCmnThemeElt const* pShared = pPrototype ? pPrototype->m_elts.value(strName).data() : nullptr;
    if (!pShared)
        return nullptr;
    // The prototype's element is cloned, so updates change this theme alone.
    CCmnThemeElt* pClone = pShared->Clone();
    m_elts.insert(strName, QSharedPointer<CCmnThemeElt>(pClone));
    return pClone;
}

void CCmnTheme::RealizeWhatOtherHolds(CCmnTheme const& other)
{
    for (auto it = other.m_elts.cbegin(); it != other.m_elts.cend(); ++it)
        if (!m_elts.contains(it.key()))
            Realize(it.key(), &other);
}

bool CCmnTheme::IsEqual(CCmnTheme& other)
{
    // Both themes realize first, so a name live in one and stored in the other is compared as
    // decoded elements rather than as bytes against an object.
    RealizeWhatOtherHolds(other);
    other.RealizeWhatOtherHolds(*this);
    if (m_storedElts != other.m_storedElts || m_elts.size() != other.m_elts.size())
        return false;
    for (auto it = m_elts.cbegin(); it != m_elts.cend(); ++it) {
        CCmnThemeElt const* pOther = other.m_elts.value(it.key()).data();
        if (!pOther || !it.value()->IsEqual(pOther))
            return false;
    }
    return true;
}

QDataStream& operator<<(QDataStream& stream, CCmnTheme const& theme)
{
    theme.Write(stream);
    return stream;
}

QDataStream& operator>>(QDataStream& stream, CCmnTheme& theme)
{
    // A failed read marks the stream as holding corrupt data, so callers can check the stream's
    // status.
    if (!theme.Read(stream))
        stream.setStatus(QDataStream::ReadCorruptData);
    return stream;
}
