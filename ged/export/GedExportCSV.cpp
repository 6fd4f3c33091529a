#include "ged/export/GedExportCSV.h"

#include "cmn/text/CmnCSVFormat.h"
#include "ged/doc/Ged.h"
#include "ged/doc/GedParallel.h"
#include "ged/export/GedExportFile.h"
#include "ged/format/CaseConversion.h"
#include "ged/records/GedFamRec.h"
#include "ged/records/GedIndiRec.h"
#include "ged/records/GedRecSettings.h"
#include "ged/settings/ExportCSVFieldsOptions.h"
#include "ged/settings/ExportCSVFormatOptions.h"

#include <QFileDevice>
#include <QTextCodec>

#include <atomic>
#include <vector>

namespace {

QString const& PrivatizedWord()
{
    static QString const s_str = QStringLiteral("(Privatized)");
    return s_str;
}

// The columns and their contents, as the options choose them.
class CCSVColumns
{
public:
    CCSVColumns(CGed const& ged, CExportCSVFieldsOptions const& fields, CExportCSVFormatOptions const& format)
        : m_ged(ged), m_fields(fields), m_strDateFormat(format.m_strDateFormat)
    {
        bool const fSpouseColumns = fields.m_bColFamAsSpouseSpouseID || fields.m_bColFamAsSpouseSpouseName
            || fields.m_bColFamAsSpouseDOM || fields.m_bColFamAsSpousePOM;
        m_nSlots = 0;
        if (fSpouseColumns) {
            m_nSlots = 1;
            if (fields.m_bAllSpouses)
                for (CGedRec const* pRec : ged.Records())
                    if (pRec->Flags() & GEDREC_INDI)
                        m_nSlots = qMax(m_nSlots, static_cast<CGedIndiRec const*>(pRec)->FamiliesAsSpouse().size());
        }
    }

    QStringList Header() const
    {
        QString const strSurname = m_ged.m_miscStyles.m_strSurnameSingular.toUpper();
        QString const strForename = m_ged.m_miscStyles.m_strForenameSingular.toUpper();
        QStringList as;
        if (m_fields.m_bColID)
            as << QStringLiteral("ID");
        if (m_fields.m_bColName) {
            if (m_fields.m_bSplitNames)
                as << strSurname << strForename;
            else
                as << QStringLiteral("NAME");
        }
        if (m_fields.m_bColDOB)
            as << QStringLiteral("DATE OF BIRTH");
        if (m_fields.m_bColPOB)
            as << QStringLiteral("PLACE OF BIRTH");
        if (m_fields.m_bColDOD)
            as << QStringLiteral("DATE OF DEATH");
        if (m_fields.m_bColPOD)
            as << QStringLiteral("PLACE OF DEATH");
        bool const fNumbered = m_nSlots > 1;
        for (int nSlot = 1; nSlot <= m_nSlots; ++nSlot) {
            QString const strNumber = fNumbered ? QStringLiteral(" #%1").arg(nSlot) : QString();
            if (m_fields.m_bColFamAsSpouseSpouseID)
                as << QStringLiteral("SPOUSE ID") + strNumber;
            if (m_fields.m_bColFamAsSpouseSpouseName) {
                if (m_fields.m_bSplitNames)
                    as << QStringLiteral("SPOUSE ") + strSurname + strNumber
                       << QStringLiteral("SPOUSE ") + strForename + strNumber;
                else
                    as << QStringLiteral("SPOUSE NAME") + strNumber;
            }
            if (m_fields.m_bColFamAsSpouseDOM)
                as << QStringLiteral("DATE OF MARRIAGE") + strNumber;
            if (m_fields.m_bColFamAsSpousePOM)
                as << QStringLiteral("PLACE OF MARRIAGE") + strNumber;
        }
        if (m_fields.m_bColChildren)
            as << QStringLiteral("CHILDREN");
        return as;
    }

