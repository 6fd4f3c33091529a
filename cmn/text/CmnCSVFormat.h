#pragma once

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

// A delimited text format: separator, optional quote character and how a
// quote inside a field is written, comment character, header line and
// whether blanks around fields are dropped. Stored as six fields joined by
// commas, the defaults as "none,1,tab,#,1,1".
class CCmnCSVFormat
{
public:
    CCmnCSVFormat();

    CCmnCSVFormat& SetTabSeparated(bool bTabs);
    CCmnCSVFormat& SetCommaSeparated(bool bCommas);

    // Sets every field from sample lines; lines that begin with the comment
    // character are not looked at.
    void GuessFromLines(QStringList const& asLines, QChar chComment);

    // The fields of one line; none for a comment line. Quotes inside a
    // field do not protect a separator.
    QStringList SplitLine(QString const& strLine) const;
    QStringList HeaderFields(QStringList const& asLines) const;
    QList<QStringList> DataRows(QStringList const& asLines) const;
    // One line without line ending.
    QString JoinFields(QStringList const& asFields) const;

    QString ToString() const;
    bool FromString(QString const& str);
    // "TAB sep, unquoted, comment=#, has header, strip spaces"
    QString Describe(bool bForReading) const;

    QChar m_chQuote;            // null: fields are not quoted
    bool m_bBackslashEscapes;   // in a quoted field, \" and \\ rather than "" (a doubled quote)
    QChar m_chSeparator;
    QChar m_chComment;          // null: no comment lines
    bool m_bHeaderLine;
    bool m_bStripSpaces;

private:
    bool IsComment(QString const& strLine) const;
};

// A field that a spreadsheet would take for a formula (it begins with "=",
// "+", "-" or "@") gets a leading "'", so that opening the file runs nothing.
QString CmnCSVSafeField(QString const& strField);
