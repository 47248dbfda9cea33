#pragma once
// What the Qt text boxes behind TMemo and TRichEdit share: the read-only state, scroll bars,
// background, Tab moving the focus, the caret of a read-only text and the accessible name.

#include <QPalette>

#include "toolkit/controls/CustomMemo.h"
#include "toolkit/qt/Conversions.h"
#include "toolkit/qt/QtWidgetBackend.h"
#include "toolkit/windowing/Accessibility.h"

namespace tk {

// Box is the Qt text box (QPlainTextEdit, QTextEdit), Interface the control's own backend
// interface, a TCustomMemoBackend. The box shows the control's settings from the start.
template <typename Box, typename Interface>
class TQtTextBoxBackend : public TQtWidgetBackend, public Interface {
 public:
  explicit TQtTextBoxBackend(TCustomMemo* control) : TQtWidgetBackend(control, new Box) {
    Edit()->setTabChangesFocus(true);
    ApplyColors();
    SetReadOnly(control->ReadOnly());
    SetScrollBars(control->ScrollBars());
  }
  void SetReadOnly(bool readOnly) override {
    Edit()->setReadOnly(readOnly);
    // A read-only text keeps a caret that the keyboard moves and selects with: a read-only text
    // that Tab reaches shows that it has the focus.
    if (readOnly) Edit()->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  }
  // Qt's own interface of the box answers the widget's accessible name; the box has it once it
  // is in its window, whose caption names a box without a name of its own.
  void SetParentBackend(TWidgetBackend* parent) override {
    TQtWidgetBackend::SetParentBackend(parent);
    AccessibleNameChanged();
  }
  void AccessibleNameChanged() override {
    Edit()->setAccessibleName(QString::fromStdString(Control()->AccessibleObject()->Name()));
  }
  void SetScrollBars(TScrollStyle style) override {
    bool vertical = style == ssVertical || style == ssBoth;
    bool horizontal = style == ssHorizontal || style == ssBoth;
    Edit()->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    Edit()->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  }

 protected:
  Box* Edit() const { return static_cast<Box*>(Widget()); }
  // The text is drawn on the box's own colour.
  TColor BaseColor() const override { return Control()->Color(); }
  void FillPalette(QPalette& palette) const override {
    TQtWidgetBackend::FillPalette(palette);
    palette.setColor(QPalette::Base, ToQColor(Control()->Color()));
  }
};

}  // namespace tk
