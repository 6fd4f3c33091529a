// Footnotes of a page: shared numbers, completion, mark order and the
// footnote sections, with a file whose values try to become markup.

#include "ged/doc/Ged.h"
#include "ged/doc/GedNode.h"
#include "ged/format/Formatter.h"
#include "ged/format/Gallery.h"
#include "ged/format/RefsHelper.h"
#include "ged/structs/GedMultimediaLink.h"
#include "ged/structs/GedNoteStructure.h"
#include "ged/structs/GedSourceCitation.h"

#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace
{
// The child nodes of a record line, by path of tags ("BIRT/SOUR").
QList<CGedNode*> Nodes(CGed const& ged, QString const& strXref, QString const& strPath)
{
    // Starts from the top-level records whose xref matches, so an unknown xref gives an empty list
    // and a repeated xref gives several starting records.
    QList<CGedNode*> nodes;
    for (CGedNode* pRec : ged.m_pRootNode->m_apChildren)
        if (pRec->Xref() == strXref)
            nodes.append(pRec);
    // Each tag in turn replaces the set with the matching children of every node in it.
    // SkipEmptyParts makes an empty path return the records themselves and ignores a doubled or
    // trailing slash.
    for (QString const& strTag : strPath.split(QLatin1Char('/'), Qt::SkipEmptyParts))
    {
        QList<CGedNode*> next;
        for (CGedNode* pNode : qAsConst(nodes))
            next += pNode->FindChildren(strTag);
        // Once a step finds no child, the set is empty and stays so. For example, "BIRT/NOTE" on a
        // birth without notes yields nothing, so callers that take at(0) rely on the fixture
        // having one.
        nodes = next;
    }
    return nodes;
}

// Wraps each node from Nodes in a new T built from that node, in the same order. The shared
// pointers let callers keep the structures alive for as long as a collector points at them.
template <typename T>
QList<std::shared_ptr<T>> Structures(CGed const& ged, QString const& strXref, QString const& strPath)
{
    QList<std::shared_ptr<T>> list;
    for (CGedNode* pNode : Nodes(ged, strXref, strPath))
        list.append(std::make_shared<T>(*pNode));
    return list;
}

// Every tag of the page is one the program writes and carries only the
// attributes the program writes, each value closed where it should be: no
// data value became markup.
void VerifyNoInjectedMarkup(QString const& strHtml)
{
    // Tag names are compared lowercased, so "<SPAN>" passes as "span". Attribute names are
    // compared exactly as written.
    static QSet<QString> const s_tags{"a", "span", "sup", "div", "h2", "h4", "p", "br", "img", "table", "tr", "td"};
    static QSet<QString> const s_attributes{"class", "id", "href", "src", "alt", "style", "width", "height",
                                            "border", "colspan", "rowspan"};
    // Captures the tag name and everything after it up to the next '>', for opening, closing and
    // self-closing tags alike.
    QRegularExpression const reTag(QStringLiteral("<\\s*/?\\s*([A-Za-z0-9]+)([^>]*)>"));
    // Anchored at the start of the remaining text, so it takes one attribute at a time. The value
    // must be single-quoted and hold no quote or angle bracket, so a double-quoted, unquoted or
    // broken-out value stops the loop and is left for the emptiness check.
    QRegularExpression const reAttribute(QStringLiteral("^\\s+([A-Za-z-]+)='([^'<>]*)'"));
    auto it = reTag.globalMatch(strHtml);
    while (it.hasNext())
    {
        QRegularExpressionMatch const tag = it.next();
        QVERIFY2(s_tags.contains(tag.captured(1).toLower()), qPrintable(tag.captured(0)));
        // Attributes are consumed left to right. For example, " class='x' id='n1'" is eaten in two
        // passes and leaves "", while " class='x' onclick='y'" fails on "onclick".
        QString strRest = tag.captured(2);
        for (QRegularExpressionMatch attr = reAttribute.match(strRest); attr.hasMatch();
             attr = reAttribute.match(strRest))
        {
            QVERIFY2(s_attributes.contains(attr.captured(1)), qPrintable(tag.captured(0)));
            strRest = strRest.mid(attr.capturedLength());
        }
        // Only the slash of a self-closing tag may remain. "<br/>" leaves "/", which is dropped,
        // while any other leftover text inside a tag fails the check below.
        strRest.remove(QLatin1Char('/'));
        QVERIFY2(strRest.trimmed().isEmpty(), qPrintable(tag.captured(0)));
    }
}
}

