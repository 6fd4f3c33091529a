#pragma once

#include "cmn/dialogs/CmnWizardEx.h"
#include "cmn/extras/CmnImportExportCSVFormatBase.h"
#include "cmn/extras/CmnImportExportTextEncodingBase.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

// Base of the wizards that settle how a CSV file is read or written. Custom
// choices are remembered per file under the key, in the hidden file-specific
// store; initial values may come from a side file ("showwizard",
// "textencoding", "csvformat"). The classes add no pages: their user does.
class CCmnImportExportCSVWizardBase : public CCmnWizardEx
{
    Q_OBJECT
public:
    CCmnImportExportCSVWizardBase(QString const& strKey, QWidget* pParent,
                                  Qt::WindowFlags flags = Qt::WindowFlags(s_nDefaultDialogWindowFlags));

    void ApplyInitialSettings() override;

    bool m_bShowWizard = true;
    QString m_strKey;

protected:
    // An initial text encoding and CSV format become the custom ones; the
    // automatic flag is cleared, and with bClearFollows the follow flag too.
    void ApplyInitialChoices(CCmnImportExportTextEncodingBase* pEncoding, CCmnImportExportCSVFormatBase* pFormat,
                             bool bClearFollows);
    // Runs the wizard with the choices remembered for the key, and remembers
    // the custom ones of an accepted run.
    int DoModalWithChoices(CCmnImportExportTextEncodingBase* pEncoding, CCmnImportExportCSVFormatBase* pFormat);
};

// The export wizard: its two choices are what the CSV table export takes.
class CCmnExportCSVWizard : public CCmnImportExportCSVWizardBase
{
    Q_OBJECT
public:
    CCmnExportCSVWizard(QString const& strKey, QWidget* pParent,
                        Qt::WindowFlags flags = Qt::WindowFlags(s_nDefaultDialogWindowFlags));

    void ApplyInitialSettings() override;
    int DoModalWithFileSettings();

    CCmnImportExportTextEncodingBase m_encoding;
    CCmnImportExportCSVFormatBase m_csv;
};

// The import wizard: the caller fills the bytes; an accepted run leaves the
// header fields and data rows of the file.
class CCmnImportCSVWizard : public CCmnImportExportCSVWizardBase
{
    Q_OBJECT
public:
    CCmnImportCSVWizard(QString const& strKey, QWidget* pParent,
                        Qt::WindowFlags flags = Qt::WindowFlags(s_nDefaultDialogWindowFlags));

    void ApplyInitialSettings() override;
    int DoModalWithFileSettings();

    CCmnImportExportTextEncodingBase m_encoding;
    CCmnImportExportCSVFormatBase m_csv;
    QByteArray m_abyBytes;
    QString m_strText;
    QStringList m_asLines;
    QStringList m_asHeaderFields;
    QList<QStringList> m_listDataRows;
};
