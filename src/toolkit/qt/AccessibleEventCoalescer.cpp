#include "toolkit/qt/AccessibleEventCoalescer.h"

#include "toolkit/qt/ChangedPart.h"

namespace tk {

namespace {

QString TextOf(QAccessibleInterface* iface) {
  QAccessibleTextInterface* text = iface->textInterface();
  return text ? text->text(0, text->characterCount()) : QString();
}

}  // namespace

TAccessibleEventCoalescer::TAccessibleEventCoalescer(int windowMs, std::function<void(QAccessibleEvent*)> send)
    : FWindowMs(windowMs), FSend(std::move(send)) {}

void TAccessibleEventCoalescer::Post(QAccessibleEvent* event) {
  TKind kind;
  switch (event->type()) {
    case QAccessible::NameChanged:
      kind = NameKind;
      break;
    case QAccessible::DescriptionChanged:
      kind = DescriptionKind;
      break;
    case QAccessible::ValueChanged:
      kind = ValueKind;
      break;
    case QAccessible::TextInserted:
    case QAccessible::TextRemoved:
    case QAccessible::TextUpdated:
      kind = TextKind;
      break;
    default:
      FSend(event);
      return;
  }
  QAccessibleInterface* iface = event->accessibleInterface();
  if (!iface) {
    FSend(event);
    return;
  }
  const TKey key{QAccessible::uniqueId(iface), kind};
  if (auto open = FWindows.find(key); open != FWindows.end()) {
    open->second.Held = true;
    return;
  }
  TWindow& window = FWindows[key];
  window.Id = key.first;
  if (kind == TextKind) window.ReportedText = TextOf(iface);
  window.Timer = new QTimer(this);
  window.Timer->setSingleShot(true);
  QObject::connect(window.Timer, &QTimer::timeout, this, [this, key] { WindowEnded(key); });
  window.Timer->start(FWindowMs);
  FSend(event);
}

// A window with changes held sends them as one and stays open for the next ones; a quiet one
// closes.
void TAccessibleEventCoalescer::WindowEnded(const TKey& key) {
  const auto found = FWindows.find(key);
  if (found == FWindows.end()) return;
  TWindow& window = found->second;
  if (!window.Held || !QAccessible::accessibleInterface(window.Id)) {
    window.Timer->deleteLater();
    FWindows.erase(found);
    return;
  }
  window.Held = false;
  SendMerged(window, key.second);
  window.Timer->start(FWindowMs);
}

void TAccessibleEventCoalescer::SendMerged(TWindow& window, TKind kind) {
  QAccessibleInterface* iface = QAccessible::accessibleInterface(window.Id);
  switch (kind) {
    case NameKind: {
      QAccessibleEvent event(iface, QAccessible::NameChanged);
      FSend(&event);
      return;
    }
    case DescriptionKind: {
      QAccessibleEvent event(iface, QAccessible::DescriptionChanged);
      FSend(&event);
      return;
    }
    case ValueKind: {
      QAccessibleValueInterface* value = iface->valueInterface();
      if (!value) return;
      QAccessibleValueChangeEvent event(iface, value->currentValue());
      FSend(&event);
      return;
    }
    case TextKind: {
      const QString before = window.ReportedText, after = TextOf(iface);
      if (before == after) return;
      const TChangedPart part = ChangedPart(before, after);
      QAccessibleTextUpdateEvent event(iface, static_cast<int>(part.Start), before.mid(part.Start, part.BeforeLength),
                                       after.mid(part.Start, part.AfterLength));
      window.ReportedText = after;
      FSend(&event);
      return;
    }
  }
}

}  // namespace tk
