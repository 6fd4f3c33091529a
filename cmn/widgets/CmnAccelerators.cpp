/*
 * Gives widget and action texts keyboard accelerators by inserting "&" before one character of
 * each. Texts that already carry a single "&" keep it, and their character is taken out of the
 * alphabet of A–Z and 0–9. The other texts go to CmnChooseAcceleratorLetters, which prices each
 * text against each free character it contains and lets CCmnAssignmentSolver find the cheapest set
 * of distinct pairs. The entry points gather one list per group, so characters are unique within a
 * group, and they write results back by the same index.
 */
#include "cmn/widgets/CmnAccelerators.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QToolButton>

#include <cfloat>

#include "cmn/core/CmnValues.h"
#include "cmn/widgets/CmnAssignmentSolver.h"

namespace {
QSet<QChar> FullAlphabet()
{
    QSet<QChar> set;
    for (char c = 'A'; c <= 'Z'; ++c)
        set.insert(QLatin1Char(c));
    for (char c = '0'; c <= '9'; ++c)
        set.insert(QLatin1Char(c));
    return set;
}

// The character after the first single "&", or null when the text has none.
QChar FixedAccelerator(QString const& strText)
{
    // Escaped "&&" pairs are dropped first: "Save && &Quit" gives 'Q', "A && B" gives null, and a
    // text ending in a lone "&" also gives null.
    QString strCopy = strText;
    strCopy.remove(QStringLiteral("&&"));
    int const nAmp = strCopy.indexOf(QLatin1Char('&'));
    if (nAmp < 0 || nAmp + 1 >= strCopy.size())
        return QChar();
    return strCopy.at(nAmp + 1).toUpper();
}

// Upper case one character at a time, so that indexes match the text's.
QString UpperKeepingLength(QString const& strText)
{
    QString strUpper = strText;
    for (QChar& c : strUpper)
        c = c.toUpper();
    return strUpper;
}

enum EKind { Label, GroupBox, Button, None };

// Only a label with a buddy, a checkable group box or a non-tool button with non-empty text
// counts, and the text is written out only in those cases.
EKind KindOf(QObject* pObject, QString* pstrText)
{
    if (QLabel* pLabel = qobject_cast<QLabel*>(pObject)) {
        if (pLabel->buddy() && !pLabel->text().isEmpty()) {
            *pstrText = pLabel->text();
            return Label;
        }
    } else if (QGroupBox* pBox = qobject_cast<QGroupBox*>(pObject)) {
        if (pBox->isCheckable() && !pBox->title().isEmpty()) {
            *pstrText = pBox->title();
            return GroupBox;
        }
    } else if (QAbstractButton* pButton = qobject_cast<QAbstractButton*>(pObject)) {
        if (!qobject_cast<QToolButton*>(pButton) && !pButton->text().isEmpty()) {
            *pstrText = pButton->text();
            return Button;
        }
    }
    return None;
}

void SetText(QObject* pObject, EKind eKind, QString const& strText)
{
    switch (eKind) {
    case Label: static_cast<QLabel*>(pObject)->setText(strText); break;
    case GroupBox: static_cast<QGroupBox*>(pObject)->setTitle(strText); break;
    case Button: static_cast<QAbstractButton*>(pObject)->setText(strText); break;
    case None: break;
    }
}
}

QStringList CmnChooseAcceleratorLetters(QStringList const& listNeeding, QSet<QChar> const& setAlphabet)
{
    int const n = listNeeding.size();
    QVector<QString> aUpper(n);
    QVector<QList<QChar> > aCandidates(n);
    QList<QChar> listColumns;
    // Each text's candidates are its distinct upper-cased characters in the alphabet, in order of
    // first appearance; the columns are their union, sorted.
    for (int i = 0; i < n; ++i) {
        aUpper[i] = UpperKeepingLength(listNeeding.at(i));
        for (QChar c : qAsConst(aUpper[i])) {
            if (setAlphabet.contains(c) && !aCandidates[i].contains(c)) {
                aCandidates[i].append(c);
                if (!listColumns.contains(c))
                    listColumns.append(c);
            }
        }
    }
    std::sort(listColumns.begin(), listColumns.end());
    int const m = listColumns.size();

    QChar const chBlank(QLatin1Char(' '));
    // DBL_MAX marks a character the text does not contain; a text with no candidates keeps a whole
    // row of these.
    QVector<QVector<double> > costs(n, QVector<double>(m, DBL_MAX));
    for (int i = 0; i < n; ++i) {
        if (aCandidates.at(i).isEmpty())
            continue;
        QString const& strUpper = aUpper.at(i);
        // R is the text's share of all columns, so every cost tier grows with the number of
        // choices a text has; m cannot be zero here, because a non-empty candidate list adds a
        // column.
        double const R = double(aCandidates.at(i).size()) / m;
        for (QChar c : aCandidates.at(i)) {
            double dCost;
            int const nPair = CmnIndexOfCharPair(strUpper, chBlank, c);
            // Tiers from cheapest: the first character, a word start that is upper case in the
            // text, a word start only after upper-casing, then any other character by position.
            // With R = 0.5 they cost 0.5, the pair index plus 25, the pair index plus 1250, and
            // the character's index plus 62500.
            if (c == strUpper.at(0)) {
                dCost = R;
            } else if (nPair >= 0) {
                // A word of the text as given that begins with c is worth more.
                int const nOwnPair = CmnIndexOfCharPair(listNeeding.at(i), chBlank, c);
                dCost = nOwnPair >= 0 ? nOwnPair + 50 * R : nPair + 2500 * R;
            } else {
                dCost = strUpper.indexOf(c) + 125000 * R;
            }
            costs[i][listColumns.indexOf(c)] = dCost;
        }
    }

    QStringList listResult = listNeeding;
    // With no free character in any text, the texts come back unchanged.
    if (m == 0)
        return listResult;
    CCmnAssignmentSolver solver;
    for (QPair<int, int> const& pair : solver.Solve(costs)) {
        int const i = pair.first;
        // A row can end up paired with a DBL_MAX cell when no cheaper choice is left, or with no
        // pair at all when texts outnumber characters; such texts stay without an accelerator.
        if (!(costs.at(i).at(pair.second) < DBL_MAX))
            continue;
        QChar const c = listColumns.at(pair.second);
        QString const& strUpper = aUpper.at(i);
        QString const& strText = listNeeding.at(i);
        if (c == strUpper.at(0)) {
            listResult[i] = QLatin1Char('&') + strText;
            continue;
        }
        int const nPair = CmnIndexOfCharPair(strUpper, chBlank, c);
        // The "&" goes after the blank of a word starting with c, otherwise before the first c; it
        // is inserted into the text as given, so the text's case is kept.
        int const j = nPair >= 0 ? nPair + 1 : strUpper.indexOf(c);
        listResult[i] = strText.left(j) + QLatin1Char('&') + strText.mid(j);
    }
    return listResult;
}

