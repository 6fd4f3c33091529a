#pragma once

// The GEDCOM writer's visitor: writes each line it is handed as level,
// cross-reference, tag and value, breaking values into CONT and CONC lines
// where the file had them, with optional indentation, the output character
// set and the case conversions of names and places. A failed write is
// remembered and silences every later line.

#include "ged/doc/GedNodeVisitor.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

class CGedNode;
class QIODevice;
class QTextCodec;

// A line and the lines below it.
int GedCountLines(CGedNode const* pNode);

// Whether the character set can write the line's tag so that it reads back
// as itself. An export leaves out a line it cannot write, with the lines
// below it, and keeps no record for it: a tag less a letter is another tag.
// Without a codec every line is written.
bool GedLineWritable(QTextCodec const* pCodec, CGedNode const* pNode);

// Whether a pointer to the cross-reference, written in the character set,
// reads back as itself. A value is a pointer when its first line is one to
// the records (CGedPtr::XrefInValue); the line writer writes it so when it
// can, else the line loses the pointer's characters, counted, keeps its own
// place and keeps no record. No codec: the value is copied as read.
bool GedPointerWritesBack(QTextCodec const* pCodec, QStringView strXref);

// Whether an export keeps the header's character set as read, with its
// version, rather than name its own: an 8-bit file kept in its own set.
bool GedHeadCharAsRead(bool fPreserve, QTextCodec const* pCodec);

// Whether a tag or cross-reference written in the character set reads back
// as itself.
bool GedWritesBack(QTextCodec const* pCodec, QStringView strText, bool fTag);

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
    QString HeadCharWhenMissing() const override;

    // Writes one node, and its subtree when asked; a non-null override is
    // written as the whole value, always through the codec: it is text made
    // now (a case conversion), not bytes read from the file.
    void WriteNode(int nLevel, CGedNode const* pNode, bool fWithChildren, bool fIndent, QString const* pstrOverride);
    // Writes one line with the line ending; encoded through the codec, or one
    // byte per character for lines copied as they were read. A line that a
    // CONC line follows keeps the blanks at its end.
    void WriteLine(QString const& strLine, bool fEncode, bool fTrimEnd = true);
    // Writes "0 TRLR" and hands the device every line still held.
    void WriteTrailer();
    // Hands the device the lines held back in batch mode.
    void Flush();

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
    // Characters of encoded lines that the codec could not hold.
    int m_nLostChars;
    // Lines left out, with the lines below them, because the character set
    // cannot write their tag.
    int m_nLostLines = 0;
    // Lines written, each once however many CONT and CONC lines it takes.
    int m_nWrittenLines = 0;
    // Counts the lines it would write, every tag taken as written, and
    // writes nothing.
    bool m_fCountOnly = false;
    // Named in a header that names no character set.
    QString m_strMissingHeadChar;
    // Lines are handed to the device in large pieces rather than one by one;
    // a write error then shows at the next piece, and the caller flushes at
    // the end. Off: every line is written at once.
    bool m_fBatch = false;

private:
    // Whether what is written of the text holds more than blanks, or, with
    // fBlanks, anything at all; when it does not, the characters lost are
    // counted here, as no line writes them.
    bool WritesText(QStringRef const& text, bool fEncode, bool fBlanks);
    // The cross-reference of a line as written: what the character set makes
    // of it, when that reads back as itself, else none; characters lost are
    // counted. Records whose own one it cannot write are not written.
    QString WrittenXref(QString const& strXref);
    // Whether the value written as text would read back as a pointer other
    // than itself once the character set has left out what it cannot hold.
    bool ReadsAsPointer(QString const& strValue) const;

    // Kept from line to line so that writing a line allocates little.
    QString m_strLine;
    QByteArray m_abBatch;
    QByteArray m_abEnding;
    QTextCodec* m_pEndingCodec = nullptr;
    QString m_strEndingText;
    bool m_fEndingMade = false;
    bool m_fUtf8Codec = false;
    // The codec writes blanks and tabs as the ASCII bytes, so that a line's
    // bytes can be trimmed.
    bool m_fByteBlanks = false;
    // Lines below this level belong to a line left out and go with it; -1: none.
    int m_nLeftOutLevel = -1;
};
