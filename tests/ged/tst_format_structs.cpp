// Formatting of note structures, multimedia links and items, and source
// citations: which fields each writes in each mode, and where the marks go.

#include "ged/doc/Ged.h"
#include "ged/doc/GedNode.h"
#include "ged/format/Formatter.h"
#include "ged/structs/GedMultimediaLink.h"
#include "ged/structs/GedNoteStructure.h"
#include "ged/structs/GedSourceCitation.h"

#include <QTemporaryDir>
#include <QtTest>

namespace
{
// Marks builds the intra-page jump list passed to each Format call. With fMarks it holds one jump
// labelled "i", which shows as "[i]" in the expected fields. The rows show that the "See Footnote"
// field is only written when such a jump exists.
CRefsIntraPageJumps Marks(bool fMarks)
{
    CRefsIntraPageJumps jumps;
    if (fMarks)
        jumps.Add(QStringLiteral("c00000000"), QStringLiteral("i"), CCmnHtml::FromText("i"));
    return jumps;
}
}

class TestFormatStructs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void notes_data();
    void notes();
    void multimedia_data();
    void multimedia();
    void citations_data();
    void citations();
    void valueTexts_data();
    void valueTexts();

private:
    // Line returns the nIndex-th child with the tag under record I1. Because QList::value gives a
    // null pointer past the end, an unknown index yields nullptr, and callers dereference it
    // unchecked, so data rows must only name lines present in the fixture.
    CGedNode const* Line(QString const& strTag, int nIndex) const;
    // m_dir holds the GEDCOM file. m_ged is loaded once in initTestCase and shared by every test,
    // so a test that changes document state must put it back.
    QTemporaryDir m_dir;
    CGed m_ged;
};

