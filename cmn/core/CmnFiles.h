#pragma once

#include <QDate>
#include <QFile>
#include <QList>
#include <QPair>
#include <QPoint>
#include <QString>
#include <QStringList>

class CCmnFormRow;
class CCmnProgressDialog;
class QAction;
class QDateTime;
class QDir;
class QFontMetrics;
class QLayout;
class QMenu;
class QModelIndex;
class QTime;
class QWidget;

// Files.

// The words for a file error; empty for NoError.
QString CmnFileErrorText(QFile::FileError eError);

// Asks for the name of a file to write, through the modal seam, starting at
// the proposal (a folder or a file name). A name without a suffix gets "."
// and the default suffix; the dialog asked only about the name typed, so a
// final name that exists is asked about here, and "No" goes back to the
// dialog. Empty when the user cancels.
QString CmnGetSaveFileName(QWidget* pParent, QString const& strCaption, QString const& strProposal,
                           QString const& strFilter, QString const& strDefaultSuffix);

// Offers to open a file just written with its default application. A positive
// message id lets the user answer once for good.
void CmnOfferToViewCreatedFile(QWidget* pParent, QString const& strPath, int nMessageId,
                               QPoint const& ptPosition = QPoint(-1, -1));

// Every file below a folder, symbolic links skipped; with a folder given the
// paths start at the "/" after it. A cancel is noticed when a folder is done.
QStringList CmnListFilesRecursively(QString const& strFolder, CCmnProgressDialog* pProgress);
bool CmnCollectFiles(QDir const& dir, QStringList* pasPaths, CCmnProgressDialog* pProgress);

bool CmnMakeWritable(QString const& strPath);

// Settings.

// The settings group of a named item (a file path, say): prefix, "/" and the
// item's position in the list kept under prefix + "list". The list holds the
// name made readable plus a short hash of the exact name, so two names never
// share a group.
QString CmnIndexedSettingsGroup(QString const& strPrefix, QString const& strName);

// Dates and times.

// "yyyymmdd", "yyyy/mm/dd" or "yyyy:mm:dd"; a null date otherwise.
QDate CmnDateFromYyyymmdd(QString const& strText);
QString CmnDateText(QDate const& date);
QString CmnTimeText(QTime const& time);
QString CmnDateTimeText(QDateTime const& dateTime);
QString CmnTodayText();
QString CmnNowTimeText();
QString CmnNowText();

// Widgets, menus and actions.

// Width of count characters, with room for two more.
int CmnWidthOfChars(QFontMetrics const& metrics, int nCount);
QString CmnModelIndexText(QModelIndex const& index);

// One menu entry: an action, a separator or a sub-menu.
class CCmnMenuItem
{
public:
    QAction* m_pAction = nullptr;
    QMenu* m_pMenu = nullptr;
    bool m_bSeparator = false;
};

void CmnAddMenuItems(QMenu* pMenu, QList<CCmnMenuItem> const& listItems, bool bSeparatorFirst);

// Widgets and actions to enable, show and check together.
class CCmnControlGroupState
{
public:
    QList<QWidget*> m_listWidgets;
    QList<QAction*> m_listActions;
    bool m_bVisible = true;
    bool m_bEnabled = true;
    int m_nChecked = -1; // -1 leaves the check state alone
};

void CmnApplyControlGroupState(CCmnControlGroupState const& state);
int CmnActionCount(QWidget* pWidget);

// The row's layout, else its control in the form builder's order.
QPair<QWidget*, QLayout*> CmnFormRowWidgetOrLayout(CCmnFormRow const& row);

// Tiny Encryption Algorithm on one 64-bit block.
void CmnTeaEncipher(quint32 const anIn[2], quint32 anOut[2], quint32 const anKey[4]);
void CmnTeaDecipher(quint32 const anIn[2], quint32 anOut[2], quint32 const anKey[4]);
