// A broad set of DATE texts, read by CGedDate::Parse and by the plain date
// reader, so that any change to tokenising or matching shows as a changed result.

#include "cmn/dates/CmnDateGedcomText.h"
#include "cmn/dates/CmnDateTokens.h"
#include "ged/dates/GedDate.h"

#include <QtTest>

namespace {

// A date in its own calendar's GEDCOM form with its calendar code, "" when empty.
QString Describe(CCmnDate const& date)
{
    // An empty date gives "" so rows can leave date columns empty. Otherwise the calendar number
    // after " @" makes a change of calendar show even when the written text stays the same.
    if (date.IsEmpty())
        return QString();
    return date.ToGedcomString(date.Calendar()) + QStringLiteral(" @") + QString::number(date.Calendar());
}

// Builds the long inputs of the last rows; a count of 0 or less gives an empty string.
QString Repeated(QString const& piece, int count)
{
    QString text;
    for (int i = 0; i < count; ++i)
        text += piece;
    return text;
}

} // namespace

class TestGedDateTexts : public QObject
{
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
    void plainReaderAgreesWithTokenList_data();
    void plainReaderAgreesWithTokenList();
};

// Columns: the kind, both dates as Describe writes them, and the phrase.
void TestGedDateTexts::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("phrase");

    // Common forms.
    QTest::newRow("day") << "12 MAR 1890" << 1 << "12 Mar 1890 @1" << "" << "";
    QTest::newRow("month") << "MAR 1890" << 1 << "Mar 1890 @1" << "" << "";
    QTest::newRow("year") << "1890" << 1 << "1890 @1" << "" << "";
    QTest::newRow("day with leading zero") << "01 JAN 1980" << 1 << "1 Jan 1980 @1" << "" << "";
    QTest::newRow("month first") << "MAR 12 1890" << 1 << "12 Mar 1890 @1" << "" << "";
    QTest::newRow("long month name") << "MARCH 1890" << 1 << "Mar 1890 @1" << "" << "";
    QTest::newRow("about") << "ABT 1890" << 8 << "1890 @1" << "" << "";
    QTest::newRow("about a day") << "ABT 12 MAR 1890" << 8 << "12 Mar 1890 @1" << "" << "";
    QTest::newRow("before a month") << "BEF MAR 1890" << 5 << "Mar 1890 @1" << "" << "";
    QTest::newRow("after with full stop") << "AFT. 1890" << 6 << "1890 @1" << "" << "";
    QTest::newRow("calculated") << "CALCULATED 1890" << 9 << "1890 @1" << "" << "";
    QTest::newRow("estimated") << "EST 1750" << 10 << "1750 @1" << "" << "";
    QTest::newRow("between") << "BET 1 JAN 1890 AND 1900" << 7 << "1 Jan 1890 @1" << "1900 @1" << "";
    QTest::newRow("between with ampersand") << "BETWEEN 1890 & 1900" << 7 << "1890 @1" << "1900 @1" << "";
    // The later date written first still comes out second, so the reader orders the two dates
    // itself.
    QTest::newRow("between reversed") << "BET. 1900 - 1 JAN 1890" << 7 << "1 Jan 1890 @1" << "1900 @1" << "";
    QTest::newRow("from to") << "FROM 12 MAR 1890 TO 3 JUN 1901" << 4 << "12 Mar 1890 @1" << "3 Jun 1901 @1"
                             << "";
    QTest::newRow("from") << "FROM 1890" << 2 << "1890 @1" << "" << "";
    QTest::newRow("to") << "TO 1890" << 3 << "1890 @1" << "" << "";
    QTest::newRow("interpreted with phrase") << "INT 1 JAN 1900 (New Year's Day)" << 11 << "1 Jan 1900 @1" << ""
                                             << "New Year's Day";

    // Case and spacing.
    QTest::newRow("lower case") << "abt 12 mar 1890" << 8 << "12 Mar 1890 @1" << "" << "";
    QTest::newRow("mixed case") << "Bet. 12 Mar 1890 And 1900" << 7 << "12 Mar 1890 @1" << "1900 @1" << "";
    QTest::newRow("runs of blanks") << "   FROM   1890    TO  1900   " << 4 << "1890 @1" << "1900 @1" << "";
    // Only the plain space separates words. Tabs, no-break spaces and line breaks leave glued
    // words the reader refuses, giving kind 0.
    QTest::newRow("tab is no separator") << "12\tMAR 1890" << 0 << "" << "" << "";
    QTest::newRow("no-break space is no separator") << "12\u00a0MAR 1890" << 0 << "" << "" << "";
    QTest::newRow("line break is no separator") << "ABT\n1890" << 0 << "" << "" << "";

    // Years.
    QTest::newRow("dual year") << "1 JAN 1699/00" << 1 << "1 Jan 1699/00 @2" << "" << "";
    QTest::newRow("dual year alone") << "1699/00" << 1 << "1699/00 @2" << "" << "";
    QTest::newRow("dual year between") << "BET 1699/00 AND 1710" << 7 << "1699/00 @2" << "1710 @1" << "";
    // B.C. counts only when glued to the year. When it stands apart, the year reads plain and the
    // trailing word is ignored.
    QTest::newRow("B.C. joined") << "44B.C." << 1 << "0044B.C. @1" << "" << "";
    QTest::newRow("bc lower case") << "abt 44bc" << 8 << "0044B.C. @1" << "" << "";
    QTest::newRow("B.C. apart") << "44 B.C." << 1 << "0044 @1" << "" << "";
    QTest::newRow("minus sign is no year") << "-1890" << 0 << "" << "" << "";
    QTest::newRow("year 0") << "1 JAN 0" << 0 << "" << "" << "";
    // A first number too large for a day is taken as a year and the rest is ignored, while 0 is
    // refused as either day or year.
    QTest::newRow("day 32 is a year") << "32 JAN 1890" << 1 << "0032 @1" << "" << "";
    QTest::newRow("day 0 is no date") << "0 JAN 1890" << 0 << "" << "" << "";

    // Calendars.
    QTest::newRow("Julian") << "@#DJULIAN@ 4 FEB 1650" << 1 << "4 Feb 1650 @5" << "" << "";
    QTest::newRow("Julian lower case") << "@#djulian@ 4 feb 1650" << 1 << "4 Feb 1650 @5" << "" << "";
    QTest::newRow("Hebrew") << "@#DHEBREW@ 1 TSH 5760" << 1 << "1 Tsh 5760 @3" << "" << "";
    QTest::newRow("French") << "@#DFRENCH R@ 1 VEND 3" << 1 << "1 Vend 0003 @4" << "" << "";
    QTest::newRow("French lower case") << "@#dfrench r@ 1 vend 3" << 1 << "1 Vend 0003 @4" << "" << "";
    // A run of blanks inside the French escape is accepted, but its two words must stay apart.
    QTest::newRow("French escape apart") << "@#DFRENCH  R@ 1 VEND 3" << 1 << "1 Vend 0003 @4" << "" << "";
    QTest::newRow("French escape joined") << "@#DFRENCHR@ 1 VEND 3" << 0 << "" << "" << "";
    QTest::newRow("Gregorian escape") << "@#DGREGORIAN@ 12 MAR 1890" << 1 << "12 Mar 1890 @1" << "" << "";
    QTest::newRow("unknown escape") << "@#DROMAN@ 1890" << 0 << "" << "" << "";
    // The calendar escape must follow the keyword; put first, it makes the whole text unreadable.
    QTest::newRow("keyword before escape") << "ABT @#DJULIAN@ 1700" << 8 << "1700 @5" << "" << "";
    QTest::newRow("escape before keyword") << "@#DJULIAN@ ABT 1700" << 0 << "" << "" << "";
    // Each date of a range keeps its own calendar.
    QTest::newRow("from to in two calendars") << "FROM @#DJULIAN@ 1700 TO @#DHEBREW@ 5500" << 4 << "1700 @5"
                                              << "5500 @3" << "";

    // Phrases.
    QTest::newRow("phrase only") << "(about the time of the war)" << 12 << "" << "" << "about the time of the war";
    QTest::newRow("phrase keeps case, loses runs of blanks") << "(Date   Lost  In Fire)" << 12 << "" << ""
                                                             << "Date Lost In Fire";
    QTest::newRow("unclosed phrase") << "(lost in 1890" << 12 << "" << "" << "lost in 1890";
    // The blank after "(" is lost, but the one before ")" stays in the phrase.
    QTest::newRow("blank after the parenthesis") << "( lost )" << 12 << "" << "" << "lost ";
    QTest::newRow("lone parenthesis") << "(" << 0 << "" << "" << "";
    QTest::newRow("empty parentheses") << "()" << 0 << "" << "" << "";
    // A phrase is read before a date, or directly after a qualified one. After a plain date, or
    // after other words, it is ignored.
    QTest::newRow("phrase before a date") << "(around) 1890" << 1 << "1890 @1" << "" << "around";
    QTest::newRow("phrase after a plain date is not read") << "1890 (around)" << 1 << "1890 @1" << "" << "";
    QTest::newRow("phrase after a qualified date") << "ABT 1890 (circa)" << 8 << "1890 @1" << "" << "circa";
    QTest::newRow("phrase after other words is not read") << "ABT 1890 XYZ (circa)" << 8 << "1890 @1" << ""
                                                           << "";
    QTest::newRow("phrase words after the closing one are ignored") << "EST 1890 (one) (two)" << 10 << "1890 @1"
                                                                     << "" << "one";
    QTest::newRow("phrase with non-Latin letters") << "ABT 1890 (geschätzt, Ørsted)" << 8 << "1890 @1" << ""
                                                   << "geschätzt, Ørsted";
    // Upper-casing "ß" gives two letters, yet the phrase comes back in its own spelling and
    // length.
    QTest::newRow("phrase whose upper case is longer") << "(Straße) 1890" << 1 << "1890 @1" << "" << "Straße";
    // With no date to qualify, the qualifier fails and the phrase read with it is dropped too.
    QTest::newRow("qualifier without date drops the phrase") << "BEF (lost)" << 0 << "" << "" << "";

    // Malformed.
    QTest::newRow("empty") << "" << 0 << "" << "" << "";
    QTest::newRow("blanks only") << "     " << 0 << "" << "" << "";
    QTest::newRow("words") << "unknown" << 0 << "" << "" << "";
    QTest::newRow("month alone") << "MAR" << 0 << "" << "" << "";
    QTest::newRow("keyword alone") << "ABT" << 0 << "" << "" << "";
    QTest::newRow("keyword twice") << "ABT ABT 1890" << 0 << "" << "" << "";
    QTest::newRow("FROM then TO without date") << "FROM TO 1900" << 0 << "" << "" << "";
    QTest::newRow("BET without AND") << "BET 1890 1900" << 0 << "" << "" << "";
    // AND must be a word of its own; glued to the date, it leaves BET without its partner.
    QTest::newRow("AND glued to its date") << "BET 1890 AND1900" << 0 << "" << "" << "";
    QTest::newRow("trailing words ignored") << "12 MAR 1890 and later" << 1 << "12 Mar 1890 @1" << "" << "";
    // With slashes, the first two numbers read as a dual year and the rest is ignored.
    QTest::newRow("slash date reads as a dual year") << "12/03/1890" << 1 << "12/13 @2" << "" << "";
    QTest::newRow("year with letters") << "1890s" << 0 << "" << "" << "";

    // Non-Latin digits are no digits.
    QTest::newRow("Arabic-Indic digits") << "١٨٩٠" << 0 << "" << "" << "";
    QTest::newRow("full-width digits") << "１８９０" << 0 << "" << "" << "";
    QTest::newRow("Devanagari day") << "१२ MAR 1890" << 0 << "" << "" << "";
    QTest::newRow("superscript digits") << "ABT ¹⁸⁹⁰" << 0 << "" << "" << "";

    // Letters whose upper case is plain ASCII read as such.
    QTest::newRow("long s in a month") << "1 ſep 1890" << 1 << "1 Sep 1890 @1" << "" << "";
    QTest::newRow("dotless i in a keyword") << "ınt 1890" << 11 << "1890 @1" << "" << "";
    QTest::newRow("non-Latin letters before a date") << "ÅBT 1890" << 0 << "" << "" << "";

    // Very long texts.
    QTest::newRow("very long year") << Repeated(QStringLiteral("9"), 5000) << 0 << "" << "" << "";
    QTest::newRow("very long run of blanks") << QString(QStringLiteral("ABT") + QString(3000, QLatin1Char(' '))
                                                        + QStringLiteral("1890"))
                                             << 8 << "1890 @1" << "" << "";
    QTest::newRow("very long phrase") << QString(QStringLiteral("(") + Repeated(QStringLiteral("word "), 400)
                                                 + QStringLiteral("end)"))
                                      << 12 << "" << ""
                                      << QString(Repeated(QStringLiteral("word "), 400) + QStringLiteral("end"));
    // Five hundred trailing words after a full date leave the date as read.
    QTest::newRow("many trailing tokens") << QString(QStringLiteral("1 JAN 1890") + Repeated(QStringLiteral(" X"), 500))
                                          << 1 << "1 Jan 1890 @1" << "" << "";
}

