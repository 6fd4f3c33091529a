#pragma once

#include "cmn/platform/CmnModalHooks.h"

#include <QList>
#include <QMessageBox>
#include <QString>
#include <QUrl>

// Stands in for every modal surface while it lives: message boxes are
// recorded and answered from a script, URLs are recorded and not opened.
class CFakeModalHooks : public CCmnModalHooks
{
public:
    struct SShownBox
    {
        QMessageBox::Icon eIcon = QMessageBox::NoIcon;
        QString strTitle;
        QString strText;
        QString strInformativeText;
        QMessageBox::StandardButtons buttons;
        QMessageBox::StandardButton eDefault = QMessageBox::NoButton;
        QMessageBox::StandardButton eEscape = QMessageBox::NoButton;
        QString strCheckBoxText; // empty when the box had none
        Qt::WindowModality eModality = Qt::NonModal;
    };

    CFakeModalHooks();
    ~CFakeModalHooks() override;

    // The next box is answered with this button (NoButton: as if closed by
    // Escape) and its check box ticked when asked.
    void Answer(QMessageBox::StandardButton eButton, bool bTickCheckBox = false);

    int ExecMessageBox(QMessageBox* pBox) override;
    bool OpenUrl(QUrl const& url) override;

    QList<SShownBox> m_listShown;
    QList<QUrl> m_listOpened;

private:
    struct SAnswer { QMessageBox::StandardButton eButton; bool bTick; };
    QList<SAnswer> m_listAnswers;
};
