// Writes a synthetic GEDCOM file of a given number of individuals. The same
// arguments always give the same bytes: every choice comes from one seeded
// generator. The file has every record kind, dates in several calendars and
// with qualifiers, CONT and CONC lines, citations, notes, multimedia links,
// addresses, LDS ordinances, associations and user-defined lines.
//
//   kinloom-gen INDIVIDUALS OUT.ged [CHARSET]
//   kinloom-gen --long-note MEGABYTES OUT.ged
//
// CHARSET is UTF-8 (the default), ANSEL, ASCII or UTF-16LE. The second form
// writes, in UTF-8, one person with a note record of MEGABYTES of Arabic
// letters alternating with Latin ones: the largest pages one record makes.

#include <QCoreApplication>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTextCodec>
#include <QTextStream>

#include <cstdio>
#include <cstdlib>

#include "cmn/text/CmnTextEncoding.h"

namespace {

// xorshift64*: small, fast and the same everywhere.
class CRandom
{
public:
    // A zero seed is replaced by 1, because a xorshift state of zero never changes and would yield
    // only zeros.
    explicit CRandom(quint64 nSeed) : m_nState(nSeed ? nSeed : 1) {}
    // Three shift-xor steps advance the state; the multiplication scrambles only the returned
    // value and leaves the state unchanged.
    quint64 Next()
    {
        m_nState ^= m_nState >> 12;
        m_nState ^= m_nState << 25;
        m_nState ^= m_nState >> 27;
        return m_nState * 2685821657736338717ull;
    }
    // Reduces a draw modulo n, giving 0 to n-1. n must be positive, which is why main keeps every
    // count at least 1.
    int Below(int n) { return static_cast<int>(Next() % static_cast<quint64>(n)); }
    // True for nPercent of the values 0 to 99, so Chance(0) is never true and Chance(100) always
    // is.
    bool Chance(int nPercent) { return Below(100) < nPercent; }
    // The array length N is taken from the argument's type, so no separate count is passed.
    template <class T, int N>
    T const& Pick(T const (&array)[N]) { return array[Below(N)]; }

private:
    quint64 m_nState;
};

// The name tables hold UTF-8 text with accented letters; callers convert them with
// QString::fromUtf8 before writing.
char const* const s_apcMaleNames[] = {"John", "William", "James", "George", "Thomas", "Henry", "Charles", "Joseph",
                                      "Johann", "Friedrich", "Pierre", "Jean", "José", "Søren", "Anders", "Piotr",
                                      "Giovanni", "Karl", "Heinrich", "Robert", "Edward", "Albert", "Samuel", "Isaac"};
char const* const s_apcFemaleNames[] = {"Mary", "Elizabeth", "Sarah", "Anna", "Margaret", "Catherine", "Jane", "Ann",
                                        "Maria", "Johanna", "Marie", "Zoë", "Hélène", "Ingrid", "Åsa", "Agnieszka",
                                        "Giulia", "Emma", "Alice", "Martha", "Ellen", "Louise", "Rebecca", "Dorothea"};
char const* const s_apcSurnames[] = {"Smith", "Jones", "Taylor", "Brown", "Williams", "Wilson", "Johnson", "Davies",
                                     "Müller", "Schmidt", "Schneider", "Fischer", "Weber", "Dubois", "Lefèvre",
                                     "García", "Martínez", "Andersson", "Nørgaard", "Kowalski", "Rossi", "Esposito",
                                     "O'Brien", "MacDonald", "van der Berg", "de la Cruz", "Ångström", "Novák"};
char const* const s_apcTowns[] = {"Leeds", "York", "Bristol", "Norwich", "Leipzig", "Dresden", "Lyon", "Rouen",
                                  "Sevilla", "Malmö", "Kraków", "Bergen", "Cork", "Glasgow", "Boston", "Québec"};
char const* const s_apcRegions[] = {"Yorkshire", "Sachsen", "Normandie", "Andalucía", "Skåne", "Małopolska",
                                    "Hordaland", "Munster", "Lanarkshire", "Massachusetts", "Somerset", "Bayern"};
char const* const s_apcCountries[] = {"England", "Germany", "France", "Spain", "Sweden", "Poland", "Norway",
                                      "Ireland", "Scotland", "USA", "Canada"};
// Occupations and months are plain ASCII and are passed to the stream as they are, unlike the
// tables converted with fromUtf8.
char const* const s_apcOccupations[] = {"Weaver", "Farmer", "Blacksmith", "Miller", "Carpenter", "Labourer",
                                        "Schoolmaster", "Merchant", "Clerk", "Tailor", "Mariner", "Innkeeper"};
char const* const s_apcMonths[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
char const* const s_apcSentences[] = {
    "The family moved to the town after the harvest failed two years in a row.",
    "According to the parish register the baptism took place in the old church by the river.",
    "A letter kept by a granddaughter mentions the long voyage and the illness on board.",
    "Witnesses at the wedding were a brother of the bride and a neighbour from the same street.",
    "The census lists the household with three lodgers and a servant girl from the country.",
    "His name is spelt in several ways in the records, which made the search difficult.",
    "She kept the shop for many years after her husband's death and raised the children alone.",
    "The land was sold in parcels; the deeds are held in the county record office.",
};

// Every call draws at least once, and each use of the day lambda draws twice more, so the order of
// calls fixes every later value in the file.
QString Date(CRandom& random, int nYear)
{
    auto day = [&]() {
        return QStringLiteral("%1 %2 %3").arg(1 + random.Below(28)).arg(QLatin1String(random.Pick(s_apcMonths))).arg(nYear);
    };
    // Of the 24 outcomes, cases 0 to 7 occur once each, a bare year occurs six times (one in four)
    // and a full day, month and year takes the remaining ten.
    switch (random.Below(24)) {
    case 0:
        return QStringLiteral("ABT %1").arg(nYear);
    case 1:
        return QStringLiteral("BET %1 AND %2").arg(nYear).arg(nYear + 2);
    case 2:
        return QStringLiteral("@#DJULIAN@ %1").arg(day());
    case 3:
        return QStringLiteral("BEF %1 %2").arg(QLatin1String(random.Pick(s_apcMonths))).arg(nYear);
    case 4:
        // The Hebrew year is the given year plus 3760, so 1700 becomes 5460. The French republican
        // day and year are drawn without regard to nYear.
        return QStringLiteral("@#DHEBREW@ %1 TSH %2").arg(1 + random.Below(29)).arg(nYear + 3760);
    case 5:
        return QStringLiteral("@#DFRENCH R@ %1 VEND %2").arg(1 + random.Below(30)).arg(1 + random.Below(12));
    case 6:
        return QStringLiteral("EST %1").arg(nYear);
    case 7:
        // A date phrase in parentheses, holding no date at all.
        return QStringLiteral("(about the time of the war)");
    case 8: case 9: case 10: case 11: case 12: case 13:
        return QString::number(nYear);
    default:
        return day();
    }
}

// Four places in ten are a town alone, three a town and country, and three a town, region and
// country; the town is drawn before the choice is made.
QString Place(CRandom& random)
{
    QString const strTown = QString::fromUtf8(random.Pick(s_apcTowns));
    switch (random.Below(10)) {
    case 0: case 1: case 2: case 3:
        return strTown;
    case 4: case 5: case 6:
        return strTown + QStringLiteral(", ") + QString::fromUtf8(random.Pick(s_apcCountries));
    default:
        return QStringLiteral("%1, %2, %3")
            .arg(strTown, QString::fromUtf8(random.Pick(s_apcRegions)), QString::fromUtf8(random.Pick(s_apcCountries)));
    }
}

// A long text in lines of at most 60 characters: CONC where a line is cut in
// a word, CONT between sentences.
void WriteText(QTextStream& out, int nLevel, QString const& strTag, QStringList const& asSentences)
{
    // The first line carries the level and tag. Continuation pieces of a sentence use CONC one
    // level down, and every later sentence opens with CONT at that level.
    QString strHead = QStringLiteral("%1 %2 ").arg(nLevel).arg(strTag);
    QString const strConc = QStringLiteral("%1 CONC ").arg(nLevel + 1);
    for (int i = 0; i < asSentences.size(); ++i) {
        QString strRest = asSentences.at(i);
        while (strRest.length() > 60) {
            // Cuts at 60 characters and backs up over blanks, so the blank starts the next piece.
            // Stopping at 1 always emits at least one character, so the loop ends even on a run of
            // blanks. A 74-character sentence whose 60th character is not a blank becomes a
            // 60-character line and a 14-character CONC line.
            int nCut = 60;
            while (nCut > 1 && strRest.at(nCut - 1) == QLatin1Char(' '))
                --nCut;  // a CONC piece does not end in a blank
            out << strHead << strRest.left(nCut) << '\n';
            strRest = strRest.mid(nCut);
            strHead = strConc;
        }
        out << strHead << strRest << '\n';
        // After the first sentence the head is CONT, so each following sentence starts a new line
        // of the text.
        strHead = QStringLiteral("%1 CONT ").arg(nLevel + 1);
    }
}

QStringList Sentences(CRandom& random, int nCount)
{
    QStringList asSentences;
    // Each sentence is drawn on its own, so a text may repeat a sentence.
    for (int i = 0; i < nCount; ++i)
        asSentences.append(QString::fromUtf8(random.Pick(s_apcSentences)));
    return asSentences;
}

void WriteChange(QTextStream& out, CRandom& random)
{
    // Change dates fall in 2000 to 2023, and half of them get a TIME line under the DATE.
    out << "1 CHAN\n2 DATE " << 1 + random.Below(28) << ' ' << random.Pick(s_apcMonths) << ' '
        << 2000 + random.Below(24) << '\n';
    if (random.Chance(50))
        out << "3 TIME " << QString::asprintf("%02d:%02d:%02d", random.Below(24), random.Below(60), random.Below(60))
            << '\n';
}

void WriteCitation(QTextStream& out, CRandom& random, int nLevel, int nSources)
{
    // The source number runs from 1 to nSources, so every citation points at an S record the file
    // writes.
    out << nLevel << " SOUR @S" << 1 + random.Below(nSources) << "@\n";
    out << nLevel + 1 << " PAGE Folio " << 1 + random.Below(400) << ", entry " << 1 + random.Below(40) << '\n';
    // 15% of citations get a DATA block with a date from 1800 to 1949 and a one-sentence TEXT two
    // levels below the citation.
    if (random.Chance(15)) {
        out << nLevel + 1 << " DATA\n" << nLevel + 2 << " DATE " << 1 + random.Below(28) << ' '
            << random.Pick(s_apcMonths) << ' ' << 1800 + random.Below(150) << '\n';
        WriteText(out, nLevel + 2, QStringLiteral("TEXT"), Sentences(random, 1));
    }
    // QUAY takes a value from 0 to 3.
    out << nLevel + 1 << " QUAY " << random.Below(4) << '\n';
}

// Record counts for each kind, set in main from the number of individuals; each is at least 1.
struct CCounts
{
    int nIndividuals;
    int nFamilies;
    int nSources;
    int nRepositories;
    int nNotes;
    int nObjects;
};

void WriteFile(QTextStream& out, CCounts const& counts, QString const& strCharSet)
{
    // The fixed seed makes the output depend only on the counts and the character set name. The
    // name changes the CHAR line but no random draw.
    CRandom random(20240601);
    out << "0 HEAD\n1 SOUR KINLOOM-GEN\n2 VERS 1.0\n2 NAME Kinloom synthetic file\n2 CORP Kinloom\n"
           "3 ADDR 1 Example Street\n4 CITY Leeds\n3 PHON 000\n1 DEST ANY\n1 DATE 1 JAN 2024\n2 TIME 12:00:00\n"
           "1 SUBM @U1@\n1 SUBN @N0@\n1 FILE synthetic.ged\n1 GEDC\n2 VERS 5.5.1\n2 FORM LINEAGE-LINKED\n"
        << "1 CHAR " << strCharSet << "\n1 LANG English\n";
    // The doubled @ in the e-mail value is the GEDCOM escape for a literal @ in a line value.
    out << "0 @U1@ SUBM\n1 NAME Synthetic Submitter\n1 ADDR 1 Example Street\n2 CITY Leeds\n2 CTRY England\n"
           "1 EMAIL submitter@@example.org\n1 PHON 000\n";
    out << "0 @N0@ SUBN\n1 SUBM @U1@\n1 FAMF synthetic\n1 TEMP SLAKE\n1 ANCE 2\n1 DESC 2\n1 ORDI yes\n";

    // Individuals come in generations: individual i's parents are family i / 4.
    for (int i = 1; i <= counts.nIndividuals; ++i) {
        // Odd numbers are men and even numbers women, matching husband 2f-1 and wife 2f of family
        // f.
        bool const fMale = i % 2 == 1;
        // Birth years rise with i over 400 years, so with 1000 individuals I500 is born between
        // 1800 and 1809. i * 400 stays within int because main allows at most 5000000 individuals.
        int const nBirthYear = 1600 + (i * 400 / counts.nIndividuals) + random.Below(10);
        QString const strGiven = QString::fromUtf8(fMale ? random.Pick(s_apcMaleNames) : random.Pick(s_apcFemaleNames));
        QString const strSurname = QString::fromUtf8(random.Pick(s_apcSurnames));
        out << "0 @I" << i << "@ INDI\n";
        out << "1 NAME " << strGiven << " /" << strSurname << "/\n2 GIVN " << strGiven << "\n2 SURN " << strSurname
            << '\n';
        if (random.Chance(5))
            out << "2 NICK " << strGiven.left(3) << '\n';
        out << "1 SEX " << (fMale ? 'M' : 'F') << '\n';
        out << "1 BIRT\n2 DATE " << Date(random, nBirthYear) << "\n2 PLAC " << Place(random) << '\n';
        if (random.Chance(60))
            WriteCitation(out, random, 2, counts.nSources);
        if (random.Chance(15))
            out << "1 CHR\n2 DATE " << Date(random, nBirthYear) << "\n2 PLAC " << Place(random) << '\n';
        if (random.Chance(70)) {
            out << "1 DEAT\n2 DATE " << Date(random, nBirthYear + 20 + random.Below(70)) << "\n2 PLAC "
                << Place(random) << '\n';
            if (random.Chance(20))
                out << "2 CAUS Fever\n";
            if (random.Chance(25))
                out << "1 BURI\n2 PLAC " << Place(random) << '\n';
        }
        if (random.Chance(40))
            out << "1 OCCU " << random.Pick(s_apcOccupations) << '\n';
        if (random.Chance(15)) {
            out << "1 RESI\n2 DATE " << nBirthYear + 30 << "\n2 ADDR " << 1 + random.Below(200)
                << " High Street\n3 CITY " << QString::fromUtf8(random.Pick(s_apcTowns)) << "\n2 PHON "
                << random.Below(100000) << '\n';
        }
        if (random.Chance(3))
            out << "1 BAPL\n2 DATE " << 1950 + random.Below(50) << "\n2 TEMP SLAKE\n2 STAT COMPLETED\n3 DATE 1 JAN "
                << 1990 + random.Below(20) << '\n';
        // Individuals 1 to 4 have no parents. From 5 on, (i + 3) / 4 - 1 puts 5 to 8 in F1, 9 to
        // 12 in F2 and so on, matching the CHIL lines of the family records.
        if (i > 4)
            out << "1 FAMC @F" << (i + 3) / 4 - 1 << "@\n" << (random.Chance(5) ? "2 PEDI adopted\n" : "");
        // Individuals 2f-1 and 2f are the spouses in Ff, so I1 and I2 are in F1. With an odd count
        // the last individual lies beyond nFamilies and gets no FAMS line.
        if ((i + 1) / 2 <= counts.nFamilies)
            out << "1 FAMS @F" << (i + 1) / 2 << "@\n";
        // The associated individual is drawn from all individuals and can be the person itself.
        if (random.Chance(3))
            out << "1 ASSO @I" << 1 + random.Below(counts.nIndividuals) << "@\n2 RELA Godparent\n";
        if (random.Chance(25))
            WriteText(out, 1, QStringLiteral("NOTE"), Sentences(random, 1 + random.Below(2)));
        if (random.Chance(10))
            out << "1 NOTE @NT" << 1 + random.Below(counts.nNotes) << "@\n";
        if (random.Chance(10))
            out << "1 OBJE @M" << 1 + random.Below(counts.nObjects) << "@\n";
        if (random.Chance(3))
            out << "1 OBJE\n2 FILE photos/i" << i << ".jpg\n3 FORM jpg\n2 TITL Portrait\n";
        if (random.Chance(5))
            out << "1 REFN " << 10000 + i << "\n2 TYPE card\n";
        // The UID is a full 64-bit draw printed as 16 hex digits.
        if (random.Chance(40))
            out << "1 _UID " << QString::asprintf("%016llX", random.Next()) << '\n';
        if (random.Chance(70))
            WriteChange(out, random);
    }

    for (int f = 1; f <= counts.nFamilies; ++f) {
        int const nHusband = 2 * f - 1;
        out << "0 @F" << f << "@ FAM\n";
        // The spouse lines are checked against the count, so with a single individual F1 has only
        // a husband.
        if (nHusband <= counts.nIndividuals)
            out << "1 HUSB @I" << nHusband << "@\n";
        if (nHusband + 1 <= counts.nIndividuals)
            out << "1 WIFE @I" << nHusband + 1 << "@\n";
        // The marriage year tracks the husband's birth year plus about 20. 2 * f is at most the
        // number of individuals, so the product stays within int, and qMax guards the division.
        int const nYear = 1620 + (2 * f * 400 / qMax(1, counts.nIndividuals)) + random.Below(10);
        out << "1 MARR\n2 DATE " << Date(random, nYear) << '\n';
        if (random.Chance(70))
            out << "2 PLAC " << Place(random) << '\n';
        if (random.Chance(15))
            out << "2 HUSB\n3 AGE " << 20 + random.Below(20) << "y\n2 WIFE\n3 AGE " << 18 + random.Below(20) << "y\n";
        if (random.Chance(40))
            WriteCitation(out, random, 2, counts.nSources);
        // Children of Ff are I4f+1 to I4f+4, cut at the last individual. Since there are half as
        // many families as individuals, roughly the second half of the families have no children.
        for (int c = 4 * (f + 1) - 3; c <= 4 * (f + 1) && c <= counts.nIndividuals; ++c)
            out << "1 CHIL @I" << c << "@\n";
        if (random.Chance(5))
            out << "1 DIV\n2 DATE " << nYear + 10 << '\n';
        if (random.Chance(50))
            WriteChange(out, random);
    }

    // Each source names a repository drawn from all repositories, carries a two-sentence TEXT and
    // always gets a change date.
    for (int s = 1; s <= counts.nSources; ++s) {
        out << "0 @S" << s << "@ SOUR\n1 TITL Parish register of "
            << QString::fromUtf8(random.Pick(s_apcTowns)) << ", volume " << s << "\n1 AUTH Parish clerk\n";
        out << "1 DATA\n2 EVEN BIRT, MARR, DEAT\n3 DATE FROM " << 1600 + random.Below(200) << " TO "
            << 1850 + random.Below(100) << "\n3 PLAC " << Place(random) << '\n';
        out << "1 REPO @R" << 1 + random.Below(counts.nRepositories) << "@\n2 CALN PR/" << s << "\n3 MEDI Book\n";
        WriteText(out, 1, QStringLiteral("TEXT"), Sentences(random, 2));
        WriteChange(out, random);
    }
    for (int r = 1; r <= counts.nRepositories; ++r)
        out << "0 @R" << r << "@ REPO\n1 NAME County Record Office " << r << "\n1 ADDR Archive Lane " << r
            << "\n2 CITY " << QString::fromUtf8(random.Pick(s_apcTowns)) << "\n1 PHON 555-" << r << '\n';
    for (int n = 1; n <= counts.nNotes; ++n) {
        // The tag carries the xref, so the first line reads "0 @NTn@ NOTE" followed by the first
        // piece of the text; each note record then cites one source.
        WriteText(out, 0, QStringLiteral("@NT%1@ NOTE").arg(n), Sentences(random, 2 + random.Below(3)));
        WriteCitation(out, random, 1, counts.nSources);
    }
    for (int m = 1; m <= counts.nObjects; ++m)
        out << "0 @M" << m << "@ OBJE\n1 FILE media/m" << m << ".jpg\n2 FORM jpg\n3 MEDI photo\n2 TITL Picture "
            << m << "\n1 REFN M" << m << '\n';
    out << "0 TRLR\n";
}

// Every letter changes the direction of the text.
void WriteLongNoteFile(QTextStream& out, int nMegabytes)
{
    // One individual linked to one note record, whose text is nLines copies of strLine.
    out << "0 HEAD\n1 GEDC\n2 VERS 5.5.1\n2 FORM LINEAGE-LINKED\n1 CHAR UTF-8\n"
           "0 @I1@ INDI\n1 NAME Long /Note/\n1 NOTE @NT1@\n";
    QString strLine;
    // strLine alternates 80 Latin letters cycling from a to z with 80 letters taken from 20 code
    // points starting at U+0627, 160 characters in all.
    for (int i = 0; i < 80; ++i) {
        strLine += QChar('a' + i % 26);
        strLine += QChar(0x0627 + i % 20);
    }
    // 240 bytes a line in UTF-8
    qint64 const nLines = qint64(nMegabytes) * 1024 * 1024 / 240;
    // The first copy opens the note record and the rest follow as CONC lines, so the note is one
    // unbroken text; 1 MB gives 1048576 / 240 = 4369 lines.
    out << "0 @NT1@ NOTE " << strLine << '\n';
    for (qint64 n = 1; n < nLines; ++n)
        out << "1 CONC " << strLine << '\n';
    out << "0 TRLR\n";
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList const asArgs = app.arguments();
    bool fOk = false;
    // The long-note form takes a size and a path. A size outside 1 to 1000, or a file that cannot
    // be opened, shows the usage and exits with 2.
    if (asArgs.value(1) == QLatin1String("--long-note")) {
        int const nMegabytes = asArgs.value(2).toInt(&fOk);
        QFile file(asArgs.value(3));
        if (!fOk || nMegabytes < 1 || nMegabytes > 1000 || !file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            std::fprintf(stderr, "usage: kinloom-gen --long-note MEGABYTES OUT.ged\n");
            return 2;
        }
        QTextStream out(&file);
        out.setCodec("UTF-8");
        WriteLongNoteFile(out, nMegabytes);
        out.flush();
        std::printf("%s: a note of %d MB, %lld bytes\n", qPrintable(file.fileName()), nMegabytes,
                    static_cast<long long>(file.size()));
        // Exits with 0 only if the stream reported no error and the file flushed.
        return out.status() == QTextStream::Ok && file.flush() ? 0 : 1;
    }
    int const nIndividuals = asArgs.value(1).toInt(&fOk);
    // The upper limit keeps the i * 400 product in WriteFile within int.
    if (asArgs.size() < 3 || !fOk || nIndividuals < 1 || nIndividuals > 5000000) {
        std::fprintf(stderr, "usage: kinloom-gen INDIVIDUALS OUT.ged [UTF-8|ANSEL|ASCII|UTF-16LE]\n");
        return 2;
    }
    // The character set name is matched in upper case, and a name CmnTextCodecForName does not
    // know exits with 2.
    QString const strCharSet = asArgs.value(3, QStringLiteral("UTF-8")).toUpper();
    QTextCodec* pCodec = CmnTextCodecForName(strCharSet);
    if (!pCodec) {
        std::fprintf(stderr, "kinloom-gen: unknown character set %s\n", qPrintable(strCharSet));
        return 2;
    }
    CCounts counts;
    counts.nIndividuals = nIndividuals;
    // With 1000 individuals the counts are 500 families, 20 sources, 1 repository, 50 notes and 10
    // objects. qMax keeps each at least 1 for small files, so no draw is taken modulo 0.
    counts.nFamilies = qMax(1, nIndividuals / 2);
    counts.nSources = qMax(1, nIndividuals / 50);
    counts.nRepositories = qMax(1, nIndividuals / 2000);
    counts.nNotes = qMax(1, nIndividuals / 20);
    counts.nObjects = qMax(1, nIndividuals / 100);

    QFile file(asArgs.at(2));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "kinloom-gen: %s: %s\n", qPrintable(asArgs.at(2)), qPrintable(file.errorString()));
        return 1;
    }
    QTextStream out(&file);
    out.setCodec(pCodec);
    // Only UTF-16 output gets a byte order mark.
    out.setGenerateByteOrderMark(strCharSet.startsWith(QLatin1String("UTF-16")));
    // UTF-16LE is written as UNICODE in the CHAR line, the GEDCOM 5.5.1 name for it; other names
    // are written as given.
    WriteFile(out, counts, strCharSet == QLatin1String("UTF-16LE") ? QStringLiteral("UNICODE") : strCharSet);
    out.flush();
    // Exit code 1 when the stream or the final flush fails.
    if (out.status() != QTextStream::Ok || !file.flush()) {
        std::fprintf(stderr, "kinloom-gen: could not write %s\n", qPrintable(asArgs.at(2)));
        return 1;
    }
    std::printf("%s: %d individuals, %lld bytes\n", qPrintable(asArgs.at(2)), nIndividuals,
                static_cast<long long>(file.size()));
    return 0;
}
