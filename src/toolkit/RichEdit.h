#pragma once
// A view of formatted text, given as RTF. The document last set is the truth: every change to it
// shows at once.

#include <memory>
#include <string>
#include <string_view>

#include "toolkit/RichDocument.h"
#include "toolkit/WinControl.h"

namespace tk {

class TRichEdit : public TWinControl {
 public:
  explicit TRichEdit(TComponent* AOwner);
  std::string ClassName() const override { return "TRichEdit"; }

  // Replaces the whole content with the RTF's document (text that is not RTF is shown as plain
  // lines, see ReadRtf). Runs keep their font, size, colour and weight; a run without a font
  // takes the view's font, and the automatic colour is the view's font colour.
  void SetRichText(std::string_view rtf);
  // The document last set; the user's own edits are not in it.
  const TRichDocument& Document() const { return FDocument; }
  // The text as shown, the user's edits included; paragraphs end in a line feed but the last.
  std::string PlainText() const;
  bool ReadOnly() const { return FReadOnly; }
  void SetReadOnly(bool v);
  TScrollStyle ScrollBars() const { return FScrollBars; }
  void SetScrollBars(TScrollStyle v);
  bool TakesFocus() const override { return true; }

 protected:
  std::unique_ptr<TWidgetBackend> CreateBackend() override;

 private:
  TRichDocument FDocument;
  bool FReadOnly = false;
  TScrollStyle FScrollBars = ssNone;
};

class TRichEditBackend {
 public:
  virtual ~TRichEditBackend() = default;
  // Shows the document; a run without a font or with the automatic colour takes them from the
  // view's font, and shows again when that font changes.
  virtual void ShowDocument(const TRichDocument& document) = 0;
  virtual std::string PlainText() const = 0;
  virtual void SetReadOnly(bool readOnly) = 0;
  virtual void SetScrollBars(TScrollStyle style) = 0;
};

std::unique_ptr<TWidgetBackend> CreateRichEditBackend(TRichEdit* edit);

}  // namespace tk
