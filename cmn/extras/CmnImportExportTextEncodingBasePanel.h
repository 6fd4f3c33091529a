#pragma once

#include "cmn/extras/CmnImportExportTextEncodingBase.h"
#include "cmn/extras/CmnAutomaticOrCustomChoicePanel.h"

#include <QByteArray>
#include <QStringList>

class CCmnCheckBox;
class CCmnComboBox;

// Panel flags of the text-encoding panels.
enum ECmnTextEncodingPanelFlag
{
    ECmnTextEncodingPanel_Import = 1,
    ECmnTextEncodingPanel_Export = 2
};

// Shows the text encoding in force and, with "Customize" ticked, edits the
// custom one: character set, line endings and byte-order mark.
class CCmnImportExportTextEncodingBasePanel : public CCmnAutomaticOrCustomChoicePanel
{
    Q_OBJECT
public:
    CCmnImportExportTextEncodingBasePanel(QString const& strDescription, QString const& strHelpPage, int nFlags,
                                          CCmnImportExportTextEncodingBase* pEncoding, QVBoxLayout* pLayout,
                                          QObject* pParent);

    bool ExchangeChoice(CCmnDataExchange* pDX, bool bCustom) override;
    bool ExchangeEncoding(CCmnDataExchange* pDX, bool bCustom);

    int m_nPanelFlags;
    CCmnImportExportTextEncodingBase* m_pEncoding;
    CCmnComboBox* m_pCodecBox = nullptr;
    CCmnComboBox* m_pLineEndingBox = nullptr;
    CCmnCheckBox* m_pBOMCheck = nullptr;

private:
    bool ExchangeCodec(CCmnDataExchange* pDX, QString& strCodecName);
};

class CCmnExportTextEncodingPanel : public CCmnImportExportTextEncodingBasePanel
{
    Q_OBJECT
public:
    CCmnExportTextEncodingPanel(QString const& strDescription, QString const& strHelpPage, int nFlags,
                                CCmnImportExportTextEncodingBase* pEncoding, QVBoxLayout* pLayout, QObject* pParent);
};

// On entry detects the encoding from the file's bytes; on leaving decodes
// the bytes by the encoding in force and splits them into lines.
class CCmnImportTextEncodingPanel : public CCmnImportExportTextEncodingBasePanel
{
    Q_OBJECT
public:
    CCmnImportTextEncodingPanel(QString const& strDescription, QString const& strHelpPage, int nFlags,
                                CCmnImportExportTextEncodingBase* pEncoding, QByteArray const* pBytes,
                                QString* pText, QStringList* pLines, QVBoxLayout* pLayout, QObject* pParent);

    bool DoDataExchange(CCmnDataExchange* pDX) override;
    void DetectEncoding();
    void DecodeText();

    QByteArray const* m_pBytes;
    QString* m_pText;
    QStringList* m_pLines;
};
