#pragma once

// The lines an export writes, as a tree of new nodes: the header and records
// as they hand themselves to a writer after selection and privatisation. The
// GEDCOM text views of an exported site show these, never the lines read, so
// that they show nothing the export left out.

class CGed;
class CGedNode;
class CGedRec;

// With a record: a copy of the record's line with everything it writes below
// it. Without one: a root line without tag holding the header, every record
// and the trailer. The caller owns the result.
CGedNode* GedNewWrittenNodeTree(CGed const& ged, CGedRec const* pRec);
