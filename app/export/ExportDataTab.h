#pragma once

// What the GEDCOM and web site exports carry: all data, or only the notes,
// citations, multimedia and events chosen. The GEDCOM Fields tab adds the
// case of names and places.

#include "app/export/ExportTab.h"

class CCmnCheckBox;
class CCmnComboBox;
class CCmnLabel;
class QGridLayout;

class CExportDataTab : public CExportTab
{
    Q_OBJECT
public:
    // Builds the five rows into the grid from row 0 on; the help page names
    // the concrete tab.
    CExportDataTab(QString const& strHelpPage, QGridLayout* pGrid, QWidget* pParent);

    void CreateTabLayout() override {}
    bool ExchangeDataRows(CCmnDataExchange* pDX, bool& bAllData, bool& bNotes, bool& bCitations, bool& bMultimedia,
                          int& nEvents);

    CCmnCheckBox* m_pIncludeAllDataCheckBox;
    CCmnCheckBox* m_pIncludeNotesCheckBox;
    CCmnCheckBox* m_pIncludeCitationsCheckBox;
    CCmnCheckBox* m_pIncludeMultimediaCheckBox;
    CCmnLabel* m_pIncludeEventsLabel;
    CCmnComboBox* m_pIncludeEventsComboBox;

public slots:
    // The content choices are editable only while not all data is exported.
    void Slot_stateChanged_IncludeAllData(int nState);
};
