#pragma once

#include <QString>

// The name shown for a paper size code of the toolkit's printer, optionally
// followed by the sheet's dimensions in parentheses ("A4 (210 x 297mm)").
// Codes 0 to 29 and 31 onwards are real sizes, 30 is "Custom"; any code the
// toolkit does not know is "Unknown". Neither of those two has dimensions.
QString CmnPaperSizeName(int nCode, bool bWithDimensions);