void TestGedDateTexts::parse()
{
    QFETCH(QString, text);
    QFETCH(int, kind);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, phrase);
    CGedDate date;
    // One Parse call fills the kind, both dates and the phrase; comparing each one separately
    // names the field that changed.
    date.Parse(text);
    QCOMPARE(date.m_nKind, kind);
    QCOMPARE(Describe(date.m_date1), first);
    QCOMPARE(Describe(date.m_date2), second);
    QCOMPARE(date.m_strPhrase, phrase);
}

void TestGedDateTexts::plainReaderAgreesWithTokenList_data()
{
    // Reuses every parse row, but only the text column is fetched below.
    parse_data();
}

// The tokens held as views and the upper-cased token list agree, and so do
// the dates and token counts read from them at every start.
void TestGedDateTexts::plainReaderAgreesWithTokenList()
{
    QFETCH(QString, text);
    // The reference list upper-cases the whole text and splits on spaces alone, dropping empty
    // words. This is the same separator rule the parse rows show.
    const QStringList list = text.toUpper().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QCOMPARE(CmnGedcomDateTokens(text), list);
    const CCmnDateTokens tokens(text);
    QCOMPARE(tokens.size(), list.size());
    for (int i = 0; i < tokens.size(); ++i)
        QCOMPARE(tokens.at(i).toString(), list.at(i));
    // Starts run from one before the first token to one past the last, so both readers must also
    // treat out-of-range starts alike.
    for (int start = -1; start <= list.size(); ++start) {
        // Both counts start at -1, so a reader that leaves its count unset agrees only with one
        // that also leaves it unset.
        int usedList = -1;
        int usedViews = -1;
        const CCmnDate fromList = CCmnDate::FromGedcomTokens(list, start, &usedList);
        const CCmnDate fromViews = CCmnDate::FromGedcomTokens(tokens, start, &usedViews);
        QCOMPARE(usedViews, usedList);
        // Dates are compared by first day number and second word, not as whole objects.
        QCOMPARE(fromViews.FirstDayNumber(), fromList.FirstDayNumber());
        QCOMPARE(fromViews.SecondWord(), fromList.SecondWord());
    }
    // Reading the raw text must match reading the token list from its first token. The call with
    // nullptr as the count pointer must also work.
    const CCmnDate fromText = CCmnDate::FromGedcomString(text);
    const CCmnDate fromList = CCmnDate::FromGedcomTokens(list, 0, nullptr);
    QCOMPARE(fromText.FirstDayNumber(), fromList.FirstDayNumber());
    QCOMPARE(fromText.SecondWord(), fromList.SecondWord());
}

// QTEST_GUILESS_MAIN gives the tests a core application with no GUI.
QTEST_GUILESS_MAIN(TestGedDateTexts)
#include "tst_geddate_texts.moc"
