#pragma once

#include "cmn/dialogs/CmnDialogEx.h"
#include "cmn/widgets/CmnQuadruple.h"

#include <QVector>

class CCmnListWidget;
class CCmnTextEdit;
class QListWidgetItem;

// Lets the user pick one of the examples compiled into the application. The
// folder holds one description file (".info": "NAME ", "DATA ", "SORT "
// lines and the description) per example and an optional "config.txt" with
// the title, the prompt and the size of the dialog. The result is the path
// of the chosen example's data file.
class CCmnInbuiltSampleSelectDialog : public CCmnDialogEx
{
    Q_OBJECT
public:
    typedef TCmnQuadruple<QString, QString, QString, QString> TExample; // sort key, name, data file, description

    CCmnInbuiltSampleSelectDialog(QString const& strFolder, QWidget* pParent);
    ~CCmnInbuiltSampleSelectDialog() override;

    bool DoDataExchange(CCmnDataExchange* pDX) override;

    // Folder, "/" and the data file of the example chosen; empty when none.
    QString m_strSelectedPath;
    CCmnListWidget* m_pListWidget;
    CCmnTextEdit* m_pDescription;
    QVector<TExample> m_vecExamples;
    QString m_strFolder;

public slots:
    void Slot_currentRowChanged_ListWidget(int nRow);
    void Slot_itemDoubleClicked_ListWidget(QListWidgetItem* pItem);
};
