#pragma once

#include <QList>
#include <QStringList>
#include <QWizard>

#include "cmn/dialogs/CmnDialog.h"
#include "cmn/dialogs/CmnWindowGeometry.h"
#include "cmn/widgets/CmnSlotBlockingMixin.h"

class CCmnWizardPageEx;

// A wizard whose framework pages are laid out the first time they are
// entered and loaded and validated through the data exchange; with a Help
// button, what's-this links, a remembered geometry and initial settings that
// may come from a small text file beside the data file.
class CCmnWizardEx : public QWizard, public CCmnSlotBlockingMixin
{
    Q_OBJECT
public:
    explicit CCmnWizardEx(QWidget* pParent = nullptr,
                          Qt::WindowFlags flags = Qt::WindowFlags(s_nDefaultDialogWindowFlags));
    ~CCmnWizardEx() override;

    void SetWindowGeometry(CCmnWindowGeometry const& geometry);
    int AddPage(CCmnWizardPageEx* pPage);
    int DoModal();
    // The rest of the first setting "key:rest"; empty when there is none.
    QString InitialSetting(QString const& strKey) const;
    // Reads "<data file without extension>-<project>.txt" beside the data file.
    void LoadInitialSettings(QString const& strDataFilePath);

    void initializePage(int nId) override;
    virtual void ApplyInitialSettings();

    CCmnWindowGeometry m_windowGeometry;
    QList<int> m_listFrameworkPageIds;
    QList<int> m_listInitialisedPageIds;
    QStringList m_listInitialSettings;

public slots:
    void Slot_helpRequested_this();

protected:
    bool event(QEvent* pEvent) override;

private:
    CCmnWizardPageEx* FrameworkPage(int nId) const;
};
