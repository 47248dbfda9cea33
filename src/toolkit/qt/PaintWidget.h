#pragma once
#include <QImage>
#include <QWidget>

namespace tk {

class TWinControl;

// The widget of a custom-painted control (panels, the board image, a form's client area): its
// paint runs the toolkit's paint into one back buffer; its mouse input becomes messages.
class TPaintWidget : public QWidget {
 public:
  explicit TPaintWidget(TWinControl* control, QWidget* parent = nullptr);
  // Whether one of these widgets is painting now, which may move or resize other widgets.
  static bool AnyPainting() { return PaintsRunning > 0; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  TWinControl* FControl;
  static inline int PaintsRunning = 0;
};

// Runs the control's paint for the dirty rectangle into a back buffer of the control's size.
void RenderControl(TWinControl* control, QImage& buffer, const QRect& dirty);

}  // namespace tk
