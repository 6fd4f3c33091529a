/*
 * Writes GEDCOM text in Unicode, encodes it into bytes in a chosen form (UTF-8 or UTF-16 with or
 * without a byte-order mark, or an 8-bit character set, ANSEL through a small table of its own),
 * and loads the bytes with GedLoadBytes or a file with Load. The tests then check the low-level
 * encoding, character set, note and messages the loader reports, and the decoded tree through
 * GedDumpTree. LinesNotWritable checks each node against the codec of the character set the loader
 * chose, so the tests also show that the text read can be written back in it. overLongFile checks
 * the cap on how much of a file is read.
 */
#include "ged/doc/Ged.h"
#include "ged/doc/GedNode.h"
#include "ged/export/GedLineWriter.h"
#include "ged/support/LoaderTestSupport.h"

#include <QTemporaryDir>
#include <QTextCodec>
#include <QtTest>

namespace {

// All three letters outside ASCII are in the ANSEL table below, so every form under test can carry
// the name.
QString const s_strName = QStringLiteral("Zo\u00eb /\u00c5ngstr\u00f6m/");

// The file's text with the given CHAR line ("-" for none).
QString Text(QString const& strChar)
{
    // Lines end in CR LF, which matrix expects to be reported. The header's SOUR value holds é, so
    // the header is decoded in the file's character set too. "-" leaves out the CHAR line.
    QString strText = QStringLiteral("0 HEAD\r\n1 SOUR Caf\u00e9\r\n");
    if (strChar != QLatin1String("-"))
        strText += QStringLiteral("1 CHAR %1\r\n").arg(strChar);
    strText += QStringLiteral("0 @I1@ INDI\r\n1 NAME %1\r\n0 TRLR\r\n").arg(s_strName);
    return strText;
}

// ANSEL writes a diacritic before its letter.
QByteArray Ansel(QString const& strText)
{
    // A character in the table becomes the listed bytes, and a two-byte entry puts its prefix byte
    // before an ASCII letter. Any other character keeps only the low 8 bits of its code, so the
    // text passed in may hold only ASCII and the listed characters.
    QByteArray ab;
    for (QChar ch : strText) {
        switch (ch.unicode()) {
        case 0x00e0: ab += "\xe1" "a"; break;
        case 0x00e9: ab += "\xe2" "e"; break;
        case 0x00ed: ab += "\xe2" "i"; break;
        case 0x00e5: ab += "\xea" "a"; break;
        case 0x00eb: ab += "\xe8" "e"; break;
        case 0x00f6: ab += "\xe8" "o"; break;
        case 0x00c5: ab += "\xea" "A"; break;
        case 0x00d6: ab += "\xe8" "O"; break;
        case 0x00c6: ab += "\xa5"; break;
        case 0x00f8: ab += "\xb2"; break;
        default: ab += static_cast<char>(ch.unicode()); break;
        }
    }
    return ab;
}

// The bytes of the text in a form: a byte-order mark or none, then the
// encoding, or "8bit:" and a character set.
QByteArray Encode(QString const& strText, QString const& strForm)
{
    // The "8bit:" forms write no byte-order mark. ANSEL goes through the table above, Latin-1
    // through toLatin1, and any other name after the prefix, such as "8bit:windows-1252", through
    // the codec Qt finds for that name.
    if (strForm == QLatin1String("8bit:ANSEL"))
        return Ansel(strText);
    if (strForm == QLatin1String("8bit:Latin-1"))
        return strText.toLatin1();
    if (strForm.startsWith(QLatin1String("8bit:")))
        return QTextCodec::codecForName(strForm.mid(5).toLatin1())->fromUnicode(strText);
    QByteArray abBom;
    QString strCodec = strForm;
    // A "+BOM" suffix is cut off and the mark is chosen by the encoding's name; any name other
    // than UTF-8 and UTF-16LE gets the big-endian UTF-16 mark.
    if (strForm.endsWith(QLatin1String("+BOM"))) {
        strCodec.chop(4);
        abBom = strCodec == QLatin1String("UTF-8") ? QByteArray("\xef\xbb\xbf")
              : strCodec == QLatin1String("UTF-16LE") ? QByteArray("\xff\xfe") : QByteArray("\xfe\xff");
    }
    // IgnoreHeader keeps the codec from writing a mark of its own, so the bytes begin with the
    // chosen mark or with none.
    QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
    QTextCodec* pCodec = QTextCodec::codecForName(strCodec.toLatin1());
    return abBom + pCodec->fromUnicode(strText.constData(), strText.length(), &state);
}

// The lines of the tree that cannot be written back in the character set the
// file was read in.
QStringList LinesNotWritable(CGed const& ged)
{
    // The codec comes from the character set the loader settled on, so a check passes only if each
    // line can be written in that same set.
    QTextCodec const* pCodec = ged.CodecForName(ged.m_strCharSet);
    QStringList asLines;
    // Breadth-first from the records down, without checking the root itself. Each node that cannot
    // be written is listed by its tag and cross-reference.
    QList<CGedNode const*> apNodes{ged.m_pRootNode->m_apChildren.begin(), ged.m_pRootNode->m_apChildren.end()};
    while (!apNodes.isEmpty()) {
        CGedNode const* pNode = apNodes.takeFirst();
        if (!GedLineWritable(pCodec, pNode))
            asLines.append(QStringLiteral("%1 @%2@").arg(pNode->m_strTag, pNode->Xref()));
        for (CGedNode const* pChild : pNode->m_apChildren)
            apNodes.append(pChild);
    }
    return asLines;
}

QString NameOf(CGed const& ged)
{
    // Returns the first child of record I1, which in Text is its NAME line. It returns an empty
    // string when there is no such record or child.
    for (CGedNode const* pRecord : ged.m_pRootNode->m_apChildren)
        if (pRecord->Xref() == QLatin1String("I1"))
            return pRecord->m_apChildren.value(0) ? pRecord->m_apChildren.value(0)->Value() : QString();
    return QString();
}

} // namespace