    // The line of an individual; the children's names come made.
    QStringList Line(CGedIndiRec const& indi, QString const& strChildren) const
    {
        bool const fPrivate = indi.IsPrivatized();
        QStringList as;
        if (m_fields.m_bColID)
            as << indi.Xref();
        if (m_fields.m_bColName)
            AppendName(as, indi, false);
        if (m_fields.m_bColDOB)
            as << (fPrivate ? QString() : Date(indi.BirthDate(true)));
        if (m_fields.m_bColPOB)
            as << (fPrivate ? QString() : indi.BirthPlace(m_fields.m_nCaseConversionPlaceNames, true));
        if (m_fields.m_bColDOD)
            as << (fPrivate ? QString() : Date(indi.DeathDate(true)));
        if (m_fields.m_bColPOD)
            as << (fPrivate ? QString() : indi.DeathPlace(m_fields.m_nCaseConversionPlaceNames, true));
        QList<TGedFamSpousePair> const noFamilies;
        QList<TGedFamSpousePair> const& families = fPrivate ? noFamilies : indi.FamiliesAsSpouse();
        for (int nSlot = 0; nSlot < m_nSlots; ++nSlot) {
            CGedFamRec const* pFam = nSlot < families.size() ? families.at(nSlot).first : nullptr;
            CGedIndiRec const* pSpouse = pFam ? indi.SpouseInFamily(pFam) : nullptr;
            if (m_fields.m_bColFamAsSpouseSpouseID)
                as << (pSpouse && !pSpouse->IsPrivatized() ? pSpouse->Xref() : QString());
            if (m_fields.m_bColFamAsSpouseSpouseName) {
                if (pSpouse) {
                    AppendName(as, *pSpouse, true);
                } else {
                    as << QString();
                    if (m_fields.m_bSplitNames)
                        as << QString();
                }
            }
            if (m_fields.m_bColFamAsSpouseDOM)
                as << (pFam ? Date(pFam->MarriageDate(true)) : QString());
            if (m_fields.m_bColFamAsSpousePOM)
                as << (pFam ? pFam->MarriagePlace(m_fields.m_nCaseConversionPlaceNames, true) : QString());
        }
        if (m_fields.m_bColChildren)
            as << (fPrivate ? QString() : strChildren);
        return as;
    }

    int m_nSlots;

private:
    QString Date(CGedDate const& date) const
    {
        return date.m_nKind == GedDateKind_None ? QString() : date.Format(m_strDateFormat, 1);
    }

    // A partner's privatised name keeps the word as it stands.
    void AppendName(QStringList& as, CGedIndiRec const& indi, bool fPartner) const
    {
        int const nForename = m_fields.m_nCaseConversionForenames;
        int const nSurname = m_fields.m_nCaseConversionSurnames;
        QString const strPrivatized = fPartner ? PrivatizedWord() : GedApplyCaseConversion(nForename, PrivatizedWord());
        if (m_fields.m_bSplitNames)
            as << indi.Surname(nSurname) << (indi.IsPrivatized() ? strPrivatized : indi.Forename(nForename));
        else if (indi.IsPrivatized())
            as << strPrivatized + QLatin1Char(' ') + indi.Surname(nSurname);
        else
            as << indi.Fullname(nForename, nSurname);
    }

