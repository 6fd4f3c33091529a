/*
 * Checks CmnPreprocessConditionalLines, which keeps or drops text lines by IFDEF, IFNDEF, ELSIF,
 * ELSE and ENDIF directives tested against a set of defined symbols. branches covers well-formed
 * input and expects the error string to be cleared. errors covers malformed directives: it checks
 * both the lines kept before the failure and the "line N, ..." message. It also checks that
 * calling without an error pointer returns the same lines.
 */
#include "cmn/core/CmnPreprocessor.h"

#include <QtTest>

class TestPreprocessor : public QObject
{
    Q_OBJECT
private slots:
    void branches_data();
    void branches();
    void errors_data();
    void errors();
};

void TestPreprocessor::branches_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("defined");
    QTest::addColumn<QStringList>("expected");
    // Only the first true branch of a chain is kept, so with A and B both defined only "x"
    // survives. ELSE is kept only when no earlier branch was true.
    const QStringList asChain = { "#IFDEF A", "x", "#ELSIF B", "y", "#ELSE", "z", "#ENDIF" };
    QTest::newRow("first branch") << asChain << QStringList("A") << QStringList("x");
    QTest::newRow("first branch wins over later true one") << asChain << QStringList({ "A", "B" }) << QStringList("x");
    QTest::newRow("ELSIF branch") << asChain << QStringList("B") << QStringList("y");
    QTest::newRow("ELSE branch") << asChain << QStringList() << QStringList("z");
    // With nothing defined, the outer IFDEF is false, so the inner ELSE's "c" is skipped along
    // with it, leaving "d" and "e". With OUTER defined but not INNER, the kept lines are "a", "c"
    // and "e".
    const QStringList asNested = { "#IFDEF OUTER", "a", "#IFDEF INNER", "b", "#ELSE", "c", "#ENDIF", "#ELSE", "d",
                                   "#ENDIF", "e" };
    QTest::newRow("inner ELSE inside false outer keeps nothing") << asNested << QStringList() << QStringList({ "d", "e" });
    QTest::newRow("inner ELSE inside true outer") << asNested << QStringList("OUTER") << QStringList({ "a", "c", "e" });
    QTest::newRow("IFNDEF") << QStringList({ "#IFNDEF A", "x", "#ENDIF" }) << QStringList() << QStringList("x");
    // In IFDEF, "!A" is true when A is not defined. In IFNDEF the name is looked up with its "!",
    // and "!A" itself is never defined, so "x" is kept even with A defined.
    QTest::newRow("negated symbol in IFDEF")
        << QStringList({ "#IFDEF !A", "x", "#ELSE", "y", "#ENDIF" }) << QStringList("A") << QStringList("y");
    QTest::newRow("IFNDEF of a negated name tests for the name with !")
        << QStringList({ "#IFNDEF !A", "x", "#ENDIF" }) << QStringList("A") << QStringList("x");
    // Directive words match in any case, blanks after "#" are allowed, and a "//" comment after a
    // directive is ignored. In a plain text line, "//" stays part of the text.
    QTest::newRow("directives in lower case, blank after #, comments")
        << QStringList({ "# ifdef A // only with A", "x", "#else//other", "y", "#endif" }) << QStringList("A")
        << QStringList("x");
    QTest::newRow("symbols compared with their case")
        << QStringList({ "#IFDEF a", "x", "#ENDIF" }) << QStringList("A") << QStringList();
    // Each line is trimmed at both ends, and lines left empty are dropped, so tabs and spaces
    // vanish too.
    QTest::newRow("lines trimmed, blank lines dropped, // in text kept")
        << QStringList({ "  http://x  ", "", "   ", "\tb" }) << QStringList() << QStringList({ "http://x", "b" });
}

void TestPreprocessor::branches()
{
    QFETCH(QStringList, lines);
    QFETCH(QStringList, defined);
    // strError starts non-empty, so the comparison below shows that a successful run clears it.
    QString strError = QStringLiteral("not set");
    const QSet<QString> setDefined(defined.begin(), defined.end());
    QTEST(CmnPreprocessConditionalLines(lines, setDefined, &strError), "expected");
    QCOMPARE(strError, QString());
}

void TestPreprocessor::errors_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QString>("error");
    // Two symbols count as a missing symbol. Reading stops at the faulty line, and only the lines
    // kept before it are returned.
    QTest::newRow("IFDEF with two symbols") << QStringList({ "a", "#IFDEF A B" }) << QStringList("a")
                                            << "line 2, IFDEF symbol missing";
    QTest::newRow("IFNDEF without symbol") << QStringList({ "#IFNDEF" }) << QStringList()
                                           << "line 1, IFNDEF symbol missing";
    QTest::newRow("lone #") << QStringList({ "a", "#  // nothing" }) << QStringList("a")
                            << "line 2, malformed # directive";
    // A stray ENDIF ends processing, so "c" after it is lost even though it sits outside any
    // block.
    QTest::newRow("ENDIF without level stops reading") << QStringList({ "a", "b", "#ENDIF", "c" })
                                                      << QStringList({ "a", "b" })
                                                      << "line 3, ENDIF clause outside IFDEF/IFNDEF";
    QTest::newRow("ENDIF with tokens") << QStringList({ "#IFDEF A", "#ENDIF A" }) << QStringList()
                                       << "line 2, ENDIF clause has unexpected tokens";
    QTest::newRow("ELSE outside") << QStringList({ "#ELSE" }) << QStringList()
                                  << "line 1, ELSE clause outside IFDEF/IFNDEF";
    QTest::newRow("ELSE with tokens") << QStringList({ "#IFDEF A", "#ELSE B" }) << QStringList()
                                      << "line 2, ELSE clause has unexpected tokens";
    QTest::newRow("second ELSE") << QStringList({ "#IFDEF A", "#ELSE", "#ELSE" }) << QStringList()
                                 << "line 3, ELSE clause within ELSE";
    QTest::newRow("ELSIF outside") << QStringList({ "#ELSIF A" }) << QStringList()
                                   << "line 1, ELSIF clause outside IFDEF/IFNDEF";
    QTest::newRow("ELSIF after ELSE") << QStringList({ "#IFDEF A", "#ELSE", "#ELSIF B" }) << QStringList()
                                      << "line 3, ELSIF clause within ELSE";
    QTest::newRow("ELSIF without symbol") << QStringList({ "#IFDEF A", "#ELSIF" }) << QStringList()
                                          << "line 2, ELSIF symbol missing";
    // An unknown directive is named upper-cased in the message, and the rest of the line is not
    // reported.
    QTest::newRow("unknown directive in upper case") << QStringList({ "#define %1" }) << QStringList()
                                                     << "line 1, unknown # directive 'DEFINE'";
    // At the end of input an open block is an error with no line number, and the lines kept so far
    // are still returned.
    QTest::newRow("missing ENDIF keeps the kept lines") << QStringList({ "a", "#IFNDEF A", "b" })
                                                        << QStringList({ "a", "b" })
                                                        << "mismatched IFDEF/IFNDEF/ELSE/ELSIF/ENDIF";
}

void TestPreprocessor::errors()
{
    QFETCH(QStringList, lines);
    QString strError;
    QTEST(CmnPreprocessConditionalLines(lines, QSet<QString>(), &strError), "expected");
    QTEST(strError, "error");
    // The same input with no error pointer must give the same lines, so the pointer may be left
    // out.
    QTEST(CmnPreprocessConditionalLines(lines, QSet<QString>()), "expected");
}

QTEST_APPLESS_MAIN(TestPreprocessor)
#include "tst_preprocessor.moc"
