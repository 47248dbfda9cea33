// Implemented: forms as frames or dialogs named by their captions, custom-painted windows with
// their windowless controls as children (placed on the screen, found by position), windowless
// controls with their default action, and the change events of the toolkit's accessible objects.
// Qt's own widgets (buttons, check boxes, text views, the menu bar) keep Qt's interfaces.
// Missing: relations between objects (a label naming the control it stands for).
#include "toolkit/qt/AccessibleFactory.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <algorithm>
#include <set>
#include <unordered_map>
#include <utility>

#include "toolkit/qt/AccessibleEventCoalescer.h"
#include "toolkit/qt/PaintWidget.h"
#include "toolkit/qt/QtWidgetBackend.h"
#include "toolkit/windowing/Accessibility.h"
#include "toolkit/windowing/Form.h"
#include "toolkit/windowing/SafeCall.h"
#include "toolkit/windowing/Testing.h"

namespace tk {

namespace {

using TChangeObserver = std::function<void(const TAccessibleObject&, TAccessibleChange, TAccessibleState)>;
TChangeObserver& ChangeObserver() {
  static TChangeObserver observer;
  return observer;
}

std::function<void(QAccessibleEvent*)>& QtEventObserver() {
  static std::function<void(QAccessibleEvent*)> observer;
  return observer;
}

QString ToQString(const std::string& text) { return QString::fromStdString(text); }

QAccessible::Role QtRole(TAccessibleRole role) {
  switch (role) {
    case TAccessibleRole::Frame:
      return QAccessible::Window;
    case TAccessibleRole::Dialog:
      return QAccessible::Dialog;
    case TAccessibleRole::Label:
      return QAccessible::StaticText;
    case TAccessibleRole::Heading:
      return QAccessible::Heading;
    case TAccessibleRole::Grouping:
      return QAccessible::Grouping;
    case TAccessibleRole::StatusBar:
      return QAccessible::StatusBar;
    case TAccessibleRole::PushButton:
      return QAccessible::Button;
    case TAccessibleRole::ToggleButton:
      // Qt's bridge has no toggle-button role, and a screen reader speaks a push button's pressed
      // state not at all: as a check box it says "checked" and "not checked", as for a menu item.
      return QAccessible::CheckBox;
    case TAccessibleRole::Image:
      return QAccessible::Graphic;
    case TAccessibleRole::Pane:
      break;
  }
  return QAccessible::Pane;
}

// Only raises flags and never clears one, so a state that Qt has already filled in can be passed
// and is added to.
void AddState(QAccessible::State& state, TAccessibleState ours) {
  if (ours.Contains(asFocusable)) state.focusable = true;
  if (ours.Contains(asFocused)) state.focused = true;
  if (ours.Contains(asCheckable)) state.checkable = true;
  if (ours.Contains(asChecked)) state.checked = true;
  if (ours.Contains(asPressed)) state.pressed = true;
  if (ours.Contains(asInvisible)) state.invisible = true;
  if (ours.Contains(asUnavailable)) state.disabled = true;
}

QString ObjectText(const TAccessibleObject& object, QAccessible::Text t) {
  switch (t) {
    case QAccessible::Name:
      return ToQString(object.Name());
    case QAccessible::Description:
      return ToQString(object.Description());
    case QAccessible::Value:
      return ToQString(object.Value());
    default:
      return {};
  }
}

// The window a control's children are painted in: a form's client area, else its own widget.
QWidget* ClientWidgetOf(const TControl* control) {
  // A null control gives a null result here, so callers may pass the Parent() of a control that
  // has no parent.
  const auto* windowed = dynamic_cast<const TWinControl*>(control);
  const TQtWidgetBackend* backend = windowed ? QtBackendOf(windowed) : nullptr;
  return backend ? backend->ClientWidget() : nullptr;
}

QAccessibleInterface* InterfaceOf(const TControl* control);

// The children that assistive technology sees: the shown controls, windowless and windowed, in
// the parent's order (topmost last).
std::vector<QAccessibleInterface*> ShownChildren(const TWinControl* control) {
  // Asking for the children can create and register interfaces for windowless controls seen for
  // the first time.
  std::vector<QAccessibleInterface*> children;
  for (int i = 0; i < control->ControlCount(); ++i) {
    const TControl* child = control->Controls(i);
    if (!child->Visible()) continue;
    // A windowed control without a widget yet has no interface and is left out. Positions in this
    // list are therefore not control indexes: with three controls and the second hidden, the third
    // one is child 1.
    if (QAccessibleInterface* iface = InterfaceOf(child)) children.push_back(iface);
  }
  return children;
}

// Searches from the back because the last child is painted on top. The point is in screen
// coordinates, as the children's rect() is.
QAccessibleInterface* TopmostAt(const std::vector<QAccessibleInterface*>& children, int x, int y) {
  for (auto it = children.rbegin(); it != children.rend(); ++it)
    if ((*it)->rect().contains(x, y)) return *it;
  return nullptr;
}

// A control without a window, shown as part of the window that paints it.
class TWindowlessAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  // The object is not owned. WindowlessIds keeps this interface's id under the same pointer, which
  // lets ForgetAccessibleObject delete the interface before that pointer goes stale.
  explicit TWindowlessAccessible(const TAccessibleObject* object) : FObject(object) {}

