/*
 * Tests the automatic choice of keyboard accelerators. CmnAssignAcceleratorTexts marks one
 * character per text with "&" so that no two texts share a mark, and the dialog, list and menu
 * helpers collect texts from widgets and write the results back. Worked cases fix which character
 * wins when several would do. CCmnAssignmentSolver, which pairs rows with columns at least total
 * cost, is checked against an exhaustive search over small random matrices, and the text
 * assignment is checked against an exhaustive maximum matching over random short texts.
 */
#include <QtTest>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRandomGenerator>
#include <QToolButton>
#include <QVBoxLayout>

#include <cfloat>
#include <functional>

#include "cmn/widgets/CmnAccelerators.h"
#include "cmn/widgets/CmnAssignmentSolver.h"

namespace {
// Indexed as costs[row][column].
typedef QVector<QVector<double> > Matrix;

// The smallest total over every way of pairing min(rows, columns) distinct rows and columns.
double BruteForceMinimum(Matrix const& costs, int nRows, int nColumns)
{
    // The recursion walks the shorter side, giving each of its indices a distinct index of the
    // longer side and summing every complete choice; 2 rows and 3 columns give 3 * 2 = 6 sums.
    bool const fByRow = nRows <= nColumns;
    int const nOuter = fByRow ? nRows : nColumns;
    int const nInner = fByRow ? nColumns : nRows;
    QVector<bool> afUsed(nInner, false);
    double dBest = DBL_MAX;
    // A std::function lets the lambda call itself. afUsed is set before the recursive call and
    // cleared after it, so sibling branches see the index as free again.
    std::function<void(int, double)> walk = [&](int nAt, double dSum) {
        if (nAt == nOuter) {
            dBest = qMin(dBest, dSum);
            return;
        }
        for (int j = 0; j < nInner; ++j) {
            if (afUsed.at(j))
                continue;
            afUsed[j] = true;
            // When the walk runs over columns, j is the row, so the indices swap to keep
            // costs[row][column].
            walk(nAt + 1, dSum + (fByRow ? costs.at(nAt).at(j) : costs.at(j).at(nAt)));
            afUsed[j] = false;
        }
    };
    walk(0, 0);
    return dBest;
}

// The largest number of texts that can each get a distinct character of their own.
int MaximumMatching(QList<QSet<QChar> > const& listCandidates)
{
    int nBest = 0;
    QSet<QChar> setUsed;
    std::function<void(int, int)> walk = [&](int nAt, int nCount) {
        if (nAt == listCandidates.size()) {
            nBest = qMax(nBest, nCount);
            return;
        }
        // Skipping a text first lets a text with no free character stay unmarked while the rest
        // are matched; every free candidate is then tried in turn.
        walk(nAt + 1, nCount);
        for (QChar c : listCandidates.at(nAt)) {
            if (setUsed.contains(c))
                continue;
            setUsed.insert(c);
            walk(nAt + 1, nCount + 1);
            setUsed.remove(c);
        }
    };
    walk(0, 0);
    return nBest;
}

// The characters that can carry a mark: upper-case A to Z and the digits 0 to 9.
QSet<QChar> Alphabet()
{
    QSet<QChar> set;
    for (char c = 'A'; c <= 'Z'; ++c)
        set.insert(QLatin1Char(c));
    for (char c = '0'; c <= '9'; ++c)
        set.insert(QLatin1Char(c));
    return set;
}
}

class TestWidgetsAccelerators : public QObject
{
    Q_OBJECT
private slots:
    void workedCases_data();
    void workedCases();
    void edgeCases_data();
    void edgeCases();
    void moreTextsThanLetters();
    void acceleratorsUnique_data();
    void acceleratorsUnique();
    void collectsControlsOfADialog();
    void secondCallKeepsAccelerators();
    void explicitListAndMenus();
    void solverAgainstBruteForce();
    void solverLeavesCallerMatrix();
    void randomTextsAgainstBruteForce();
};

