#pragma once

#include <QWizardPage>

#include "cmn/widgets/CmnSlotBlockingMixin.h"

// The framework's wizard page.
class CCmnWizardPage : public QWizardPage, public CCmnSlotBlockingMixin
{
    Q_OBJECT
public:
    using QWizardPage::QWizardPage;
};