  bool isValid() const override { return ClientWidgetOf(FObject->OwnerControl()->Parent()) != nullptr; }
  // With no QObject behind it, Qt cannot find this interface through a widget; it is reached by
  // its registered id instead.
  QObject* object() const override { return nullptr; }
  QWindow* window() const override {
    QWidget* host = ClientWidgetOf(FObject->OwnerControl()->Parent());
    return host ? host->window()->windowHandle() : nullptr;
  }
  QAccessibleInterface* focusChild() const override { return nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  // For a control placed on a form this is the form's client pane, not the form's window, matching
  // the tree that TWindowedAccessible gives from above.
  QAccessibleInterface* parent() const override {
    QWidget* host = ClientWidgetOf(FObject->OwnerControl()->Parent());
    return host ? QAccessible::queryAccessibleInterface(host) : nullptr;
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text t) const override { return ObjectText(*FObject, t); }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    QWidget* host = ClientWidgetOf(FObject->OwnerControl()->Parent());
    if (!host) return {};
    const TRect b = FObject->Bounds();
    // Only the corner is mapped; the size is taken over as it is. With the host's corner at (100,
    // 50) on the screen, bounds with Left 10 and Top 20 start at (110, 70).
    return {host->mapToGlobal(QPoint(b.Left, b.Top)), QSize(b.Width(), b.Height())};
  }
  QAccessible::Role role() const override { return QtRole(FObject->Role()); }
  QAccessible::State state() const override {
    QAccessible::State state;
    AddState(state, FObject->State());
    return state;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    // A control without a default action does not offer the action interface at all. The cast
    // matters because of the two base classes: the void pointer must point at the action part of
    // the object, not at its start.
    if (type == QAccessible::ActionInterface && !FObject->DefaultActionName().empty())
      return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
  }

