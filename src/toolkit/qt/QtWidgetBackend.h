#pragma once
#include <QPalette>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

#include "toolkit/windowing/WidgetBackend.h"

namespace tk {

// A control's window as one Qt widget. Subclasses pick the widget and override what differs.
class TQtWidgetBackend : public TWidgetBackend {
 public:
  TQtWidgetBackend(TWinControl* control, QWidget* widget);
  ~TQtWidgetBackend() override;

  QWidget* Widget() const { return FWidget; }
  // Where child windows go; the client coordinates of the control refer to it.
  virtual QWidget* ClientWidget() const { return FWidget; }

  void SetParentBackend(TWidgetBackend* parent) override;
  void SetGeometry(const TRect& bounds) override;
  void SetVisible(bool visible) override;
  void SetEnabled(bool enabled) override;
  void SetText(const std::string& text) override;
  void SetFont(const TFont& font) override;
  void SetColor(TColor color) override;
  void Invalidate(const TRect& clientRect) override;
  void Repaint() override;
  void Raise() override;
  void Lower() override;
  void PlaceInTabOrderAfter(TWidgetBackend* previous) override;
  TPoint ClientOrigin() const override;
  void SetFocus() override;
  bool Focused() const override;
  // The control's accessible name changed: widgets that keep Qt's accessible interface (text
  // boxes) take it over.
  virtual void AccessibleNameChanged() {}

 protected:
  // The grounds the widget's text roles are drawn on, so that each text reads on its own: the
  // window text's (the control's colour), the text's (a text box's ground).
  virtual TColor FaceColor() const;
  virtual TColor BaseColor() const { return clWindow; }
  // Sets the roles the control's font and colour decide, in a palette that has none set: the
  // others come from the parent and the desktop.
  virtual void FillPalette(QPalette& palette) const;
  // Gives the widget the palette FillPalette makes; again whenever the colours changed.
  void ApplyColors();
  // Runs toolkit code for the widget's input through SafeCall. The code may free the control;
  // the widget, still in the middle of its own event, then goes from the event loop.
  void CallControl(const std::function<void()>& action);

 private:
  QPointer<QWidget> FWidget;
  std::shared_ptr<int> FBusy = std::make_shared<int>(0);
};

// The control a widget of ours (or one inside it) belongs to, or none.
TWinControl* ControlOfWidget(const QWidget* widget);
TQtWidgetBackend* QtBackendOf(const TWinControl* control);

}  // namespace tk
