// Help commands, the Help menu and the About box of the main-window base.

#include "cmn/mainwindow/CmnMainWindowEx.h"

#include "cmn/core/CmnAppInfo.h"
#include "cmn/dates/CmnDate.h"
#include "cmn/dialogs/CmnMessageBoxEx.h"
#include "cmn/platform/CmnHelp.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace {

// The parent owns the action, so it is freed with the window.
QAction* NewAction(QString const& strText, QString const& strStatusTip, QObject* pParent)
{
    auto* pAction = new QAction(strText, pParent);
    pAction->setStatusTip(strStatusTip);
    return pAction;
}

} // namespace

// About and Help Index always exist. Support, FAQ and User Guide are created only when their page
// or guide is present, and BuildHelpMenu skips those that stay null.
void CCmnMainWindowEx::CreateHelpActions()
{
    const QString& strTitle = CmnAppInfo()->m_strApplicationTitle;

    m_pActionAbout = NewAction(tr("About %1...").arg(strTitle), tr("Show information about %1").arg(strTitle), this);
    connect(m_pActionAbout, &QAction::triggered, this, &CCmnMainWindowEx::Action_App_About_Triggered);

    m_pActionHelpIndex = NewAction(tr("Help Index..."), tr("Show application help"), this);
    m_pActionHelpIndex->setShortcuts(QKeySequence::HelpContents);
    connect(m_pActionHelpIndex, &QAction::triggered, this, &CCmnMainWindowEx::Action_App_HelpIndex_Triggered);

    if (CmnHelpPageExists(QStringLiteral("support.html"))) {
        m_pActionHelpSupport = NewAction(tr("Product Support..."), tr("%1 support").arg(strTitle), this);
        connect(m_pActionHelpSupport, &QAction::triggered, this, &CCmnMainWindowEx::Action_App_HelpSupport_Triggered);
    }
    if (CmnHelpPageExists(QStringLiteral("faq.html"))) {
        m_pActionHelpFAQ = NewAction(tr("Frequently Asked Questions..."), tr("Frequently asked questions"), this);
        connect(m_pActionHelpFAQ, &QAction::triggered, this, &CCmnMainWindowEx::Action_App_HelpFAQ_Triggered);
    }
    if (CmnUserGuideExists()) {
        m_pActionHelpUserGuidePDF = NewAction(tr("Display User Guide (PDF)..."), tr("Display User Guide"), this);
        connect(m_pActionHelpUserGuidePDF, &QAction::triggered, this,
                &CCmnMainWindowEx::Action_App_HelpUserGuidePDF_Triggered);
    }
}

// The two history pages follow the same rule: no page, no action, and no menu entry later.
void CCmnMainWindowEx::CreateHelpPageActions()
{
    if (CmnHelpPageExists(QStringLiteral("revisionhistory.html"))) {
        m_pActionHelpRevisionHistory =
            NewAction(tr("Revision History..."), tr("Displays product revision history (changes)"), this);
        connect(m_pActionHelpRevisionHistory, &QAction::triggered, this,
                &CCmnMainWindowEx::Action_App_HelpRevisionHistory_Triggered);
    }
    if (CmnHelpPageExists(QStringLiteral("releasenotes.html"))) {
        m_pActionHelpReleaseNotes = NewAction(tr("Release Notes..."), tr("Displays product release notes"), this);
        connect(m_pActionHelpReleaseNotes, &QAction::triggered, this,
                &CCmnMainWindowEx::Action_App_HelpReleaseNotes_Triggered);
    }
}

// The menu-bar separator is added once, just before Help is first created; later calls return the
// same menu.
QMenu* CCmnMainWindowEx::HelpMenu()
{
    if (!m_pHelpMenu) {
        menuBar()->addSeparator();
        m_pHelpMenu = menuBar()->addMenu(QStringLiteral("&Help"));
    }
    return m_pHelpMenu;
}

// If the subclass already put items in Help, a separator divides them from the standard block.
// Index, FAQ and the guide come first, then support, then About and the release and revision
// pages. The separators are added even when the optional actions in between are absent.
void CCmnMainWindowEx::BuildHelpMenu()
{
    QMenu* pMenu = HelpMenu();
    if (!pMenu->actions().isEmpty())
        pMenu->addSeparator();
    pMenu->addAction(m_pActionHelpIndex);
    if (m_pActionHelpFAQ)
        pMenu->addAction(m_pActionHelpFAQ);
    if (m_pActionHelpUserGuidePDF)
        pMenu->addAction(m_pActionHelpUserGuidePDF);
    pMenu->addSeparator();
    if (m_pActionHelpSupport)
        pMenu->addAction(m_pActionHelpSupport);
    pMenu->addSeparator();
    pMenu->addAction(m_pActionAbout);
    if (m_pActionHelpReleaseNotes)
        pMenu->addAction(m_pActionHelpReleaseNotes);
    if (m_pActionHelpRevisionHistory)
        pMenu->addAction(m_pActionHelpRevisionHistory);
}

