#pragma once

#include <QFont>

#include "cmn/widgets/CmnCtrl.h"

class QLabel;
class CCmnComboBox;
class CCmnDataExchange;
class CCmnFontComboBox;

enum ECmnFontCtrlFlag {
    CmnFontCtrl_Face = 1,
    CmnFontCtrl_Style = 2,      // its list comes from the face box's font
    CmnFontCtrl_Size = 4,
    CmnFontCtrl_NoStretch = 8,
    CmnFontCtrl_NoMargins = 16,
    CmnFontCtrl_TwoRows = 32
};

// Edits a font description with up to three combo boxes: face, size (with
// " pt ") and style. The boxes are the state; loading emits nothing.
class CCmnFontCtrl : public CCmnCtrl
{
    Q_OBJECT
public:
    CCmnFontCtrl(QObject* pParent, int nFlags, QString const& strName);

    bool DoDataExchange(CCmnDataExchange* pDX, QString* pstrValue);
    bool GetValue(QString* pstrValue) const;
    void SetValue(QString const& strValue);
    void SetWhatsThisCtrl(CCmnTabOrDialogOrPanelOrPageMixin* pHost, QString const& strKey) const override;

    int m_nFlags;
    CCmnFontComboBox* m_pFaceBox = nullptr;
    CCmnComboBox* m_pSizeBox = nullptr;
    QLabel* m_pSizeLabel = nullptr;
    CCmnComboBox* m_pStyleBox = nullptr;

signals:
    void SignalFontChanged();

public slots:
    void Slot_currentFontChanged(QFont const& font);
    void Slot_currentIndexChanged_Size(int nIndex);
    void Slot_currentIndexChanged_Style(int nIndex);
};
