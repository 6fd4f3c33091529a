#pragma once

#include <functional>

// Runs fnWork on a thread of its own while the calling thread, the GUI
// thread, keeps handling every event but the user's input: the window
// repaints and shows its wait cursor instead of freezing, and nothing the
// user does reaches it until the work is done (the input is handled then).
// fnWork must touch nothing that the GUI thread handles meanwhile. Returns
// when fnWork has returned; an exception it throws is thrown again here.
// Called on any other thread, or without an application, it simply runs
// fnWork.
void AppRunWhileRepainting(std::function<void()> const& fnWork);
