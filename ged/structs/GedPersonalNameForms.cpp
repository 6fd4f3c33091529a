// The display forms of a personal name: the value's parts, replaced by the
// name pieces where those are given, under the caller's case conversions.

#include "ged/structs/GedPersonalNameStructure.h"

#include "ged/format/CaseConversion.h"

namespace {

QString Conv(int eCase, QString const& strText)
{
    // Same as GedApplyCaseConversion, with the case first.
    return GedApplyCaseConversion(eCase, strText);
}

// Appends a word with a blank before it when the text already has something.
void AddWord(QString& strText, QString const& strWord)
{
    if (!strText.isEmpty())
        strText += QLatin1Char(' ');
    strText += strWord;
}

QString Quoted(QString const& strText)
{
    // Wraps a nickname in double quotes, e.g. Bill becomes "Bill".
    return QLatin1Char('"') + strText + QLatin1Char('"');
}

// ", " and the suffix piece, or the value's suffix.
void AddSuffix(QString& strText, QString const& strNsfx, QString const& strValueSuffix)
{
    // The NSFX piece wins over the value's suffix, and nothing is added when both are empty; e.g.
    // "John" with NSFX "Jr" becomes "John, Jr".
    if (!strNsfx.isEmpty())
        strText += QStringLiteral(", ") + strNsfx;
    else if (!strValueSuffix.isEmpty())
        strText += QStringLiteral(", ") + strValueSuffix;
}

} // namespace

// Builds the given part, then the surname, and caches the result per forename/surname case pair.
// The cache check needs a non-empty string, so a name that formats to empty is rebuilt on every
// call.
QString CGedPersonalNameStructure::FullName(int eForenameCase, int eSurnameCase) const
{
    if (!Caches().m_strFullName.isEmpty() && Caches().m_eFullNameForenameCase == eForenameCase
        && Caches().m_eFullNameSurnameCase == eSurnameCase)
        return Caches().m_strFullName;
    QString const& strNpfx = CGedPersonalNamePieces::Text(m_pieces.m_pNpfx);
    QString const& strGivn = CGedPersonalNamePieces::Text(m_pieces.m_pGivn);
    QString const& strNick = CGedPersonalNamePieces::Text(m_pieces.m_pNick);
    QString const& strSpfx = CGedPersonalNamePieces::Text(m_pieces.m_pSpfx);
    QString const& strSurn = CGedPersonalNamePieces::Text(m_pieces.m_pSurn);
    QString const& strNsfx = CGedPersonalNamePieces::Text(m_pieces.m_pNsfx);
    QString strValueGiven, strValueSurname, strValueSuffix;
    GedSplitNameAtSlashes(m_strValue, &strValueGiven, &strValueSurname, &strValueSuffix);

    QString strGiven = strValueGiven;
    // Any NPFX or GIVN replaces the value's given part entirely, while a NICK on its own is
    // appended to it. E.g. value "John /Smith/" with NICK "Jack" and no GIVN gives John "Jack".
    if (!strNpfx.isEmpty() || !strGivn.isEmpty())
        strGiven = strNpfx;
    if (!strGivn.isEmpty())
        AddWord(strGiven, strGivn);
    if (!strNick.isEmpty())
        AddWord(strGiven, Quoted(strNick));
    // The conversion covers the whole given part, quoted nickname included, after trimming.
    strGiven = Conv(eForenameCase, strGiven.trimmed());

    QString strSurname;
    // With SURN, the SPFX and NSFX come from the pieces and only SURN is converted; e.g. "van",
    // "Berg", "Jr" in uppercase gives "van BERG Jr". Otherwise the value's surname is converted
    // and its suffix is appended.
    if (!strSurn.isEmpty()) {
        strSurname = strSpfx;
        AddWord(strSurname, Conv(eSurnameCase, strSurn));
        if (!strNsfx.isEmpty())
            AddWord(strSurname, strNsfx);
    } else {
        strSurname = Conv(eSurnameCase, strValueSurname);
        if (!strValueSuffix.isEmpty())
            AddWord(strSurname, strValueSuffix);
    }

    QString strResult = strGiven;
    // A blank surname adds nothing, not even a trailing blank.
    if (!strSurname.trimmed().isEmpty())
        AddWord(strResult, strSurname.trimmed());
    Caches().m_strFullName = strResult;
    Caches().m_eFullNameForenameCase = eForenameCase;
    Caches().m_eFullNameSurnameCase = eSurnameCase;
    return strResult;
}

