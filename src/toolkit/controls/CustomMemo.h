#pragma once
// What the multi-line text boxes (TMemo, TRichEdit) share: a window-coloured box that is a tab
// stop and takes the focus, with a read-only state and scroll bars.

#include <string>

#include "toolkit/windowing/WinControl.h"

namespace tk {

class TCustomMemo : public TWinControl {
 public:
  std::string ClassName() const override { return "TCustomMemo"; }

  bool ReadOnly() const { return FReadOnly; }
  void SetReadOnly(bool v);
  TScrollStyle ScrollBars() const { return FScrollBars; }
  void SetScrollBars(TScrollStyle v);
  bool TakesFocus() const override { return true; }

 protected:
  explicit TCustomMemo(TComponent* AOwner);
  // Named, unless given a name, by the window it is in: a text box has no caption of its own.
  std::unique_ptr<TAccessibleObject> CreateAccessibleObject() const override;

 private:
  bool FReadOnly = false;
  TScrollStyle FScrollBars = ssNone;
};

// What a text box's window shows of the two settings; it takes them from the control when made.
class TCustomMemoBackend {
 public:
  virtual ~TCustomMemoBackend() = default;
  virtual void SetReadOnly(bool readOnly) = 0;
  virtual void SetScrollBars(TScrollStyle style) = 0;
};

}  // namespace tk