// Which encoding a file is read in, from its first bytes, the caller's choice
// and the header's CHAR, and what the loader says about it.
class TestLoaderEncoding : public QObject
{
    Q_OBJECT

private slots:
    void matrix_data();
    void matrix();
    void sameTextInEveryForm_data();
    void sameTextInEveryForm();
    void tagsEndAtTheBlanksOfTheCharacterSet_data();
    void tagsEndAtTheBlanksOfTheCharacterSet();
    void byteOrderMarkAfterTheStartIsText_data();
    void byteOrderMarkAfterTheStartIsText();
    void concSplitsCharacter_data();
    void concSplitsCharacter();
    void everyLineWithHighBytesDecoded_data();
    void everyLineWithHighBytesDecoded();
    void overLongFile();
};

void TestLoaderEncoding::matrix_data()
{
    // forced is the caller's choice of low-level encoding. As the row names show, 1, 2 and 3 force
    // UTF-16 LE, UTF-16 BE and UTF-8, 0 leaves the choice to the loader, and 7 behaves like 0.
    // error is Load's return value, note is m_strEncodingNote, and messages is the text collected
    // while loading.
    QTest::addColumn<QString>("form");
    QTest::addColumn<int>("forced");
    QTest::addColumn<QString>("charLine");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("lowLevel");
    QTest::addColumn<QString>("charSet");
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("messages");

    // The pieces the notes are built from: first how the low level was found, then what the header
    // said.
    QString const strLeBom = QStringLiteral("16 bit (little endian) Byte Order Mark found, using UTF-16 low level encoding.");
    QString const strBeBom = QStringLiteral("16 bit (big endian) Byte Order Mark found, using UTF-16 low level encoding.");
    QString const str8Bit = QStringLiteral("File appears to be 8 bit without any Byte Order Mark.");
    QString const strUnicode = QStringLiteral(" Character set given as UNICODE in GEDCOM header.");

    QTest::newRow("UTF-16 LE with BOM, UNICODE")
        << "UTF-16LE+BOM" << 0 << "UNICODE" << "" << "UTF-16LE" << "UTF-16LE" << strLeBom + strUnicode << "";
    QTest::newRow("UTF-16 BE with BOM, UNICODE")
        << "UTF-16BE+BOM" << 0 << "UNICODE" << "" << "UTF-16BE" << "UTF-16BE" << strBeBom + strUnicode << "";
    QTest::newRow("UTF-16 LE without BOM, UTF-16LE")
        << "UTF-16LE" << 0 << "UTF-16LE" << "" << "UTF-16LE" << "UTF-16LE"
        << "File appears to be 16 bit (little endian) without any Byte Order Mark; assuming low level encoded as "
           "UTF-16. Character set given as 'UTF-16LE' in GEDCOM header."
        << "";
    QTest::newRow("UTF-16 BE without BOM, no CHAR")
        << "UTF-16BE" << 0 << "-" << "" << "UTF-16BE" << "UTF-16BE"
        << "File appears to be 16 bit (big endian) without any Byte Order Mark; assuming low level encoded as "
           "UTF-16. No character set given in GEDCOM header; UTF-16BE assumed."
        << "";
    QTest::newRow("UTF-8 with BOM, UTF-8")
        << "UTF-8+BOM" << 0 << "UTF-8" << "" << "UTF-8" << "UTF-8"
        << "8 bit Byte Order Mark found, using UTF-8 low level encoding. Character set given as 'UTF-8' in GEDCOM "
           "header."
        << "";
    // Without a mark, UTF-8 leaves the low-level encoding empty and the character set comes from
    // CHAR alone.
    QTest::newRow("UTF-8 without BOM, UTF-8")
        << "8bit:UTF-8" << 0 << "UTF-8" << "" << "" << "UTF-8"
        << str8Bit + " Character set given as 'UTF-8' in GEDCOM header." << "";
    // A CHAR name written differently is reported in upper case, followed by the name of the set
    // used in parentheses.
    QTest::newRow("UTF-8 without BOM, utf8 in lower case")
        << "8bit:UTF-8" << 0 << "utf8" << "" << "" << "UTF-8"
        << str8Bit + " Character set given as 'UTF8' (UTF-8) in GEDCOM header." << "";
    QTest::newRow("ANSEL") << "8bit:ANSEL" << 0 << "ANSEL" << "" << "" << "ANSEL"
                           << str8Bit + " Character set given as 'ANSEL' in GEDCOM header." << "";
    QTest::newRow("IBM WINDOWS is Windows-1252")
        << "8bit:windows-1252" << 0 << "IBM WINDOWS" << "" << "" << "Windows-1252"
        << str8Bit + " Character set given as 'IBM WINDOWS' (Windows-1252) in GEDCOM header." << "";
    QTest::newRow("MACINTOSH is Apple Roman")
        << "8bit:macintosh" << 0 << "MACINTOSH" << "" << "" << "Apple Roman"
        << str8Bit + " Character set given as 'MACINTOSH' (Apple Roman) in GEDCOM header." << "";
    QTest::newRow("ASCII keeps every byte")
        << "8bit:Latin-1" << 0 << "ASCII" << "" << "" << "ASCII"
        << str8Bit + " Character set given as 'ASCII' in GEDCOM header." << "";
    // Any CHAR the 8-bit path cannot use falls back to ASCII with a note saying so: no CHAR at
    // all, an unknown name, UTF-7, or a UTF-16 name on a file without 16-bit bytes.
    QTest::newRow("8-bit without CHAR") << "8bit:Latin-1" << 0 << "-" << "" << "" << "ASCII"
                                        << str8Bit + " No character set given in GEDCOM header; ASCII assumed." << "";
    QTest::newRow("8-bit with an unknown CHAR")
        << "8bit:Latin-1" << 0 << "XYZ" << "" << "" << "ASCII"
        << str8Bit + " Unknown character set 'XYZ' given in GEDCOM header; ASCII assumed." << "";
    QTest::newRow("8-bit file claiming UTF-7, which shifts state on a plus sign")
        << "8bit:Latin-1" << 0 << "UTF-7" << "" << "" << "ASCII"
        << str8Bit + " Unknown character set 'UTF-7' given in GEDCOM header; ASCII assumed." << "";
    QTest::newRow("8-bit file claiming UTF-16 is not decoded in pairs")
        << "8bit:Latin-1" << 0 << "UTF-16LE" << "" << "" << "ASCII"
        << str8Bit + " Unknown character set 'UTF-16LE' given in GEDCOM header; ASCII assumed." << "";
    // The mark wins over the header, so the file is read as UTF-16LE; the clash is only a message,
    // not an error.
    QTest::newRow("UTF-16 with BOM but ANSEL header: warned, not decoded again")
        << "UTF-16LE+BOM" << 0 << "ANSEL" << "" << "UTF-16LE" << "UTF-16LE"
        << strLeBom + " Character set given as 'ANSEL' in GEDCOM header."
        << "File was detected as being UTF-16LE encoded but this is inconsistent with the character set given in "
           "the GEDCOM header (ANSEL).";
    QTest::newRow("UTF-16 with BOM and a UTF-8 header: any Unicode name will do")
        << "UTF-16LE+BOM" << 0 << "UTF-8" << "" << "UTF-16LE" << "UTF-16LE"
        << strLeBom + " Character set given as 'UTF-8' (UTF-16LE) in GEDCOM header." << "";
    // When the caller forces the encoding, the note begins with that choice instead of what the
    // bytes showed, and says so when a mark confirmed it.
    QTest::newRow("forced UTF-8 on a file without BOM")
        << "8bit:UTF-8" << 3 << "UTF-8" << "" << "UTF-8" << "UTF-8"
        << "File assumed to be low level encoded as UTF-8. Character set given as 'UTF-8' in GEDCOM header." << "";
    QTest::newRow("forced UTF-16 LE confirmed by its BOM")
        << "UTF-16LE+BOM" << 1 << "UNICODE" << "" << "UTF-16LE" << "UTF-16LE"
        << "File assumed to be low level encoded as UTF-16 (little endian). A Byte Order Mark (BOM) was seen."
               + strUnicode
        << "";
    QTest::newRow("forced UTF-16 BE confirmed by its BOM")
        << "UTF-16BE+BOM" << 2 << "-" << "" << "UTF-16BE" << "UTF-16BE"
        << "File assumed to be low level encoded as UTF-16 (big endian). A Byte Order Mark (BOM) was seen. No "
           "character set given in GEDCOM header; UTF-16BE assumed."
        << "";
    // Forcing UTF-8 on a file whose header says ANSEL fails and asks to reopen without forcing.
    // For an error row nothing else is checked.
    QTest::newRow("forced UTF-8 against an ANSEL header")
        << "8bit:UTF-8" << 3 << "ANSEL" << "The character set given in the GEDCOM header is ANSEL; reopen without "
                                           "forcing UTF-8."
        << "" << "" << "" << "";
    // A UNICODE header is an error when the bytes show no UTF form.
    QTest::newRow("UNICODE header on an 8-bit file")
        << "8bit:Latin-1" << 0 << "UNICODE"
        << "Character set given as UNICODE in GEDCOM header yet could not identify the UTF encoding of the file" << ""
        << "" << "" << "";
    QTest::newRow("unknown forced value finds it itself")
        << "UTF-8+BOM" << 7 << "UTF-8" << "" << "UTF-8" << "UTF-8"
        << "8 bit Byte Order Mark found, using UTF-8 low level encoding. Character set given as 'UTF-8' in GEDCOM "
           "header."
        << "";
}

