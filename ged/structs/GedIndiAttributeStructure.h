#pragma once

// An individual attribute: read as an individual event, its value shown as
// written rather than as a Y or N phrase.

#include "ged/structs/GedIndiEventStructure.h"

class CGedIndiAttributeStructure : public CGedIndiEventStructure
{
public:
    explicit CGedIndiAttributeStructure(CGedNode const& node);
};
