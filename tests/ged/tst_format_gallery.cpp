// Galleries: which files are pictures, where they are opened, how their img
// elements are written, and how links to one file merge into one item.

#include "cmn/html/CmnHtml.h"
#include "ged/doc/Ged.h"
#include "ged/format/Gallery.h"
#include "ged/structs/GedMultimediaItem.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace
{
// Sets the file always, but the format and title only when given, so an item can leave them unset;
// itemsMerge relies on this to see which link supplies each field.
CGedMultimediaItem Item(QString const& strFile, QString const& strFormat = QString(),
                        QString const& strTitle = QString())
{
    CGedMultimediaItem item;
    item.SetFile(strFile);
    if (!strFormat.isEmpty())
        item.SetFormat(strFormat);
    if (!strTitle.isEmpty())
        item.SetTitle(strTitle);
    return item;
}

// Makes one context element per label, passing the label as both string arguments and as its text
// HTML.
QList<CRefContextElt> Referrers(QStringList const& asLabels)
{
    QList<CRefContextElt> elts;
    for (QString const& strLabel : asLabels)
        elts.append(CRefContextElt(strLabel, strLabel, CCmnHtml::FromText(strLabel)));
    return elts;
}
}

class TestFormatGallery : public QObject
{
    Q_OBJECT

private slots:
    void imageKind_data();
    void imageKind();
    void absolutePath_data();
    void absolutePath();
    void imgTag_data();
    void imgTag();
    void itemsMerge();
    void attachedToText();
    void fullImage();
    void tableColumns_data();
    void tableColumns();
};

// A given format decides over the extension: "bmp" on a .jpg is not a picture, while "TIF" with no
// extension is. Extensions match in any case; a name that is only an extension, or that has none,
// is not a picture.
void TestFormatGallery::imageKind_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("image");
    QTest::newRow("format decides over the extension") << "bmp" << "a.jpg" << false;
    QTest::newRow("extension in any case") << "" << "b.Jpeg" << true;
    QTest::newRow("name that is only an extension") << "" << ".png" << false;
    QTest::newRow("no extension") << "" << "photo" << false;
    QTest::newRow("tiff by format") << "TIF" << "scan" << true;
}

void TestFormatGallery::imageKind()
{
    QFETCH(QString, format);
    QFETCH(QString, file);
    QFETCH(bool, image);
    QCOMPARE(GedImageKindFromFileName(format, file), image);
}

// BASE stands for the data file's folder. Backslashes become slashes; a drive path falls back to
// the bare file name in that folder when that file exists; absolute paths and ":/" resources are
// kept.
void TestFormatGallery::absolutePath_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("bareNameExists");
    QTest::addColumn<QString>("expected");
    QTest::newRow("relative against the file's folder") << "p.jpg" << false << "BASE/p.jpg";
    QTest::newRow("backslashes read as slashes") << "pics\\p.jpg" << false << "BASE/pics/p.jpg";
    QTest::newRow("Windows path falls back to the bare name") << "C:\\Photos\\q.jpg" << true << "BASE/q.jpg";
    QTest::newRow("absolute path kept") << "/Users/a/p.jpg" << false << "/Users/a/p.jpg";
    QTest::newRow("resource kept") << ":/ged/inbuiltsample/x.jpg" << false << ":/ged/inbuiltsample/x.jpg";
}

void TestFormatGallery::absolutePath()
{
    QFETCH(QString, file);
    QFETCH(bool, bareNameExists);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Only the fallback row needs the bare file to exist, so an empty q.jpg is created in the
    // temporary folder, which QTemporaryDir removes when the test ends.
    if (bareNameExists)
    {
        QFile bare(dir.filePath(QStringLiteral("q.jpg")));
        QVERIFY(bare.open(QIODevice::WriteOnly));
    }
    CGed ged;
    // The folder ends with '/', so a plain replace of "BASE/" builds the expected path.
    ged.m_strFolder = dir.path() + QLatin1Char('/');
    expected.replace(QStringLiteral("BASE/"), ged.m_strFolder);
    QCOMPARE(GedAbsoluteMultimediaPath(ged, file), expected);
}