// Slots run in declaration order against one CGed loaded in initTestCase. marksOrder changes its
// numbering styles and leaves them changed for the slots after it.
class TestRefsFootnotes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void equalCitationsShareANumber();
    void marksOrder_data();
    void marksOrder();
    void completionAddsNestedNotes();
    void completionFollowsRecordsThroughCycles();
    void footnoteSections();
    void hostileValuesStayText();
    void emptyCollector();

private:
    // Holds the copied fixture and the file written by completionAddsNestedNotes. QTemporaryDir
    // removes it when the test object is destroyed.
    QTemporaryDir m_dir;
    CGed m_ged;
};

void TestRefsFootnotes::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The fixture is copied into the temporary directory and loaded from there. Load is expected
    // to return an empty string on success and to put its messages in strMessages.
    QString const strPath = m_dir.filePath(QStringLiteral("hostile.ged"));
    QVERIFY(QFile::copy(QStringLiteral(KINLOOM_TEST_DATA_DIR "/format_hostile.ged"), strPath));
    QString strMessages;
    QCOMPARE(m_ged.Load(strPath, 0, &strMessages), QString());
}

void TestRefsFootnotes::equalCitationsShareANumber()
{
    auto const birth = Structures<CGedSourceCitation>(m_ged, "I1", "BIRT/SOUR");
    auto const death = Structures<CGedSourceCitation>(m_ged, "I1", "DEAT/SOUR");
    // I1's birth and death each carry two citations in the fixture, and these checks keep the at()
    // calls below in range.
    QCOMPARE(birth.size(), 2);
    QCOMPARE(death.size(), 2);
    CRefsHelper refs;
    CRefContext const context;
    refs.m_citations.AddRefFrom(context.Child("Birth"), birth.at(0).get());
    refs.m_citations.AddRefFrom(context.Child("Birth"), birth.at(1).get());
    // Marks are taken after the birth pair: both birth citations are equal, so they share the one
    // mark "i".
    CRefsIntraPageJumps birthJumps = refs.RetrieveNewIntraPageJumps(m_ged);
    refs.m_citations.AddRefFrom(context.Child("Death"), death.at(0).get());
    refs.m_citations.AddRefFrom(context.Child("Death"), death.at(1).get());
    // The death pair holds one citation equal to the birth ones and one new one. The shared target
    // keeps "i", the new one becomes "ii", and the helper ends with two targets for four refs.
    CRefsIntraPageJumps deathJumps = refs.RetrieveNewIntraPageJumps(m_ged);
    QCOMPARE(refs.m_citations.TargetCount(), 2);
    QCOMPARE(birthJumps.MarksText(), QStringLiteral("i"));
    QCOMPARE(deathJumps.MarksText(), QStringLiteral("i, ii"));
}

void TestRefsFootnotes::marksOrder_data()
{
    // style is cast to ENumbering in marksOrder, in the order the row names give. Each expected
    // string lists eleven citation marks, then "a" for the multimedia link and "1" for the note,
    // whose styles marksOrder fixes for every row.
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("marks");
    QTest::newRow("arabic") << 0 << "1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, a, 1";
    QTest::newRow("roman lower") << 1 << "i, ii, iii, iv, v, vi, vii, viii, ix, x, xi, a, 1";
    QTest::newRow("roman upper") << 2 << "I, II, III, IV, V, VI, VII, VIII, IX, X, XI, a, 1";
    QTest::newRow("alphabetic lower") << 3 << "a, b, c, d, e, f, g, h, i, j, k, a, 1";
    QTest::newRow("alphabetic upper") << 4 << "A, B, C, D, E, F, G, H, I, J, K, a, 1";
}