void TestWidgetsAccelerators::workedCases_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("first letters all different") << QStringList{"OK", "Cancel", "Help"}
                                                 << QStringList{"&OK", "&Cancel", "&Help"};
    // Three texts start with N; Number keeps N, and Name and Notes take later letters, A and T.
    QTest::newRow("three texts starting with N")
        << QStringList{"Name:", "Number:", "Notes:", "OK", "Cancel"}
        << QStringList{"N&ame:", "&Number:", "No&tes:", "&OK", "&Cancel"};
    // "&Open" is fixed, so O is taken, and the other texts move to F and P.
    QTest::newRow("fixed letter leaves the alphabet") << QStringList{"&Open", "Open file", "Options"}
                                                     << QStringList{"&Open", "Open &file", "O&ptions"};
    // The mark goes on the first word that starts with the chosen letter, "as", and not on the
    // earlier 'a' inside "Save".
    QTest::newRow("first word beginning with the letter gets the mark")
        << QStringList{"Save as Archive", "Save"} << QStringList{"Save &as Archive", "&Save"};
    // "&&" is a literal ampersand and not a mark, so C is still free for "Save && Close".
    QTest::newRow("double ampersand is text") << QStringList{"Save && Close", "Sort", "Size", "S"}
                                              << QStringList{"Save && &Close", "S&ort", "S&ize", "&S"};
    // Both texts could take P at the same cost; the expected result fixes which one gets it.
    QTest::newRow("exact tie broken by scan order") << QStringList{"Page 2", "Page 3"}
                                                    << QStringList{"Page &2", "&Page 3"};
}

void TestWidgetsAccelerators::workedCases()
{
    QFETCH(QStringList, texts);
    QFETCH(QStringList, expected);
    QCOMPARE(CmnAssignAcceleratorTexts(texts), expected);
}

void TestWidgetsAccelerators::edgeCases_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("only punctuation") << QStringList{"...", "OK"} << QStringList{"...", "&OK"};
    // Characters outside A to Z and 0 to 9 never get a mark, so a text made only of them comes
    // back unchanged.
    QTest::newRow("only accented letters") << QStringList{QString::fromUtf8("ÉÀ"), "Go"}
                                           << QStringList{QString::fromUtf8("ÉÀ"), "&Go"};
    // A single "&" at the end has nothing after it, so it does not fix a letter and F is still
    // marked.
    QTest::newRow("single ampersand at the end") << QStringList{"Fish &"} << QStringList{"&Fish &"};
    // O for both; K costs "ok" less than A costs "oak" (its choices are fewer).
    QTest::newRow("lower-case letters match their capitals") << QStringList{"ok", "oak"}
                                                             << QStringList{"o&k", "&oak"};
    // Both texts start with 1; the second moves to N.
    QTest::newRow("digits are candidates") << QStringList{"1st", "1nd"} << QStringList{"&1st", "1&nd"};
    QTest::newRow("all fixed") << QStringList{"&A", "&B"} << QStringList{"&A", "&B"};
    QTest::newRow("nothing") << QStringList() << QStringList();
    QTest::newRow("only a tab separates no words") << QStringList{"A\tBee", "Axe"} << QStringList{"&A\tBee", "A&xe"};
}

void TestWidgetsAccelerators::edgeCases()
{
    QFETCH(QStringList, texts);
    QFETCH(QStringList, expected);
    QCOMPARE(CmnAssignAcceleratorTexts(texts), expected);
}

void TestWidgetsAccelerators::moreTextsThanLetters()
{
    // Three texts compete for the single letter A, so only one is marked and the others stay
    // unchanged.
    QStringList const listResult = CmnAssignAcceleratorTexts(QStringList{"A", "a", "A!"});
    QCOMPARE(listResult.filter(QStringLiteral("&")).size(), 1);
    // With every ampersand removed, the joined result equals the original texts, so nothing else
    // was changed.
    QCOMPARE(QString(listResult.join(QString())).remove(QLatin1Char('&')), QStringLiteral("AaA!"));
}

void TestWidgetsAccelerators::acceleratorsUnique_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<bool>("unique");
    QTest::newRow("distinct") << QStringList{"&Open", "&Save", "Close"} << true;
    // The uniqueness check ignores case, and a mark on a character outside the alphabet also fails
    // it.
    QTest::newRow("clash in any case") << QStringList{"&Open", "&options"} << false;
    QTest::newRow("mark on a character outside the alphabet") << QStringList{"&!"} << false;
    // "&&" counts as no mark, so lists with no marks at all pass.
    QTest::newRow("double ampersands only") << QStringList{"A && B", "C && D"} << true;
}

void TestWidgetsAccelerators::acceleratorsUnique()
{
    QFETCH(QStringList, texts);
    QFETCH(bool, unique);
    QCOMPARE(CmnAreAcceleratorsUnique(texts), unique);
}