void TestFormatGallery::imgTag_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("alt");
    QTest::addColumn<QString>("expected");
    QTest::newRow("thumbnail") << 100 << "/Users/a/p.jpg" << ""
                               << "<img class='c' src='thumb://100//Users/a/p.jpg'/>";
    QTest::newRow("thumbnail path encoded") << 100 << "/a b/it's#1.jpg" << ""
                                            << "<img class='c' src='thumb://100//a%20b/it%27s%231.jpg'/>";
    QTest::newRow("full image as file URL") << 0 << "/a b/p.jpg" << ""
                                            << "<img class='c' src='file:///a%20b/p.jpg'/>";
    QTest::newRow("resource") << 100 << ":/ged/inbuiltsample/x.jpg" << ""
                              << "<img class='c' src='qrc:/ged/inbuiltsample/x.jpg'/>";
    QTest::newRow("hostile title stays in its attribute")
        << 100 << "/p.png" << "x' onerror='alert(1) <b>\"&"
        << "<img class='c' src='thumb://100//p.png' alt='x&#39; onerror=&#39;alert(1) &lt;b&gt;&quot;&amp;'/>";
    QTest::newRow("not a picture") << 100 << "/notes.txt" << "" << "";
}

void TestFormatGallery::imgTag()
{
    QFETCH(int, size);
    QFETCH(QString, path);
    QFETCH(QString, alt);
    QFETCH(QString, expected);
    CGed ged;
    QCOMPARE(GedImgTagHTML(ged, size, path, QString(), alt, CCmnHtmlTagAttrs(QStringLiteral("class"), QStringLiteral("c")))
                 .m_strHtml,
             expected);
}

// Three paths remain: the two A files that differ only in case, and B, whose backslashes match the
// slash key, while letter.txt is left out. The merged A item keeps the first format and the first
// title given, "Portrait" rather than "Later". It lists three referrers, Smith twice and Brown
// once, which the attached-to text sorts and counts.
void TestFormatGallery::itemsMerge()
{
    CGallery gallery;
    QList<CGedMultimediaItem> const items{Item("/Pics/A.jpg", "jpg"), Item("/pics/a.JPG", "", "Other case"),
                                          Item("/Pics/A.jpg", "", "Portrait"), Item("/Pics/A.jpg", "", "Later"),
                                          Item("letter.txt"), Item("\\Pics\\B.png")};
    QList<CGedMultimediaItem const*> pointers;
    for (CGedMultimediaItem const& item : items)
        pointers.append(&item);
    // Items 0 to 2 are linked from Smith and items 3 to 5 from Brown, so A.jpg is reached from
    // both.
    gallery.AddItems(CRefContext(Referrers({"Smith"})), pointers.mid(0, 3));
    gallery.AddItems(CRefContext(Referrers({"Brown"})), pointers.mid(3));
    // Called after all AddItems calls and before any lookup.
    gallery.CompleteItems();
    // Linux file names are case-sensitive: two files that differ in case stay two.
    QCOMPARE(gallery.size(), 3);
    CGalleryItem const* pFirst = gallery.FindItem(QStringLiteral("/Pics/A.jpg"));
    QVERIFY(pFirst);
    QCOMPARE(pFirst->m_nIndex, 0);
    QCOMPARE(*pFirst->m_pItem->m_pFile, QStringLiteral("/Pics/A.jpg"));
    QCOMPARE(*pFirst->m_pItem->m_pFormat, QStringLiteral("jpg"));
    QCOMPARE(*pFirst->m_pItem->m_pTitle, QStringLiteral("Portrait"));
    QCOMPARE(pFirst->m_referrers.size(), 3);
    QCOMPARE(pFirst->m_attachedTo.m_strHtml, QStringLiteral("Brown; Smith (2)"));
    QVERIFY(gallery.FindItem(QStringLiteral("/Pics/B.png")));
    QVERIFY(!gallery.FindItem(QString()));
    // Out-of-range indexes on either side return null rather than an item.
    QVERIFY(!gallery.ItemAt(-1) && !gallery.ItemAt(3));
}

// Labels are sorted and a repeated label is shown once with its count. The element built with an
// empty second string and a trailing 1 is left out, and an empty list gives empty HTML.
void TestFormatGallery::attachedToText()
{
    QList<CRefContextElt> elts = Referrers({"Death", "Birth", "Death"});
    elts.append(CRefContextElt(QStringLiteral("Hidden"), QString(), CCmnHtml(), 1));
    QCOMPARE(CGalleryItem::AttachedToText(elts).m_strHtml, QStringLiteral("Birth; Death (2)"));
    QVERIFY(CGalleryItem::AttachedToText(QList<CRefContextElt>()).IsEmpty());
}

