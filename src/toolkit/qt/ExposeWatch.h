#pragma once
// X has a window that was just mapped drawn twice over: Qt's X platform makes an expose of the
// whole window as it handles the MapNotify, and the server's own Expose, which comes with it or
// soon after, makes Qt send the whole window again from its backing store, a second full frame.
// This watch notes, among X's events before Qt handles them, each Expose of the server for a
// top-level window of ours, so that the window lets the first of the two go by unpainted and
// knows whether the server's is on its way.
#include <QWindow>

namespace tk {

// Starts the watch, once; does nothing on other platforms than X.
void WatchExposes();
// Whether the watch runs: on X, where a window just mapped is exposed twice.
bool ExposesWatched();
// Whether an Expose of the server for the window was seen that Qt has not yet delivered.
bool ServerExposePending(const QWindow* window);
// The window's expose was delivered: an Expose seen so far is answered by it.
void ServerExposeDelivered(const QWindow* window);

}  // namespace tk
