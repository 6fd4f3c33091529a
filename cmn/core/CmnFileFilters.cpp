/*
 * Accepts dropped document files and builds or checks file-dialog filter strings. The drag
 * handlers accept a copy only when the drop carries exactly one local file whose extension is
 * among the application's registered document extensions, compared case-insensitively. Image
 * filters come from the formats the image reader and writer report; writer formats are grouped
 * into JPEG, TIFF, PNG and the rest, each entry giving filter, description and default extension.
 * CmnValidateFileNameExtension parses the "*." patterns back out of a ";;"-joined filter string
 * and shows a warning when the chosen extension is missing or not listed.
 */
#include "cmn/core/CmnFileFilters.h"

#include "cmn/core/CmnAppInfo.h"
#include "cmn/core/CmnStrings.h"
#include "cmn/dialogs/CmnMessageBoxEx.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QMimeData>
#include <QStandardPaths>
#include <QUrl>

bool CmnDropLocalDocumentFile(QMimeData const* pData, QStringList const& asExtensions, QString* pstrPath)
{
    // Anything but a URI list with URLs, including null data, is refused.
    if (!pData || !pData->hasFormat(QStringLiteral("text/uri-list")) || !pData->hasUrls())
        return false;
    const QList<QUrl> listUrls = pData->urls();
    // Exactly one URL is accepted; dropping two documents at once is refused.
    if (listUrls.size() != 1)
        return false;
    const QUrl& url = listUrls.first();
    // Only file URLs name local paths that can be opened.
    if (url.scheme().toLower() != QLatin1String("file"))
        return false;
    const QString strPath = url.toLocalFile();
    // Both the extension and each accepted one are upper-cased, so "Tree.GED" matches a registered
    // "ged".
    const QString strExtension = CmnFileExtension(strPath).toUpper();
    for (QString const& strAccepted : asExtensions) {
        if (strExtension == strAccepted.toUpper()) {
            // pstrPath may be null when the caller only asks whether the drop fits.
            if (pstrPath)
                *pstrPath = strPath;
            return true;
        }
    }
    return false;
}

bool CmnDropLocalDocumentFile(QMimeData const* pData, QString const& strExtension, QString* pstrPath)
{
    return CmnDropLocalDocumentFile(pData, QStringList(strExtension), pstrPath);
}

void CmnDocumentDragEnterEvent(QDragEnterEvent* pEvent)
{
    // Otherwise the enter event stays unaccepted and the widget receives no further move or drop
    // events for this drag.
    if ((pEvent->possibleActions() & Qt::CopyAction)
        && CmnDropLocalDocumentFile(pEvent->mimeData(), CmnAppInfo()->m_asDocumentExtensions)) {
        pEvent->setDropAction(Qt::CopyAction);
        pEvent->accept();
    }
}

void CmnDocumentDragMoveEvent(QDragMoveEvent* pEvent)
{
    // Only the action is checked here; the file itself was vetted on enter.
    if (pEvent->possibleActions() & Qt::CopyAction) {
        pEvent->setDropAction(Qt::CopyAction);
        pEvent->accept();
    }
}

void CmnDocumentDragLeaveEvent(QDragLeaveEvent* pEvent)
{
    pEvent->accept();
}

QString CmnDocumentDropEvent(QDropEvent* pEvent)
{
    // The local path on success; an empty string after the drop is ignored.
    QString strPath;
    if ((pEvent->possibleActions() & Qt::CopyAction)
        && CmnDropLocalDocumentFile(pEvent->mimeData(), CmnAppInfo()->m_asDocumentExtensions, &strPath)) {
        pEvent->setDropAction(Qt::CopyAction);
        pEvent->accept();
        return strPath;
    }
    pEvent->ignore();
    return QString();
}

QString CmnFileFilterForExtension(QString const& strExtension, QString const& strDescription)
{
    return CmnFileFilterText(QStringList(strExtension), strDescription);
}

