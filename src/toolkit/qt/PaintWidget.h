#pragma once
#include <QWidget>

namespace tk {

class TWinControl;

// The widget of a custom-painted control (panels, the board image, a form's client area): its
// paint runs the toolkit's paint at the screen's pixel ratio; its mouse input becomes messages.
class TPaintWidget : public QWidget {
 public:
  explicit TPaintWidget(TWinControl* control, QWidget* parent = nullptr);
  // Whether one of these widgets is painting now, which may move or resize other widgets.
  static bool AnyPainting() { return PaintsRunning > 0; }

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  bool PaintStraight(const QPaintEvent& event);
  void PaintThroughBuffer(const QRect& dirty);
  TWinControl* FControl;
  static inline int PaintsRunning = 0;
};

}  // namespace tk
