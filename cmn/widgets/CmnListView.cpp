/*
 * Type-ahead for the list view: keys with text and without Ctrl, Alt or Meta grow the typed
 * prefix, Backspace and Delete shorten it, and each change moves the current row to the first
 * match. All other keys go to QListView.
 */
#include "cmn/widgets/CmnListView.h"

#include <QApplication>
#include <QKeyEvent>

void CCmnListView::keyPressEvent(QKeyEvent* pEvent)
{
    if (m_fTypeAhead) {
        if (pEvent->key() == Qt::Key_Escape) {
            pEvent->ignore();   // the dialog closes on it
            return;
        }
        if (!(pEvent->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
            if (pEvent->key() == Qt::Key_Backspace || pEvent->key() == Qt::Key_Delete) {
                if (!m_strTypeAhead.isEmpty()) {
                    m_strTypeAhead.chop(1);
                    SelectTypeAheadMatch();
                }
                // Accepted even with nothing to remove, so QListView never sees Backspace or
                // Delete while type-ahead is on.
                pEvent->accept();
                return;
            }
            if (!pEvent->text().isEmpty()) {
                m_strTypeAhead += pEvent->text();
                SelectTypeAheadMatch();
                pEvent->accept();
                return;
            }
        }
    }
    QListView::keyPressEvent(pEvent);
}

void CCmnListView::SelectTypeAheadMatch()
{
    QAbstractItemModel* pModel = model();
    if (!pModel || pModel->rowCount(rootIndex()) == 0)
        return;
    QModelIndex const first = pModel->index(0, 0, rootIndex());
    // An empty prefix, as after deleting its last character, returns to the first row.
    if (m_strTypeAhead.isEmpty()) {
        setCurrentIndex(first);
        return;
    }
    // Searches from the first row with wrap, returning at most one hit; e.g. "ba" among "apple"
    // and "Banana" picks "Banana", as matching ignores case without MatchCaseSensitive.
    QModelIndexList const listMatches = pModel->match(first, Qt::DisplayRole, m_strTypeAhead, 1,
                                                      Qt::MatchStartsWith | Qt::MatchWrap);
    // No match leaves the current row and the prefix as they are.
    if (!listMatches.isEmpty() && listMatches.first().isValid())
        setCurrentIndex(listMatches.first());
    else
        QApplication::beep();
}
