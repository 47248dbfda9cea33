#pragma once

#include <functional>

class QAccessibleEvent;
class QObject;

namespace tk {

// Puts our accessible interfaces for forms and custom-painted windows ahead of Qt's own, which
// would take them for plain widgets; called once the Qt application exists, as Qt installs its
// factory when it starts and asks the factory installed last first.
void InstallAccessibleFactory();

// While it lives, accessibility events of the type (a QAccessible::Event) for the widget go
// unreported: a change the program makes that is no news to a screen reader (the caret moved by
// text the program rewrote before it).
class TQuietAccessibleEvents {
 public:
  TQuietAccessibleEvents(QObject* widget, int type);
  ~TQuietAccessibleEvents();
  TQuietAccessibleEvents(const TQuietAccessibleEvents&) = delete;
  TQuietAccessibleEvents& operator=(const TQuietAccessibleEvents&) = delete;

 private:
  QObject* FWidget;
  int FType;
};

namespace testing {
// Hears every accessibility event the toolkit sends for its objects through Qt; while set, the
// events are made though no screen reader listens (when Qt itself drops them). None stops.
void SetQtAccessibleEventObserver(std::function<void(QAccessibleEvent*)> observer);
}  // namespace testing

}  // namespace tk
