// Implemented: a check box whose user toggles (mouse, Space while focused, an assistive
// technology's Toggle action) are reported to the control; states set by the control are shown
// without being reported back.
#include <QCheckBox>

#include "toolkit/controls/CheckBox.h"
#include "toolkit/qt/ButtonControlBackend.h"

namespace tk {

namespace {

class TQtCheckBoxBackend : public TQtButtonControlBackend<QCheckBox>, public TCheckBoxBackend {
 public:
  explicit TQtCheckBoxBackend(TCheckBox* checkBox) : TQtButtonControlBackend(checkBox), FCheckBox(checkBox) {
    // Every change of state that the control did not make is the user's, whichever way it came:
    // a click, Space, or a screen reader's Toggle action, which toggles without clicking.
    QObject::connect(Button(), &QCheckBox::stateChanged, [this] {
      if (FSettingState) return;
      TCheckBoxState state = Button()->checkState() == Qt::Checked ? cbChecked : cbUnchecked;
      Button()->setTristate(false);
      CallControl([this, state] { FCheckBox->Toggled(state); });
    });
    SetState(checkBox->State());
  }
  void SetState(TCheckBoxState state) override {
    // Qt shows the grayed state only on a three-state box, whose clicks would cycle through it;
    // the box is three-state just while it is grayed, so a click always checks or unchecks.
    FSettingState = true;
    Button()->setTristate(state == cbGrayed);
    Button()->setCheckState(state == cbChecked  ? Qt::Checked
                            : state == cbGrayed ? Qt::PartiallyChecked
                                                : Qt::Unchecked);
    FSettingState = false;
  }

 protected:
  // Qt draws the box's caption straight on its parent's face.
  TColor FaceColor() const override {
    const TWinControl* parent = FCheckBox->Parent();
    return parent ? parent->Color() : FCheckBox->Color();
  }

 private:
  TCheckBox* FCheckBox;
  bool FSettingState = false;
};

}  // namespace

std::unique_ptr<TWidgetBackend> CreateCheckBoxBackend(TCheckBox* checkBox) {
  return std::make_unique<TQtCheckBoxBackend>(checkBox);
}

}  // namespace tk
