/*
 * Keeps the line list and the on-screen backend in step. List changes reach the backend through
 * LinesChanged, and user edits enter the list through TextEdited. Settings live in fields:
 * CreateBackend copies them to a new backend, and the setters also update one that already exists.
 */
#include "toolkit/Memo.h"

#include "toolkit/WidgetBackend.h"

namespace tk {

TMemo::TMemo(TComponent* AOwner) : TWinControl(AOwner) {
  SetBounds(0, 0, 185, 89);
  SetTabStop(true);
  SetColor(clWindow);
  FLines.OnChange = [this](TObject*) { LinesChanged(); };
}

std::unique_ptr<TWidgetBackend> TMemo::CreateBackend() {
  auto backend = CreateMemoBackend(this);
  // The reference cast throws std::bad_cast if the created backend does not implement
  // TMemoBackend.
  auto& memo = dynamic_cast<TMemoBackend&>(*backend);
  memo.SetReadOnly(FReadOnly);
  memo.SetScrollBars(FScrollBars);
  memo.SetWordWrap(FWordWrap);
  memo.SetPlainText(Text());
  return backend;
}

std::string TMemo::Text() const {
  std::string text = FLines.Text();
  // Drops the line break that the list puts after its last line: "a\nb\n" becomes "a\nb".
  if (!text.empty()) text.pop_back();
  return text;
}

void TMemo::LinesChanged() {
  // An edit of the user's is already on screen; putting it back would move the cursor.
  if (FTakingEdit) return;
  if (auto* backend = dynamic_cast<TMemoBackend*>(Backend())) backend->SetPlainText(Text());
}

void TMemo::TextEdited(const std::string& text) {
  FTakingEdit = true;
  // Clears the flag on leaving the scope, even by an exception; if it stayed set, later changes to
  // the lines would no longer be shown.
  struct TEnd {
    bool& Flag;
    ~TEnd() { Flag = false; }
  } end{FTakingEdit};
  FLines.SetText(text);
}

void TMemo::SetReadOnly(bool v) {
  if (v == FReadOnly) return;
  FReadOnly = v;
  if (auto* backend = dynamic_cast<TMemoBackend*>(Backend())) backend->SetReadOnly(v);
}

void TMemo::SetScrollBars(TScrollStyle v) {
  if (v == FScrollBars) return;
  FScrollBars = v;
  if (auto* backend = dynamic_cast<TMemoBackend*>(Backend())) backend->SetScrollBars(v);
}

void TMemo::SetWordWrap(bool v) {
  if (v == FWordWrap) return;
  FWordWrap = v;
  if (auto* backend = dynamic_cast<TMemoBackend*>(Backend())) backend->SetWordWrap(v);
}

}  // namespace tk
