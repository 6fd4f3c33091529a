/*
 * Creates the generations row, the include-self box and a third box whose text and what's-this key
 * the caller gives. It adds them to the layout in that order and returns pointers to them. The
 * surface attaches the what's-this texts by key.
 */
#include "app/selection/SelectionForm.h"

#include "cmn/dialogs/CmnTabOrDialogOrPanelOrPageMixin.h"
#include "cmn/widgets/CmnCheckBox.h"
#include "cmn/widgets/CmnLabel.h"
#include "cmn/widgets/CmnSpinBox.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

SSelectionForm BuildSelectionForm(QVBoxLayout* pLayout, CCmnTabOrDialogOrPanelOrPageMixin* pSurface,
                                  QString const& strThirdText, QString const& strThirdKey)
{
    SSelectionForm form;
    // The row has no parent of its own; adding it to pLayout makes the layout its owner.
    QHBoxLayout* pRow = new QHBoxLayout;
    form.pGenerationsLabel = new CCmnLabel(QStringLiteral("Number of generations:"));
    form.pGenerationsSpinBox = new CCmnSpinBox;
    // The spin box alone limits the count of generations to 1 through 99.
    form.pGenerationsSpinBox->setRange(1, 99);
    form.pGenerationsLabel->setBuddy(form.pGenerationsSpinBox);
    pRow->addWidget(form.pGenerationsLabel);
    pRow->addWidget(form.pGenerationsSpinBox);
    // The stretch keeps the label and spin box together at the left of the row.
    pRow->addStretch(1);
    pLayout->addLayout(pRow);
    pSurface->SetWhatsThis(form.pGenerationsSpinBox, QStringLiteral("Generations"));

    form.pIncludeSelfCheckBox = new CCmnCheckBox(QStringLiteral("Include self"));
    pLayout->addWidget(form.pIncludeSelfCheckBox);
    pSurface->SetWhatsThis(form.pIncludeSelfCheckBox, QStringLiteral("IncludeSelf"));

    form.pThirdCheckBox = new CCmnCheckBox(strThirdText);
    pLayout->addWidget(form.pThirdCheckBox);
    pSurface->SetWhatsThis(form.pThirdCheckBox, strThirdKey);
    // The struct only points at the widgets and owns none of them.
    return form;
}
