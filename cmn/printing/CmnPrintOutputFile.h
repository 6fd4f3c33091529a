#pragma once

#include <QString>

#include <functional>
#include <memory>

class QImage;
class QSize;
class QPrinter;
class QWidget;
class QTemporaryFile;

// A PDF that the toolkit's printer writes by name, made so that the file
// named is replaced only by a complete PDF: the printer writes a temporary
// file, and Commit puts a finished one in place.
class CCmnPdfOutputFile
{
public:
    explicit CCmnPdfOutputFile(QString const& strPath);
    ~CCmnPdfOutputFile();

    // The name to give the printer; empty when no temporary file could be made.
    QString TemporaryPath() const;
    // Empty when the file named now holds the new PDF; otherwise why it
    // does not, with the old file as it was.
    QString Commit();

private:
    Q_DISABLE_COPY(CCmnPdfOutputFile)

    QString m_strPath;
    std::unique_ptr<QTemporaryFile> m_pTemporary;
};

// Saves an image in the format named (by the file's suffix when null); the
// file is replaced only when the whole image was written. Empty on success,
// otherwise why it failed; a null image is a failure.
QString CmnSaveImageFile(QImage const& image, QString const& strPath, char const* szFormat, int nQuality);

// Runs the painting of a print job. When the printer writes a PDF file, the
// job goes to a temporary file that replaces the named one only when it is
// complete. Empty on success, otherwise why the file was not written.
QString CmnPrintThroughOutputFile(QPrinter* pPrinter, std::function<void()> const& fnPaint);

// True for a name with the PostScript suffix, which is not written: the
// printer makes PDF only.
bool CmnIsPostScriptFileName(QString const& strPath);

// Warns that a file could not be exported, with the reason under the message.
void CmnShowExportFailure(QWidget* pParent, QString const& strPath, QString const& strReason);

// The largest picture made for export or printing: each side at most 20,000
// pixels and 100 million pixels in all. A larger size is scaled down, keeping
// its proportions; no side goes below 1.
int const s_nCmnMaxImageSide = 20000;
qint64 const s_nCmnMaxImagePixels = 100000000;
QSize CmnCappedImageSize(QSize const& size);