void TestFormatStructs::initTestCase()
{
    QFile file(m_dir.filePath(QStringLiteral("s.ged")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Record I1 has two lines of each tag tested, and the data rows pick one by index. NOTE 0
    // points to N1, and NOTE 1 has its own text with a trailing blank and a CONT. OBJE 0 is
    // described in place with two FILE lines, and OBJE 1 points to O1. SOUR 0 is described in
    // place with a CONT and a PAGE, and SOUR 1 points to S1 with PAGE, QUAY, NOTE, EVEN and ROLE.
    // The file defines no N1, O1 or S1 record.
    file.write("0 HEAD\n1 CHAR UTF-8\n0 @I1@ INDI\n"
               "1 NOTE @N1@\n"
               "1 NOTE First \n2 CONT Second\n"
               "1 OBJE\n2 FORM jpg\n2 TITL Portrait\n2 FILE a.jpg\n2 FILE b.jpg\n"
               "1 OBJE @O1@\n"
               "1 SOUR Family Bible\n2 CONT 1850 to 1900\n2 PAGE 3\n"
               "1 SOUR @S1@\n2 PAGE p. 12\n2 QUAY 3\n2 NOTE checked\n2 EVEN BIRT\n3 ROLE husb\n"
               "0 TRLR\n");
    file.close();
    // Any non-empty result from Load is treated as an error text and fails the whole test case.
    QCOMPARE(m_ged.Load(file.fileName(), 0, nullptr), QString());
}

CGedNode const* TestFormatStructs::Line(QString const& strTag, int nIndex) const
{
    for (CGedNode* pRec : m_ged.m_pRootNode->m_apChildren)
        if (pRec->Xref() == QLatin1String("I1"))
            return pRec->FindChildren(strTag).value(nIndex);
    return nullptr;
}

void TestFormatStructs::notes_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("flags");
    QTest::addColumn<int>("refsFlags");
    QTest::addColumn<bool>("marks");
    QTest::addColumn<QStringList>("fields");
    // Columns: the line index, formatter and reference flags as raw numbers, whether the jump mark
    // exists, and the expected text fields. With marks the pointer note writes only the footnote
    // line, and without them it writes nothing at all.
    QTest::newRow("pointer, nothing shown, marks kept") << 0 << 0x8 << 0 << true << QStringList{"See Footnote [i]"};
    QTest::newRow("pointer, nothing shown, no marks") << 0 << 0x8 << 0 << false << QStringList();
    QTest::newRow("pointer with record link") << 0 << 0 << 0x4 << true << QStringList{"[N1] [i]"};
    // The trailing blank of "First " is dropped, each line ends with a full stop, and the CONT
    // line joins after a blank.
    QTest::newRow("own text with full stops") << 1 << 0x10000 << 0 << false << QStringList{"First. Second."};
    QTest::newRow("own text, attached only") << 1 << 0x200 << 0 << true << QStringList{"See Footnote [i]"};
    // In the tag form the CONT line becomes a newline and the field is prefixed with the label
    // path.
    QTest::newRow("tag form is labelled without LABELLED") << 1 << 0x20 << 0 << false
                                                           << QStringList{"NOTE: First\nSecond"};
}

void TestFormatStructs::notes()
{
    QFETCH(int, index);
    QFETCH(int, flags);
    QFETCH(int, refsFlags);
    QFETCH(bool, marks);
    QFETCH(QStringList, fields);
    CFormatter f(&m_ged);
    f.m_nFlags = flags;
    f.m_refsFlags = ERefsFlags(refsFlags);
    // The tag form labels fields with m_strLabelPath, so it is set to the tag being formatted,
    // giving "NOTE: ..." here.
    if (flags & CFormatter::GEDCOMTAGS)
        f.m_strLabelPath = QStringLiteral("NOTE");
    CGedNoteStructure const note(*Line(QStringLiteral("NOTE"), index));
    QCOMPARE(note.Format(f, Marks(marks)).m_asFields, fields);
}

void TestFormatStructs::multimedia_data()
{
    // The document's gallery holds the picture, so its thumbnail links to the item's page.
    QString const strGalleryLink = QStringLiteral("<a href='myp://myp/GALLERYITEM_bgalleryitem_1_'><img");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("flags");
    QTest::addColumn<int>("refsFlags");
    QTest::addColumn<bool>("exporting");
    QTest::addColumn<QStringList>("starts");
    // The 5.5 layout: one item from the FORM, the first FILE only.
    QTest::newRow("item rows") << 0 << 0x4 << 0 << false
                               << QStringList{"<span class='c-q'>Portrait</span>", "a.jpg", "jpg", strGalleryLink};
    // With these flags only the gallery thumbnail field remains for the same OBJE.
    QTest::newRow("no item text") << 0 << 0x104 << 0 << false << QStringList{strGalleryLink};
    // An exported thumbnail links to the file the export gives the item's page.
    QTest::newRow("web export leaves out file and format") << 0 << 0x4 << 0 << true
                                                           << QStringList{"<span class='c-q'>Portrait</span>", "<a href='0.html'><img"};
    // The pointer OBJE writes an empty first field and then the text for the record it cannot
    // find.
    QTest::newRow("record link after an empty entry") << 1 << 0x4 << 0x40 << false
                                                      << QStringList{"", "[missing record @O1@]"};
}

void TestFormatStructs::multimedia()
{
    QFETCH(int, index);
    QFETCH(int, flags);
    QFETCH(int, refsFlags);
    QFETCH(bool, exporting);
    QFETCH(QStringList, starts);
    CFormatter f(&m_ged);
    f.m_nFlags = flags;
    f.m_refsFlags = ERefsFlags(refsFlags);
    // The gallery is there before the export numbers its first page.
    m_ged.Gallery();
    // m_fExporting is shared document state. It is cleared right after Format and before any
    // check, so a failing comparison cannot leave later rows in export mode.
    m_ged.m_fExporting = exporting;
    CGedMultimediaLink const link(*Line(QStringLiteral("OBJE"), index));
    QList<CCmnHtml> const fields = link.Format(f, Marks(false)).m_htmlFields;
    m_ged.m_fExporting = false;
    QCOMPARE(fields.size(), starts.size());
    // An empty expected start requires an empty field. Otherwise only the start of the HTML is
    // compared, and QVERIFY2 prints the whole field on failure.
    for (int i = 0; i < starts.size(); ++i)
        QVERIFY2(starts.at(i).isEmpty() ? fields.at(i).IsEmpty() : fields.at(i).m_strHtml.startsWith(starts.at(i)),
                 qPrintable(fields.at(i).m_strHtml));
    // The in-place OBJE with two FILE lines gives a single item, and the pointer OBJE gives none.
    QCOMPARE(link.m_items.size(), index == 0 ? 1 : 0);
}

void TestFormatStructs::citations_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("flags");
    QTest::addColumn<int>("refsFlags");
    QTest::addColumn<QStringList>("fields");
    // The CONT text is joined to the title after a blank, while the PAGE under an in-place source
    // produces no field.
    QTest::newRow("described in place; a PAGE there is not read")
        << 0 << 0x8 << 0 << QStringList{"Family Bible 1850 to 1900 [i]"};
    // QUAY 3 becomes "Primary Evidence" and the role "husb" becomes "Husband". The embedded NOTE
    // writes no field with these flags.
    QTest::newRow("pointer, missing source")
        << 1 << 0x8 << 0
        << QStringList{"PAGE: p. 12 [i]", "EVENT: Unknown ('BIRT')", "ROLE: Husband", "CERTAINTY: Primary Evidence"};
    QTest::newRow("embedded note written with attached only cleared")
        << 1 << 0x208 << 0x2 << QStringList{"NOTE: checked", "See Footnote [i]"};
    // The tag form writes values as they appear in the file under dotted label paths, with QUAY
    // placed after the NOTE although it comes first in the file.
    QTest::newRow("tag form: values as read, QUAY after the notes")
        << 1 << 0x20 << 0
        << QStringList{"SOUR: S1 [i]", "SOUR.PAGE: p. 12", "SOUR.EVEN: BIRT", "SOUR.EVEN.ROLE: husb",
                       "SOUR.NOTE: checked", "SOUR.QUAY: 3"};
}

