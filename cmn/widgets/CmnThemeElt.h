#pragma once

#include <QByteArray>
#include <QString>

class QDataStream;

// One named element of a theme: some settings of a kind that the application
// defines, which can write, read, compare and copy itself.
class CCmnThemeElt
{
public:
    explicit CCmnThemeElt(QString const& strName = QString()) : m_strName(strName) {}
    virtual ~CCmnThemeElt() = default;

    virtual void Write(QDataStream& stream) const = 0;
    // Reads the element's data, its name too when the kind stores it.
    virtual bool Read(QDataStream& stream) = 0;
    virtual bool IsEqual(CCmnThemeElt const* pOther) const = 0;
    // A new element owned by the caller.
    virtual CCmnThemeElt* Clone() const = 0;

    // The element's data as a theme stream carries it: written through a
    // stream of its own with the toolkit's default settings.
    QByteArray ToByteArray() const;
    bool FromByteArray(QByteArray const& bytes);

    QString m_strName;

protected:
    CCmnThemeElt(CCmnThemeElt const&) = default;
    CCmnThemeElt& operator=(CCmnThemeElt const&) = default;
};

// The theme stream: tag 34, version 0, entries (1, name, element bytes) and the end mark 0.
namespace CmnThemeStream {
// Reads tag and version; false (with nothing else read) for any other theme stream.
bool ReadHeader(QDataStream& stream);
void WriteHeader(QDataStream& stream);
// Reads the next entry; false at the end mark or when the stream failed.
bool ReadEntry(QDataStream& stream, QString* pstrName, QByteArray* pBytes);
void WriteEntry(QDataStream& stream, QString const& strName, QByteArray const& bytes);
void WriteEnd(QDataStream& stream);
}
