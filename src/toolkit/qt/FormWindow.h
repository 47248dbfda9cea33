#pragma once
// A form's top-level Qt window: an optional menu bar above the custom-painted client area. It
// reports to the form what the window system does to it (moves, resizes, state changes, close
// requests, activation) and hands it the keys the focused control left alone.
#include <QMenuBar>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <functional>

#include "toolkit/qt/PaintWidget.h"
#include "toolkit/windowing/Form.h"

namespace tk {

// The client area: a custom-painted widget that tells the form when its size changed.
class TClientWidget : public TPaintWidget {
 public:
  TClientWidget(TCustomForm* form, QWidget* parent) : TPaintWidget(form, parent), FForm(form) {}

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  TCustomForm* FForm;
};

class TFormWindow : public QWidget {
 public:
  explicit TFormWindow(TCustomForm* form);
  TClientWidget* Client() const { return FClient; }
  void SetMenuBar(QMenuBar* bar);
  // Called when the window was moved or resized (reported: by the window system, not as the echo
  // of the program's own request) or the window manager changed its frame, and when it changed
  // the window's state.
  std::function<void(bool reported)> OnFrameChanged;
  std::function<void()> OnStateChanged;
  // Called when the window system lets the window be seen; Qt paints it within the same event.
  // On X, where a window just mapped is exposed twice (ExposeWatch.h), the second time.
  std::function<void()> OnExposed;
  int MenuBarHeight() const;
  void LayoutChildren();

 protected:
  bool event(QEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void moveEvent(QMoveEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  bool focusNextPrevChild(bool next) override;
  void closeEvent(QCloseEvent* e) override;
  void changeEvent(QEvent* e) override;

 private:
  TWindowState CurrentState() const;
  void FrameChanged(bool reported);
  void PrepareWindowPaint();
  bool DialogKey(unsigned key, bool shift);
  void ReportBounds();
  bool MapExposeGoesBy();
  void MapExposeMissed();
  // How long a window just mapped on X waits for the server's Expose before it paints anyway.
  static constexpr int kMapExposeWaitMs = 200;
  TCustomForm* FForm;
  TClientWidget* FClient;
  QMenuBar* FMenuBar = nullptr;
  QPointer<QWindow> FWatchedWindow;
  bool FAwaitingMapExpose = false;  // shown, its first expose not yet delivered
  QTimer FMapExposeFallback;
};

}  // namespace tk