// The help slots below each open one fixed page name through CmnShowHelpPage, or the user guide
// through CmnShowUserGuide.
void CCmnMainWindowEx::Action_App_HelpIndex_Triggered()
{
    CmnShowHelpPage(this, QStringLiteral("index.html"));
}

void CCmnMainWindowEx::Action_App_HelpFAQ_Triggered()
{
    CmnShowHelpPage(this, QStringLiteral("faq.html"));
}

void CCmnMainWindowEx::Action_App_HelpUserGuidePDF_Triggered()
{
    CmnShowUserGuide(this);
}

void CCmnMainWindowEx::Action_App_HelpSupport_Triggered()
{
    CmnShowHelpPage(this, QStringLiteral("support.html"));
}

void CCmnMainWindowEx::Action_App_HelpReleaseNotes_Triggered()
{
    CmnShowHelpPage(this, QStringLiteral("releasenotes.html"));
}

void CCmnMainWindowEx::Action_App_HelpRevisionHistory_Triggered()
{
    CmnShowHelpPage(this, QStringLiteral("revisionhistory.html"));
}

QString CCmnMainWindowEx::AboutHTML() const
{
    const CCmnAppInfo* pInfo = CmnAppInfo();
    const QString& strTitle = pInfo->m_strApplicationTitle;
    const CCmnDate dateBuild =
        CCmnDate::FromUserString(pInfo->m_strBuildDate, QStringLiteral("yyyy/mm/dd"), CmnCalendar_Gregorian);

    QString strHtml = QStringLiteral("<p>%1</p>")
                          .arg(strTitle + QStringLiteral(", v") + pInfo->m_strFullVersion
                               + QStringLiteral("ms, Linux - a viewer of GEDCOM files"));

    const int nBuildYear = dateBuild.FirstYear(CmnCalendar_Gregorian);
    // With first year Y and build year B, equal years show "Y" and different years show "Y-B".
    const QString strYears = nBuildYear == pInfo->m_nYear
                                 ? QString::number(pInfo->m_nYear)
                                 : QStringLiteral("%1-%2").arg(pInfo->m_nYear).arg(nBuildYear);
    strHtml += QStringLiteral("<p>%1 &copy; %2 %3. All rights reserved.</p>")
                   .arg(strTitle, strYears, pInfo->m_strMakerName);
    if (!pInfo->m_strApplicationSiteURL.isEmpty())
        strHtml += QStringLiteral("<p><a href='%1'>%1</a></p>").arg(pInfo->m_strApplicationSiteURL);

    strHtml += QStringLiteral("<p>This program reads genealogy files and shows them as pages; it never changes "
                              "the files it reads.</p>");
    strHtml += QStringLiteral("<p>%1 is provided as is, without warranty of any kind.</p>").arg(strTitle);
    strHtml += QStringLiteral("<p><b>Acknowledgements</b></p><p>The Qt toolkit, &copy; The Qt Company Ltd and "
                              "other contributors.</p>");
    strHtml += ExtraAboutCreditsHTML();
    strHtml += QStringLiteral("<p>The zlib compression library, &copy; Jean-loup Gailly and Mark Adler.</p>");
    // The subclass text is inserted as HTML, unlike the escaped texts elsewhere, so it must
    // already be valid markup.
    strHtml += ExtraAboutHTML();
    strHtml += QStringLiteral("<p><small>Built %1 with framework %2 and Qt")
                   .arg(dateBuild.Format(QStringLiteral("dd mmmm yyyy"), CmnCalendar_Gregorian),
                        QStringLiteral("2.3"));
    // The Qt part reads "(built)" when the compile-time and runtime versions match, and
    // "(built/running)" when they differ.
    const QString strBuiltWith = QStringLiteral(QT_VERSION_STR);
    const QString strRunning = QString::fromLatin1(qVersion());
    strHtml += QStringLiteral(" (") + strBuiltWith;
    if (strRunning != strBuiltWith)
        strHtml += QLatin1Char('/') + strRunning;
    strHtml += QLatin1Char(')');
    strHtml += QStringLiteral(".</small></p>");
    return strHtml;
}

// The box takes the window icon at 64 by 64 pixels in place of a standard icon, and shows
// AboutHTML as rich text so its links and entities render.
void CCmnMainWindowEx::Action_App_About_Triggered()
{
    CCmnMessageBoxExOptions options;
    options.m_pixIcon = windowIcon().pixmap(64, 64);
    CCmnMessageBoxEx box(QMessageBox::NoIcon, tr("About %1").arg(CmnAppInfo()->m_strApplicationTitle), AboutHTML(),
                         &options, QMessageBox::Ok, this);
    box.setTextFormat(Qt::RichText);
    box.Exec();
}
