#pragma once
// A view of formatted text, given as RTF. The document last set is the truth: every change to it
// shows at once.

#include <memory>
#include <string>
#include <string_view>

#include "toolkit/controls/CustomMemo.h"
#include "toolkit/richtext/RichDocument.h"

namespace tk {

class TRichEdit : public TCustomMemo {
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

 protected:
  std::unique_ptr<TWidgetBackend> CreateBackend() override;

 private:
  TRichDocument FDocument;
};

// The window shows the view's settings and document from when it is made.
class TRichEditBackend : public TCustomMemoBackend {
 public:
  // Shows the document; a run without a font or with the automatic colour takes them from the
  // view's font, and shows again when that font changes.
  virtual void ShowDocument(const TRichDocument& document) = 0;
  virtual std::string PlainText() const = 0;
};

std::unique_ptr<TWidgetBackend> CreateRichEditBackend(TRichEdit* edit);

}  // namespace tk
