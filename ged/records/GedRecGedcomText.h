#pragma once

// The GEDCOM text of a node and its subtree, as shown by the record's GEDCOM
// text tab and the whole-file text page.

#include "cmn/html/CmnHtml.h"

class CGed;
class CGedNode;

CCmnHtml GedNodeGedcomTextHTML(CGedNode const* pNode, CGed const* pGed, bool fAnchors, int nLevel);
