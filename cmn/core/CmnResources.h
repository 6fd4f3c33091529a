#pragma once

// Registers the framework's compiled-in resources (":/cmn/..."). The resources
// live in a static library, so a program calls this once before using them.
void CmnInitResources();
