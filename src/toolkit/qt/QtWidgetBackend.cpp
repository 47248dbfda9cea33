// Implemented: parenting, geometry, visibility, enabled state, font, invalidation, synchronous
// repaint, stacking, tab order and keyboard focus of a control's widget; the widget-to-control
// lookup.
// Missing: cursors and tooltips (hints are stored by the control but not shown).
#include "toolkit/qt/QtWidgetBackend.h"

#include <QAbstractScrollArea>

#include "toolkit/base/SystemColors.h"
#include "toolkit/qt/Conversions.h"
#include "toolkit/qt/FontSubstitution.h"
#include "toolkit/qt/PaintWidget.h"
#include "toolkit/windowing/SafeCall.h"
#include "toolkit/windowing/WinControl.h"

namespace tk {

namespace {
constexpr const char* kControlProperty = "tkControl";
}  // namespace

TQtWidgetBackend::TQtWidgetBackend(TWinControl* control, QWidget* widget) : TWidgetBackend(control), FWidget(widget) {
  FWidget->setProperty(kControlProperty, QVariant::fromValue(static_cast<void*>(control)));
}

TQtWidgetBackend::~TQtWidgetBackend() {
  // The toolkit frees its windows itself; Qt must never free one behind its back, so the widget
  // leaves its Qt parent before it goes.
  if (FWidget) {
    FWidget->setProperty(kControlProperty, QVariant());
    FWidget->hide();
    FWidget->setParent(nullptr);
    if (*FBusy > 0)
      FWidget->deleteLater();
    else
      delete FWidget.data();
  }
}

void TQtWidgetBackend::CallControl(const std::function<void()>& action) {
  std::shared_ptr<int> busy = FBusy;
  ++*busy;
  SafeCall(action);
  --*busy;
}

TWinControl* ControlOfWidget(const QWidget* widget) {
  for (const QWidget* w = widget; w; w = w->parentWidget()) {
    QVariant v = w->property(kControlProperty);
    if (v.isValid()) return static_cast<TWinControl*>(v.value<void*>());
  }
  return nullptr;
}

TQtWidgetBackend* QtBackendOf(const TWinControl* control) {
  return control ? static_cast<TQtWidgetBackend*>(control->Backend()) : nullptr;
}

void TQtWidgetBackend::SetParentBackend(TWidgetBackend* parent) {
  auto* qtParent = static_cast<TQtWidgetBackend*>(parent);
  FWidget->setParent(qtParent ? qtParent->ClientWidget() : nullptr);
  SetGeometry(Control()->BoundsRect());
  FWidget->setVisible(qtParent && Control()->Visible());
}

void TQtWidgetBackend::SetGeometry(const TRect& b) {
  const QRect old = FWidget->geometry();
  FWidget->setGeometry(b.Left, b.Top, b.Width(), b.Height());
  // Qt forgets the repaints that a widget moved while the window is being painted (a control
  // that places itself in its paint) asks for: parts of its old picture, or of what lay beneath
  // it, stay on the screen. Once the paint is over, the parent repaints what the widget covered
  // and uncovers, and the widget itself.
  QWidget* parent = FWidget->parentWidget();
  if (parent && TPaintWidget::AnyPainting() && FWidget->geometry() != old) {
    QMetaObject::invokeMethod(
        parent,
        [parent, widget = FWidget, damaged = old.united(FWidget->geometry())] {
          parent->update(damaged);
          if (widget) widget->update();
        },
        Qt::QueuedConnection);
  }
}

void TQtWidgetBackend::SetVisible(bool visible) {
  // A child without a parent window would pop up as a window of its own.
  if (FWidget->parentWidget() || !visible) FWidget->setVisible(visible);
}

void TQtWidgetBackend::SetEnabled(bool enabled) { FWidget->setEnabled(enabled); }

void TQtWidgetBackend::SetText(const std::string&) {}

void TQtWidgetBackend::SetFont(const TFont& font) {
  FWidget->setFont(MakeQFont(font));
  ApplyColors();
}

void TQtWidgetBackend::SetColor(TColor) {
  ApplyColors();
  ClientWidget()->update();
}

TColor TQtWidgetBackend::FaceColor() const { return Control()->Color(); }

// A system colour in the font stands for the desktop's role it maps to (SystemColors.h), a fixed
// one stays, each as far as it reads on its ground.
void TQtWidgetBackend::FillPalette(QPalette& palette) const {
  const TColor text = Control()->Font()->Color();
  palette.setColor(QPalette::WindowText, ToQColor(ReadableTextColor(text, FaceColor())));
  palette.setColor(QPalette::ButtonText, ToQColor(ReadableTextColor(text, clBtnFace)));
  palette.setColor(QPalette::Text, ToQColor(ReadableTextColor(text, BaseColor())));
}

// The roles set hold resolved colours, which a change of the desktop's palette leaves as they
// are: CM_SYSCOLORCHANGE brings the window here again.
void TQtWidgetBackend::ApplyColors() {
  QPalette palette;
  FillPalette(palette);
  FWidget->setPalette(palette);
  // A platform theme may hand every widget the desktop's palette, a scroll area's viewport too
  // (qt6ct does on a change of its scheme); the viewport, which paints a text view's ground,
  // takes the view's again.
  if (auto* area = qobject_cast<QAbstractScrollArea*>(FWidget);
      area && area->viewport()->testAttribute(Qt::WA_SetPalette))
    area->viewport()->setPalette(QPalette());
}

void TQtWidgetBackend::Invalidate(const TRect& r) { ClientWidget()->update(r.Left, r.Top, r.Width(), r.Height()); }

void TQtWidgetBackend::Repaint() { ClientWidget()->repaint(); }

void TQtWidgetBackend::Raise() { FWidget->raise(); }

void TQtWidgetBackend::Lower() { FWidget->lower(); }

void TQtWidgetBackend::PlaceInTabOrderAfter(TWidgetBackend* previous) {
  auto* prev = static_cast<TQtWidgetBackend*>(previous);
  if (prev && prev->FWidget && prev->FWidget->window() == FWidget->window())
    QWidget::setTabOrder(prev->FWidget, FWidget);
}

TPoint TQtWidgetBackend::ClientOrigin() const {
  QPoint p = ClientWidget()->mapToGlobal(QPoint(0, 0));
  return {p.x(), p.y()};
}

// The toolkit moves the focus for Tab, Shift+Tab, a mnemonic or a window opening: keyboard
// focus, which Qt's styles frame only when the window is marked for it (a click clears the mark).
void TQtWidgetBackend::SetFocus() {
  FWidget->window()->setAttribute(Qt::WA_KeyboardFocusChange);
  FWidget->setFocus(Qt::OtherFocusReason);
}

bool TQtWidgetBackend::Focused() const { return FWidget->hasFocus(); }

}  // namespace tk
