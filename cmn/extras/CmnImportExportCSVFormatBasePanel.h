#pragma once

#include "cmn/extras/CmnImportExportCSVFormatBase.h"
#include "cmn/extras/CmnAutomaticOrCustomChoicePanel.h"

#include <QList>
#include <QStringList>

class CCmnCheckBox;
class CCmnLineEdit;
class CCmnRadioButton;

// Panel flags of the CSV format panels.
enum ECmnCSVFormatPanelFlag
{
    ECmnCSVFormatPanel_Import = 1,
    ECmnCSVFormatPanel_Export = 2,
    ECmnCSVFormatPanel_CommentRow = 8,
    ECmnCSVFormatPanel_StripSpacesRow = 16
};

// Shows the CSV format in force and, with "Customize" ticked, edits the
// custom one: separator, quote character, embedded quotes, comment
// character, header line and trimming.
class CCmnImportExportCSVFormatBasePanel : public CCmnAutomaticOrCustomChoicePanel
{
    Q_OBJECT
public:
    CCmnImportExportCSVFormatBasePanel(QString const& strDescription, QString const& strHelpPage, int nFlags,
                                       CCmnImportExportCSVFormatBase* pFormat, QVBoxLayout* pLayout,
                                       QObject* pParent);

    bool ExchangeChoice(CCmnDataExchange* pDX, bool bCustom) override;
    // The format shown: the custom one when bCustom, else the automatic one;
    // saving without bCustom writes nothing.
    bool ExchangeFormat(CCmnDataExchange* pDX, bool bCustom);

    int m_nPanelFlags;
    CCmnImportExportCSVFormatBase* m_pFormat;
    CCmnLineEdit* m_pSeparatorEdit = nullptr;
    CCmnLineEdit* m_pQuoteEdit = nullptr;
    CCmnRadioButton* m_pDoubledRadio = nullptr;
    CCmnRadioButton* m_pEscapedRadio = nullptr;
    CCmnLineEdit* m_pCommentEdit = nullptr;
    CCmnCheckBox* m_pHeaderLineCheck = nullptr;
    CCmnCheckBox* m_pStripSpacesCheck = nullptr;
};

class CCmnExportCSVFormatPanel : public CCmnImportExportCSVFormatBasePanel
{
    Q_OBJECT
public:
    CCmnExportCSVFormatPanel(QString const& strDescription, QString const& strHelpPage, int nFlags,
                             CCmnImportExportCSVFormatBase* pFormat, QVBoxLayout* pLayout, QObject* pParent);
};

// On entry guesses the format from the lines read; on leaving splits the
// lines into the header fields and the data rows by the format in force.
class CCmnImportCSVFormatPanel : public CCmnImportExportCSVFormatBasePanel
{
    Q_OBJECT
public:
    CCmnImportCSVFormatPanel(QString const& strDescription, QString const& strHelpPage, int nFlags,
                             CCmnImportExportCSVFormatBase* pFormat, QStringList const* pLines,
                             QStringList* pHeaderFields, QList<QStringList>* pDataRows, QVBoxLayout* pLayout,
                             QObject* pParent);

    bool DoDataExchange(CCmnDataExchange* pDX) override;
    void GuessFormat();
    void ParseLines();

    QStringList const* m_pLines;
    QStringList* m_pHeaderFields;
    QList<QStringList>* m_pDataRows;
};
