#pragma once

// Writes an export clone as a static web site (or one page with what it
// links to) into a folder: the pages made by the ordinary page generator in
// export mode, the style sheet, and copies of the pictures, resources and
// thumbnails the pages show. A first pass makes every page to learn the
// site's size; after the user agrees, a second pass writes it. Nothing in
// the folder changes until everything is written, so a cancelled or failed
// export leaves the folder as it was.

#include <QString>
#include <QStringList>

class CExportWebOptions;
class CGed;
class QWidget;

// What an export did, for those who measure it.
class CGedWebExportStats
{
public:
    int m_nPages = 0;
    int m_nFiles = 0;          // pages, copies, resources and thumbnails
    qint64 m_nBytes = 0;       // as counted by the first pass
    int m_nIndividuals = 0;
    double m_dSurveySeconds = 0;
    double m_dWriteSeconds = 0;
    QStringList m_asSkipped;   // local files not copied, each with the reason
};

// Exports from the start page key ("index" for the whole site, else the
// path of one page without its leading "/"). Questions, progress and the
// closing offer to open the site go over the parent. Returns an empty text
// on success, "Cancelled" or "Export cancelled" when the user stopped it,
// else the error text.
QString GedExportWeb(CGed& ged, QWidget* pParent, QString const& strFolder, CExportWebOptions const& options,
                     QString const& strStartKey, CGedWebExportStats* pStats = nullptr);

// How much memory the compressed pages of the first pass may take so that
// the second pass need not make them again (512 MiB unless set).
void GedSetWebExportPageStore(qint64 nBytes);

// The whole text of an insert file, read with the encoding its byte-order
// mark names (else the locale's); empty when it cannot be read.
QString GedReadInsertFile(QString const& strPath);

// The document type declaration every exported page starts with.
QString GedExportDocTypeText();

// The page file extension as the options must give it: a dot and 1 to 10
// letters and digits.
bool GedIsValidExportPageExtension(QString const& strExtension);