void TestLoaderEncoding::matrix()
{
    QFETCH(QString, form);
    QFETCH(int, forced);
    QFETCH(QString, charLine);
    QFETCH(QString, error);
    QFETCH(QString, lowLevel);
    QFETCH(QString, charSet);
    QFETCH(QString, note);
    QFETCH(QString, messages);

    CGed ged;
    QString strMessages;
    // Encode(Text(...)) gives the whole file, so rows differ only in form, forced value and CHAR
    // line.
    QCOMPARE(GedLoadBytes(ged, Encode(Text(charLine), form), forced, &strMessages), error);
    if (!error.isEmpty())
        return;
    QCOMPARE(ged.m_strLowLevelEncoding, lowLevel);
    QCOMPARE(ged.m_strCharSet, charSet);
    QCOMPARE(ged.m_strEncodingNote, note);
    QCOMPARE(strMessages, messages);
    // m_fHadBOM follows exactly whether a mark was written.
    QCOMPARE(ged.m_fHadBOM, form.endsWith(QLatin1String("+BOM")));
    QCOMPARE(ged.m_strLineEnding, QStringLiteral("CRLF"));
    // The name decodes to the same text in every row that loads.
    QCOMPARE(NameOf(ged), s_strName);
    // The header is read with the file's own character set too.
    QCOMPARE(ged.m_pRootNode->m_apChildren.first()->m_apChildren.first()->Value(), QStringLiteral("Caf\u00e9"));
}

