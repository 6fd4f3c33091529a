#pragma once

// Gives the stack elements of the preferences' Style and Advanced tabs their
// panels. Safe to call more than once.

void PrefsRegisterStackEltPanels();
