#pragma once

class CCmnCheckBox;
class CCmnLabel;
class CCmnSpinBox;
class CCmnTabOrDialogOrPanelOrPageMixin;
class QString;
class QVBoxLayout;

// The form shared by the ancestors and descendants panels: how many
// generations, whether to include the starting person, and a third choice
// that differs between the two.
struct SSelectionForm
{
    CCmnLabel* pGenerationsLabel = nullptr;
    CCmnSpinBox* pGenerationsSpinBox = nullptr;
    CCmnCheckBox* pIncludeSelfCheckBox = nullptr;
    CCmnCheckBox* pThirdCheckBox = nullptr;
};

// Builds the form into the layout, with the what's-this texts of the
// surface's help page; the third box has that text and what's-this key.
SSelectionForm BuildSelectionForm(QVBoxLayout* pLayout, CCmnTabOrDialogOrPanelOrPageMixin* pSurface,
                                  QString const& strThirdText, QString const& strThirdKey);
