/*
 * Builds combo boxes from static tables of display text and keyword pairs. Items are added in
 * table order, so each item's index equals its row in the table, and its data holds the keyword.
 */
#include "app/prefs/OptionComboBoxes.h"

#include "cmn/widgets/CmnComboBox.h"

#include <QIcon>

namespace {

struct SOptionItem
{
    char const* m_szText;
    char const* m_szKeyword;
};

// N is deduced from the array, so adding a row to a table needs no count. Text is read as UTF-8
// and keywords as Latin-1, and every item gets an empty icon.
template <int N>
CCmnComboBox* CreateOptionComboBox(SOptionItem const (&aItems)[N], QWidget* pParent)
{
    auto* pBox = new CCmnComboBox(pParent);
    for (SOptionItem const& item : aItems)
        pBox->addItem(QIcon(), QString::fromUtf8(item.m_szText), QString::fromLatin1(item.m_szKeyword));
    return pBox;
}

} // namespace

CCmnComboBox* GedCreateEventsToIncludeComboBox(QWidget* pParent)
{
    static SOptionItem const aItems[] = {
        {"None", "NONE"},
        {"Births, Deaths and Marriages", "BMD"},
        {"All Events", "ALL"},
    };
    return CreateOptionComboBox(aItems, pParent);
}

CCmnComboBox* GedCreateNameLifeSpanComboBox(bool fWithNamePrefix, QWidget* pParent)
{
    static SOptionItem const aWithPrefix[] = {
        {"Name Only", "NONE"},
        {"Name + Concise Life Span (YYYY-YYYY)", "CONCISE"},
        {"Name + Full Life Span (b. <date> d. <date>)", "FULL"},
        {"Name + Year of Birth (YYYY)", "BIRTHYEAR"},
        {"Name + Year of Death (YYYY)", "DEATHYEAR"},
    };
    static SOptionItem const aWithoutPrefix[] = {
        {"None", "NONE"},
        {"Concise Life Span (YYYY-YYYY)", "CONCISE"},
        {"Full Life Span (b. <date> d. <date>)", "FULL"},
        {"Year of Birth (YYYY)", "BIRTHYEAR"},
        {"Year of Death (YYYY)", "DEATHYEAR"},
    };
    // Both tables list the same keywords in the same order, so a stored index means the same
    // choice whichever table the box is built from.
    return fWithNamePrefix ? CreateOptionComboBox(aWithPrefix, pParent)
                           : CreateOptionComboBox(aWithoutPrefix, pParent);
}

CCmnComboBox* GedCreateFootnoteNumberingComboBox(QWidget* pParent)
{
    static SOptionItem const aItems[] = {
        {"1, 2, 3, ...", "ARABIC"},
        {"i, ii, iii, ...", "ROMANLOWER"},
        {"I, II, III, ...", "ROMANUPPER"},
        {"a, b, c, ...", "ALPHABETICLOWER"},
        {"A, B, C, ...", "ALPHABETICUPPER"},
    };
    return CreateOptionComboBox(aItems, pParent);
}
