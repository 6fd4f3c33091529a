#pragma once

#include <QLineEdit>

#include "cmn/widgets/CmnSlotBlockingMixin.h"

// The framework's line edit: greyed text on demand and, with the restore flag
// on, the last accepted text put back when the input is left unacceptable.
class CCmnLineEdit : public QLineEdit, public CCmnSlotBlockingMixin
{
    Q_OBJECT
public:
    explicit CCmnLineEdit(QWidget* pParent = nullptr);
    explicit CCmnLineEdit(QString const& strText, QWidget* pParent = nullptr);

    void ShowTextAsEnabled(bool fEnabled);
    // Widths given in characters of the edit's own font.
    void SetMinimumWidthInChars(int nChars);
    void SetMaximumWidthInChars(int nChars);
    int WidthInChars(int nChars) const;

    int m_nMinimumWidthInChars = -1;
    int m_nMaximumWidthInChars = -1;
    bool m_fRestoreText = false;
    QString m_strLastAccepted;

public slots:
    void Slot_this_returnPressed();

protected:
    void focusInEvent(QFocusEvent* pEvent) override;
    void focusOutEvent(QFocusEvent* pEvent) override;
};
