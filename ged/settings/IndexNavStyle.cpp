/*
 * Maps the navigation-style keys of string and date index pages to titles and to the
 * EIndexNavStyle numbers the pages use. Two static tables hold key and title pairs. A style's
 * number is its table position, with date numbers placed after the eight string ones. Lookups scan
 * a table by key and fall back to a fixed default number when no key matches. The choice functions
 * copy a table into parallel key and title lists for a picker.
 */
#include "ged/settings/IndexNavStyle.h"

namespace {

// One table row: the key text as stored by main-menu items, and the title shown for it.
struct SStyle
{
    const char* pszKey;
    const char* pszTitle;
};

// Row order fixes each style's number, from 0 to 7. Inserting or reordering rows shifts the later
// numbers and changes what the fixed default 6 below points to.
const SStyle s_aStringStyles[] = {
    {"STRINGSINGLELEVEL", "1 Level"},
    {"STRINGSINGLELEVEL_WITHJUMPTABLEFORSTEM", "1 Level, Letter Jumps"},
    {"STRINGSINGLELEVEL_WITHJUMPTABLEFORSTEMANDENTRY", "1 Level, Letter & Entry Jumps"},
    {"STRINGSINGLELEVEL_WITHJUMPTABLEFORENTRY", "1 Level, Entry Jumps"},
    {"STRINGDOUBLELEVELTYPEA", "2 Level, Type A"},
    {"STRINGDOUBLELEVELTYPEB", "2 Level, Type B"},
    {"STRINGDOUBLELEVELTYPEB_WITHJUMPTABLE", "2 Level, Type B, Jumps"},
    {"STRINGTRIPLELEVEL", "3 Level"},
};

// Descending keys carry their ascending twin's title and ", Oldest Last".
const SStyle s_aDateStyles[] = {
    {"DATESINGLELEVEL", "1 Level"},
    {"DATESINGLELEVEL_WITHJUMPTABLEFORYEAR", "1 Level, Year Jumps"},
    {"DATESINGLELEVEL_WITHJUMPTABLEFORDECADE", "1 Level, Decade Jumps"},
    {"DATESINGLELEVEL_WITHJUMPTABLEFORDECADEANDYEAR", "1 Level, Decade & Year Jumps"},
    {"DATESINGLELEVEL_WITHJUMPTABLEFORCENTURYANDDECADE", "1 Level, Century & Decade Jumps"},
    {"DATESINGLELEVEL_WITHJUMPTABLEFORCENTURYANDYEAR", "1 Level, Century & Year Jumps"},
    {"DATESINGLELEVEL_DESCENDING", "1 Level, Oldest Last"},
    {"DATESINGLELEVEL_DESCENDING_WITHJUMPTABLEFORYEAR", "1 Level, Year Jumps, Oldest Last"},
    {"DATESINGLELEVEL_DESCENDING_WITHJUMPTABLEFORDECADE", "1 Level, Decade Jumps, Oldest Last"},
    {"DATESINGLELEVEL_DESCENDING_WITHJUMPTABLEFORDECADEANDYEAR", "1 Level, Decade & Year Jumps, Oldest Last"},
    {"DATESINGLELEVEL_DESCENDING_WITHJUMPTABLEFORCENTURYANDDECADE", "1 Level, Century & Decade Jumps, Oldest Last"},
    {"DATESINGLELEVEL_DESCENDING_WITHJUMPTABLEFORCENTURYANDYEAR", "1 Level, Century & Year Jumps, Oldest Last"},
    {"DATEDOUBLELEVEL_YEARPERPAGE_CENTURYCOLS", "2 Level, Year per Page, Column per Century"},
    {"DATEDOUBLELEVEL_YEARPERPAGE_CENTURYCOLS_DESCENDING", "2 Level, Year per Page, Column per Century, Oldest Last"},
    {"DATEDOUBLELEVEL_YEARPERPAGE_DECADEROWS", "2 Level, Year per Page, Decade per Row"},
    {"DATEDOUBLELEVEL_YEARPERPAGE_DECADEROWS_DESCENDING", "2 Level, Year per Page, Decade per Row, Oldest Last"},
    {"DATEDOUBLELEVEL_YEARPERPAGE_YEARLIST", "2 Level, Year per Page"},
    {"DATEDOUBLELEVEL_YEARPERPAGE_YEARLIST_DESCENDING", "2 Level, Year per Page, Oldest Last"},
    {"DATEDOUBLELEVEL_DECADEPERPAGE_DECADELIST", "2 Level, Decade per Page"},
    {"DATEDOUBLELEVEL_DECADEPERPAGE_DECADELIST_DESCENDING", "2 Level, Decade per Page, Oldest Last"},
    {"DATEDOUBLELEVEL_DECADEPERPAGE_DECADELIST_WITHJUMPTABLEFORYEAR", "2 Level, Decade per Page, Year Jumps"},
    {"DATEDOUBLELEVEL_DECADEPERPAGE_DECADELIST_DESCENDING_WITHJUMPTABLEFORYEAR",
     "2 Level, Decade per Page, Year Jumps, Oldest Last"},
    {"DATEDOUBLELEVEL_DECADEPERPAGE_CENTURYROWS", "2 Level, Decade per Page, Row per Century"},
    {"DATEDOUBLELEVEL_DECADEPERPAGE_CENTURYROWS_DESCENDING", "2 Level, Decade per Page, Row per Century, Oldest Last"},
    {"DATEDOUBLELEVEL_DECADEPERPAGE_CENTURYROWS_WITHJUMPTABLEFORYEAR",
     "2 Level, Decade per Page, Row per Century, Year Jumps"},
    {"DATEDOUBLELEVEL_DECADEPERPAGE_CENTURYROWS_DESCENDING_WITHJUMPTABLEFORYEAR",
     "2 Level, Decade per Page, Row per Century, Year Jumps, Oldest Last"},
    {"DATEDOUBLELEVEL_CENTURYPERPAGE", "2 Level, Century per Page"},
    {"DATEDOUBLELEVEL_CENTURYPERPAGE_DESCENDING", "2 Level, Century per Page, Oldest Last"},
    {"DATEDOUBLELEVEL_CENTURYPERPAGE_WITHJUMPTABLEFORYEAR", "2 Level, Century per Page, Year Jumps"},
    {"DATEDOUBLELEVEL_CENTURYPERPAGE_WITHJUMPTABLEFORDECADE", "2 Level, Century per Page, Decade Jumps"},
    {"DATEDOUBLELEVEL_CENTURYPERPAGE_WITHJUMPTABLEFORDECADEANDYEAR", "2 Level, Century per Page, Decade & Year Jumps"},
    {"DATEDOUBLELEVEL_CENTURYPERPAGE_DESCENDING_WITHJUMPTABLEFORYEAR",
     "2 Level, Century per Page, Year Jumps, Oldest Last"},
    {"DATEDOUBLELEVEL_CENTURYPERPAGE_DESCENDING_WITHJUMPTABLEFORDECADE",
     "2 Level, Century per Page, Decade Jumps, Oldest Last"},
    {"DATEDOUBLELEVEL_CENTURYPERPAGE_DESCENDING_WITHJUMPTABLEFORDECADEANDYEAR",
     "2 Level, Century per Page, Decade & Year Jumps, Oldest Last"},
};

// The counts come from the array sizes, so adding a row updates them: there are 8 string rows and
// 34 date rows.
const int s_nStringStyles = int(sizeof(s_aStringStyles) / sizeof(s_aStringStyles[0]));
const int s_nDateStyles = int(sizeof(s_aDateStyles) / sizeof(s_aDateStyles[0]));
// Date numbers start right after the string ones, at 8. Date row 0 is therefore style 8 and row 33
// is style 41.
const int s_nFirstDateStyle = s_nStringStyles;
// 6 picks string row 6, "STRINGDOUBLELEVELTYPEB_WITHJUMPTABLE". The date default 40 is date row 40
// - 8 = 32, "DATEDOUBLELEVEL_CENTURYPERPAGE_DESCENDING_WITHJUMPTABLEFORDECADE".
const EIndexNavStyle s_eDefaultStringStyle = 6;
const EIndexNavStyle s_eDefaultDateStyle = 40;

// Position of the key in the table, or -1.
int FindKey(SStyle const* aStyles, int nStyles, QString const& strKey)
{
    // A linear scan with an exact, case-sensitive comparison. The first matching row wins, so a
    // lower-case spelling of a key gives -1.
    for (int i = 0; i < nStyles; ++i)
    {
        if (strKey == QLatin1String(aStyles[i].pszKey))
            return i;
    }
    return -1;
}

// Appends without clearing, so the rows land after whatever the lists already hold. Keys and
// titles stay paired index for index.
void AppendChoices(SStyle const* aStyles, int nStyles, QStringList& listKeys, QStringList& listTitles)
{
    for (int i = 0; i < nStyles; ++i)
    {
        listKeys.append(QLatin1String(aStyles[i].pszKey));
        listTitles.append(QLatin1String(aStyles[i].pszTitle));
    }
}

} // namespace