    CGed const& m_ged;
    CExportCSVFieldsOptions const& m_fields;
    QString m_strDateFormat;
};

// The children of every marriage, in order of birth, as the pages name them.
QString ChildrenText(CGedIndiRec const& indi)
{
    QStringList asChildren;
    for (TGedFamSpousePair const& pair : indi.FamiliesAsSpouse())
        for (CGedIndiRec const* pChild : pair.first->Children())
            asChildren << pChild->DisplayText(GEDRECTEXT_NAME);
    return asChildren.join(QStringLiteral(", "));
}

// Runs fnRecord on every record, side by side on a large file.
template <class TFn>
void EachRecord(QList<CGedRec*> const& apRecs, TFn const& fnRecord)
{
    auto const slice = [&apRecs, &fnRecord](int nFirst, int nEnd) {
        for (int i = nFirst; i < nEnd; ++i)
            fnRecord(i, apRecs.at(i));
    };
    GedRunPass(apRecs.size(), slice);
}

// The records work out their own dates, places, names and links before the
// lines are made, so that the lines only read them and may be made side by
// side: what a line reads of any record, as the columns choose it, is made
// here. Each pass writes only the records of its own slices and reads others
// only where an earlier pass has made what it reads: families sort their
// children by birth date, individuals their families by marriage date, and
// the children's names are taken in the document's case. Returns the
// children's names of each individual by its place in the records, when they
// are a column.
std::vector<QString> MakeRecordCaches(CGed const& ged, CExportCSVFieldsOptions const& fields)
{
    QList<CGedRec*> const& apRecs = ged.Records();
    int const nPlace = fields.m_nCaseConversionPlaceNames;
    int const nForename = fields.m_nCaseConversionForenames;
    int const nSurname = fields.m_nCaseConversionSurnames;
    bool const fSplitNames = fields.m_bSplitNames;
    bool const fChildren = fields.m_bColChildren;
    bool const fNames = fields.m_bColName || fields.m_bColFamAsSpouseSpouseName;
    // A whole name in the export's case shares its cache with a child's name
    // in the document's: when both are wanted in different cases, the
    // export's is made once the children's names are taken.
    bool const fNamesLast = fNames && !fSplitNames && fChildren
        && (GedRecForenameCase(&ged) != nForename || GedRecSurnameCase(&ged) != nSurname);
    auto const makeNames = [=](CGedIndiRec const* pIndi) {
        pIndi->Surname(nSurname);
        if (fSplitNames)
            pIndi->Forename(nForename);
        else
            pIndi->Fullname(nForename, nSurname);
    };
    EachRecord(apRecs, [=, &fields](int, CGedRec const* pRec) {
        if (!(pRec->Flags() & GEDREC_INDI))
            return;
        auto const* pIndi = static_cast<CGedIndiRec const*>(pRec);
        pIndi->BirthDate(false);
        if (fields.m_bColDOD)
            pIndi->DeathDate(false);
        if (fields.m_bColPOB)
            pIndi->BirthPlace(nPlace, true);
        if (fields.m_bColPOD)
            pIndi->DeathPlace(nPlace, true);
        if (fChildren)
            pIndi->DisplayText(GEDRECTEXT_NAME);
        if (fNames && !fNamesLast)
            makeNames(pIndi);
    });
    EachRecord(apRecs, [=, &fields](int, CGedRec const* pRec) {
        if (!(pRec->Flags() & GEDREC_FAM))
            return;
        auto const* pFam = static_cast<CGedFamRec const*>(pRec);
        pFam->Husband();
        pFam->Wife();
        if (fChildren)
            pFam->Children();
        pFam->MarriageDate(false);
        if (fields.m_bColFamAsSpousePOM)
            pFam->MarriagePlace(nPlace, true);
    });
    std::vector<QString> asChildren(fChildren ? static_cast<size_t>(apRecs.size()) : 0);
    EachRecord(apRecs, [fChildren, &asChildren](int i, CGedRec const* pRec) {
        if (!(pRec->Flags() & GEDREC_INDI))
            return;
        auto const* pIndi = static_cast<CGedIndiRec const*>(pRec);
        pIndi->FamiliesAsSpouse();
        if (fChildren && !pIndi->IsPrivatized())
            asChildren[static_cast<size_t>(i)] = ChildrenText(*pIndi);
    });
    if (fNamesLast) {
        EachRecord(apRecs, [&makeNames](int, CGedRec const* pRec) {
            if (pRec->Flags() & GEDREC_INDI)
                makeNames(static_cast<CGedIndiRec const*>(pRec));
        });
    }
    return asChildren;
}

// Whether pieces of the text may be encoded apart, on several threads: the
// codec keeps nothing from one piece for the next and is safe to share. Any
// other codec encodes the whole text in order, in the same pieces as ever.
bool EncodesInPieces(QTextCodec const* pCodec)
{
    switch (pCodec->mibEnum()) {
    case 4:     // ISO-8859-1
    case 106:   // UTF-8
    case 1013:  // UTF-16BE
    case 1014:  // UTF-16LE
    case 1015:  // UTF-16
    case 2000:  // ANSEL
    case 2001:  // ASCII
        return true;
    default:
        return false;
    }
}

// The lines of one slice of records: as text with where each line ends, or
// encoded already.
struct SLinesPiece
{
    QString strText;
    QVector<int> anLineEnds;
    QByteArray abBytes;
    int nLost = 0;
    int nLines = 0;
};

} // namespace

QString GedCSVLine(QStringList const& asFields, CExportCSVFormatOptions const& format)
{
    CCmnCSVFormat csv;
    csv.m_chSeparator = format.m_chSeparator;
    csv.m_chQuote = format.m_chQuote;
    csv.m_bBackslashEscapes = format.m_bEscapeLiteralQuotes;
    csv.m_bStripSpaces = false;
    QStringList asSafe;
    asSafe.reserve(asFields.size());
    for (QString const& strField : asFields)
        asSafe << CmnCSVSafeField(strField);
    return csv.JoinFields(asSafe);
}

