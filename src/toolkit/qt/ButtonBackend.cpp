// Implemented: a push button whose clicks (mouse, or Space while focused) run the button's Click;
// the look of a default button. Enter and Escape are the form's (see FormWindow.cpp).
#include <QPushButton>

#include "toolkit/controls/Button.h"
#include "toolkit/qt/ButtonControlBackend.h"

namespace tk {

namespace {

class TQtButtonBackend : public TQtButtonControlBackend<QPushButton>, public TButtonBackend {
 public:
  explicit TQtButtonBackend(TButton* button) : TQtButtonControlBackend(button), FButton(button) {
    // Outside a dialog Qt leaves Enter alone unless asked; the form handles it.
    Button()->setAutoDefault(false);
    QObject::connect(Button(), &QPushButton::clicked, [this] { CallControl([this] { FButton->Click(); }); });
    SetDefault(button->Default());
  }
  void SetDefault(bool isDefault) override { Button()->setDefault(isDefault); }

 private:
  TButton* FButton;
};

}  // namespace

std::unique_ptr<TWidgetBackend> CreateButtonBackend(TButton* button) {
  return std::make_unique<TQtButtonBackend>(button);
}

}  // namespace tk
