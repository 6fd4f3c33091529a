#include "ged/export/GedExportGEDCOM.h"

#include "ged/doc/Ged.h"
#include "ged/doc/GedNode.h"
#include "ged/doc/GedParallel.h"
#include "ged/export/GedExportFile.h"
#include "ged/export/GedExportSelection.h"
#include "ged/export/GedLineWriter.h"
#include "ged/records/GedHeadRec.h"
#include "ged/settings/ExportGEDCOMFieldsOptions.h"
#include "ged/settings/ExportGEDCOMFormatOptions.h"

#include <QBuffer>
#include <QFileDevice>

#include <vector>

namespace {

// Records a window holds: its text is made side by side on several threads
// and then written in order, so that memory holds one window's text at most.
int const c_nWindowRecords = 16384;
int const c_nSliceRecords = 512;

// Writes the records in order through the writer. The walks only read the
// records and their lines, so slices of them are turned into text at once,
// each by a copy of the writer into a buffer of its own.
void WriteRecords(QList<CGedRec*> const& apRecs, CGedNodeExportVisitor& writer)
{
    writer.Flush();
    for (int nFirst = 0; nFirst < apRecs.size() && !writer.m_fWriteError; nFirst += c_nWindowRecords) {
        int const nCount = qMin(c_nWindowRecords, apRecs.size() - nFirst);
        int const nSlices = (nCount + c_nSliceRecords - 1) / c_nSliceRecords;
        std::vector<QByteArray> aabText(static_cast<std::size_t>(nSlices));
        std::vector<int> anLost(static_cast<std::size_t>(nSlices), 0);
        std::vector<int> anLostLines(static_cast<std::size_t>(nSlices), 0);
        std::vector<int> anWrittenLines(static_cast<std::size_t>(nSlices), 0);
        GedRunSlices(nCount, c_nSliceRecords, [&](int nSliceFirst, int nSliceEnd) {
            std::size_t const nSlice = static_cast<std::size_t>(nSliceFirst / c_nSliceRecords);
            QBuffer buffer(&aabText[nSlice]);
            buffer.open(QIODevice::WriteOnly);
            CGedNodeExportVisitor slice(writer);
            slice.m_pDevice = &buffer;
            slice.m_nLostChars = 0;
            slice.m_nLostLines = 0;
            slice.m_nWrittenLines = 0;
            for (int i = nSliceFirst; i < nSliceEnd; ++i)
                apRecs.at(nFirst + i)->VisitNodeHierarchy(&slice);
            slice.Flush();
            anLost[nSlice] = slice.m_nLostChars;
            anLostLines[nSlice] = slice.m_nLostLines;
            anWrittenLines[nSlice] = slice.m_nWrittenLines;
        });
        for (std::size_t nSlice = 0; nSlice < aabText.size(); ++nSlice) {
            writer.m_nLostChars += anLost[nSlice];
            writer.m_nLostLines += anLostLines[nSlice];
            writer.m_nWrittenLines += anWrittenLines[nSlice];
            if (!writer.m_fWriteError && !GedWriteExportBytes(writer.m_pDevice, aabText[nSlice]))
                writer.m_fWriteError = true;
        }
    }
}

// The writer for the file's character set as the options ask.
void SetUpWriter(CGedNodeExportVisitor& writer, CGedExportFileFormat const& fileFormat, bool fPreserve,
                 CExportGEDCOMFieldsOptions const& fields, CExportGEDCOMFormatOptions const& format)
{
    writer.m_pCodec = fileFormat.m_pCodec;
    writer.m_strLineEnding = CmnLineEndingText(fileFormat.m_eLineEnding);
    writer.m_strCharSet = fileFormat.m_strCodecNameUsed;
    writer.m_fPreserve = fPreserve;
    writer.m_fUtf = fileFormat.m_strCodecNameUsed.startsWith(QLatin1String("UTF-"));
    writer.m_fUtf16 = fileFormat.m_strCodecNameUsed.startsWith(QLatin1String("UTF-16"));
    writer.m_fIndent = format.m_bWithIndentation;
    writer.m_fUnexpectedTags = format.m_bExportUnexpectedTags;
    writer.m_fNonStandardTags = format.m_bExportNonStandardTags;
    writer.m_eForenameCase = fields.m_nCaseConversionForenames;
    writer.m_eSurnameCase = fields.m_nCaseConversionSurnames;
    writer.m_ePlaceNameCase = fields.m_nCaseConversionPlaceNames;
    writer.m_fBatch = true;
}

// Writes the header and the records.
void WriteHeaderAndRecords(CGed& ged, QString const& strCharSet, CGedNodeExportVisitor& writer)
{
    // The header goes through the same codec as the rest, so that what it
    // says (and the character set it names) reads back as written. A reader
    // needs the character set named to read the file as written.
    QString const strChar = writer.HeadCharParam();
    writer.m_strMissingHeadChar = strChar.isEmpty() ? strCharSet.toUpper() : strChar;
    if (ged.m_pHeadRec && ged.m_pHeadRec->Node()) {
        ged.m_pHeadRec->VisitNodeHierarchy(&writer);
    } else {
        writer.WriteLine(QStringLiteral("0 HEAD"), true);
        writer.WriteLine(QStringLiteral("1 CHAR ") + writer.m_strMissingHeadChar, true);
    }
    WriteRecords(ged.Records(), writer);
}

} // namespace