  QStringList actionNames() const override {
    const std::string& name = FObject->DefaultActionName();
    if (name.empty()) return {};
    // "press" becomes Qt's own name for the press action, which its clients recognise; other names
    // go out unchanged. doAction compares with this list, so both must use the same translation.
    return {name == "press" ? pressAction() : ToQString(name)};
  }
  // The action runs from the event loop, so the caller (a screen reader over D-Bus) gets its
  // answer at once, and a control freed in the meantime is not touched.
  void doAction(const QString& name) override {
    if (!actionNames().contains(name)) return;
    // Neither this interface nor FObject is captured, since both may be gone when the call runs;
    // the object is fetched again through the control.
    QMetaObject::invokeMethod(
        qApp,
        [control = FObject->OwnerControl()->Ref()] {
          if (TControl* c = control.Get()) SafeCall([c] { c->AccessibleObject()->DoDefaultAction(); });
        },
        Qt::QueuedConnection);
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  const TAccessibleObject* FObject;
};

// Maps an object to the id of its registered interface. Entries must go when their object does, or
// a new object at the same address would be given the old interface.
std::unordered_map<const TAccessibleObject*, QAccessible::Id>& WindowlessIds() {
  // Kept for the whole run: controls may go after static objects are destroyed.
  static auto* ids = new std::unordered_map<const TAccessibleObject*, QAccessible::Id>;
  return *ids;
}

// Creates the interface on first request and returns the same one from then on, until
// ForgetAccessibleObject drops it.
QAccessibleInterface* WindowlessInterface(const TAccessibleObject* object) {
  auto& ids = WindowlessIds();
  if (auto found = ids.find(object); found != ids.end()) return QAccessible::accessibleInterface(found->second);
  auto* iface = new TWindowlessAccessible(object);
  ids[object] = QAccessible::registerAccessibleInterface(iface);
  return iface;
}

QAccessibleInterface* InterfaceOf(const TControl* control) {
  if (const auto* windowed = dynamic_cast<const TWinControl*>(control)) {
    const TQtWidgetBackend* backend = QtBackendOf(windowed);
    // Asks for the backend's outer widget, not its client widget, so a form is represented by its
    // window and the client pane follows below it.
    return backend && backend->Widget() ? QAccessible::queryAccessibleInterface(backend->Widget()) : nullptr;
  }
  return WindowlessInterface(control->AccessibleObject());
}

// A form's window, or a custom-painted window with its windowless controls. A form's client
// area is an unnamed pane inside the form's window.
class TWindowedAccessible : public QAccessibleWidget {
 public:
  // Decides where children come from. FormWindow leaves them to Qt, which lists the child widgets,
  // the client area among them; the other two list the toolkit's controls. A form with two labels
  // thus reads as window, pane, two labels.
  enum TKind { FormWindow, FormClient, Painted };
  TWindowedAccessible(QWidget* widget, TKind kind) : QAccessibleWidget(widget), FKind(kind) {}

  QAccessible::Role role() const override {
    const TWinControl* control = Control();
    return control && FKind != FormClient ? QtRole(control->AccessibleObject()->Role()) : QAccessible::Pane;
  }
  QString text(QAccessible::Text t) const override {
    const TWinControl* control = Control();
    // The client pane stays unnamed, so the form's caption is given by the window alone.
    if (!control || FKind == FormClient) return {};
    if (t == QAccessible::Name || t == QAccessible::Description || t == QAccessible::Value)
      return ObjectText(*control->AccessibleObject(), t);
    return QAccessibleWidget::text(t);
  }
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    // Qt already knows the widget's focus, visibility and enabled state, so only the three flags
    // it cannot know are taken from the control. A control that is focused and checked adds just
    // checked here.
    if (const TWinControl* control = Control(); control && FKind == Painted)
      AddState(state, control->AccessibleObject()->State() * TAccessibleState{asChecked, asPressed, asCheckable});
    return state;
  }
  // The list is rebuilt on each call, so an index holds only until controls are added, removed,
  // shown or hidden. The four child methods must split on FormWindow alike, or counts and indexes
  // would disagree.
  int childCount() const override {
    return FKind == FormWindow ? QAccessibleWidget::childCount() : static_cast<int>(Children().size());
  }
  QAccessibleInterface* child(int index) const override {
    if (FKind == FormWindow) return QAccessibleWidget::child(index);
    const auto children = Children();
    return index >= 0 && index < static_cast<int>(children.size()) ? children[static_cast<std::size_t>(index)]
                                                                   : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* iface) const override {
    if (FKind == FormWindow) return QAccessibleWidget::indexOfChild(iface);
    const auto children = Children();
    // Comparing pointers works because repeated lookups of a control return its existing
    // interface, not a fresh one.
    const auto found = std::find(children.begin(), children.end(), iface);
    return found == children.end() ? -1 : static_cast<int>(found - children.begin());
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    if (FKind == FormWindow) return QAccessibleWidget::childAt(x, y);
    return TopmostAt(Children(), x, y);
  }