void TestFormatStructs::citations()
{
    QFETCH(int, index);
    QFETCH(int, flags);
    QFETCH(int, refsFlags);
    QFETCH(QStringList, fields);
    CFormatter f(&m_ged);
    f.m_nFlags = flags;
    f.m_refsFlags = ERefsFlags(refsFlags);
    if (flags & CFormatter::GEDCOMTAGS)
        f.m_strLabelPath = QStringLiteral("SOUR");
    CGedSourceCitation const citation(*Line(QStringLiteral("SOUR"), index));
    QStringList asFields = citation.Format(f, Marks(true)).m_asFields;
    // Event titles come from the document's table; without one the value is unknown.
    if (!m_ged.m_mapEventTitles.value(QStringLiteral("BIRT")).isEmpty())
        fields.replaceInStrings(QStringLiteral("Unknown ('BIRT')"), m_ged.m_mapEventTitles.value(QStringLiteral("BIRT")));
    QCOMPARE(asFields, fields);
}

void TestFormatStructs::valueTexts_data()
{
    QTest::addColumn<bool>("role");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("text");
    // RoleText matches "husb" whatever its case. An unknown role is echoed inside "Unknown
    // ('...')" with its case unchanged.
    QTest::newRow("role in any case") << true << "husb" << "Husband";
    QTest::newRow("unknown role keeps its case") << true << "(Witness)" << "Unknown ('(Witness)')";
    QTest::newRow("certainty 0") << false << "0" << "Unreliable";
    // CertaintyText does not read the value as a number, so "03" is not the same as 3 and falls to
    // the unknown form.
    QTest::newRow("certainty with a leading zero") << false << "03" << "Unknown ('03')";
}

void TestFormatStructs::valueTexts()
{
    QFETCH(bool, role);
    QFETCH(QString, value);
    QFETCH(QString, text);
    QCOMPARE(role ? CGedSourceCitation::RoleText(value) : CGedSourceCitation::CertaintyText(value), text);
}

QTEST_GUILESS_MAIN(TestFormatStructs)
#include "tst_format_structs.moc"