void TestLoaderEncoding::sameTextInEveryForm_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("charLine");

    // Each form must carry all the non-ASCII text below. The CHAR line names the matching set,
    // "ANSI" for Windows-1252 and "UNICODE" for the UTF-16 forms.
    QTest::newRow("UTF-8") << "8bit:UTF-8" << "UTF-8";
    QTest::newRow("UTF-8 with BOM") << "UTF-8+BOM" << "UTF-8";
    QTest::newRow("UTF-16 LE") << "UTF-16LE+BOM" << "UNICODE";
    QTest::newRow("UTF-16 BE") << "UTF-16BE+BOM" << "UNICODE";
    QTest::newRow("ANSEL") << "8bit:ANSEL" << "ANSEL";
    QTest::newRow("ASCII") << "8bit:Latin-1" << "ASCII";
    QTest::newRow("Apple Roman") << "8bit:macintosh" << "MACINTOSH";
    QTest::newRow("Windows-1252") << "8bit:windows-1252" << "ANSI";
}

void TestLoaderEncoding::sameTextInEveryForm()
{
    QFETCH(QString, form);
    QFETCH(QString, charLine);

    // Tags and cross-references outside ASCII are read in the character set
    // too, and tags put in upper case. Tags end at blanks only, not at a byte
    // of a letter that Latin-1 reads as one: the second byte of \u00c5 and
    // \u00e0 in UTF-8, \u00d6 in Apple Roman.
    QString const strText = QStringLiteral(
        "0 HEAD\n1 CHAR %1\n0 @I\u00e9@ INDI\n1 NAME Zo\u00eb /\u00c5ngstr\u00f6m/\n1 _x\u00ed\u00e5 y\n"
        "1 _X\u00c5 y\n1 _x\u00e0 z\n1 _X\u00d6 w\n"
        "1 NOTE \u00c6r\u00f8 and caf\u00e9\n2 CONT second line\n2 CONC  joined \u00e9\n1 NOTE @N\u00e9@\n"
        "0 @N\u00e9@ NOTE caf\u00e9 @@ home\n0 TRLR\n").arg(charLine);
    QStringList const asExpected{
        "0 HEAD", "1 CHAR=" + charLine, "0 @I\u00e9@ INDI", "1 NAME=Zo\u00eb /\u00c5ngstr\u00f6m/",
        "1 _X\u00cd\u00c5=y", "1 _X\u00c5=y", "1 _X\u00c0=z", "1 _X\u00d6=w",
        "1 NOTE=\u00c6r\u00f8 and caf\u00e9|second line joined \u00e9 {1:11}",
        "1 NOTE=@N\u00e9@", "0 @N\u00e9@ NOTE=caf\u00e9 @ home", "0 TRLR"};
    CGed ged;
    QCOMPARE(GedLoadBytes(ged, Encode(strText, form)), QString());
    QCOMPARE(GedDumpTree(ged.m_pRootNode), asExpected);
    // Cross-references outside ASCII are registered under their decoded text.
    QVERIFY(ged.FindRec(QStringLiteral(u"I\u00e9"), EGedRecFlags()));
    QVERIFY(ged.FindRec(QStringLiteral(u"N\u00e9"), EGedRecFlags()));
    // An export in the same character set writes every line back.
    QCOMPARE(LinesNotWritable(ged), QStringList());
}