void TestRefsFootnotes::marksOrder()
{
    QFETCH(int, style);
    QFETCH(QString, marks);
    m_ged.m_sourceCitationStyles.m_eFootnoteNumbering = ENumbering(style);
    m_ged.m_multimediaLinkStyles.m_eFootnoteNumbering = ENumbering::ALPHABETICLOWER;
    m_ged.m_noteStructureStyles.m_eFootnoteNumbering = ENumbering::ARABIC;
    auto const citations = Structures<CGedSourceCitation>(m_ged, "I1", "DEAT/SOUR");
    auto const notes = Structures<CGedNoteStructure>(m_ged, "I1", "BIRT/NOTE");
    auto const links = Structures<CGedMultimediaLink>(m_ged, "I1", "BIRT/OBJE");
    // Eleven distinct citations: their numbers must not sort as text.
    QList<std::shared_ptr<CGedSourceCitation>> distinct;
    // Copies of the first death citation differ only in page, p0 to p10, so none equals another
    // and each needs its own number. This assumes that citation has a page.
    for (int i = 0; i < 11; ++i)
    {
        CGedSourceCitation* p = new CGedSourceCitation(*citations.at(0));
        p->m_pPage->m_value = QStringLiteral("p%1").arg(i);
        distinct.append(std::shared_ptr<CGedSourceCitation>(p));
    }
    CRefsHelper refs;
    // The note is added before the citations and the link after them, yet the note's mark comes
    // last. Marks are grouped by kind, in the order citations, multimedia, notes, not by the order
    // of adding.
    refs.m_notes.AddRefFrom(CRefContext(), notes.at(0).get());
    for (auto const& p : distinct)
        refs.m_citations.AddRefFrom(CRefContext(), p.get());
    refs.m_multimedia.AddRefFrom(CRefContext(), links.at(0).get());
    CRefsIntraPageJumps jumps = refs.RetrieveNewIntraPageJumps(m_ged);
    // The style changes after retrieval, yet the expected marks keep the row's style, so marks are
    // fixed when retrieved. This also leaves roman lower citations in place, which
    // footnoteSections expects as "i." and "ii.".
    m_ged.m_sourceCitationStyles.m_eFootnoteNumbering = ENumbering::ROMANLOWER;
    QCOMPARE(jumps.MarksText(), marks);
}

void TestRefsFootnotes::completionAddsNestedNotes()
{
    // A citation of its own with a note below it.
    CGed ged;
    QString const strPath = m_dir.filePath(QStringLiteral("nested.ged"));
    QFile file(strPath);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Both NOTE lines under the citation have the same text, so completion is expected to merge
    // them into one target with two refs.
    file.write("0 HEAD\n1 CHAR UTF-8\n0 @I1@ INDI\n1 BIRT\n2 SOUR Family Bible\n3 NOTE Kept by the aunt\n"
               "3 NOTE Kept by the aunt\n0 TRLR\n");
    file.close();
    QCOMPARE(ged.Load(strPath, 0, nullptr), QString());
    auto const citations = Structures<CGedSourceCitation>(ged, "I1", "BIRT/SOUR");
    CRefsHelper refs;
    refs.m_citations.AddRefFrom(CRefContext().Child("Birth"), citations.at(0).get());
    // Completion walks the refs already collected and adds the notes found under the birth
    // citation.
    refs.CompleteRefs(ged, CFormatter::HTMLOUTPUT, ERefsFlags(REFS_NOTE_FOOTNOTES | REFS_CITATION_FOOTNOTES));
    QVERIFY(refs.m_fComplete);
    QCOMPARE(refs.m_notes.TargetCount(), 1); // equal texts share one footnote
    QCOMPARE(refs.m_notes.RefCount(), 2);
    CCmnHtml const html = refs.FootnotesHTML(ged, CFormatter::HTMLOUTPUT,
                                             ERefsFlags(REFS_NOTE_FOOTNOTES | REFS_CITATION_FOOTNOTES));
    // The notes section numbers its single target 1, with the anchor n1.
    QVERIFY(html.m_strHtml.contains(QStringLiteral("<div class='c-ft-n'><h2>Notes</h2> <p><span id='n1'>1.</span> "
                                                   "Kept by the aunt</p> </div> ")));
    // The citation carries the mark of its note.
    QVERIFY(html.m_strHtml.contains(QStringLiteral("Family Bible<sup><span class='c-fj-n'><a href='#n1'>1</a>")));
}