// Here the suffix goes on the given part after a comma; e.g. GIVN "John", SURN "Smith", NSFX "Jr"
// gives "Smith, John, Jr". A missing surname shows as "?". The result is cached per case pair, as
// in FullName.
QString CGedPersonalNameStructure::FullName_SurnameFirst(int eForenameCase, int eSurnameCase) const
{
    if (!Caches().m_strSurnameFirst.isEmpty() && Caches().m_eSurnameFirstForenameCase == eForenameCase
        && Caches().m_eSurnameFirstSurnameCase == eSurnameCase)
        return Caches().m_strSurnameFirst;
    QString const& strNpfx = CGedPersonalNamePieces::Text(m_pieces.m_pNpfx);
    QString const& strGivn = CGedPersonalNamePieces::Text(m_pieces.m_pGivn);
    QString const& strNick = CGedPersonalNamePieces::Text(m_pieces.m_pNick);
    QString const& strSpfx = CGedPersonalNamePieces::Text(m_pieces.m_pSpfx);
    QString const& strSurn = CGedPersonalNamePieces::Text(m_pieces.m_pSurn);
    QString const& strNsfx = CGedPersonalNamePieces::Text(m_pieces.m_pNsfx);
    QString strValueGiven, strValueSurname, strValueSuffix;
    GedSplitNameAtSlashes(m_strValue, &strValueGiven, &strValueSurname, &strValueSuffix);

    QString strGiven;
    // Unlike FullName, a NICK on its own also replaces the value's given part here. Each piece is
    // converted before quoting, so the quotes stay as they are.
    if (!strNpfx.isEmpty() || !strGivn.isEmpty() || !strNick.isEmpty()) {
        if (!strNpfx.isEmpty())
            strGiven = Conv(eForenameCase, strNpfx);
        if (!strGivn.isEmpty())
            AddWord(strGiven, Conv(eForenameCase, strGivn));
        if (!strNick.isEmpty())
            AddWord(strGiven, Quoted(Conv(eForenameCase, strNick)));
        AddSuffix(strGiven, strNsfx, strValueSuffix);
    } else {
        // Without given pieces, the value's given part is used and no suffix is added at all.
        strGiven = Conv(eForenameCase, strValueGiven);
    }
    strGiven = strGiven.trimmed();

    QString strSurname;
    if (!strSurn.isEmpty()) {
        strSurname = strSpfx;
        AddWord(strSurname, Conv(eSurnameCase, strSurn));
    } else {
        strSurname = Conv(eSurnameCase, strValueSurname);
    }
    strSurname = strSurname.trimmed();

    QString strResult = strSurname.isEmpty() ? QStringLiteral("?") : strSurname;
    if (!strGiven.isEmpty())
        strResult += QStringLiteral(", ") + strGiven;
    Caches().m_strSurnameFirst = strResult;
    Caches().m_eSurnameFirstForenameCase = eForenameCase;
    Caches().m_eSurnameFirstSurnameCase = eSurnameCase;
    return strResult;
}

