#include "toolkit/windowing/MessageWindow.h"

#include "toolkit/windowing/Handles.h"

namespace tk {

HWND AllocateHWnd(TWndMethod method) { return RegisterHandle(std::move(method)); }

void DeallocateHWnd(HWND wnd) { ReleaseHandle(wnd); }

LRESULT DefWindowProcA(HWND, unsigned, WPARAM, LPARAM) { return 0; }

}  // namespace tk