void TestRefsFootnotes::completionFollowsRecordsThroughCycles()
{
    // S1 has the note N1, and N1 cites S1 again.
    QVERIFY(m_ged.FindRec(QStringLiteral("S1"), GEDREC_SOUR));
    QVERIFY(m_ged.FindRec(QStringLiteral("N1"), GEDREC_NOTE));
    auto const citations = Structures<CGedSourceCitation>(m_ged, "I1", "BIRT/SOUR");
    // The RECORDS flags let completion follow the note and source records, which is what leads
    // round the cycle. Completion must still end and set m_fComplete.
    ERefsFlags const follow(REFS_NOTE_FOOTNOTES | REFS_NOTE_RECORDS | REFS_CITATION_FOOTNOTES | REFS_CITATION_RECORDS);
    CRefsHelper refs;
    refs.m_citations.AddRefFrom(CRefContext().Child("Birth").Child("Citation"), citations.at(0).get());
    refs.CompleteRefs(m_ged, CFormatter::HTMLOUTPUT, follow);
    QVERIFY(refs.m_fComplete);
    // The birth citation, and N1's own citation of S1 without a page.
    QCOMPARE(refs.m_citations.TargetCount(), 2);
    // N1, met through S1 and again through its own citation, is one footnote.
    QCOMPARE(refs.m_notes.TargetCount(), 1);
    // The one note target is reached through the note record's xref.
    QCOMPARE(refs.m_notes.FirstRefOfTarget(0).m_pItem->m_ptrNote.m_strXref, QStringLiteral("N1"));
    QString const strHtml = refs.FootnotesHTML(m_ged, CFormatter::HTMLOUTPUT, follow).m_strHtml;
    // The note record's text, holding an ampersand and a bold tag, must appear escaped as text in
    // the footnotes.
    QVERIFY(strHtml.contains(QStringLiteral("Source note &amp; &lt;b&gt;record&lt;/b&gt;")));
    VerifyNoInjectedMarkup(strHtml);
}

void TestRefsFootnotes::footnoteSections()
{
    auto const citations = Structures<CGedSourceCitation>(m_ged, "I1", "DEAT/SOUR");
    CRefsHelper refs;
    // The first citation's context names Smith and Death; the second's holds only "Citation".
    refs.m_citations.AddRefFrom(CRefContext().Add("Smith").Child("Death").Child("Citation"), citations.at(0).get());
    refs.m_citations.AddRefFrom(CRefContext().Add("Citation"), citations.at(1).get());
    // Completion runs once, and the two FootnotesHTML calls below render the same completed refs
    // with different flags.
    refs.CompleteRefs(m_ged, 0x4044, ERefsFlags());
    QString const strTable = refs.FootnotesHTML(m_ged, 0x4044, ERefsFlags()).m_strHtml;
    // With these flags the section is a table whose rows alternate between c-rd-std and c-rd-alt,
    // with the second row holding mark ii.
    QVERIFY(strTable.startsWith(
        QStringLiteral("<div class='c-ft-s'><table class='c-rd-table'><tr><td class='c-rd-std c-ft-l'>")));
    QVERIFY(strTable.contains(QStringLiteral("<tr><td class='c-rd-alt c-ft-l'><span id='c2'>ii.</span></td> <td class='c-rd-alt'>")));
    // Only the first citation gets an "Attached To" part, naming Smith and Death. The second,
    // whose context names nothing else, gets none.
    QCOMPARE(strTable.count(QStringLiteral("Attached To")), 1);
    QVERIFY(strTable.contains(QStringLiteral("; <span class='c-l'>Attached To</span> Smith, Death")));

    // With the other flags the section is a Citations heading with paragraphs. Entries are joined
    // by <br/>, and there is no context part at all.
    QString const strParagraphs = refs.FootnotesHTML(m_ged, 0x8004, ERefsFlags()).m_strHtml;
    QVERIFY(strParagraphs.startsWith(QStringLiteral("<div class='c-ft-s'><h4>Citations</h4> <p><span id='c1'>i.</span> ")));
    QVERIFY(strParagraphs.contains(QStringLiteral("<br/><span id='c2'>ii.</span> ")));
    QVERIFY(!strParagraphs.contains(QStringLiteral("Attached To")));
}