void TestWidgetsAccelerators::collectsControlsOfADialog()
{
    QWidget dialog;
    // Widgets added to the layout are reparented to the dialog and are freed with it.
    QVBoxLayout* pLayout = new QVBoxLayout(&dialog);
    QLineEdit* pEdit = new QLineEdit;
    QLabel* pName = new QLabel(QStringLiteral("Name:"));
    pName->setBuddy(pEdit);
    QLabel* pFree = new QLabel(QStringLiteral("&Notes are kept"));   // no buddy: not collected
    // A checkable group box title is collected; a plain group box title and a tool button are not,
    // but a control inside a plain box is.
    QGroupBox* pOptions = new QGroupBox(QStringLiteral("Options"));
    pOptions->setCheckable(true);
    QGroupBox* pPlain = new QGroupBox(QStringLiteral("Other"));
    QVBoxLayout* pInner = new QVBoxLayout(pPlain);
    QCheckBox* pCheck = new QCheckBox(QStringLiteral("Number"));
    pInner->addWidget(pCheck);
    QToolButton* pTool = new QToolButton;
    pTool->setText(QStringLiteral("Tool"));
    QPushButton* pOk = new QPushButton(QStringLiteral("OK"));
    // A hidden button is still collected and marked.
    QPushButton* pHidden = new QPushButton(QStringLiteral("Notes"));
    pHidden->hide();
    pLayout->addWidget(pName);
    pLayout->addWidget(pEdit);
    pLayout->addWidget(pFree);
    pLayout->addWidget(pOptions);
    pLayout->addWidget(pPlain);
    pLayout->addWidget(pTool);
    pLayout->addWidget(pOk);
    pLayout->addWidget(pHidden);

    CmnAssignAutoAccelerators(&dialog);
    QCOMPARE(pFree->text(), QStringLiteral("&Notes are kept"));
    QCOMPARE(pPlain->title(), QStringLiteral("Other"));
    QCOMPARE(pTool->text(), QStringLiteral("Tool"));
    // Collected in the order labels, checkable group boxes, buttons; N stays free for them.
    QStringList const listTexts{pName->text(), pOptions->title(), pCheck->text(), pOk->text(), pHidden->text()};
    // The dialog result must equal the text function applied to the same texts in collection
    // order.
    QCOMPARE(listTexts, CmnAssignAcceleratorTexts(QStringList{"Name:", "Options", "Number", "OK", "Notes"}));
    QVERIFY(CmnAreAcceleratorsUnique(listTexts));
    QCOMPARE(listTexts.filter(QStringLiteral("&")).size(), 5);
}

void TestWidgetsAccelerators::secondCallKeepsAccelerators()
{
    QWidget dialog;
    QPushButton* pA = new QPushButton(QStringLiteral("Apply"), &dialog);
    QPushButton* pB = new QPushButton(QStringLiteral("About"), &dialog);
    CmnAssignAutoAccelerators(&dialog);
    QString const strA = pA->text();
    QString const strB = pB->text();
    // On the second pass the texts already carry marks, and each must keep the mark it had.
    CmnAssignAutoAccelerators(&dialog);
    QCOMPARE(pA->text(), strA);
    QCOMPARE(pB->text(), strB);
}

void TestWidgetsAccelerators::explicitListAndMenus()
{
    QPushButton apply(QStringLiteral("Apply"));
    QLabel lone(QStringLiteral("Alone"));   // no buddy: left alone
    // Only the listed objects are handled; a label without a buddy is skipped, as it is in the
    // dialog form.
    CmnAssignAutoAcceleratorsToList(QList<QObject*>{&lone, &apply});
    QCOMPARE(apply.text(), QStringLiteral("&Apply"));
    QCOMPARE(lone.text(), QStringLiteral("Alone"));

    QWidget window;
    QMenu* pMenu = new QMenu(&window);
    QAction* pOpen = pMenu->addAction(QStringLiteral("Open"));
    pMenu->addSeparator();
    QAction* pOther = pMenu->addAction(QStringLiteral("Save"));
    QMenu* pSub = pMenu->addMenu(QStringLiteral("Recent"));
    QAction* pFirst = pSub->addAction(QStringLiteral("First file"));
    // Menus are found under the window; the separator takes no mark, while the submenu's own
    // action and its items are marked.
    CmnAssignMenuAccelerators(&window);
    QCOMPARE(pOpen->text(), QStringLiteral("&Open"));
    QCOMPARE(pOther->text(), QStringLiteral("&Save"));
    QCOMPARE(pSub->menuAction()->text(), QStringLiteral("&Recent"));
    QCOMPARE(pFirst->text(), QStringLiteral("&First file"));
}

