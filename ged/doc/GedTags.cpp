/*
 * Defines one shared QString constant per GEDCOM tag, each holding its own name in capitals, and a
 * list of them. Code elsewhere compares line tags against these constants instead of writing
 * literals: the record builder finds the header by g_strHEAD, picks each level-0 line's record
 * kind by g_strFAM, g_strINDI and the other record tags, and marks the trailer by g_strTRLR.
 * GedKnownTags gathers the constants into one list. The non-standard tag check starts from that
 * list and then takes away the tags it does not count as standard.
 */
#include "ged/doc/GedTags.h"

// Each value is made with QStringLiteral, so its characters sit in read-only static data, and
// every copy of a constant, such as those GedKnownTags stores, shares them without a heap
// allocation. Comparison with a line's tag is exact and case-sensitive, so a tag read in lower
// case matches none of these.
QString const g_strABBR = QStringLiteral("ABBR");
QString const g_strADDR = QStringLiteral("ADDR");
QString const g_strADOP = QStringLiteral("ADOP");
QString const g_strADR1 = QStringLiteral("ADR1");
QString const g_strADR2 = QStringLiteral("ADR2");
QString const g_strADR3 = QStringLiteral("ADR3");
QString const g_strAFN = QStringLiteral("AFN");
QString const g_strAGE = QStringLiteral("AGE");
QString const g_strAGNC = QStringLiteral("AGNC");
QString const g_strALIA = QStringLiteral("ALIA");
QString const g_strANCE = QStringLiteral("ANCE");
QString const g_strANCI = QStringLiteral("ANCI");
QString const g_strANUL = QStringLiteral("ANUL");
QString const g_strASSO = QStringLiteral("ASSO");
QString const g_strAUTH = QStringLiteral("AUTH");
QString const g_strBAPL = QStringLiteral("BAPL");
QString const g_strBAPM = QStringLiteral("BAPM");
QString const g_strBARM = QStringLiteral("BARM");
QString const g_strBASM = QStringLiteral("BASM");
QString const g_strBIRT = QStringLiteral("BIRT");
QString const g_strBLES = QStringLiteral("BLES");
QString const g_strBLOB = QStringLiteral("BLOB");
QString const g_strBURI = QStringLiteral("BURI");
QString const g_strCALN = QStringLiteral("CALN");
QString const g_strCAST = QStringLiteral("CAST");
QString const g_strCAUS = QStringLiteral("CAUS");
QString const g_strCENS = QStringLiteral("CENS");
QString const g_strCHAN = QStringLiteral("CHAN");
QString const g_strCHAR = QStringLiteral("CHAR");
QString const g_strCHIL = QStringLiteral("CHIL");
QString const g_strCHR = QStringLiteral("CHR");
QString const g_strCHRA = QStringLiteral("CHRA");
QString const g_strCITY = QStringLiteral("CITY");
QString const g_strCONC = QStringLiteral("CONC");
QString const g_strCONF = QStringLiteral("CONF");
QString const g_strCONL = QStringLiteral("CONL");
QString const g_strCONT = QStringLiteral("CONT");
QString const g_strCOPR = QStringLiteral("COPR");
QString const g_strCORP = QStringLiteral("CORP");
QString const g_strCREM = QStringLiteral("CREM");
QString const g_strCTRY = QStringLiteral("CTRY");
QString const g_strDATA = QStringLiteral("DATA");
QString const g_strDATE = QStringLiteral("DATE");
QString const g_strDEAT = QStringLiteral("DEAT");
QString const g_strDESC = QStringLiteral("DESC");
QString const g_strDESI = QStringLiteral("DESI");
QString const g_strDEST = QStringLiteral("DEST");
QString const g_strDIV = QStringLiteral("DIV");
QString const g_strDIVF = QStringLiteral("DIVF");
QString const g_strDSCR = QStringLiteral("DSCR");
QString const g_strEDUC = QStringLiteral("EDUC");
QString const g_strEMAIL = QStringLiteral("EMAIL");
QString const g_strEMIG = QStringLiteral("EMIG");
QString const g_strENDL = QStringLiteral("ENDL");
QString const g_strENGA = QStringLiteral("ENGA");
QString const g_strEVEN = QStringLiteral("EVEN");
QString const g_strFACT = QStringLiteral("FACT");
// FAM, INDI, OBJE, NOTE, REPO, SOUR, SUBM and SUBN are the level-0 tags for which the record
// builder makes records, one pass over the top lines per tag in that order; a level-0 line with
// another tag, apart from HEAD, gets no record from those passes.
QString const g_strFAM = QStringLiteral("FAM");
QString const g_strFAMC = QStringLiteral("FAMC");
QString const g_strFAMF = QStringLiteral("FAMF");
QString const g_strFAMS = QStringLiteral("FAMS");
QString const g_strFAX = QStringLiteral("FAX");
QString const g_strFCOM = QStringLiteral("FCOM");
QString const g_strFILE = QStringLiteral("FILE");
QString const g_strFONE = QStringLiteral("FONE");
QString const g_strFORM = QStringLiteral("FORM");
QString const g_strGEDC = QStringLiteral("GEDC");
QString const g_strGIVN = QStringLiteral("GIVN");
QString const g_strGRAD = QStringLiteral("GRAD");
// The header line is looked up by this tag among the root's children and becomes the head record,
// which is kept apart from the other records and is visited in a walk over all records only when
// the header is asked for.
QString const g_strHEAD = QStringLiteral("HEAD");
QString const g_strHUSB = QStringLiteral("HUSB");
QString const g_strIDNO = QStringLiteral("IDNO");
QString const g_strIMMI = QStringLiteral("IMMI");
QString const g_strINDI = QStringLiteral("INDI");
QString const g_strLANG = QStringLiteral("LANG");
QString const g_strLATI = QStringLiteral("LATI");
QString const g_strLEGA = QStringLiteral("LEGA");
QString const g_strLONG = QStringLiteral("LONG");
QString const g_strMAP = QStringLiteral("MAP");
QString const g_strMARB = QStringLiteral("MARB");
QString const g_strMARC = QStringLiteral("MARC");
QString const g_strMARL = QStringLiteral("MARL");
QString const g_strMARR = QStringLiteral("MARR");
QString const g_strMARS = QStringLiteral("MARS");
QString const g_strMEDI = QStringLiteral("MEDI");
QString const g_strNAME = QStringLiteral("NAME");
QString const g_strNATI = QStringLiteral("NATI");
QString const g_strNATU = QStringLiteral("NATU");
QString const g_strNCHI = QStringLiteral("NCHI");
QString const g_strNICK = QStringLiteral("NICK");
QString const g_strNMR = QStringLiteral("NMR");
QString const g_strNOTE = QStringLiteral("NOTE");
QString const g_strNPFX = QStringLiteral("NPFX");
QString const g_strNSFX = QStringLiteral("NSFX");
QString const g_strOBJE = QStringLiteral("OBJE");
QString const g_strOCCU = QStringLiteral("OCCU");
QString const g_strORDI = QStringLiteral("ORDI");
QString const g_strORDN = QStringLiteral("ORDN");
QString const g_strPAGE = QStringLiteral("PAGE");
QString const g_strPEDI = QStringLiteral("PEDI");
QString const g_strPHON = QStringLiteral("PHON");
QString const g_strPLAC = QStringLiteral("PLAC");
QString const g_strPOST = QStringLiteral("POST");
QString const g_strPROB = QStringLiteral("PROB");
QString const g_strPROP = QStringLiteral("PROP");
QString const g_strPUBL = QStringLiteral("PUBL");
QString const g_strQUAY = QStringLiteral("QUAY");
QString const g_strREFN = QStringLiteral("REFN");
QString const g_strRELA = QStringLiteral("RELA");
QString const g_strRELI = QStringLiteral("RELI");
QString const g_strREPO = QStringLiteral("REPO");
QString const g_strRESI = QStringLiteral("RESI");
QString const g_strRESN = QStringLiteral("RESN");
QString const g_strRETI = QStringLiteral("RETI");
QString const g_strRFN = QStringLiteral("RFN");
QString const g_strRIN = QStringLiteral("RIN");
QString const g_strROLE = QStringLiteral("ROLE");
QString const g_strROMN = QStringLiteral("ROMN");
QString const g_strSEX = QStringLiteral("SEX");
QString const g_strSLGC = QStringLiteral("SLGC");
QString const g_strSLGS = QStringLiteral("SLGS");
QString const g_strSOUR = QStringLiteral("SOUR");
QString const g_strSPFX = QStringLiteral("SPFX");
QString const g_strSSN = QStringLiteral("SSN");
QString const g_strSTAE = QStringLiteral("STAE");
QString const g_strSTAT = QStringLiteral("STAT");
QString const g_strSUBM = QStringLiteral("SUBM");
QString const g_strSUBN = QStringLiteral("SUBN");
QString const g_strSURN = QStringLiteral("SURN");
QString const g_strTEMP = QStringLiteral("TEMP");
QString const g_strTEXT = QStringLiteral("TEXT");
QString const g_strTIME = QStringLiteral("TIME");
QString const g_strTITL = QStringLiteral("TITL");
// After all records are built, the record builder marks the whole subtree of every level-0 line
// with this tag, as no record is made for it.
QString const g_strTRLR = QStringLiteral("TRLR");
QString const g_strTYPE = QStringLiteral("TYPE");
QString const g_strVERS = QStringLiteral("VERS");
QString const g_strWIFE = QStringLiteral("WIFE");
QString const g_strWILL = QStringLiteral("WILL");
QString const g_strWWW = QStringLiteral("WWW");