QString GedExportCSV(CGed& ged, QWidget* pParent, QString const& strPath, CExportCSVFieldsOptions const& fields,
                     CExportCSVFormatOptions const& format)
{
    std::unique_ptr<QFileDevice> pFile = GedNewExportFileDevice(strPath);
    CGedExportFileFormat fileFormat;
    bool fWriteError = false;
    QString const strError = GedOpenExportFile(ged, strPath, format.m_strCodec, format.m_bWriteBOM,
                                               format.m_strLineEnding, pFile.get(), &fileFormat, &fWriteError);
    if (!strError.isEmpty())
        return strError;

    QString const strLineEnding = CmnLineEndingText(fileFormat.m_eLineEnding);
    int nLost = 0;
    // Lines are encoded and written many at a time; a failed write shows at
    // the next piece and stops the export there.
    QString strPending;
    int const nPieceChars = 128 * 1024;
    strPending.reserve(nPieceChars + 4096);
    auto writePending = [&]() {
        if (strPending.isEmpty() || fWriteError)
            return;
        QByteArray const abBytes = GedEncodeForExport(fileFormat.m_pCodec, strPending, &nLost);
        if (!GedWriteExportBytes(pFile.get(), abBytes))
            fWriteError = true;
        strPending.resize(0);
    };
    auto addLine = [&](QStringRef const& strLine) {
        strPending += strLine;
        if (strPending.size() >= nPieceChars)
            writePending();
    };

    std::vector<QString> const asChildren = MakeRecordCaches(ged, fields);
    CCSVColumns const columns(ged, fields, format);
    if (format.m_bHeaderLine && !fWriteError) {
        QString const strHeader = GedCSVLine(columns.Header(), format) + strLineEnding;
        addLine(QStringRef(&strHeader));
    }

    // The lines of slices of records are made side by side on a large file
    // and written in record order as each slice is done.
    QList<CGedRec*> const& apRecs = ged.Records();
    int const nRecs = apRecs.size();
    int const nSlice = std::max(g_nGedRecordsPerSlice, 1);
    bool const fEncodeInPieces = EncodesInPieces(fileFormat.m_pCodec);
    std::vector<SLinesPiece> aPieces(static_cast<size_t>((nRecs + nSlice - 1) / nSlice));
    std::atomic<bool> fStop{false};
    auto const makePiece = [&](int nFirst, int nEnd) {
        if (fStop.load(std::memory_order_relaxed))
            return;
        SLinesPiece& piece = aPieces[static_cast<size_t>(nFirst / nSlice)];
        for (int i = nFirst; i < nEnd; ++i) {
            CGedRec const* pRec = apRecs.at(i);
            if (!(pRec->Flags() & GEDREC_INDI))
                continue;
            QString const& strChildren = asChildren.empty() ? QString() : asChildren[static_cast<size_t>(i)];
            piece.strText += GedCSVLine(columns.Line(*static_cast<CGedIndiRec const*>(pRec), strChildren), format);
            piece.strText += strLineEnding;
            piece.anLineEnds.append(piece.strText.size());
            ++piece.nLines;
        }
        if (fEncodeInPieces) {
            piece.abBytes = GedEncodeForExport(fileFormat.m_pCodec, piece.strText, &piece.nLost);
            piece.strText = QString();
        }
    };
    int nLines = 0;
    auto const writePiece = [&](int nPiece) {
        SLinesPiece const piece = std::move(aPieces[static_cast<size_t>(nPiece)]);
        if (fWriteError)
            return;
        nLines += piece.nLines;
        if (fEncodeInPieces) {
            writePending();
            nLost += piece.nLost;
            if (!fWriteError && !GedWriteExportBytes(pFile.get(), piece.abBytes))
                fWriteError = true;
        } else {
            int nStart = 0;
            for (int nEnd : piece.anLineEnds) {
                addLine(piece.strText.midRef(nStart, nEnd - nStart));
                nStart = nEnd;
            }
        }
        if (fWriteError)
            fStop = true;
    };
    if (GedWorthThreads(nRecs)) {
        GedRunSlicesJoined(nRecs, nSlice, makePiece, writePiece);
    } else {
        for (int nPiece = 0; nPiece < static_cast<int>(aPieces.size()); ++nPiece) {
            makePiece(nPiece * nSlice, std::min(nRecs, (nPiece + 1) * nSlice));
            writePiece(nPiece);
        }
    }
    writePending();

    QString strExtra = nLines == 1 ? QStringLiteral("1 record") : QStringLiteral("%1 records").arg(nLines);
    QString const strLost = GedLostCharactersNote(nLost, fileFormat.m_strCodecNameUsed);
    if (!strLost.isEmpty())
        strExtra += QStringLiteral("; ") + strLost;
    return GedReportExportWritten(pParent, strPath, fWriteError, pFile.get(), true, strExtra);
}
