#pragma once
// The system colour table from the desktop's palette, and again whenever the palette changes.

#include <QObject>
#include <QPalette>

#include "toolkit/base/SystemColors.h"

namespace tk {

class TApplication;

// The system colours as palette roles. When the application's palette is the style's standard
// one, the desktop chose no scheme of its own, and the table keeps the classic values.
TSystemColorTable SystemColorsOf(const QPalette& palette, const QPalette& standard);
// Fills the table from the application's palette and style.
void LoadDesktopColors();

// Installed on the application: on a change of its palette (the desktop's scheme changed, or
// the program set one) fills the table again and has the application's forms show the new
// colours. Qt's widgets follow the palette by themselves.
class TPaletteWatcher : public QObject {
 public:
  explicit TPaletteWatcher(TApplication* application) : FApplication(application) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  TApplication* FApplication;
};

}  // namespace tk