void TestLoaderEncoding::tagsEndAtTheBlanksOfTheCharacterSet_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("charLine");
    QTest::addColumn<QString>("lines");     // of the record
    QTest::addColumn<QStringList>("dump");  // of its lines

    // Which characters end a tag depends on the set. In UTF-8 the no-break space and the em space
    // do. In the two 8-bit sets the no-break space does, while the ellipsis and the dagger stay in
    // the tag.
    QTest::newRow("UTF-8: a no-break space and an em space are blanks")
        << "8bit:UTF-8" << "UTF-8" << "1 _X\u00a0y\n1 _Y\u2003z\n" << QStringList{"1 _X=y", "1 _Y=z"};
    QTest::newRow("Windows-1252: a no-break space is a blank, an ellipsis is not")
        << "8bit:windows-1252" << "ANSI" << "1 _X\u2026 y\n1 _Y\u00a0z\n" << QStringList{"1 _X\u2026=y", "1 _Y=z"};
    QTest::newRow("Apple Roman: a no-break space is a blank, a dagger is not")
        << "8bit:macintosh" << "MACINTOSH" << "1 _X\u2020 y\n1 _Y\u00a0z\n" << QStringList{"1 _X\u2020=y", "1 _Y=z"};
    // As the same text in UTF-8 without a byte-order mark reads.
    QTest::newRow("UTF-16: marks and symbols are part of a tag")
        << "UTF-16LE+BOM" << "UNICODE" << "1 _xa\u030a y\n1 _\u20ac z\n1 _\U0002000B w\n"
        << QStringList{"1 _XA\u030a=y", "1 _\u20ac=z", "1 _\U0002000B=w"};
}

