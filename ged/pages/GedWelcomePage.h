#pragma once

#include "cmn/html/CmnHtml.h"

// The body of the page shown for every page address while no file is open.
CCmnHtml GedWelcomePageHTML();
