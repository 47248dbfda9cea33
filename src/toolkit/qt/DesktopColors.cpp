// Implemented: the system colours the program uses, from the roles of the application's palette,
// filled again on each change of the palette. Missing: the ones it never uses (the desktop's
// background among them) keep their classic values.
#include "toolkit/qt/DesktopColors.h"

#include <QApplication>
#include <QEvent>
#include <QStyle>
#include <QTimer>

#include "toolkit/windowing/Application.h"
#include "toolkit/windowing/SafeCall.h"

namespace tk {

namespace {

TColor ToTColor(const QColor& c) { return RGB(c.red(), c.green(), c.blue()); }

struct TRoleOf {
  TColor System;
  QPalette::ColorGroup Group;
  QPalette::ColorRole Role;
};

// The window face is the palette's window (forms and panels are windows), a text box's ground
// its base; disabled text is the disabled group's window text; the 3-D edges are the dark and
// light shades Qt's styles draw frames with.
constexpr TRoleOf kRoles[] = {
    {clScrollBar, QPalette::Active, QPalette::Button},      {clWindow, QPalette::Active, QPalette::Base},
    {clWindowText, QPalette::Active, QPalette::WindowText}, {clBtnFace, QPalette::Active, QPalette::Window},
    {clBtnShadow, QPalette::Active, QPalette::Dark},        {clGrayText, QPalette::Disabled, QPalette::WindowText},
    {clBtnText, QPalette::Active, QPalette::ButtonText},    {clBtnHighlight, QPalette::Active, QPalette::Light},
    {clInfoBk, QPalette::Active, QPalette::ToolTipBase},
};

}  // namespace

// The classic values are the default light look, and Qt gives no other sign that a desktop
// chose no scheme: without a platform theme's palette (a bare X session, the offscreen
// platform, qt6ct without a custom palette) the application's palette is the style's standard
// one. Any other palette, a light one included, is the desktop's choice and is followed.
TSystemColorTable SystemColorsOf(const QPalette& palette, const QPalette& standard) {
  TSystemColorTable table = ClassicSystemColors();
  if (palette == standard) return table;
  for (const TRoleOf& r : kRoles) table[r.System & 0xFF] = ToTColor(palette.color(r.Group, r.Role));
  return table;
}

void LoadDesktopColors() {
  SetSystemColors(SystemColorsOf(QApplication::palette(), QApplication::style()->standardPalette()));
}

bool TPaletteWatcher::eventFilter(QObject* watched, QEvent* event) {
  if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange) {
    LoadDesktopColors();
    // Queued: a platform theme may hand each widget the new palette right after the
    // application's (qt6ct does), which would replace the colours the controls set.
    QTimer::singleShot(0, this, [this] { SafeCall([this] { FApplication->SystemColorsChanged(); }); });
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace tk
