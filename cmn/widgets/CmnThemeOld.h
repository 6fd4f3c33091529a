#pragma once

#include <QList>
#include <QString>

class QDataStream;
class CCmnThemeElt;

// The older form of a theme: an owning list of elements, read from a theme
// stream into elements prepared from a prototype theme.
class CCmnThemeOld
{
public:
    CCmnThemeOld() = default;
    CCmnThemeOld(CCmnThemeOld const& other);
    CCmnThemeOld& operator=(CCmnThemeOld const& other);
    virtual ~CCmnThemeOld();

    // Appends the element and takes ownership.
    void Add(CCmnThemeElt* pElt);
    // Order aside: each element must have an equal one of its name in the other.
    bool IsEqual(CCmnThemeOld const& other) const;
    // The elements become clones of the prototype's, then read what the stream
    // has for their names; entries of other names are skipped.
    bool Read(QDataStream& stream, CCmnThemeOld const& prototype);
    void Remove(QString const& strName);
    void Rename(QString const& strOldName, QString const& strNewName);

    // The first element of the name; null when none has it.
    CCmnThemeElt* Find(QString const& strName) const;

    QList<CCmnThemeElt*> m_lstElts;

private:
    void DeleteElts();
    void CloneElts(CCmnThemeOld const& other);
};