void TestWidgetsAccelerators::solverAgainstBruteForce()
{
    // The fixed seed gives every run the same 400 matrices.
    QRandomGenerator random(20180515);
    for (int nCase = 0; nCase < 400; ++nCase) {
        int const nRows = 1 + int(random.bounded(5));
        int const nColumns = 1 + int(random.bounded(5));
        Matrix costs(nRows, QVector<double>(nColumns));
        for (auto& row : costs)
            for (double& d : row)
                d = nCase % 2 ? double(random.bounded(6)) : random.bounded(1000.0);   // many ties, or none
        CCmnAssignmentSolver solver;
        QVector<QPair<int, int> > const pairs = solver.Solve(costs);
        // The solver returns min(rows, columns) pairs in strictly increasing row order and uses
        // each column once; their total must match the exhaustive minimum within 1e-9.
        QCOMPARE(pairs.size(), qMin(nRows, nColumns));
        QSet<int> setRows, setColumns;
        double dTotal = 0;
        for (int i = 0; i < pairs.size(); ++i) {
            // Strictly increasing rows are also distinct rows, so the size of setRows needs no
            // separate check.
            if (i > 0)
                QVERIFY(pairs.at(i - 1).first < pairs.at(i).first);
            setRows.insert(pairs.at(i).first);
            setColumns.insert(pairs.at(i).second);
            dTotal += costs.at(pairs.at(i).first).at(pairs.at(i).second);
        }
        QCOMPARE(setColumns.size(), pairs.size());
        QVERIFY2(qAbs(dTotal - BruteForceMinimum(costs, nRows, nColumns)) < 1e-9,
                 qPrintable(QStringLiteral("case %1").arg(nCase)));
    }
}

void TestWidgetsAccelerators::solverLeavesCallerMatrix()
{
    Matrix const costs{{4, 1, 3}, {2, 0, 5}, {3, 2, 2}};
    Matrix copy = costs;
    CCmnAssignmentSolver solver;
    // Solve receives a non-const matrix and must leave it unchanged.
    QVector<QPair<int, int> > const pairs = solver.Solve(copy);
    QCOMPARE(copy, costs);
    // The unique minimum is 1 + 2 + 2 = 5: row 0 column 1, row 1 column 0, row 2 column 2. Taking
    // the 0 at row 1 column 1 forces a total of at least 6.
    QCOMPARE(pairs, (QVector<QPair<int, int> >{{0, 1}, {1, 0}, {2, 2}}));
    // Two rows of two, each cell set to 7.
    QCOMPARE(CmnMakeIntMatrix(2, 7), (QVector<QVector<int> >{{7, 7}, {7, 7}}));
}

void TestWidgetsAccelerators::randomTextsAgainstBruteForce()
{
    // Short texts over a few letters, so that candidates run short and compete.
    QRandomGenerator random(1711);
    // The blank is not in the alphabet, so a text made only of blanks has no candidates;
    // lower-case letters count through toUpper.
    QString const strLetters = QStringLiteral("abcDE ");
    QSet<QChar> const setAlphabet = Alphabet();
    for (int nCase = 0; nCase < 300; ++nCase) {
        QStringList listTexts;
        int const nTexts = 1 + int(random.bounded(6));
        for (int i = 0; i < nTexts; ++i) {
            QString str;
            int const nLength = 1 + int(random.bounded(4));
            for (int j = 0; j < nLength; ++j)
                str += strLetters.at(int(random.bounded(strLetters.size())));
            listTexts << str;
        }
        QList<QSet<QChar> > listCandidates;
        // A text's candidates are its characters in upper case that lie in the alphabet.
        for (QString const& str : qAsConst(listTexts)) {
            QSet<QChar> set;
            for (QChar c : str)
                if (setAlphabet.contains(c.toUpper()))
                    set.insert(c.toUpper());
            listCandidates << set;
        }

        QStringList const listResult = CmnAssignAcceleratorTexts(listTexts);
        QString const strCase = listTexts.join(QLatin1Char('|'));
        QVERIFY2(CmnAreAcceleratorsUnique(listResult), qPrintable(strCase));
        int nMarked = 0;
        for (int i = 0; i < nTexts; ++i) {
            QString const& strNew = listResult.at(i);
            // An unchanged text got no mark; a changed text must differ only by one inserted "&".
            if (strNew == listTexts.at(i))
                continue;
            ++nMarked;
            int const nAmp = strNew.indexOf(QLatin1Char('&'));
            QVERIFY2(nAmp >= 0 && QString(strNew).remove(nAmp, 1) == listTexts.at(i), qPrintable(strCase));
        }
        // The number of marked texts must equal the largest possible matching, so no other choice
        // of distinct characters marks more texts.
        QVERIFY2(nMarked == MaximumMatching(listCandidates), qPrintable(strCase));
    }
}

QTEST_MAIN(TestWidgetsAccelerators)
#include "tst_widgetsaccelerators.moc"
