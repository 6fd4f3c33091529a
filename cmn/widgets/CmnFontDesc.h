#pragma once

#include <QFont>
#include <QString>

// A font setting as one text, "family;size;style". An empty family means the
// default serif family; a size that is empty, 0 or no whole number is unset.
class CCmnFontDesc
{
public:
    CCmnFontDesc() = default;
    explicit CCmnFontDesc(QString const& strDesc) { FromString(strDesc); }

    void FromString(QString const& strDesc);
    QString ToString() const;

    QString m_strFamily;
    int m_nSize = 0;
    QString m_strStyle;
};

// Georgia, else Palatino, else Times New Roman; looked up once.
QString CmnDefaultSerifFamily();

QString CmnFontDescWithDefaults(QString const& strDesc, QString const& strDefaults);
QString CmnFontDescWithoutSize(QString const& strDesc);
QString CmnFontDescSizeOnly(QString const& strDesc);
// The font the database gives for the description; the resolved description,
// when asked for, has the font's own size and style where the text had none.
QFont CmnFontFromDesc(QString const& strDesc, CCmnFontDesc* pResolved);
