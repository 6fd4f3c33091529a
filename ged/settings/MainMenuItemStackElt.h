#pragma once

// A main-menu item inside a stack, and the fixed set of default items.

#include "ged/settings/MainMenuItem.h"
#include "ged/settings/SettingsStackElt.h"

class CMainMenuItemStackElt : public TSettingsStackElt<CMainMenuItem, CMainMenuItemStackElt>
{
public:
    using TSettingsStackElt::TSettingsStackElt;
};

// Replaces the content of the stack by the 22 default items, in menu order,
// each keyed by its settings sub-group, and makes the stack reorderable.
void GedSetDefaultMainMenuItems(CCmnStack& stack);
