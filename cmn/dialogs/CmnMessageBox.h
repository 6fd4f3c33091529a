#pragma once

#include <QMessageBox>

#include "cmn/widgets/CmnSlotBlockingMixin.h"

// The toolkit's message box with an optional check box below the message
// ("Don't ask next time") whose state is read after the box has closed.
class CCmnMessageBox : public QMessageBox, public CCmnSlotBlockingMixin
{
    Q_OBJECT
public:
    explicit CCmnMessageBox(QWidget* pParent);
    // An empty check-box text: no check box.
    CCmnMessageBox(QWidget* pParent, QString const& strDontAskText);
    CCmnMessageBox(Icon icon, QString const& strTitle, QString const& strText, StandardButtons buttons,
                   QWidget* pParent, Qt::WindowFlags flags, QString const& strDontAskText);

    void SetDontAskText(QString const& strDontAskText);
    // Whether the check box was ticked when the box closed.
    bool IsDontAskAgainChecked() const;
    // The label the toolkit gives a standard button.
    static QString StandardButtonText(StandardButton button);
};