 private:
  // Looked up on each call and possibly null, which the callers check before using it.
  TWinControl* Control() const { return ControlOfWidget(widget()); }
  std::vector<QAccessibleInterface*> Children() const {
    const TWinControl* control = Control();
    return control ? ShownChildren(control) : std::vector<QAccessibleInterface*>{};
  }
  TKind FKind;
};

QAccessibleInterface* CreateInterface(const QString& key, QObject* object) {
  // Qt asks with the class name of the object first and then with those of its bases. A
  // QPushButton is answered under its own name before QWidget comes up, which is how Qt's widgets
  // keep their interfaces. Returning null passes the question on.
  if (key != QLatin1String("QWidget") || !object || !object->isWidgetType()) return nullptr;
  auto* widget = static_cast<QWidget*>(object);
  TWinControl* control = ControlOfWidget(widget);
  const TQtWidgetBackend* backend = QtBackendOf(control);
  if (!backend) return nullptr;
  const bool isForm = dynamic_cast<TCustomForm*>(control) != nullptr;
  if (isForm && widget == backend->Widget()) return new TWindowedAccessible(widget, TWindowedAccessible::FormWindow);
  // Here the widget is a form's client area or a control's own window. Anything that is not a
  // paint widget is left to Qt.
  if (!dynamic_cast<TPaintWidget*>(widget)) return nullptr;
  return new TWindowedAccessible(widget, isForm ? TWindowedAccessible::FormClient : TWindowedAccessible::Painted);
}

void SendEvent(QAccessibleEvent& event) {
  if (const auto& observer = QtEventObserver()) observer(&event);
  QAccessible::updateAccessibility(&event);
}

// Every event on its way to the platform's bridge passes the coalescer first; what it lets go
// goes on to the bridge, with the handler out of the way for that call.
TAccessibleEventCoalescer* Coalescer = nullptr;
QAccessible::UpdateHandler PreviousHandler = nullptr;

void ToPlatform(QAccessibleEvent* event) {
  QAccessible::UpdateHandler ours = QAccessible::installUpdateHandler(PreviousHandler);
  QAccessible::updateAccessibility(event);
  QAccessible::installUpdateHandler(ours);
}

// The widgets and event types that go unreported for a while, as (widget, type).
std::set<std::pair<const QObject*, int>>& QuietEvents() {
  static std::set<std::pair<const QObject*, int>> quiet;
  return quiet;
}

void CoalescingHandler(QAccessibleEvent* event) {
  if (QuietEvents().count({event->object(), event->type()})) return;
  Coalescer->Post(event);
}

// Text to be spoken where the user is. A screen reader speaks only what happens to the object it
// follows (the focused one), and Qt 6.4's bridge sends a name or description change without the
// text; but a notification that shows is spoken wherever the focus is. So an announcement is a
// notification of the application, named by the text, shown once more for each announcement.
class TAnnouncementAccessible : public QAccessibleInterface {
 public:
  void SetText(const QString& text) { FText = text; }
  bool isValid() const override { return true; }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override {
    QWidget* active = QApplication::activeWindow();
    return active ? active->windowHandle() : nullptr;
  }
  QAccessibleInterface* focusChild() const override { return nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  // The application's: inside a dialog, a reader would read the dialog (and its description)
  // again before the text.
  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(qApp); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? FText : QString(); }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override { return {}; }
  QAccessible::Role role() const override { return QAccessible::Notification; }
  QAccessible::State state() const override { return {}; }