// Holds the constants above in the same alphabetical order. A tag added as a constant but not
// listed here counts as non-standard in the check that copies this list, and one listed here
// counts as standard unless that check removes it.
QStringList const& GedKnownTags()
{
    // A function-local static, built once on the first call; C++ makes concurrent first calls wait
    // for that single construction. It copies the constants, so the first call has to come after
    // they are constructed, which a call made while another file's globals are still being set up
    // does not ensure.
    static QStringList const s_asTags = {
        g_strABBR,
        g_strADDR,
        g_strADOP,
        g_strADR1,
        g_strADR2,
        g_strADR3,
        g_strAFN,
        g_strAGE,
        g_strAGNC,
        g_strALIA,
        g_strANCE,
        g_strANCI,
        g_strANUL,
        g_strASSO,
        g_strAUTH,
        g_strBAPL,
        g_strBAPM,
        g_strBARM,
        g_strBASM,
        g_strBIRT,
        g_strBLES,
        g_strBLOB,
        g_strBURI,
        g_strCALN,
        g_strCAST,
        g_strCAUS,
        g_strCENS,
        g_strCHAN,
        g_strCHAR,
        g_strCHIL,
        g_strCHR,
        g_strCHRA,
        g_strCITY,
        g_strCONC,
        g_strCONF,
        g_strCONL,
        g_strCONT,
        g_strCOPR,
        g_strCORP,
        g_strCREM,
        g_strCTRY,
        g_strDATA,
        g_strDATE,
        g_strDEAT,
        g_strDESC,
        g_strDESI,
        g_strDEST,
        g_strDIV,
        g_strDIVF,
        g_strDSCR,
        g_strEDUC,
        g_strEMAIL,
        g_strEMIG,
        g_strENDL,
        g_strENGA,
        g_strEVEN,
        g_strFACT,
        g_strFAM,
        g_strFAMC,
        g_strFAMF,
        g_strFAMS,
        g_strFAX,
        g_strFCOM,
        g_strFILE,
        g_strFONE,
        g_strFORM,
        g_strGEDC,
        g_strGIVN,
        g_strGRAD,
        g_strHEAD,
        g_strHUSB,
        g_strIDNO,
        g_strIMMI,
        g_strINDI,
        g_strLANG,
        g_strLATI,
        g_strLEGA,
        g_strLONG,
        g_strMAP,
        g_strMARB,
        g_strMARC,
        g_strMARL,
        g_strMARR,
        g_strMARS,
        g_strMEDI,
        g_strNAME,
        g_strNATI,
        g_strNATU,
        g_strNCHI,
        g_strNICK,
        g_strNMR,
        g_strNOTE,
        g_strNPFX,
        g_strNSFX,
        g_strOBJE,
        g_strOCCU,
        g_strORDI,
        g_strORDN,
        g_strPAGE,
        g_strPEDI,
        g_strPHON,
        g_strPLAC,
        g_strPOST,
        g_strPROB,
        g_strPROP,
        g_strPUBL,
        g_strQUAY,
        g_strREFN,
        g_strRELA,
        g_strRELI,
        g_strREPO,
        g_strRESI,
        g_strRESN,
        g_strRETI,
        g_strRFN,
        g_strRIN,
        g_strROLE,
        g_strROMN,
        g_strSEX,
        g_strSLGC,
        g_strSLGS,
        g_strSOUR,
        g_strSPFX,
        g_strSSN,
        g_strSTAE,
        g_strSTAT,
        g_strSUBM,
        g_strSUBN,
        g_strSURN,
        g_strTEMP,
        g_strTEXT,
        g_strTIME,
        g_strTITL,
        g_strTRLR,
        g_strTYPE,
        g_strVERS,
        g_strWIFE,
        g_strWILL,
        g_strWWW,
    };
    // The reference stays valid for the rest of the program, since the list lives until static
    // destruction.
    return s_asTags;
}
