#pragma once

#include "cmn/extras/CmnExportTableController.h"
#include "cmn/extras/CmnImportExportTextEncodingBase.h"
#include "cmn/text/CmnTextFileWriter.h"

#include <memory>

class QSaveFile;

// The common part of the controllers that write a text file. The file is
// written beside its final name and takes that name only when the export
// ended without an error, so a failed export leaves an earlier file of that
// name as it was and no partial file behind.
class CCmnExportTableController_TextFile : public CCmnExportTableController
{
public:
    CCmnExportTableController_TextFile(QString const& strName, QWidget* pParent);
    ~CCmnExportTableController_TextFile() override;

    // True when the file is open for writing and no error is recorded.
    bool Open(QString const& strPath, CCmnImportExportTextEncodingBase const& encoding);
    // Ends the file; true when the whole export succeeded. The destructor
    // closes a file that was not closed.
    virtual bool Close();

    bool IsCreated() const { return m_bCreated; }
    QString const& Path() const { return m_strPath; }

protected:
    // Writes text as lines: each line feed, and the end, becomes the chosen
    // line ending.
    void Write(QString const& strText);
    // The name under which the bytes' character set is announced.
    QString CharsetName() const;
    QIODevice* Device() const;

    std::unique_ptr<QSaveFile> m_pFile;
    bool m_bCreated = false;
    QString m_strPath;
    CCmnImportExportTextEncodingBase m_encoding;
    CCmnTextFileWriter m_writer;
    bool m_bWriterOpen = false;
    bool m_bClosed = false;
};
