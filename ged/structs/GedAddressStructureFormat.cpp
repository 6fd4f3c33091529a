// Formatting of an address.

#include "ged/structs/GedAddressStructure.h"

#include "ged/format/Formatter.h"

// Fields come out in a fixed order: the ADDR text, then ADR1 to CTRY, then every phone, email, fax
// and web address. In attached-only mode without GEDCOM tags no field is added, but the
// see-footnote field is still appended.
CFormattedOutput CGedAddressStructure::Format(CFormatter const& formatter, CRefsIntraPageJumps const& jumps) const
{
    CFormattedOutput output;
    // This local copy leaves the caller's jumps untouched. Every field and the closing footnote
    // field share this one copy.
    CRefsIntraPageJumps marks(jumps);
    CCmnHtml const none;
    bool const fTags = formatter.Has(CFormatter::GEDCOMTAGS);
    if (fTags || !formatter.Has(CFormatter::ATTACHEDONLY)) {
        // In GEDCOM-tag form every field is labelled by its tag path.
        auto add = [&](QString const& strTagLabel, QString const& strLabel, QString const& strText) {
            if (fTags)
                formatter.AddLabelledField(output, strTagLabel, strText, none, marks);
            else
                formatter.AddField(output, strLabel, strText, none, marks);
        };
        if (m_pAddrLines) {
            // Tag form joins the raw lines. Otherwise the formatter's current mode decides how
            // they are joined.
            QString const strLines = fTags ? formatter.JoinTextLines(m_pAddrLines->m_value, false)
                                           : formatter.JoinTextLinesForMode(m_pAddrLines->m_value, false);
            // The "Postal Address" label is used only when the formatter has no label path.
            // Otherwise the field goes unlabelled.
            add(QStringLiteral("ADDR"),
                formatter.m_strLabelPath.isEmpty() ? QStringLiteral("Postal Address") : QString(), strLines);
        }
        // held is a reference, so the table reads the members in place. The tag column gives the
        // path shown in GEDCOM-tag form, and the label column is used otherwise.
        struct CLine
        {
            TGedHeldText const& held;
            char const* pacTag;
            char const* pacLabel;
        };
        CLine const aLines[] = {{m_pAdr1, "ADDR.ADR1", "Addr1"}, {m_pAdr2, "ADDR.ADR2", "Addr2"},
                                {m_pAdr3, "ADDR.ADR3", "Addr3"}, {m_pCity, "ADDR.CITY", "City"},
                                {m_pState, "ADDR.STAE", "State"}, {m_pPostalCode, "ADDR.POST", "Zip"},
                                {m_pCountry, "ADDR.CTRY", "Country"}};
        // Absent subfields are skipped. For example, an address holding only CITY and CTRY gives
        // just two fields here.
        for (CLine const& line : aLines)
            if (line.held)
                add(QLatin1String(line.pacTag), QLatin1String(line.pacLabel), line.held->m_value);
        for (QString const& strPhone : m_asPhones)
            add(QStringLiteral("PHON"), QStringLiteral("Phone"), strPhone);
        for (QString const& strEmail : m_asEmails)
            add(QStringLiteral("EMAIL"), QStringLiteral("Email"), strEmail);
        for (QString const& strFax : m_asFaxes)
            add(QStringLiteral("FAX"), QStringLiteral("Fax"), strFax);
        for (QString const& strWeb : m_asWebAddresses)
            add(QStringLiteral("WWW"), QStringLiteral("WWW"), strWeb);
    }
    formatter.AddSeeFootnoteField(output, marks);
    return output;
}
