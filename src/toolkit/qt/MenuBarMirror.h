#pragma once
#include <QMenuBar>
#include <QObject>
#include <QPointer>
#include <functional>
#include <vector>

namespace tk {

class TMenu;
class TMenuItem;

// Keeps a Qt menu bar in step with a menu tree. The tree is the truth: every change rebuilds the
// bar from it (coalesced, from the event loop, so a click handler may change the menu it sits in).
class TMenuBarMirror {
 public:
  TMenuBarMirror(TMenu* menu, QMenuBar* bar, std::function<void()> onRebuilt);
  ~TMenuBarMirror();
  TMenuBarMirror(const TMenuBarMirror&) = delete;
  TMenuBarMirror& operator=(const TMenuBarMirror&) = delete;
  void Rebuild();

 private:
  void ScheduleRebuild();
  void AddItems(QWidget* target, TMenuItem* parent);
  void Trigger(TMenuItem* item, QAction* action);
  bool StillInTree(const TMenuItem* item) const;

  TMenu* FMenu;
  QPointer<QMenuBar> FBar;
  std::vector<QPointer<QObject>> FBuilt;  // top-level menus and actions of the current build
  std::function<void()> FOnRebuilt;
  int FListener = 0;
  bool FRebuildPending = false;
  // The receiver of the actions' connections and of the queued rebuild: they go with the mirror.
  QObject FContext;
};

}  // namespace tk
