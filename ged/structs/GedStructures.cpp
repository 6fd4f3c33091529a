/*
 * Defines the tag lists of the structure kinds and builds tag matchers from them. Each array size
 * counts the terminating NUL: "NOTE" has 4 characters plus 1, so 5. The family event list has
 * eleven four-letter tags, DIV, and 11 commas, which makes 58 characters plus 1, so 59.
 */
#include "ged/structs/GedStructures.h"

#include "cmn/core/CmnStrings.h"

char const s_acNOTE[5] = "NOTE";
char const s_acOBJE[5] = "OBJE";
char const s_acSOUR[5] = "SOUR";
char const s_acREFN[5] = "REFN";
char const s_acFAMEVENTNODES[59] = "ANUL,CENS,DIV,DIVF,ENGA,MARB,MARC,MARR,MARL,MARS,RESI,EVEN";
char const s_acSLGS[5] = "SLGS";
char const s_acNAME[5] = "NAME";
char const s_acINDIEVENTS[114] =
    "BIRT,CHR,DEAT,BURI,CREM,ADOP,BAPM,BARM,BASM,BLES,CHRA,CONF,FCOM,ORDN,NATU,EMIG,IMMI,CENS,PROB,WILL,GRAD,RETI,EVEN";
char const s_acINDIATTRIBUTES[68] = "CAST,DSCR,EDUC,IDNO,NATI,NCHI,NMR,OCCU,PROP,RELI,RESI,SSN,TITL,FACT";
char const s_acLDSINDIVIDUALORDINANCES[20] = "BAPL,CONL,ENDL,SLGC";
char const s_acFAMC[5] = "FAMC";
char const s_acFAMS[5] = "FAMS";
char const s_acASSO[5] = "ASSO";
char const s_acEVEN[5] = "EVEN";
char const s_acREPO[5] = "REPO";
char const s_acDUMMYNODE_FORMULTIMEDIAITEMONLY[6] = "DUMMY";

QStringList GedSplitStructureTags(char const* pacTags)
{
    return CmnSplitCommaText(pacTags);
}

CGedTagMatcher::CGedTagMatcher(QStringList const& asTags)
{
    // Key copies two bytes per character into an 8-byte number, so only tags of up to four
    // characters fit; longer ones are compared as strings.
    for (QString const& strTag : asTags) {
        if (strTag.size() > 4)
            m_asLong.append(strTag);
        else
            m_aShort.append(CShort{Key(strTag), strTag.size()});
    }
}