void TestRefsFootnotes::hostileValuesStayText()
{
    CRefsHelper refs;
    // The formatter points at the local refs. f is declared after refs, so it is destroyed first.
    CFormatter f(&m_ged);
    f.m_nFlags = 0x1C;
    f.m_pRefsHelper = &refs;
    f.m_refsFlags = ERefsFlags(REFS_NOTE_FOOTNOTES | REFS_MULTIMEDIA_FOOTNOTES | REFS_CITATION_FOOTNOTES);
    CCmnHtml page;
    // The collector keeps pointers: the structures live as long as it does.
    QList<std::shared_ptr<CGedSourceCitation>> allCitations;
    QList<std::shared_ptr<CGedNoteStructure>> allNotes;
    QList<std::shared_ptr<CGedMultimediaLink>> allLinks;
    for (QString const& strEvent : QStringList{QStringLiteral("BIRT"), QStringLiteral("DEAT")})
    {
        auto const citations = Structures<CGedSourceCitation>(m_ged, "I1", strEvent + "/SOUR");
        auto const notes = Structures<CGedNoteStructure>(m_ged, "I1", strEvent + "/NOTE");
        auto const links = Structures<CGedMultimediaLink>(m_ged, "I1", strEvent + "/OBJE");
        allCitations += citations;
        allNotes += notes;
        allLinks += links;
        CRefContext const context = CRefContext().Child(strEvent);
        for (auto const& p : citations)
            refs.m_citations.AddRefFrom(context.Child("Citation"), p.get());
        for (auto const& p : notes)
            refs.m_notes.AddRefFrom(context.Child("Note"), p.get());
        for (auto const& p : links)
            refs.m_multimedia.AddRefFrom(context.Child("Multimedia"), p.get());
        // Retrieving after each event gives each field only the marks of its own event's refs.
        CRefsIntraPageJumps jumps = refs.RetrieveNewIntraPageJumps(m_ged);
        CFormattedOutput out;
        // The event's field, with its marks, becomes rows of the page, followed by the thumbnails
        // of that event's links.
        f.AddLabelledField(out, strEvent, QStringLiteral("fact"), CCmnHtml(), jumps);
        for (CCmnHtml const& row : out.m_spanRows)
            page += row;
        for (auto const& p : links)
            for (CCmnHtml const& thumb : p->ThumbnailImgTagsHTML_HList(m_ged))
                page += thumb;
    }
    // Completion and footnote rendering run once, after both events are on the page.
    refs.CompleteRefs(m_ged, 0x44, f.m_refsFlags);
    page += refs.FootnotesHTML(m_ged, 0x44, f.m_refsFlags);
    QString const strHtml = page.m_strHtml;
    // Both marker strings from the fixture must reach the page, so the markup check cannot pass on
    // a page that dropped the hostile values.
    QVERIFY(strHtml.contains(QStringLiteral("MARKER-N")));
    QVERIFY(strHtml.contains(QStringLiteral("MARKER-T")));
    VerifyNoInjectedMarkup(strHtml);
}

void TestRefsFootnotes::emptyCollector()
{
    CRefsHelper refs;
    // Completing an empty collector still marks it complete, and its footnotes come out empty.
    refs.CompleteRefs(m_ged, 4, ERefsFlags());
    QVERIFY(refs.m_fComplete);
    QVERIFY(refs.FootnotesHTML(m_ged, 0x4044, ERefsFlags()).IsEmpty());
}

QTEST_GUILESS_MAIN(TestRefsFootnotes)
#include "tst_refs_footnotes.moc"
