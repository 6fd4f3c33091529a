#pragma once

// Gives the stack elements of the preferences' tabs (Main Menu, Style and
// Advanced) their panels. Safe to call more than once.

void PrefsRegisterStackEltPanels();
