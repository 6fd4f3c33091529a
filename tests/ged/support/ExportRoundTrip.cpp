/*
 * Writes the bytes to input.ged in the folder, loads and exports them to first.ged, then loads
 * first.ged and exports it to second.ged, returning both outputs for comparison. Both passes use
 * the same field and format options, set from the option name. An error comes back as text naming
 * the pass and whether loading or exporting failed, and a failed first load is also flagged.
 */
#include "ged/support/ExportRoundTrip.h"

#include "ged/doc/Ged.h"
#include "ged/export/GedExportGEDCOM.h"
#include "ged/export/GedExportSelection.h"
#include "ged/settings/ExportGEDCOMFieldsOptions.h"
#include "ged/settings/ExportGEDCOMFormatOptions.h"
#include "ged/settings/ExportIndividualsOptions.h"

#include <QDir>
#include <QFile>

#include <memory>

namespace {

QByteArray ReadAll(QString const& strPath)
{
    QFile file(strPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

CExportRoundTrip ExportRoundTrip(QByteArray const& abText, QString const& strCodec, QString const& strOptions,
                                 QString const& strFolder)
{
    CExportGEDCOMFieldsOptions fields;
    CExportGEDCOMFormatOptions format;
    format.m_strCodec = strCodec;
    // A name other than the three recognised leaves every option at its default, which is what
    // 'default' relies on.
    format.m_bExportNonStandardTags = strOptions == QLatin1String("non-standard lines");
    format.m_bExportUnexpectedTags = strOptions == QLatin1String("unexpected lines");
    if (strOptions == QLatin1String("upper-case names and places")) {
        fields.m_nCaseConversionForenames = 2;
        fields.m_nCaseConversionSurnames = 2;
        fields.m_nCaseConversionPlaceNames = 2;
    }

    CExportRoundTrip result;
    QDir const folder(strFolder);
    QString const strInput = folder.filePath(QStringLiteral("input.ged"));
    {
        QFile file(strInput);
        if (!file.open(QIODevice::WriteOnly) || file.write(abText) != abText.size()) {
            result.m_strError = QStringLiteral("the input could not be written");
            return result;
        }
    }
    // Loads a file and exports a copy of it, everyone included.
    auto loadAndExport = [&](QString const& strFrom, QString const& strTo, QString const& strStep) {
        CGed ged;
        QString strError = ged.Load(strFrom, 0, nullptr);
        if (strError.isEmpty()) {
            std::unique_ptr<CGed> pClone(ged.Clone());
            CGedGEDCOMSelection const selection =
                GedApplyGEDCOMExportSelection(*pClone, CExportIndividualsOptions(), fields, format);
            strError = GedExportGEDCOM(*pClone, selection, nullptr, strTo, fields, format);
            if (!strError.isEmpty())
                return strStep + QStringLiteral(" export: ") + strError;
            return QString();
        }
        return strStep + QStringLiteral(" load: ") + strError;
    };
    QString const strFirst = folder.filePath(QStringLiteral("first.ged"));
    result.m_strError = loadAndExport(strInput, strFirst, QStringLiteral("first"));
    // Only the first pass's load error starts with 'first load', separating bytes that cannot be
    // read from later failures.
    result.m_fFirstLoadFailed = result.m_strError.startsWith(QLatin1String("first load"));
    if (!result.m_strError.isEmpty())
        return result;
    result.m_abFirst = ReadAll(strFirst);
    QString const strSecond = folder.filePath(QStringLiteral("second.ged"));
    result.m_strError = loadAndExport(strFirst, strSecond, QStringLiteral("second"));
    // Read even when the second pass failed; ReadAll gives an empty array if second.ged cannot be
    // opened.
    result.m_abSecond = ReadAll(strSecond);
    return result;
}
