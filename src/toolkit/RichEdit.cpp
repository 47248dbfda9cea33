/*
 * Keeps the document and settings in the view and passes them on to the backend while there is
 * one. Setters may run before the backend exists: CreateBackend replays the stored state into it,
 * so nothing set earlier is lost.
 */
#include "toolkit/RichEdit.h"

#include "toolkit/RtfReader.h"
#include "toolkit/WidgetBackend.h"

namespace tk {

TRichEdit::TRichEdit(TComponent* AOwner) : TWinControl(AOwner) {
  SetBounds(0, 0, 185, 89);
  SetTabStop(true);
  SetColor(clWindow);
}

std::unique_ptr<TWidgetBackend> TRichEdit::CreateBackend() {
  auto backend = CreateRichEditBackend(this);
  // The two backend interfaces are separate types, hence the dynamic cast; as a reference cast it
  // throws when the backend lacks the rich-edit side.
  auto& edit = dynamic_cast<TRichEditBackend&>(*backend);
  edit.SetReadOnly(FReadOnly);
  edit.SetScrollBars(FScrollBars);
  edit.ShowDocument(FDocument);
  return backend;
}

void TRichEdit::SetRichText(std::string_view rtf) {
  FDocument = ReadRtf(rtf);
  if (auto* backend = dynamic_cast<TRichEditBackend*>(Backend())) backend->ShowDocument(FDocument);
}

std::string TRichEdit::PlainText() const {
  // User edits live only in the backend, so it is asked first.
  if (auto* backend = dynamic_cast<const TRichEditBackend*>(Backend())) return backend->PlainText();
  return FDocument.Text();
}

void TRichEdit::SetReadOnly(bool v) {
  if (v == FReadOnly) return;
  FReadOnly = v;
  if (auto* backend = dynamic_cast<TRichEditBackend*>(Backend())) backend->SetReadOnly(v);
}

void TRichEdit::SetScrollBars(TScrollStyle v) {
  if (v == FScrollBars) return;
  FScrollBars = v;
  if (auto* backend = dynamic_cast<TRichEditBackend*>(Backend())) backend->SetScrollBars(v);
}

}  // namespace tk
