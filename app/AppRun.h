#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class CCmnAppInfo;
class CCmnMainWindowEx;

// The application's own information as main() installs it: names, versions,
// the GEDCOM document type and the start-up switches.
void AppFillApplicationInfo(CCmnAppInfo* pInfo);

// The four program-wide settings stores, created with their defaults,
// loaded or stored under their groups, and destroyed, always in one order.
void AppCreateSystemStores();
void AppPersistSystemStores(bool fStore);
void AppDestroySystemStores();

// The run of the application between the construction of its window and its
// destruction: shows the window, loads the what's-this texts, opens the file
// named first on the command line or guides the start through the Welcome
// dialog, runs the event loop (fnEventLoop; empty: the application's), then
// shows the update announcement and, when the loop ended with 0, saves the
// window's settings. listArguments starts with the program. Returns the
// event loop's result.
int AppRun(CCmnMainWindowEx* pWindow, QStringList const& listArguments,
           std::function<int()> const& fnEventLoop = std::function<int()>());