void TestLoaderEncoding::tagsEndAtTheBlanksOfTheCharacterSet()
{
    QFETCH(QString, form);
    QFETCH(QString, charLine);
    QFETCH(QString, lines);
    QFETCH(QStringList, dump);

    CGed ged;
    QString const strText = "0 HEAD\n1 CHAR " + charLine + "\n0 @I1@ INDI\n" + lines + "0 TRLR\n";
    QCOMPARE(GedLoadBytes(ged, Encode(strText, form)), QString());
    QStringList const asDump = GedDumpTree(ged.m_pRootNode);
    // mid drops the HEAD, CHAR and record lines at the front and TRLR at the end, leaving only the
    // row's own lines.
    QCOMPARE(asDump.mid(3, asDump.size() - 4), dump);
    QCOMPARE(LinesNotWritable(ged), QStringList());
}

void TestLoaderEncoding::byteOrderMarkAfterTheStartIsText_data()
{
    QTest::addColumn<QString>("form");

    QTest::newRow("UTF-8") << "8bit:UTF-8";
    QTest::newRow("UTF-8 with BOM") << "UTF-8+BOM";
    QTest::newRow("UTF-16 LE") << "UTF-16LE+BOM";
    QTest::newRow("UTF-16 BE") << "UTF-16BE+BOM";
}

void TestLoaderEncoding::byteOrderMarkAfterTheStartIsText()
{
    QFETCH(QString, form);

    // As a tag, a cross-reference and a pointer to it, a value and a CONC piece.
    QString const strText = QStringLiteral(
        "0 HEAD\n1 CHAR UTF-8\n0 @\ufeff@ INDI\n1 \ufeff x\n1 NOTE \ufeffy\n2 CONC \ufeffz\n1 FAMS @F1@\n"
        "0 @F1@ FAM\n1 HUSB @\ufeff@\n0 TRLR\n");
    CGed ged;
    QCOMPARE(GedLoadBytes(ged, Encode(strText, form)), QString());
    QCOMPARE(GedDumpTree(ged.m_pRootNode),
             (QStringList{"0 HEAD", "1 CHAR=UTF-8", "0 @\ufeff@ INDI", "1 \ufeff=x", "1 NOTE=\ufeffy\ufeffz {0:2}",
                          "1 FAMS=@F1@", "0 @F1@ FAM", "1 HUSB=@\ufeff@", "0 TRLR"}));
    QVERIFY(ged.FindRec(QStringLiteral(u"\ufeff"), GEDREC_INDI));
    QCOMPARE(LinesNotWritable(ged), QStringList());
}

