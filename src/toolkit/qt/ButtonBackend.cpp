// Implemented: a push button whose clicks (mouse, or Space while focused) run the button's Click;
// the look of a default button. Enter and Escape are the form's (see FormWindow.cpp).
#include <QPushButton>

#include "toolkit/Button.h"
#include "toolkit/qt/QtWidgetBackend.h"

namespace tk {

namespace {

class TQtButtonBackend : public TQtWidgetBackend, public TButtonBackend {
 public:
  explicit TQtButtonBackend(TButton* button) : TQtWidgetBackend(button, new QPushButton), FButton(button) {
    auto* widget = static_cast<QPushButton*>(Widget());
    // Outside a dialog Qt leaves Enter alone unless asked; the form handles it.
    widget->setAutoDefault(false);
    QObject::connect(widget, &QPushButton::clicked, [this] { CallControl([this] { FButton->Click(); }); });
  }
  void SetText(const std::string& text) override {
    static_cast<QPushButton*>(Widget())->setText(QString::fromStdString(text));
  }
  void SetDefault(bool isDefault) override { static_cast<QPushButton*>(Widget())->setDefault(isDefault); }

 private:
  TButton* FButton;
};

}  // namespace

std::unique_ptr<TWidgetBackend> CreateButtonBackend(TButton* button) {
  return std::make_unique<TQtButtonBackend>(button);
}

}  // namespace tk
