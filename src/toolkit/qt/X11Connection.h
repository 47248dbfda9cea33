#pragma once
// The program's connection to the X server, where Qt runs on X.
#include <xcb/xcb.h>

namespace tk {

// None on other platforms than X.
xcb_connection_t* X11Connection();

// Sends the requests that wait in the connection's buffer. Qt leaves some in it (a window raised
// or lowered) until its next trip to the server; the loop sends them before it waits, or a
// raise asked for in a quiet moment would wait for the next event to come.
void FlushX11Requests();

}  // namespace tk