 private:
  QString FText;
};

void Announce(const QString& text) {
  if (text.isEmpty()) return;
  // Kept for the whole run, as Qt keeps registered interfaces.
  static auto* announcement = [] {
    auto* iface = new TAnnouncementAccessible;
    QAccessible::registerAccessibleInterface(iface);
    return iface;
  }();
  announcement->SetText(text);
  QAccessibleEvent event(announcement, QAccessible::ObjectShow);
  SendEvent(event);
}

void SendChange(QAccessibleInterface* iface, const TAccessibleObject& object, TAccessibleChange change,
                TAccessibleState states) {
  switch (change) {
    case TAccessibleChange::Focus: {
      // Sent from the event loop: the focus may have moved on since (another window came up),
      // and a screen reader would follow an object that no longer has it.
      if (!object.State().Contains(asFocused)) return;
      QAccessibleEvent event(iface, QAccessible::Focus);
      SendEvent(event);
      return;
    }
    case TAccessibleChange::State: {
      QAccessible::State changed;
      AddState(changed, states);
      if (changed == QAccessible::State()) return;
      QAccessibleStateChangeEvent event(iface, changed);
      SendEvent(event);
      return;
    }
    case TAccessibleChange::Name: {
      QAccessibleEvent event(iface, QAccessible::NameChanged);
      SendEvent(event);
      return;
    }
    case TAccessibleChange::Description: {
      QAccessibleEvent event(iface, QAccessible::DescriptionChanged);
      SendEvent(event);
      return;
    }
    case TAccessibleChange::Value: {
      // A value read as text only (no number to step) travels with the name; the bridge knows
      // value changes only of objects with a numeric value.
      if (!iface->valueInterface()) return;
      QAccessibleValueChangeEvent event(iface, ToQString(object.Value()));
      SendEvent(event);
      return;
    }
    case TAccessibleChange::Announcement:
      Announce(ToQString(object.Name()));
      return;
  }
}

}  // namespace

TQuietAccessibleEvents::TQuietAccessibleEvents(QObject* widget, int type) : FWidget(widget), FType(type) {
  QuietEvents().insert({widget, type});
}
TQuietAccessibleEvents::~TQuietAccessibleEvents() { QuietEvents().erase({FWidget, FType}); }

void InstallAccessibleFactory() {
  QAccessible::installFactory(&CreateInterface);
  if (Coalescer) return;
  // A few changes a second of one object are as many as a screen reader follows.
  Coalescer = new TAccessibleEventCoalescer(250, &ToPlatform);
  Coalescer->setParent(qApp);
  QObject::connect(Coalescer, &QObject::destroyed, [] {
    QAccessible::installUpdateHandler(PreviousHandler);
    Coalescer = nullptr;
  });
  PreviousHandler = QAccessible::installUpdateHandler(&CoalescingHandler);
}

// Events go out from the event loop, once the change is complete: a screen reader reads the
// state when it hears of the change (a popup that closes is hidden only after its close handler).
void NotifyAccessibleChange(TAccessibleObject& object, TAccessibleChange change, TAccessibleState states) {
  if (const auto& observer = ChangeObserver()) observer(object, change, states);
  if (change == TAccessibleChange::Name)
    if (const auto* windowed = dynamic_cast<const TWinControl*>(object.OwnerControl()))
      if (TQtWidgetBackend* backend = QtBackendOf(windowed)) backend->AccessibleNameChanged();
  if (!qApp || !(QAccessible::isActive() || QtEventObserver())) return;
  QMetaObject::invokeMethod(
      qApp,
      [control = object.OwnerControl()->Ref(), change, states] {
        const TControl* c = control.Get();
        if (!c) return;
        if (QAccessibleInterface* iface = InterfaceOf(c)) SendChange(iface, *c->AccessibleObject(), change, states);
      },
      Qt::QueuedConnection);
}

void ForgetAccessibleObject(const TAccessibleObject& object) {
  auto& ids = WindowlessIds();
  const auto found = ids.find(&object);
  // Windowed controls are not in the map, nor are objects nobody has asked about, so there is
  // nothing to undo for them.
  if (found == ids.end()) return;
  const QAccessible::Id id = found->second;
  // Erased before the interface is deleted, so a lookup during the deletion cannot find an id that
  // is on its way out.
  ids.erase(found);
  if (qApp) QAccessible::deleteAccessibleInterface(id);
}

namespace testing {
void SetAccessibleChangeObserver(TChangeObserver observer) { ChangeObserver() = std::move(observer); }
void SetQtAccessibleEventObserver(std::function<void(QAccessibleEvent*)> observer) {
  QtEventObserver() = std::move(observer);
}
}  // namespace testing

}  // namespace tk
