#pragma once
// A multi-line text box. Lines is the truth: every change to it shows at once, and the user's
// edits come back into it. Tab never goes into the text: it moves the focus.

#include <memory>
#include <string>

#include "toolkit/content/StringList.h"
#include "toolkit/controls/CustomMemo.h"

namespace tk {

class TMemo : public TCustomMemo {
 public:
  explicit TMemo(TComponent* AOwner);
  std::string ClassName() const override { return "TMemo"; }

  // Owned by the memo.
  TStringList* Lines() { return &FLines; }
  // The lines joined by line breaks, without one after the last line.
  std::string Text() const;
  void SetText(const std::string& text) { FLines.SetText(text); }
  bool WordWrap() const { return FWordWrap; }
  void SetWordWrap(bool v);

  // Backend use: the user edited the text.
  void TextEdited(const std::string& text);

 protected:
  std::unique_ptr<TWidgetBackend> CreateBackend() override;

 private:
  void LinesChanged();

  TStringList FLines;
  bool FWordWrap = true;
  bool FTakingEdit = false;
};

// The window shows the memo's settings and text from when it is made.
class TMemoBackend : public TCustomMemoBackend {
 public:
  virtual void SetPlainText(const std::string& text) = 0;
  virtual void SetWordWrap(bool wrap) = 0;
};

std::unique_ptr<TWidgetBackend> CreateMemoBackend(TMemo* memo);

}  // namespace tk
