#pragma once
// What the Qt buttons behind TButton and TCheckBox share: one QAbstractButton that shows the
// caption.

#include <QAbstractButton>
#include <string>

#include "toolkit/controls/ButtonControl.h"
#include "toolkit/qt/QtWidgetBackend.h"

namespace tk {

// Box is the Qt button (QPushButton, QCheckBox).
template <typename Box>
class TQtButtonControlBackend : public TQtWidgetBackend {
 public:
  explicit TQtButtonControlBackend(TButtonControl* control) : TQtWidgetBackend(control, new Box) {}
  void SetText(const std::string& text) override { Button()->setText(QString::fromStdString(text)); }

 protected:
  Box* Button() const { return static_cast<Box*>(Widget()); }
};

}  // namespace tk
