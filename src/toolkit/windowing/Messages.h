#pragma once
// Window messages: the record that Perform and PostMessageA carry, and the numbers in use.

#include <cstdint>

namespace tk {

using HWND = std::uintptr_t;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;
using UINT_PTR = std::uintptr_t;

struct TMessage {
  unsigned Msg = 0;
  WPARAM WParam = 0;
  LPARAM LParam = 0;
  LRESULT Result = 0;
};

constexpr unsigned WM_ACTIVATE = 0x0006;
// A custom-painted window gained or lost the keyboard focus.
constexpr unsigned WM_SETFOCUS = 0x0007;
constexpr unsigned WM_KILLFOCUS = 0x0008;
constexpr unsigned WM_CLOSE = 0x0010;
// A key pressed while a custom-painted window has the focus: WParam is the virtual key, LParam
// the shift state's bits. A control that uses the key sets the result to 1; otherwise the key
// goes on to the form (Tab walks the tab order, Enter presses the default button).
constexpr unsigned WM_KEYDOWN = 0x0100;
constexpr unsigned WM_TIMER = 0x0113;
constexpr unsigned WM_MOUSEMOVE = 0x0200;
constexpr unsigned WM_LBUTTONDOWN = 0x0201;
constexpr unsigned WM_LBUTTONUP = 0x0202;
constexpr unsigned WM_LBUTTONDBLCLK = 0x0203;
constexpr unsigned WM_RBUTTONDOWN = 0x0204;
constexpr unsigned WM_RBUTTONUP = 0x0205;
constexpr unsigned WM_MBUTTONDOWN = 0x0207;
constexpr unsigned WM_MBUTTONUP = 0x0208;
constexpr unsigned WM_QUERYNEWPALETTE = 0x030F;
constexpr unsigned WM_USER = 0x0400;

constexpr unsigned CM_BASE = 0xB000;
constexpr unsigned CM_ACTIVATE = CM_BASE + 0;
constexpr unsigned CM_DEACTIVATE = CM_BASE + 1;
// A key that the form may take for itself (Tab, Enter, Escape): WParam is the virtual key, LParam
// the shift state's bits; the result is 1 when the form used the key.
constexpr unsigned CM_DIALOGKEY = CM_BASE + 5;
constexpr unsigned CM_MOUSEENTER = CM_BASE + 19;
constexpr unsigned CM_MOUSELEAVE = CM_BASE + 20;
// The system colours stand for other values now (the desktop's scheme changed): a form passes
// it to all its controls. Each window takes its colours again and repaints, with the windowless
// controls on it; a control that keeps pictures made with system colours makes them again.
constexpr unsigned CM_SYSCOLORCHANGE = CM_BASE + 25;

// WM_ACTIVATE's WParam (low word).
constexpr WPARAM WA_INACTIVE = 0;
constexpr WPARAM WA_ACTIVE = 1;
constexpr WPARAM WA_CLICKACTIVE = 2;

// Virtual keys.
constexpr unsigned VK_TAB = 0x09;
constexpr unsigned VK_RETURN = 0x0D;
constexpr unsigned VK_ESCAPE = 0x1B;
constexpr unsigned VK_SPACE = 0x20;
constexpr unsigned VK_LEFT = 0x25;
constexpr unsigned VK_UP = 0x26;
constexpr unsigned VK_RIGHT = 0x27;
constexpr unsigned VK_DOWN = 0x28;
// VK_F1 to VK_F24 follow each other.
constexpr unsigned VK_F1 = 0x70;
constexpr unsigned VK_F12 = 0x7B;
constexpr unsigned VK_F24 = 0x87;

// Mouse messages carry the client position as two signed 16-bit halves.
constexpr LPARAM MakePointParam(int x, int y) {
  return LPARAM(
      (std::uint32_t(std::uint16_t(std::int16_t(x))) | (std::uint32_t(std::uint16_t(std::int16_t(y))) << 16)));
}
constexpr int PointParamX(LPARAM l) { return std::int16_t(std::uint16_t(l & 0xFFFF)); }
constexpr int PointParamY(LPARAM l) { return std::int16_t(std::uint16_t((l >> 16) & 0xFFFF)); }

// Queues the message for the window; it is delivered to its WndProc from the event loop, and
// dropped if the window is gone by then. Returns false for an unknown handle.
// Body in qt/PostMessage.cpp.
bool PostMessageA(HWND handle, unsigned msg, WPARAM wparam, LPARAM lparam);

}  // namespace tk
