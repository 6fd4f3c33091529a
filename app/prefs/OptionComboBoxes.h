#pragma once

// The combo boxes that offer the same fixed choices in several forms. Forms
// store the position of the chosen item, so every form must list the items
// in the same order: the enumeration order. Each item's data is a keyword
// naming the choice.

class CCmnComboBox;
class QWidget;

// "None", "Births, Deaths and Marriages", "All Events".
CCmnComboBox* GedCreateEventsToIncludeComboBox(QWidget* pParent);
// The life span after a name (ELifeSpanStyle); with the prefix each item
// reads as the name followed by the life span, as a chart box shows it.
CCmnComboBox* GedCreateNameLifeSpanComboBox(bool fWithNamePrefix, QWidget* pParent);
// Footnote numbering (ENumbering).
CCmnComboBox* GedCreateFootnoteNumberingComboBox(QWidget* pParent);