bool GedExportPreserves(QString const& strOption)
{
    return strOption.compare(QLatin1String("PRESERVE"), Qt::CaseInsensitive) == 0;
}

QString GedExportCharSet(CGed const& ged, CExportGEDCOMFormatOptions const& format)
{
    return GedExportPreserves(format.m_strCodec) ? ged.m_strCharSet : format.m_strCodec;
}

int GedCountExportLines(CGed& ged, CExportGEDCOMFieldsOptions const& fields, CExportGEDCOMFormatOptions const& format)
{
    bool const fPreserve = GedExportPreserves(format.m_strCodec);
    QString const strCharSet = GedExportCharSet(ged, format);
    CGedExportFileFormat fileFormat;
    fileFormat.m_pCodec = ged.CodecForName(strCharSet);
    if (!fileFormat.m_pCodec)
        return 0;
    fileFormat.m_strCodecNameUsed = GedExportCodecNameUsed(fileFormat.m_pCodec);
    CGedNodeExportVisitor counter;
    SetUpWriter(counter, fileFormat, fPreserve, fields, format);
    counter.m_fCountOnly = true;
    WriteHeaderAndRecords(ged, strCharSet, counter);
    return counter.m_nWrittenLines;
}

QString GedExportGEDCOM(CGed& ged, CGedGEDCOMSelection const& selection, QWidget* pParent, QString const& strPath,
                        CExportGEDCOMFieldsOptions const& fields, CExportGEDCOMFormatOptions const& format)
{
    bool const fPreserve = GedExportPreserves(format.m_strCodec);
    QString const strCharSet = GedExportCharSet(ged, format);
    bool const fBOM = fPreserve ? ged.m_fHadBOM : format.m_bWriteBOM;
    QString const strLineEnding =
        GedExportPreserves(format.m_strLineEnding) ? ged.m_strLineEnding : format.m_strLineEnding;

    std::unique_ptr<QFileDevice> pFile = GedNewExportFileDevice(strPath);
    CGedExportFileFormat fileFormat;
    bool fWriteError = false;
    QString const strError =
        GedOpenExportFile(ged, strPath, strCharSet, fBOM, strLineEnding, pFile.get(), &fileFormat, &fWriteError);
    if (!strError.isEmpty())
        return strError;

    CGedNodeExportVisitor writer;
    writer.m_pDevice = pFile.get();
    writer.m_fWriteError = fWriteError;
    SetUpWriter(writer, fileFormat, fPreserve, fields, format);
    WriteHeaderAndRecords(ged, strCharSet, writer);
    writer.WriteTrailer();
    // What the character set cannot write takes lines with it: those that
    // point to it, and what only they kept.
    int const nLinesAllWritten = selection.LinesAllWritten();
    int const nLostLines =
        nLinesAllWritten >= 0 ? qMax(0, nLinesAllWritten - writer.m_nWrittenLines) : writer.m_nLostLines;

    int const nRecords = ged.Records().size() + 1;
    QString strExtra = nRecords == 1 ? QStringLiteral("1 record") : QStringLiteral("%1 records").arg(nRecords);
    QString const strLost = GedLostCharactersNote(writer.m_nLostChars, fileFormat.m_strCodecNameUsed);
    if (!strLost.isEmpty())
        strExtra += QStringLiteral("; ") + strLost;
    QString const strLostLines = GedLostLinesNote(nLostLines, fileFormat.m_strCodecNameUsed);
    if (!strLostLines.isEmpty())
        strExtra += QStringLiteral("; ") + strLostLines;
    return GedReportExportWritten(pParent, strPath, writer.m_fWriteError, pFile.get(), true, strExtra);
}