// The key does not depend on case: it is always uppercase, and it is cached once non-empty. NICK
// is left out. A missing surname gives "~?", and the comma has no blank, e.g. SURN "Smith", GIVN
// "John" gives "SMITH,JOHN".
QString CGedPersonalNameStructure::SortKey() const
{
    if (!Caches().m_strSortKey.isEmpty())
        return Caches().m_strSortKey;
    QString const& strNpfx = CGedPersonalNamePieces::Text(m_pieces.m_pNpfx);
    QString const& strGivn = CGedPersonalNamePieces::Text(m_pieces.m_pGivn);
    QString const& strSpfx = CGedPersonalNamePieces::Text(m_pieces.m_pSpfx);
    QString const& strSurn = CGedPersonalNamePieces::Text(m_pieces.m_pSurn);
    QString const& strNsfx = CGedPersonalNamePieces::Text(m_pieces.m_pNsfx);
    QString strValueGiven, strValueSurname, strValueSuffix;
    GedSplitNameAtSlashes(m_strValue, &strValueGiven, &strValueSurname, &strValueSuffix);

    QString strGiven;
    if (!strNpfx.isEmpty() || !strGivn.isEmpty()) {
        strGiven = strNpfx;
        if (!strGivn.isEmpty())
            AddWord(strGiven, strGivn);
        AddSuffix(strGiven, strNsfx, strValueSuffix);
    } else {
        strGiven = strValueGiven;
    }
    strGiven = strGiven.trimmed();

    QString strSurname;
    if (!strSurn.isEmpty()) {
        strSurname = strSpfx;
        AddWord(strSurname, strSurn);
    } else {
        strSurname = strValueSurname;
    }
    strSurname = strSurname.trimmed();

    QString strKey = strSurname.isEmpty() ? QStringLiteral("~?") : strSurname;
    if (!strGiven.isEmpty())
        strKey += QLatin1Char(',') + strGiven;
    Caches().m_strSortKey = Conv(UPPERCASE, strKey);
    return Caches().m_strSortKey;
}

// Only GIVN or NICK replaces the value's given part; an NPFX on its own does not, though it leads
// when either one is present. No suffix is added.
QString CGedPersonalNameStructure::Forenames(int eCase) const
{
    if (!Caches().m_strForenames.isEmpty() && Caches().m_eForenamesCase == eCase)
        return Caches().m_strForenames;
    QString const& strNpfx = CGedPersonalNamePieces::Text(m_pieces.m_pNpfx);
    QString const& strGivn = CGedPersonalNamePieces::Text(m_pieces.m_pGivn);
    QString const& strNick = CGedPersonalNamePieces::Text(m_pieces.m_pNick);
    QString strGiven;
    GedSplitNameAtSlashes(m_strValue, &strGiven, nullptr, nullptr);
    if (!strGivn.isEmpty() || !strNick.isEmpty()) {
        strGiven = strNpfx;
        if (!strGivn.isEmpty())
            AddWord(strGiven, strGivn);
        if (!strNick.isEmpty())
            AddWord(strGiven, Quoted(strNick));
    }
    Caches().m_strForenames = Conv(eCase, strGiven.trimmed());
    Caches().m_eForenamesCase = eCase;
    return Caches().m_strForenames;
}

// Matches the surname half of FullName, cached per case and trimmed before it is stored.
QString CGedPersonalNameStructure::Surname(int eCase) const
{
    if (!Caches().m_strSurname.isEmpty() && Caches().m_eSurnameCase == eCase)
        return Caches().m_strSurname;
    QString const& strSpfx = CGedPersonalNamePieces::Text(m_pieces.m_pSpfx);
    QString const& strSurn = CGedPersonalNamePieces::Text(m_pieces.m_pSurn);
    QString const& strNsfx = CGedPersonalNamePieces::Text(m_pieces.m_pNsfx);
    QString strSurname;
    if (!strSurn.isEmpty()) {
        strSurname = strSpfx;
        AddWord(strSurname, Conv(eCase, strSurn));
        if (!strNsfx.isEmpty())
            AddWord(strSurname, strNsfx);
    } else {
        QString strValueSurname, strValueSuffix;
        GedSplitNameAtSlashes(m_strValue, nullptr, &strValueSurname, &strValueSuffix);
        strSurname = Conv(eCase, strValueSurname);
        if (!strValueSuffix.isEmpty())
            AddWord(strSurname, strValueSuffix);
    }
    Caches().m_strSurname = strSurname.trimmed();
    Caches().m_eSurnameCase = eCase;
    return Caches().m_strSurname;
}

