#include "ged/structs/GedStructures.h"

char const s_acNOTE[] = "NOTE";
char const s_acOBJE[] = "OBJE";
char const s_acSOUR[] = "SOUR";
char const s_acREFN[] = "REFN";
char const s_acFAMEVENTNODES[] = "ANUL,CENS,DIV,DIVF,ENGA,MARB,MARC,MARR,MARL,MARS,RESI,EVEN";
char const s_acSLGS[] = "SLGS";
char const s_acNAME[] = "NAME";
char const s_acINDIEVENTS[] =
    "BIRT,CHR,DEAT,BURI,CREM,ADOP,BAPM,BARM,BASM,BLES,CHRA,CONF,FCOM,ORDN,NATU,EMIG,IMMI,CENS,PROB,WILL,GRAD,RETI,EVEN";
char const s_acINDIATTRIBUTES[] = "CAST,DSCR,EDUC,IDNO,NATI,NCHI,NMR,OCCU,PROP,RELI,RESI,SSN,TITL,FACT";
char const s_acLDSINDIVIDUALORDINANCES[] = "BAPL,CONL,ENDL,SLGC";
char const s_acFAMC[] = "FAMC";
char const s_acFAMS[] = "FAMS";
char const s_acASSO[] = "ASSO";
char const s_acEVEN[] = "EVEN";
char const s_acREPO[] = "REPO";
char const s_acDUMMYNODE_FORMULTIMEDIAITEMONLY[] = "DUMMY";

QStringList GedSplitStructureTags(char const* pacTags)
{
    if (!*pacTags)
        return QStringList();
    return QString::fromLatin1(pacTags).split(QLatin1Char(','));
}
