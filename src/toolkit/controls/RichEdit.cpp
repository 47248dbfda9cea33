#include "toolkit/controls/RichEdit.h"

#include "toolkit/richtext/RtfReader.h"
#include "toolkit/windowing/WidgetBackend.h"

namespace tk {

TRichEdit::TRichEdit(TComponent* AOwner) : TCustomMemo(AOwner) {}

std::unique_ptr<TWidgetBackend> TRichEdit::CreateBackend() { return CreateRichEditBackend(this); }

void TRichEdit::SetRichText(std::string_view rtf) {
  FDocument = ReadRtf(rtf);
  if (auto* backend = BackendAs<TRichEditBackend>()) backend->ShowDocument(FDocument);
}

std::string TRichEdit::PlainText() const {
  if (auto* backend = BackendAs<const TRichEditBackend>()) return backend->PlainText();
  return FDocument.Text();
}

}  // namespace tk
