#pragma once

// The GEDCOM text view of a node and its subtree: one GEDCOM line per output
// line, unrecognised lines coloured, pointers linked as the options say.

#include "cmn/html/CmnHtml.h"

class CGed;
class CGedNode;
class CGedRawTextOptions;

// Level -1 writes only the children, from level 0 (the whole file from the
// root node), and stops after the child that takes the text past the size
// of a page (CGed::s_nMaxPageChars), or inside it when it runs further than
// a page may (CGed::s_nMaxPageOverrun); *pnChildren, when given, receives
// the number of children written whole, and *pfPartShown whether a part of
// the next one was written. A record whose GEDCOM text tab is off is left
// out with its subtree.
CCmnHtml GedNodeGedcomTextHTML(CGedNode const* pNode, CGed const* pGed, CGedRawTextOptions const* pOptions,
                               int nLevel, int* pnChildren = nullptr, bool* pfPartShown = nullptr);
