#pragma once

// The GEDCOM writer's visitor: writes each line it is handed as level,
// cross-reference, tag and value, breaking values into CONT and CONC lines
// where the file had them, with optional indentation, the output character
// set and the case conversions of names and places. A failed write is
// remembered and silences every later line.

#include "ged/doc/GedNodeVisitor.h"

#include <QString>

class QIODevice;
class QTextCodec;

class CGedNodeExportVisitor : public CGedNodeVisitor
{
public:
    CGedNodeExportVisitor();

    void VisitNode(int nLevel, CGedNode const* pNode, QString const& strValue) override;
    void VisitNodeHierarchy(int nLevel, CGedNode const* pNode, QString const& strValue) override;
    // Writes leftover lines only when the options ask for them.
    void VisitUnexpectedNodes(int nLevel, CGedNodeList const& nodes) override;
    void EndVisit(int nLevel) override;

    QString AdjustPlacename(QString const& strPlace) const override;
    QString AdjustFullname(QString const& strName) const override;
    QString AdjustForename(QString const& strForename) const override;
    QString AdjustSurname(QString const& strSurname) const override;
    QString HeadCharParam() const override;
    bool EmitHeadCharVers() const override;

    // Writes one node, and its subtree when asked; a non-null override is
    // written as the whole value.
    void WriteNode(int nLevel, CGedNode const* pNode, bool fWithChildren, bool fIndent, QString const* pstrOverride);
    // Writes one line with the line ending; encoded through the codec, or one
    // byte per character for lines copied as they were read.
    void WriteLine(QString const& strLine, bool fEncode, bool fTrimEnd = true);
    void WriteTrailer();

    bool m_fPreserve;
    QIODevice* m_pDevice;
    QTextCodec* m_pCodec;
    QString m_strLineEnding;
    bool m_fWriteError;
    QString m_strCharSet;
    bool m_fUtf;
    bool m_fUtf16;
    bool m_fIndent;
    bool m_fUnexpectedTags;
    bool m_fNonStandardTags;
    bool m_fTextMode;
    int m_eForenameCase;
    int m_eSurnameCase;
    int m_ePlaceNameCase;
};
