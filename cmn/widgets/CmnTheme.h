#pragma once

#include <QByteArray>
#include <QHash>
#include <QSharedPointer>
#include <QString>

#include "cmn/widgets/CmnThemeElt.h"

class QDataStream;

// A theme holding its elements by name. Elements read from a stream wait as
// bytes until somebody asks for them with a prototype theme that knows their
// kind, so a theme can be read before its element kinds are known and
// carries elements it does not understand through unchanged.
class CCmnTheme
{
public:
    CCmnTheme() = default;
    CCmnTheme(CCmnTheme const& other);
    CCmnTheme& operator=(CCmnTheme const& other);
    virtual ~CCmnTheme() = default;

    // Holds the element under its own name, replacing any of that name; takes ownership.
    void Add(CCmnThemeElt* pElt);

    // Elements in name order, then the waiting bytes in name order, so that
    // equal themes write equal bytes.
    void Write(QDataStream& stream) const;
    // A stream that is no theme stream changes nothing; one that ends early
    // keeps the entries read so far.
    bool Read(QDataStream& stream);
    QByteArray ToByteArray() const;
    bool FromByteArray(QByteArray const& bytes);

    // Turns the waiting bytes of the name into an element cloned from the
    // prototype's; the bytes are dropped when that fails.
    bool Realize(QString const& strName, CCmnTheme const* pPrototype);
    // This theme's element, else one realized from its bytes, else the
    // prototype's own (not copied), else null.
    CCmnThemeElt const* Element(QString const& strName, CCmnTheme const* pPrototype);
    // As Element, but an element only the prototype has is cloned into this
    // theme first, so changing it never reaches the prototype.
    CCmnThemeElt* ElementForUpdate(QString const& strName, CCmnTheme const* pPrototype);
    // Realizes on both sides what the other holds as an element first.
    bool IsEqual(CCmnTheme& other);

    QHash<QString, QSharedPointer<CCmnThemeElt> > m_elts;
    QHash<QString, QByteArray> m_storedElts;

private:
    void RealizeWhatOtherHolds(CCmnTheme const& other);
};

QDataStream& operator<<(QDataStream& stream, CCmnTheme const& theme);
// Sets the stream's status to corrupt data when reading fails.
QDataStream& operator>>(QDataStream& stream, CCmnTheme& theme);
