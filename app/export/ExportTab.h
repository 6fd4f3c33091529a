#pragma once

// The base of the export dialogs' tabs, and the character-set and line-ending
// boxes several of them show.

#include "cmn/dialogs/CmnTab.h"

class CCmnCheckBox;
class CCmnComboBox;
class CCmnLabel;
class QGridLayout;

class CExportTab : public CCmnTab
{
    Q_OBJECT
public:
    explicit CExportTab(QWidget* pParent);

    // "Automatic", with GEDCOM items the two for the loaded file's own set
    // and ANSEL, then the toolkit's codecs: UTF-8 and UTF-16 first, then
    // ISO, then Windows and (for GEDCOM, alone of the rest) Apple Roman,
    // each group in name order; no name twice. Item data: the name stored.
    static CCmnComboBox* CreateCharacterSetComboBox(bool fWithGEDCOMItems, QWidget* pParent);
    // Linefeed, carriage return, both, automatic and, with GEDCOM items,
    // the loaded file's own.
    static CCmnComboBox* CreateLineEndingComboBox(bool fWithGEDCOMItems, QWidget* pParent);

protected:
    // A check box of the tab with its what's-this text.
    CCmnCheckBox* NewCheckBox(QString const& strText, QString const& strKey);
    // A labelled case-conversion box in the grid's row.
    void AddCaseConversionRow(QGridLayout* pGrid, int nRow, QString const& strLabel, QString const& strKey,
                              CCmnLabel*& pLabel, CCmnComboBox*& pBox);
};
