#pragma once

#include <QSignalSpy>
#include <QString>
#include <QWebElement>

#include <memory>

class CMainWindow;
class QWebFrame;

// The program-wide state main() leaves before the window is made: the
// application information, the system settings stores with their defaults,
// the default dialog window flags and the compiled-in resources.
void SetUpAppTest();

// Waits for the web view's next finished load, watched from construction on.
class CPageLoadWaiter
{
public:
    explicit CPageLoadWaiter(CMainWindow& window);
    // True when a load finished in time and succeeded.
    bool Wait(int nTimeoutMs = 60000);

private:
    QSignalSpy m_spy;
};

// A window on screen (offscreen) that has finished showing its first page.
std::unique_ptr<CMainWindow> NewShownWindow();
// Opens the file as the command line does and waits for its home page.
bool OpenAndWait(CMainWindow& window, QString const& strPath);

QWebFrame* MainFrame(CMainWindow& window);
// Shows the page of the key ("index", "REC_bid_I1_") and waits for it.
bool ShowPage(CMainWindow& window, QString const& strPagePath);
// The page address of the view without "myp://myp/".
QString ShownPagePath(CMainWindow& window);
// Clicks the middle of the element as the user would, and waits for the
// page it leads to.
bool ClickAndWait(CMainWindow& window, QWebElement const& element);
// The first link of the page whose address starts with the page path given.
QWebElement FindPageLink(CMainWindow& window, QString const& strPathPrefix);

// Writes a file (folders made as needed); its path.
QString WriteTestFile(QString const& strPath, QByteArray const& abContent);
// A fixture of tests/data (the macro is defined for each test program).
#define APP_TEST_DATA(name) (QStringLiteral(KINLOOM_TEST_DATA_DIR "/") + QStringLiteral(name))
