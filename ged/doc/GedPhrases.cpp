// The words of events, attributes and ordinances by tag.

#include "ged/doc/Ged.h"

namespace {

// One row per tag: each non-null text becomes the tag's entry in one of the phrase maps, and a
// null leaves that map without an entry from this row.
struct CPhraseRow
{
    // The GEDCOM tag in upper case ASCII, used as the key in every map.
    char const* pacTag;
    // Heading form, capitalized, e.g. "Adult Christening" for CHRA; entered in m_mapEventTitles.
    char const* pacTitle;
    // Lower-case noun for running text, e.g. "adult christening"; entered in m_mapEventNouns.
    char const* pacNoun;
    // Only family rows give one: the noun with the word that leads to the spouse, e.g. "divorce
    // from" for DIV; entered in m_mapFamEventNounsWith.
    char const* pacNounWith;
    // A predicate without its subject for an event known to have happened with no details given:
    // singular in individual rows, as in "is dead but no details are known", plural in family
    // rows, as in "were married but no further details are known".
    char const* pacKnownNoDetails;
    // A predicate for the event known not to have happened, e.g. "is known to be alive" for DEAT.
    char const* pacNegative;
};

// Individual events, individual LDS ordinances, individual attributes, family
// events, in this order: a tag entered again (CENS, RESI, EVEN) takes the
// family wording, which individuals then share.
CPhraseRow const s_aRows[] = {
    {"BIRT", "Birth", "birth", nullptr, nullptr, nullptr},
    {"CHR", "Christening", "christening", nullptr, "is known to have been christened", "was not christened"},
    {"DEAT", "Death", "death", nullptr, "is dead but no details are known", "is known to be alive"},
    {"BURI", "Burial", "burial", nullptr, "is known to have been buried but no details are known", "was not buried"},
    {"CREM", "Cremation", "cremation", nullptr, "is known to have been cremated but no details are known",
     "was not cremated"},
    {"ADOP", "Adoption", "adoption", nullptr, "is known to have been adopted but no details are known",
     "was not adopted"},
    {"BAPM", "Baptism", "baptism", nullptr, "is known to have been baptized but no details are known",
     "was not baptized"},
    {"BARM", "Bar Mitzvah", "bar mitzvah", nullptr, "is known to have celebrated becoming a Bar Mitzvah",
     "is known to have not become a Bar Mitzvah"},
    {"BASM", "Bas Mitzvah", "bas mitzvah", nullptr, "is known to have celebrated becoming a Bas Mitzvah",
     "is known to have not become a Bas Mitzvah"},
    {"BLES", "Blessing", "blessing", nullptr, "is known to have been blessed", "was not blessed"},
    {"CHRA", "Adult Christening", "adult christening", nullptr, "is known to have been christened as an adult",
     "is known to have not been christened as an adult"},
    {"CONF", "Confirmation", "confirmation", nullptr, "is known to have been confirmed",
     "is known not to have been confirmed"},
    {"FCOM", "First Communion", "first communion", nullptr, "is known to have taken first communion",
     "is known not to have taken first communion"},
    {"ORDN", "Ordination", "ordination", nullptr, "is known to have been ordained",
     "is known not to have been ordained"},
    {"NATU", "Naturalisation", "naturalisation", nullptr, "is known to have naturalized",
     "is known to have not become naturalized"},
    {"EMIG", "Emigration", "emigration", nullptr, "is known to have emigrated", "did not emigrate"},
    {"IMMI", "Immigration", "immigration", nullptr, "is known to have immigrated",
     "is known to have not immigrated"},
    {"CENS", "Census", "census", nullptr, nullptr, nullptr},
    {"PROB", "Probate", "probate", nullptr, "is known to have had probate granted",
     "is known to have not had probate granted"},
    {"WILL", "Making of Will", "making of will", nullptr, "is known to have made a Will",
     "is known to have not made a Will"},
    {"GRAD", "Graduation", "graduation", nullptr, "is known to have graduated", "is known to have not graduated"},
    {"RETI", "Retirement", "retirement", nullptr, "is known to have retired", "is known to have not retired"},
    {"EVEN", "Other Event", "other event", nullptr, nullptr, nullptr},

    {"BAPL", "LDS Baptism", "LDS baptism", nullptr,
     "is known to have been baptized into the LDS church but no details are known",
     "was not baptized into the LDS church"},
    {"CONL", "LDS Confirmation", "LDS confirmation", nullptr,
     "is known to have been confirmed into the LDS church but no details are known",
     "was not confirmed into the LDS church"},
    {"ENDL", "LDS Endowment", "LDS endowment", nullptr,
     "is known to have been endowed in the LDS church but no details are known",
     "was not endowed in the LDS church"},
    {"SLGC", "LDS Child Sealing", "LDS child sealing", nullptr,
     "is known to have been sealed in the LDS church but no details are known",
     "was not sealed in the LDS church"},

    {"CAST", "Caste", "caste", nullptr, nullptr, nullptr},
    {"DSCR", "Physical Description", "physical description", nullptr, nullptr, nullptr},
    {"EDUC", "Education", "education", nullptr, nullptr, nullptr},
    {"IDNO", "Identity Number", "identity number", nullptr, nullptr, nullptr},
    {"NATI", "Nationality", "nationality", nullptr, nullptr, nullptr},
    {"NCHI", "Number of Children", "number of children", nullptr, nullptr, nullptr},
    {"NMR", "Number of Marriages", "number of marriages", nullptr, nullptr, nullptr},
    {"OCCU", "Occupation", "occupation", nullptr, nullptr, nullptr},
    {"PROP", "Property", "property", nullptr, nullptr, nullptr},
    {"RELI", "Religion", "religion", nullptr, nullptr, nullptr},
    {"RESI", "Residence", "residence", nullptr, nullptr, nullptr},
    {"SSN", "Social Security Number", "social security number", nullptr, nullptr, nullptr},
    {"TITL", "Title", "title", nullptr, nullptr, nullptr},
    {"FACT", "Fact", "fact", nullptr, nullptr, nullptr},

    {"ANUL", "Annulment of Marriage", "annulment of marriage", "annulment of marriage to",
     "annulled their marriage but no further details are known", "did not annul their marriage"},
    {"CENS", "Census", "census", "census with", "were recorded in a census but no further details are known",
     "were not recorded in a census"},
    {"DIV", "Divorce", "divorce", "divorce from", "divorced but no further details are known", "were not divorced"},
    {"DIVF", "Divorce Filed", "divorce filed", "divorce filed against",
     "filed for divorce but no further details are known", "did not file for divorce"},
    {"ENGA", "Engagement", "engagement", "engagement to", "were engaged but no further details are known",
     "were not engaged"},
    {"MARB", "Marriage Banns", "marriage banns", "marriage banns with",
     "had marriage banns read but no further details are known", "did not have marriage banns read"},
    {"MARC", "Marriage Contract", "marriage contract", "marriage contract with",
     "had a marriage contract but no further details are known", "did not have a marriage contract"},
    {"MARR", "Marriage", "marriage", "marriage to", "were married but no further details are known",
     "were not married"},
    {"MARL", "Marriage License", "marriage license", "marriage license with",
     "had a marriage license but no further details are known", "did not have a marriage license"},
    {"MARS", "Marriage Settlement", "marriage settlement", "marriage settlement with",
     "had a marriage settlement but no further details are known", "did not have a marriage settlement"},
    {"RESI", "Residence", "residence", "residence with", nullptr, nullptr},
    {"EVEN", "Other Event", "other event", "other event with", nullptr, nullptr},
    {"SLGS", "LDS Spouse Sealing", "LDS spouse sealing", "LDS spouse sealing with",
     "are known to have celebrated their LDS spouse sealing but no further details are known",
     "did not celebrate their LDS spouse sealing"},
};

// Adds one text under the tag. QMap::insert replaces an earlier value for the same key, so when
// two rows share a tag, the later row's non-null texts win.
void Enter(QMap<QString, QString>& map, QString const& strTag, char const* pacText)
{
    // A null means this kind of phrase does not exist for the tag; skipping it keeps whatever an
    // earlier row entered.
    if (pacText)
        map.insert(strTag, QString::fromLatin1(pacText));
}

} // namespace

// Fills the five phrase maps from the table, one row at a time in table order. Traced for CENS:
// the individual row enters only "Census" and "census"; the family row enters the same two again
// and adds "census with" and its plural phrases, so every CENS lookup gets the family wording.
// RESI and EVEN get no known-no-details or negative entry, because neither of their rows gives
// one. A tag missing from the table has no entry in any map, and running this again inserts the
// same values again.
void CGed::FillPhraseTables()
{
    // Order matters only for the repeated tags; rows with distinct tags could be entered in any
    // order.
    for (CPhraseRow const& row : s_aRows) {
        // The table is plain ASCII, so Latin-1 decoding yields the same characters.
        QString const strTag = QString::fromLatin1(row.pacTag);
        Enter(m_mapEventTitles, strTag, row.pacTitle);
        Enter(m_mapEventNouns, strTag, row.pacNoun);
        Enter(m_mapFamEventNounsWith, strTag, row.pacNounWith);
        // BIRT and the attribute rows such as OCCU give neither of the last two phrases, so these
        // two maps have no entry for them.
        Enter(m_mapEventKnownNoDetails, strTag, row.pacKnownNoDetails);
        Enter(m_mapEventNegatives, strTag, row.pacNegative);
    }
}
