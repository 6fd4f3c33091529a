#pragma once

// The base of the export dialogs' tabs, and the character-set and line-ending
// boxes several of them show.

#include "cmn/dialogs/CmnTab.h"

class CCmnComboBox;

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
};
