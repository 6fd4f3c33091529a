/*
 * Writes print and export output so that the named file is replaced only by a complete result, and
 * reports failures as text. A PDF job is printed to a temporary file, checked for its PDF header
 * and end marker, then written through QSaveFile. Images go through QImageWriter into a QSaveFile
 * that is committed only after a successful write. Empty strings mean success. A helper also caps
 * image sizes before rendering.
 */
#include "cmn/printing/CmnPrintOutputFile.h"

#include "cmn/core/CmnAppInfo.h"
#include "cmn/core/CmnFiles.h"
#include "cmn/dialogs/CmnMessageBoxEx.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QPrinter>
#include <QSaveFile>
#include <QSize>
#include <QTemporaryFile>

#include <cmath>

namespace {

QString SaveFileError(QSaveFile const& file)
{
    const QString strError = CmnFileErrorText(file.error());
    // Falls back to the unspecified error's text when the file's own error has none.
    return strError.isEmpty() ? CmnFileErrorText(QFileDevice::UnspecifiedError) : strError;
}

} // namespace

CCmnPdfOutputFile::CCmnPdfOutputFile(QString const& strPath)
    : m_strPath(strPath), m_pTemporary(std::make_unique<QTemporaryFile>(QDir::tempPath()
                                                                         + QLatin1String("/kinloom-XXXXXX.pdf")))
{
    // Opening creates the file on disk and reserves its unique name. Closing lets the printer open
    // it itself. If it cannot be opened, dropping it leaves TemporaryPath empty.
    if (m_pTemporary->open())
        m_pTemporary->close(); // the printer opens it by name
    else
        m_pTemporary.reset();
}

CCmnPdfOutputFile::~CCmnPdfOutputFile() = default;

QString CCmnPdfOutputFile::TemporaryPath() const
{
    return m_pTemporary ? m_pTemporary->fileName() : QString();
}

QString CCmnPdfOutputFile::Commit()
{
    if (!m_pTemporary)
        return CmnFileErrorText(QFileDevice::OpenError);
    QFile written(m_pTemporary->fileName());
    if (!written.open(QIODevice::ReadOnly))
        return CmnFileErrorText(written.error());
    const QByteArray bytes = written.readAll();
    // The printer ends a finished document with the end-of-file marker.
    if (!bytes.startsWith("%PDF-") || !bytes.trimmed().endsWith("%%EOF"))
        return QStringLiteral("The PDF file was not completed.");
    QSaveFile file(m_strPath);
    // QSaveFile replaces the named file only on commit. After a failed open, write or commit the
    // old file stays as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return SaveFileError(file);
    return QString();
}

QString CmnSaveImageFile(QImage const& image, QString const& strPath, char const* szFormat, int nQuality)
{
    if (image.isNull())
        return QStringLiteral("There was not enough memory for the picture.");
    QSaveFile file(strPath);
    if (!file.open(QIODevice::WriteOnly))
        return SaveFileError(file);
    // Example: a null format with "pic.JPG" asks the writer for "JPG".
    QImageWriter writer(&file, szFormat ? QByteArray(szFormat) : QFileInfo(strPath).suffix().toLatin1());
    writer.setQuality(nQuality);
    // Returning here skips the commit, so QSaveFile discards the partial file.
    if (!writer.write(image))
        return writer.errorString();
    if (!file.commit())
        return SaveFileError(file);
    return QString();
}

QString CmnPrintThroughOutputFile(QPrinter* pPrinter, std::function<void()> const& fnPaint)
{
    const QString strPath = pPrinter->outputFileName();
    // Other formats, and a printer with no output file, are painted directly with nothing to
    // commit.
    if (pPrinter->outputFormat() != QPrinter::PdfFormat || strPath.isEmpty()) {
        fnPaint();
        return QString();
    }
    CCmnPdfOutputFile output(strPath);
    if (output.TemporaryPath().isEmpty())
        return CmnFileErrorText(QFileDevice::OpenError);
    pPrinter->setOutputFileName(output.TemporaryPath());
    fnPaint();
    // The printer gets back its original name before the commit, whether or not the commit
    // succeeds.
    pPrinter->setOutputFileName(strPath);
    return output.Commit();
}

bool CmnIsPostScriptFileName(QString const& strPath)
{
    // The check is case-insensitive, so "plot.PS" counts.
    return QFileInfo(strPath).suffix().compare(QLatin1String("ps"), Qt::CaseInsensitive) == 0;
}

void CmnShowExportFailure(QWidget* pParent, QString const& strPath, QString const& strReason)
{
    CCmnMessageBoxExOptions options;
    options.m_strInformativeText = strReason;
    CCmnMessageBoxEx::ShowMessage(QMessageBox::Warning, pParent, CmnAppInfo()->m_strApplicationTitle,
                                  QStringLiteral("Failed to export to '%1'").arg(strPath), &options);
}

QSize CmnCappedImageSize(QSize const& size)
{
    // Sides below 1, including zero or negative ones, are treated as 1, so the division below
    // never divides by zero.
    const double dWidth = qMax(1, size.width());
    const double dHeight = qMax(1, size.height());
    // Example: 40000 x 10000 scales by 0.5 for the side limit to 20000 x 5000. 20000 x 20000
    // passes the side limit but scales by 0.5 for the pixel limit to 10000 x 10000.
    double dScale = qMin(1.0, qMin(s_nCmnMaxImageSide / dWidth, s_nCmnMaxImageSide / dHeight));
    dScale = qMin(dScale, std::sqrt(double(s_nCmnMaxImagePixels) / (dWidth * dHeight)));
    QSize sizeCapped(qMax(1, int(std::floor(dWidth * dScale))), qMax(1, int(std::floor(dHeight * dScale))));
    // Rounding may leave the product a hair above the limit.
    while (qint64(sizeCapped.width()) * sizeCapped.height() > s_nCmnMaxImagePixels) {
        // The longer side loses a pixel each pass, which keeps the proportions as close as it can.
        if (sizeCapped.width() >= sizeCapped.height())
            sizeCapped.rwidth()--;
        else
            sizeCapped.rheight()--;
    }
    return sizeCapped;
}
