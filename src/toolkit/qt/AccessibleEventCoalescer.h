#pragma once
// Keeps a screen reader answering while a window changes fast (readings written ten times a
// second): of the changes of one kind that one object reports within a short window, the first
// goes out at once and the rest as one event when the window ends. Name, description and value
// changes are sent again as they are (the reader reads the current value); text changes become
// one change from the text last reported to the text shown. Focus, state and caret events, which
// answer the user's own keys, always go out at once.

#include <QAccessible>
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <map>
#include <utility>

namespace tk {

class TAccessibleEventCoalescer : public QObject {
 public:
  // Events that go out are handed to send.
  TAccessibleEventCoalescer(int windowMs, std::function<void(QAccessibleEvent*)> send);
  void Post(QAccessibleEvent* event);
  // Windows still open: changes held, or too recent for the next one to go out at once.
  int OpenWindows() const { return static_cast<int>(FWindows.size()); }

 private:
  enum TKind { NameKind, DescriptionKind, ValueKind, TextKind };
  struct TWindow {
    QAccessible::Id Id = 0;
    QString ReportedText;
    bool Held = false;
    QTimer* Timer = nullptr;
  };
  using TKey = std::pair<QAccessible::Id, TKind>;
  void WindowEnded(const TKey& key);
  void SendMerged(TWindow& window, TKind kind);

  int FWindowMs;
  std::function<void(QAccessibleEvent*)> FSend;
  std::map<TKey, TWindow> FWindows;
};

}  // namespace tk