void TestLoaderEncoding::concSplitsCharacter_data()
{
    QTest::addColumn<QByteArray>("note");
    QTest::addColumn<QString>("charLine");
    QTest::addColumn<QString>("dump");

    // Each note value is split by CONC, and the dump shows the joined value and where each piece
    // starts. A character whose bytes fall on both sides of a CONC still decodes as one. In ANSEL,
    // a mark at the end of one piece combines with the letter that begins the next.
    QTest::newRow("whole character before CONC")
        << QByteArray("\xc3\xa9\n1 CONC x\n") << "UTF-8" << "0 NOTE=\u00e9x {0:1}";
    QTest::newRow("UTF-8 character split by CONC")
        << QByteArray("a\xc3\n1 CONC \xa9x\n") << "UTF-8" << "0 NOTE=a\u00e9x {0:1}";
    QTest::newRow("ANSEL diacritic split from its letter")
        << QByteArray("caf\xe2\n1 CONC e!\n") << "ANSEL" << "0 NOTE=caf\u00e9! {0:3}";
    // Where no composed letter exists, the mark stays as a combining character after its letter. A
    // mark with no letter to take, before a blank or at the end of the value, comes out as a
    // spacing character; one without a spacing form follows a no-break space instead.
    QTest::newRow("ANSEL diacritic split from a letter without a composed form")
        << QByteArray("x\xe2\n1 CONC By\xe2\n1 CONC 1\n") << "ANSEL" << "0 NOTE=xB\u0301y\u00b41 {0:1,5}";
    QTest::newRow("ANSEL mark alone at the end of a piece, a blank after it")
        << QByteArray("Jos\xe2\n1 CONC  Maria\n") << "ANSEL" << "0 NOTE=Jos\u00b4 Maria {0:4}";
    QTest::newRow("ANSEL mark alone before a blank that ends the piece")
        << QByteArray("x\xe3 \n1 CONC y\n") << "ANSEL" << "0 NOTE=x\u02c6 y {0:3}";
    QTest::newRow("ANSEL mark without a spacing form alone at the end of a piece")
        << QByteArray("Jos\xe0\n1 CONC  x\n") << "ANSEL" << "0 NOTE=Jos\u00a0\u0309 x {0:5}";
}

void TestLoaderEncoding::concSplitsCharacter()
{
    QFETCH(QByteArray, note);
    QFETCH(QString, charLine);
    QFETCH(QString, dump);

    CGed ged;
    QCOMPARE(GedLoadBytes(ged, "0 HEAD\n1 CHAR " + charLine.toLatin1() + "\n0 NOTE " + note), QString());
    // Entry 2 of the dump is the note, after HEAD and CHAR.
    QCOMPARE(GedDumpTree(ged.m_pRootNode).value(2), dump);
    // The line as read keeps one character per byte.
    CGedNode const* pNote = ged.m_pRootNode->m_apChildren.at(1);
    // RawValue keeps one character per file byte, so toLatin1 gives back the note's bytes with the
    // CONC lines joined without a separator.
    QCOMPARE(pNote->RawValue().first().toLatin1(), QByteArray(note).replace("\n1 CONC ", "").replace("\n", ""));
}