void TestFormatGallery::fullImage()
{
    CGed ged;
    ged.m_strFolder = QStringLiteral("/tree/");
    CGalleryItem item(CGallery::PathKey(QStringLiteral("p.jpg")), Item("p.jpg", "jpg", "A <b>title</b>"),
                      Referrers({"Smith"}));
    item.SetIndex(0);
    QString const strHtml = item.FullImageHTML(ged).m_strHtml;
    QCOMPARE(strHtml,
             QStringLiteral("<p style='text-align: center;'><img class='c-imgfull' src='file:///tree/p.jpg' "
                            "alt='A &lt;b&gt;title&lt;/b&gt;'/><br/><span class='c-q'>A &lt;b&gt;title&lt;/b&gt;</span>"
                            "<br/><br/><span class='c-l'>Attached To</span> Smith<br/><span class='c-l'>File</span> "
                            "p.jpg <span class='c-l'>Format</span> jpg</p> "));
    ged.m_fExporting = true;
    // When exporting, the File line is left out.
    QVERIFY(!item.FullImageHTML(ged).m_strHtml.contains(QStringLiteral("File")));
    // An item built from a key alone has no multimedia item and yields empty HTML.
    CGalleryItem none(QStringLiteral("x"));
    QVERIFY(none.FullImageHTML(ged).IsEmpty());
}

// Five pictures in every row. Columns are clamped to the range 1 to 8 and cells fill each row in
// turn, e.g. 3 columns give rows of 3 and then 2.
void TestFormatGallery::tableColumns_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<QList<int>>("cellsPerRow");
    QTest::newRow("three columns") << 3 << QList<int>{3, 2};
    QTest::newRow("more columns than pictures: one row") << 8 << QList<int>{5};
    QTest::newRow("zero columns read as one") << 0 << QList<int>{1, 1, 1, 1, 1};
    QTest::newRow("negative columns read as one") << -4 << QList<int>{1, 1, 1, 1, 1};
    QTest::newRow("beyond eight read as eight") << 40 << QList<int>{5};
}

void TestFormatGallery::tableColumns()
{
    QFETCH(int, columns);
    QFETCH(QList<int>, cellsPerRow);
    CGed ged;
    ged.m_miscStyles.m_nGalleryColumns = columns;
    QList<CGedMultimediaItem> items;
    for (int i = 0; i < 5; ++i)
        items.append(Item(QStringLiteral("/pics/%1.jpg").arg(i)));
    QList<CGedMultimediaItem const*> pointers;
    for (CGedMultimediaItem const& item : items)
        pointers.append(&item);
    CGallery gallery;
    gallery.AddItems(CRefContext(Referrers({"Smith"})), pointers);
    gallery.CompleteItems();
    QString const strHtml = gallery.TableHTML(ged).m_strHtml;
    // Each picture's cell holds a table of its own: count the outer rows only.
    QList<int> rows;
    // Counts table depth so that only tr and td tags of the outermost table are counted. Each
    // outer <tr> starts a new count of 0 and each outer <td> adds one, giving {3, 2} for three
    // columns.
    int nDepth = 0;
    // The word boundary makes only the exact tag names table, tr and td match.
    static QRegularExpression const s_re(QStringLiteral("<(/?)(table|tr|td)\\b"));
    for (auto it = s_re.globalMatch(strHtml); it.hasNext();)
    {
        QRegularExpressionMatch const m = it.next();
        bool const fClose = !m.captured(1).isEmpty();
        QString const strTag = m.captured(2);
        if (strTag == QLatin1String("table"))
            nDepth += fClose ? -1 : 1;
        else if (nDepth == 1 && !fClose && strTag == QLatin1String("tr"))
            rows.append(0);
        else if (nDepth == 1 && !fClose && strTag == QLatin1String("td"))
            ++rows.last();
    }
    QCOMPARE(rows, cellsPerRow);
}

QTEST_GUILESS_MAIN(TestFormatGallery)
#include "tst_format_gallery.moc"
