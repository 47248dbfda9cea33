#pragma once

#include <functional>

class QAccessibleEvent;
class QObject;

namespace tk {

// Puts our accessible interfaces for forms and custom-painted windows ahead of Qt's own, which
// would take them for plain widgets; called once the Qt application exists, as Qt installs its
// factory when it starts and asks the factory installed last first.
void InstallAccessibleFactory();

// While it lives, the caret moves of the widget go unreported: the program rewrites its text,
// which moves the caret by what it inserts before it (not a move a screen reader should speak).
class TQuietCaret {
 public:
  explicit TQuietCaret(QObject* widget);
  ~TQuietCaret();
  TQuietCaret(const TQuietCaret&) = delete;
  TQuietCaret& operator=(const TQuietCaret&) = delete;

 private:
  QObject* FWidget;
};

namespace testing {
// Hears every accessibility event the toolkit sends for its objects through Qt; while set, the
// events are made though no screen reader listens (when Qt itself drops them). None stops.
void SetQtAccessibleEventObserver(std::function<void(QAccessibleEvent*)> observer);
}  // namespace testing

}  // namespace tk