void TestLoaderEncoding::everyLineWithHighBytesDecoded_data()
{
    QTest::addColumn<QByteArray>("records");
    QTest::addColumn<QStringList>("dump");  // of the records

    // A value is decoded in full even when only one of its continuation lines holds high bytes,
    // and the same text in several places decodes in each place.
    QTest::newRow("only a CONT line has them")
        << QByteArray("0 @N1@ NOTE plain\n1 CONT caf\xc3\xa9\n")
        << QStringList{"0 @N1@ NOTE=plain|caf\u00e9"};
    QTest::newRow("only a CONC piece has them")
        << QByteArray("0 @N1@ NOTE plain\n1 CONC caf\xc3\xa9\n")
        << QStringList{"0 @N1@ NOTE=plaincaf\u00e9 {0:5}"};
    QTest::newRow("one value on several lines, one of them with CONC")
        << QByteArray("0 @I1@ INDI\n1 NAME Zo\xc3\xab\n1 NOTE Zo\xc3\xab\n2 CONC x\n1 OCCU Zo\xc3\xab\n")
        << QStringList{"0 @I1@ INDI", "1 NAME=Zo\u00eb", "1 NOTE=Zo\u00ebx {0:3}", "1 OCCU=Zo\u00eb"};
    QTest::newRow("children and a later record with the same value")
        << QByteArray("0 @I1@ INDI\n1 BIRT\n2 PLAC M\xc3\xa1laga\n1 DEAT\n2 PLAC M\xc3\xa1laga\n"
                      "0 @I2@ INDI\n1 BIRT\n2 PLAC M\xc3\xa1laga\n")
        << QStringList{"0 @I1@ INDI", "1 BIRT", "2 PLAC=M\u00e1laga", "1 DEAT", "2 PLAC=M\u00e1laga",
                       "0 @I2@ INDI", "1 BIRT", "2 PLAC=M\u00e1laga"};
    // A level-3 line under a level-0 record skips a level. It and its level-4 continuation are
    // dropped and leave no value behind.
    QTest::newRow("lines that are dropped with their values")
        << QByteArray("0 @N1@ NOTE a\n3 DATA \xc3\xa9\n4 CONT x\xc3\xa9\n0 @N2@ NOTE b\xc3\xa9\n")
        << QStringList{"0 @N1@ NOTE=a", "0 @N2@ NOTE=b\u00e9"};
}

void TestLoaderEncoding::everyLineWithHighBytesDecoded()
{
    QFETCH(QByteArray, records);
    QFETCH(QStringList, dump);

    CGed ged;
    // The header's NOTE has high bytes and comes before CHAR, yet it still decodes as UTF-8, so
    // the character set also applies to lines read before it.
    QCOMPARE(GedLoadBytes(ged, "0 HEAD\n1 NOTE \xc3\xa9t\xc3\xa9\n1 CHAR UTF-8\n" + records + "0 TRLR\n"), QString());
    QStringList asDump = GedDumpTree(ged.m_pRootNode);
    QCOMPARE(asDump.mid(0, 3), (QStringList{"0 HEAD", "1 NOTE=\u00e9t\u00e9", "1 CHAR=UTF-8"}));
    QCOMPARE(asDump.mid(3, asDump.size() - 4), dump);
    // Every value as read still has the file's bytes, whatever text it shares.
    QList<CGedNode const*> apNodes{ged.m_pRootNode};
    while (!apNodes.isEmpty()) {
        CGedNode const* pNode = apNodes.takeFirst();
        for (CGedNode const* pChild : pNode->m_apChildren)
            apNodes.append(pChild);
        QCOMPARE(QString::fromUtf8(pNode->RawValue().join(QLatin1Char('|')).toLatin1()),
                 pNode->m_asValue.join(QLatin1Char('|')));
    }
}

void TestLoaderEncoding::overLongFile()
{
    QTemporaryDir dir;
    QString const strPath = dir.filePath(QStringLiteral("long.ged"));
    {
        QFile file(strPath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("0 HEAD\n0 TRLR\n");
        // The gap up to 4 bytes before 100,000,000 is left unwritten. The next write puts "\n0 X"
        // in the last 4 bytes under the limit and " y\n" past it.
        QVERIFY(file.seek(100000000 - 4));
        file.write("\n0 X y\n");  // stands across the limit: only "0 X" is read
    }
    CGed ged;
    QString strMessages;
    QCOMPARE(ged.Load(strPath, 0, &strMessages), QString());
    // The size is reported as the limit, not the 100,000,003 bytes on disk, and the message says
    // so. The zero bytes of the gap add no node.
    QCOMPARE(ged.m_nFileSize, 100000000);
    QCOMPARE(strMessages, QStringLiteral("File is larger than 100000000 bytes; only the first 100000000 bytes were read."));
    QCOMPARE(GedDumpTree(ged.m_pRootNode), (QStringList{"0 HEAD", "0 TRLR", "0 X"}));
}

QTEST_APPLESS_MAIN(TestLoaderEncoding)
#include "tst_loader_encoding.moc"