// A NICK is used whole. Otherwise the first word of GIVN, or of the value's given part, is used,
// cut at the first blank or full stop, whichever comes earlier. E.g. "Robert Lee" gives "Robert",
// while "J. Robert" cuts at the stop, leaving "J", which is then rejected as an initial.
QString CGedPersonalNameStructure::FamiliarName(int eCase) const
{
    if (!Caches().m_strFamiliarName.isEmpty() && Caches().m_eFamiliarNameCase == eCase)
        return Caches().m_strFamiliarName;
    QString strName = CGedPersonalNamePieces::Text(m_pieces.m_pNick);
    if (strName.isEmpty()) {
        strName = CGedPersonalNamePieces::Text(m_pieces.m_pGivn);
        if (strName.isEmpty())
            GedSplitNameAtSlashes(m_strValue, &strName, nullptr, nullptr);
        int nCut = strName.length();
        int const nBlank = strName.indexOf(QLatin1Char(' '));
        int const nStop = strName.indexOf(QLatin1Char('.'));
        if (nBlank >= 0)
            nCut = nBlank;
        if (nStop >= 0 && nStop < nCut)
            nCut = nStop;
        strName.truncate(nCut);
    }
    // A single letter is an initial, not a name to call someone by.
    if (strName.length() <= 1)
        return QString();
    // A rejected single letter returns before this point, so it is never cached and is recomputed
    // on every call.
    Caches().m_strFamiliarName = Conv(eCase, strName.trimmed());
    Caches().m_eFamiliarNameCase = eCase;
    return Caches().m_strFamiliarName;
}

// Appends one entry to each of the three parallel lists. Surname and forenames are cached per case
// pair, and the sort key comes from SortKey. Unlike the other forms, SPFX goes at the end of the
// forenames; e.g. GIVN "Jan", SPFX "van", SURN "Berg" gives surname "Berg" and forenames "Jan
// van".
void CGedPersonalNameStructure::GetIndexEntryParts(QStringList& asSurnames, QStringList& asForenames,
                                                   QStringList& asSortKeys, int eForenameCase,
                                                   int eSurnameCase) const
{
    bool const fEmpty = Caches().m_strIndexSurname.isEmpty() && Caches().m_strIndexForenames.isEmpty();
    // The cache is rebuilt when both parts are empty or when either case differs from the cached
    // one.
    if (fEmpty || Caches().m_eIndexForenameCase != eForenameCase || Caches().m_eIndexSurnameCase != eSurnameCase) {
        QString const& strNpfx = CGedPersonalNamePieces::Text(m_pieces.m_pNpfx);
        QString const& strGivn = CGedPersonalNamePieces::Text(m_pieces.m_pGivn);
        QString const& strNick = CGedPersonalNamePieces::Text(m_pieces.m_pNick);
        QString const& strSpfx = CGedPersonalNamePieces::Text(m_pieces.m_pSpfx);
        QString const& strSurn = CGedPersonalNamePieces::Text(m_pieces.m_pSurn);
        QString const& strNsfx = CGedPersonalNamePieces::Text(m_pieces.m_pNsfx);
        QString strValueGiven, strValueSurname, strValueSuffix;
        GedSplitNameAtSlashes(m_strValue, &strValueGiven, &strValueSurname, &strValueSuffix);
        QString strGiven;
        if (!strGivn.isEmpty() || !strNick.isEmpty()) {
            if (!strNpfx.isEmpty())
                strGiven = Conv(eForenameCase, strNpfx);
            if (!strGivn.isEmpty())
                AddWord(strGiven, Conv(eForenameCase, strGivn));
            if (!strNick.isEmpty())
                AddWord(strGiven, Quoted(Conv(eForenameCase, strNick)));
            // The prefix of the surname stands after the given names.
            if (!strSpfx.isEmpty())
                strGiven += QLatin1Char(' ') + strSpfx;
            AddSuffix(strGiven, strNsfx, strValueSuffix);
        } else {
            strGiven = Conv(eForenameCase, strValueGiven);
        }
        Caches().m_strIndexForenames = strGiven.trimmed();
        // The index surname is SURN or the value's surname, bare, with no prefix or suffix.
        Caches().m_strIndexSurname = Conv(eSurnameCase, (!strSurn.isEmpty() ? strSurn : strValueSurname).trimmed());
        Caches().m_eIndexForenameCase = eForenameCase;
        Caches().m_eIndexSurnameCase = eSurnameCase;
    }
    asSurnames.append(Caches().m_strIndexSurname);
    asForenames.append(Caches().m_strIndexForenames);
    asSortKeys.append(SortKey());
}
