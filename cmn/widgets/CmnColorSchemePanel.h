#pragma once

#include <QPixmap>
#include <QStringList>

#include "cmn/dialogs/CmnPanel.h"

class CCmnColorScheme;
class CCmnComboBox;
class CCmnLabel;

// Picks the colour scheme of generated pages from a combo box and shows a
// sample picture of it.
class CCmnColorSchemePanel : public CCmnPanel
{
    Q_OBJECT
public:
    CCmnColorSchemePanel(CCmnColorScheme* pRecord, QVBoxLayout* pLayout, QObject* pParent);

    bool DoDataExchange(CCmnDataExchange* pDX) override;

    CCmnColorScheme* m_pRecord;
    CCmnComboBox* m_pStyleComboBox;
    QPixmap m_pixmapSample;
    CCmnLabel* m_pSampleLabel;
    QStringList m_listIds;
    QStringList m_listNames;

public slots:
    void Slot_currentIndexChanged_Style(int nIndex);
};