QStringList CmnAssignAcceleratorTexts(QStringList const& listTexts)
{
    QSet<QChar> setAlphabet = FullAlphabet();
    QStringList listNeeding;
    QList<int> listPositions;
    for (int i = 0; i < listTexts.size(); ++i) {
        // Fixed characters are removed from the alphabet so that automatic ones cannot repeat
        // them.
        QChar const chFixed = FixedAccelerator(listTexts.at(i));
        if (!chFixed.isNull()) {
            setAlphabet.remove(chFixed);
        } else {
            listNeeding.append(listTexts.at(i));
            listPositions.append(i);
        }
    }
    if (listNeeding.isEmpty())
        return listTexts;

    QStringList listResult = listTexts;
    QStringList const listChosen = CmnChooseAcceleratorLetters(listNeeding, setAlphabet);
    for (int k = 0; k < listPositions.size(); ++k)
        if (!listChosen.at(k).isEmpty())
            listResult[listPositions.at(k)] = listChosen.at(k);
    return listResult;
}

// Also false for a fixed character outside A–Z and 0–9, such as 'É', because remove then finds
// nothing.
bool CmnAreAcceleratorsUnique(QStringList const& listTexts)
{
    QSet<QChar> setAlphabet = FullAlphabet();
    for (QString const& strText : listTexts) {
        QChar const chFixed = FixedAccelerator(strText);
        if (chFixed.isNull())
            continue;
        if (!setAlphabet.remove(chFixed))
            return false;
    }
    return true;
}

void CmnAssignAutoAccelerators(QObject* pRoot)
{
    QList<QObject*> const listAll = pRoot->findChildren<QObject*>();
    QList<QPair<QObject*, EKind> > listTargets;
    QStringList listTexts;
    // Three passes put labels first, then group boxes, then buttons, each in findChildren order;
    // every result is written back, including unchanged ones.
    for (EKind eWanted : {Label, GroupBox, Button}) {
        for (QObject* pObject : listAll) {
            QString strText;
            if (KindOf(pObject, &strText) == eWanted) {
                listTargets.append(qMakePair(pObject, eWanted));
                listTexts.append(strText);
            }
        }
    }
    QStringList const listNew = CmnAssignAcceleratorTexts(listTexts);
    for (int i = 0; i < listTargets.size(); ++i)
        SetText(listTargets.at(i).first, listTargets.at(i).second, listNew.at(i));
}

void CmnAssignAutoAcceleratorsToList(QList<QObject*> const& listObjects)
{
    QList<QPair<QObject*, EKind> > listTargets;
    QStringList listTexts;
    for (QObject* pObject : listObjects) {
        QString strText;
        EKind const eKind = KindOf(pObject, &strText);
        if (eKind != None) {
            listTargets.append(qMakePair(pObject, eKind));
            listTexts.append(strText);
        }
    }
    // Unlike the widget-tree form, this keeps the list's own order and does not write an empty
    // result.
    QStringList const listNew = CmnAssignAcceleratorTexts(listTexts);
    for (int i = 0; i < listTargets.size(); ++i)
        if (!listNew.at(i).isEmpty())
            SetText(listTargets.at(i).first, listTargets.at(i).second, listNew.at(i));
}

void CmnAssignMenuAccelerators(QWidget* pWidget)
{
    // Each menu's actions form their own group, so a character can repeat across menus but not
    // within one.
    for (QMenu* pMenu : pWidget->findChildren<QMenu*>())
        CmnAssignActionAccelerators(pMenu->actions());
    CmnAssignActionAccelerators(pWidget->actions());
}

void CmnAssignActionAccelerators(QList<QAction*> const& listActions)
{
    QList<QAction*> listTargets;
    QStringList listTexts;
    for (QAction* pAction : listActions) {
        if (pAction->isSeparator() || pAction->text().isEmpty())
            continue;
        // A submenu is handled before its parent's list, and its title action still joins this
        // list.
        if (pAction->menu())
            CmnAssignMenuAccelerators(pAction->menu());
        listTargets.append(pAction);
        listTexts.append(pAction->text());
    }
    QStringList const listNew = CmnAssignAcceleratorTexts(listTexts);
    for (int i = 0; i < listTargets.size(); ++i)
        listTargets.at(i)->setText(listNew.at(i));
}
