#pragma once

#include <QByteArray>
#include <QFileInfo>
#include <QString>
#include <QStringList>

class CGed;
class CGedNode;
class QTextCodec;

// The tree below a node as text, one line per node: the level, the
// cross-reference, the tag, then "=" and the value lines joined by "|", and
// the CONC positions of each line that has them in braces.
QStringList GedDumpTree(CGedNode const* pRoot);

// The node's value lines joined by "|", each without the white space at its
// end, as a GEDCOM export writes and so reads them back; each line goes
// through the codec first when one is given, as an export to a smaller
// character set keeps it.
QString GedValueAsWritten(CGedNode const* pNode, QTextCodec const* pCodec = nullptr);

// Writes the bytes to a file in a fresh temporary folder and loads it into the
// document; returns the loader's result. The folder lives until the next call.
QString GedLoadBytes(CGed& ged, QByteArray const& abBytes, int nForcedEncoding = 0, QString* pstrMessages = nullptr);

// Loads "0 HEAD" followed by the text and returns the first level-0 line after
// the header; the document keeps the tree.
CGedNode* GedFirstRecordNode(CGed& ged, QByteArray const& abText);

// While it lives, every load reads its file as far as the first nGoodBytes
// and then fails with the error text, as a disk failing part way would.
class CGedFailingReads
{
public:
    CGedFailingReads(qint64 nGoodBytes, QString const& strError);
    ~CGedFailingReads();
    Q_DISABLE_COPY(CGedFailingReads)
};

// Blocks of every pooled size now in use.
long GedLivePooledBlocks();

// Skips the test when the shared corpus folder is not there.
#define GED_SKIP_WITHOUT_CORPUS()                                                                                      \
    do {                                                                                                               \
        if (!QFileInfo::exists(QStringLiteral(KINLOOM_CORPUS_DIR)))                                                    \
            QSKIP("the corpus folder does not exist");                                                                 \
    } while (false)
