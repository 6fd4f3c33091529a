// Parses a mix of typical DATE values many times and prints the time per
// date, for the GEDCOM date value (CGedDate::Parse) and the plain calendar
// date reader (CCmnDate::FromGedcomString).
//
//   kinloom-bench-dates [ROUNDS]

#include "ged/dates/GedDate.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>

#include <cstdio>

namespace {

// The shapes a large file holds, in roughly the proportions of real files.
QStringList TypicalDates()
{
    return { QStringLiteral("12 MAR 1890"),
             QStringLiteral("3 JUN 1765"),
             QStringLiteral("1890"),
             QStringLiteral("1901"),
             QStringLiteral("ABT 1890"),
             QStringLiteral("BEF MAR 1890"),
             QStringLiteral("BET 1 JAN 1890 AND 1900"),
             QStringLiteral("FROM 12 MAR 1890 TO 3 JUN 1901"),
             QStringLiteral("EST 1750"),
             QStringLiteral("1 JAN 1699/00"),
             QStringLiteral("@#DJULIAN@ 4 FEB 1650"),
             QStringLiteral("@#DHEBREW@ 1 TSH 5760"),
             QStringLiteral("@#DFRENCH R@ 1 VEND 3"),
             QStringLiteral("INT 1 JAN 1900 (New Year's Day)"),
             QStringLiteral("(about the time of the war)"),
             QStringLiteral("abt 12 mar 1890") };
}

template <class TParse>
double NanosecondsPerDate(QStringList const& asDates, int nRounds, TParse parse)
{
    QElapsedTimer timer;
    timer.start();
    for (int nRound = 0; nRound < nRounds; ++nRound) {
        for (QString const& strDate : asDates)
            parse(strDate);
    }
    return double(timer.nsecsElapsed()) / (double(nRounds) * asDates.size());
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    int nRounds = 200000;
    if (argc > 1)
        nRounds = qMax(1, QByteArray(argv[1]).toInt());
    QStringList const asDates = TypicalDates();
    // Keeps the results live so the work cannot be optimised away.
    qint64 nSink = 0;
    auto parseValue = [&](QString const& strDate) {
        CGedDate date;
        date.Parse(strDate);
        nSink += date.m_nKind + date.m_date1.FirstDayNumber() + date.m_strPhrase.size();
    };
    auto parsePlain = [&](QString const& strDate) { nSink += CCmnDate::FromGedcomString(strDate).FirstDayNumber(); };
    // A first round warms caches and the allocator.
    NanosecondsPerDate(asDates, qMax(1, nRounds / 10), parseValue);
    double const dValue = NanosecondsPerDate(asDates, nRounds, parseValue);
    double const dPlain = NanosecondsPerDate(asDates, nRounds, parsePlain);
    std::printf("%d dates: CGedDate::Parse %.1f ns per date; CCmnDate::FromGedcomString %.1f ns per date "
                "(checksum %lld)\n",
                int(nRounds * asDates.size()), dValue, dPlain, static_cast<long long>(nSink));
    return 0;
}