QString CmnTextFileFilter()
{
    // The same filter text AddTextDocumentTypes registers.
    return CmnFileFilterText(QStringList{ QStringLiteral("txt"), QStringLiteral("csv") }, QStringLiteral("Text files"));
}

QString CmnImageFileFilter(QList<QByteArray> const& listReaderFormats)
{
    QString strFilter = QStringLiteral("Images (");
    bool bFirst = true;
    for (QByteArray const& format : listReaderFormats) {
        // Names are used as reported, joined by single blanks; e.g. formats png and bmp give
        // "Images (*.png *.bmp)".
        if (!bFirst)
            strFilter += QLatin1Char(' ');
        strFilter += QLatin1String("*.") + QString::fromLatin1(format.constData());
        bFirst = false;
    }
    strFilter += QLatin1Char(')');
    return strFilter;
}

QString CmnImageFileFilter()
{
    return CmnImageFileFilter(QImageReader::supportedImageFormats());
}

namespace {

// "Description (*.a *.b)" of the patterns present, the first pattern's
// extension being the default.
QString GroupFilter(QString const& strDescription, bool bFirst, char const* szFirst, bool bSecond, char const* szSecond)
{
    // E.g. only "jpeg" present gives "JPEG files (*.jpeg)"; both give "JPEG files (*.jpg *.jpeg)".
    QString strFilter = strDescription + QLatin1String(" (*.");
    if (bFirst)
        strFilter += QLatin1String(szFirst);
    if (bFirst && bSecond)
        strFilter += QLatin1String(" *.");
    if (bSecond)
        strFilter += QLatin1String(szSecond);
    strFilter += QLatin1Char(')');
    return strFilter;
}

} // namespace

QList<CCmnSaveFormat> CmnImageSaveFormats(QList<QByteArray> const& listWriterFormats)
{
    bool bJpg = false, bJpeg = false, bTif = false, bTiff = false, bPng = false;
    QStringList asOthers;
    for (QByteArray const& format : listWriterFormats) {
        const QString strFormat = QString::fromLatin1(format.constData());
        const QString strUpper = strFormat.toUpper();
        // Matching is on the upper-cased name, so "jpg" and "JPG" fall in one group, while
        // unmatched formats keep their reported case.
        if (strUpper == QLatin1String("JPG"))
            bJpg = true;
        else if (strUpper == QLatin1String("JPEG"))
            bJpeg = true;
        else if (strUpper == QLatin1String("TIF"))
            bTif = true;
        else if (strUpper == QLatin1String("TIFF"))
            bTiff = true;
        else if (strUpper == QLatin1String("PNG"))
            bPng = true;
        else
            asOthers.append(strFormat);
    }

    QList<CCmnSaveFormat> listFormats;
    // Each group adds one entry; the shorter spelling is the default extension when present.
    if (bJpg || bJpeg) {
        const QString strDescription = QStringLiteral("JPEG files");
        listFormats.append({ GroupFilter(strDescription, bJpg, "jpg", bJpeg, "jpeg"), strDescription,
                             bJpg ? QStringLiteral("jpg") : QStringLiteral("jpeg") });
    }
    if (bTif || bTiff) {
        const QString strDescription = QStringLiteral("Tagged Image files");
        listFormats.append({ GroupFilter(strDescription, bTif, "tif", bTiff, "tiff"), strDescription,
                             bTif ? QStringLiteral("tif") : QStringLiteral("tiff") });
    }
    if (bPng) {
        const QString strDescription = QStringLiteral("Portable Network Graphics files");
        listFormats.append({ strDescription + QLatin1String(" (*.png)"), strDescription, QStringLiteral("png") });
    }
    // All remaining formats share one filter, the first of them being the default extension.
    if (!asOthers.isEmpty()) {
        const QString strDescription = QStringLiteral("Other image files");
        listFormats.append({ strDescription + QLatin1String(" (*.") + asOthers.join(QLatin1String(" *.")) + QLatin1Char(')'),
                             strDescription, asOthers.first() });
    }
    return listFormats;
}