void GedStringIndexStyleChoices(QStringList& listKeys, QStringList& listTitles)
{
    AppendChoices(s_aStringStyles, s_nStringStyles, listKeys, listTitles);
}

void GedDateIndexStyleChoices(QStringList& listKeys, QStringList& listTitles)
{
    AppendChoices(s_aDateStyles, s_nDateStyles, listKeys, listTitles);
}

bool GedIsStringIndexStyle(QString const& strKey)
{
    // True only for keys of the string table, so a date key gives false here.
    return FindKey(s_aStringStyles, s_nStringStyles, strKey) >= 0;
}

bool GedIsDateIndexStyle(QString const& strKey)
{
    return FindKey(s_aDateStyles, s_nDateStyles, strKey) >= 0;
}

QString GedDefaultStringIndexStyle()
{
    // Indexes the string table directly, since string numbers start at 0.
    return QLatin1String(s_aStringStyles[s_eDefaultStringStyle].pszKey);
}

QString GedDefaultDateIndexStyle()
{
    // Turns the number back into a row by subtracting s_nFirstDateStyle: 40 - 8 = 32.
    return QLatin1String(s_aDateStyles[s_eDefaultDateStyle - s_nFirstDateStyle].pszKey);
}

EIndexNavStyle GedStringIndexNavStyleFromKey(QString const& strKey)
{
    const int i = FindKey(s_aStringStyles, s_nStringStyles, strKey);
    // A found key's row is its number; for example, "STRINGDOUBLELEVELTYPEA" gives 4. An unknown
    // key gives 6.
    return i < 0 ? s_eDefaultStringStyle : i;
}

EIndexNavStyle GedDateIndexNavStyleFromKey(QString const& strKey)
{
    const int i = FindKey(s_aDateStyles, s_nDateStyles, strKey);
    // A found row is shifted by 8: "DATESINGLELEVEL_DESCENDING", at row 6, gives 14. An unknown
    // key gives 40.
    return i < 0 ? s_eDefaultDateStyle : s_nFirstDateStyle + i;
}
