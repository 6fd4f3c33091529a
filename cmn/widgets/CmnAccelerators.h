#pragma once

#include <QChar>
#include <QList>
#include <QSet>
#include <QStringList>

class QAction;
class QObject;
class QWidget;

// Keyboard accelerators ("&" mnemonics) given automatically: the texts an
// author marked keep their letter, every other text gets the best free
// letter or digit, unique within one call and the same every time.

// Labels with a buddy, checkable group boxes and buttons (not tool buttons)
// under the root, in that order.
void CmnAssignAutoAccelerators(QObject* pRoot);
void CmnAssignAutoAcceleratorsToList(QList<QObject*> const& listObjects);
void CmnAssignMenuAccelerators(QWidget* pWidget);
void CmnAssignActionAccelerators(QList<QAction*> const& listActions);

QStringList CmnAssignAcceleratorTexts(QStringList const& listTexts);
QStringList CmnChooseAcceleratorLetters(QStringList const& listNeeding, QSet<QChar> const& setAlphabet);
bool CmnAreAcceleratorsUnique(QStringList const& listTexts);