QList<CCmnSaveFormat> CmnImageSaveFormats()
{
    return CmnImageSaveFormats(QImageWriter::supportedImageFormats());
}

QStringList CmnImageSaveFilters()
{
    QStringList asFilters;
    // Keeps only the filter text, in the order JPEG, TIFF, PNG, others.
    for (CCmnSaveFormat const& format : CmnImageSaveFormats())
        asFilters.append(format.first);
    return asFilters;
}

QList<CCmnSaveFormat> CmnPdfSaveFormats()
{
    return { { QStringLiteral("PDF files (*.pdf)"), QStringLiteral("PDF files"), QStringLiteral("pdf") } };
}

bool CmnValidateFileNameExtension(QString const& strExtension, QString const& strFilters, QWidget* pParent)
{
    QStringList asAccepted;
    // Each filter is cut to the text between its last "(" and the next ")", then split on blanks,
    // and only "*." patterns count; e.g. "Text files (*.txt *.csv)" yields txt and csv.
    for (QString strFilter : strFilters.split(QStringLiteral(";;"))) {
        const int nOpen = strFilter.lastIndexOf(QLatin1Char('('));
        if (nOpen >= 0)
            strFilter = strFilter.mid(nOpen + 1);
        const int nClose = strFilter.indexOf(QLatin1Char(')'));
        if (nClose >= 0)
            strFilter.truncate(nClose);
        for (QString const& strPattern : strFilter.split(QLatin1Char(' '))) {
            if (strPattern.startsWith(QLatin1String("*.")))
                asAccepted.append(strPattern.mid(2));
        }
    }
    // With no patterns at all, any extension passes without a message.
    if (asAccepted.isEmpty())
        return true;

    QString strProblem;
    if (strExtension.isEmpty())
        strProblem = QStringLiteral("The filename has no extension.");
    else if (asAccepted.contains(strExtension, Qt::CaseInsensitive))
        return true;
    else
        strProblem = QStringLiteral("The filename does not have a valid extension.");

    QString strAdvice;
    // Advice is phrased by count: one, two, or a comma list ending in "or", e.g. three patterns
    // give "'a', 'b' or 'c'."
    if (asAccepted.size() == 1) {
        strAdvice = QStringLiteral("Please choose a filename with extension '%1'.").arg(asAccepted.first());
    } else if (asAccepted.size() == 2) {
        strAdvice = QStringLiteral("Please choose a filename with extension '%1' or '%2'.").arg(asAccepted.at(0), asAccepted.at(1));
    } else {
        strAdvice = QStringLiteral("Please choose a filename with one of the following extensions: '") + asAccepted.first()
                    + QLatin1Char('\'');
        for (int i = 1; i < asAccepted.size() - 1; ++i)
            strAdvice += QLatin1String(", '") + asAccepted.at(i) + QLatin1Char('\'');
        strAdvice += QLatin1String(" or '") + asAccepted.last() + QLatin1String("'.");
    }
    CCmnMessageBoxEx::ShowMessage(QMessageBox::Warning, pParent, CmnAppInfo()->m_strApplicationTitle,
                                  strProblem + QLatin1Char(' ') + strAdvice);
    return false;
}

QString CmnDefaultPicturesFolder()
{
    // Prefers the pictures folder, then documents, taking the first that exists as a folder; the
    // home folder is the last resort.
    for (auto eLocation : { QStandardPaths::PicturesLocation, QStandardPaths::DocumentsLocation }) {
        const QString strFolder = QStandardPaths::writableLocation(eLocation);
        if (!strFolder.isEmpty() && QFileInfo(strFolder).isDir())
            return strFolder;
    }
    return QDir::homePath();
}
