#include "toolkit/controls/Memo.h"

#include "toolkit/windowing/WidgetBackend.h"

namespace tk {

TMemo::TMemo(TComponent* AOwner) : TCustomMemo(AOwner) {
  FLines.OnChange = [this](TObject*) { LinesChanged(); };
}

std::unique_ptr<TWidgetBackend> TMemo::CreateBackend() { return CreateMemoBackend(this); }

std::string TMemo::Text() const {
  std::string text = FLines.Text();
  if (!text.empty()) text.pop_back();
  return text;
}

void TMemo::LinesChanged() {
  // An edit of the user's is already on screen; putting it back would move the cursor.
  if (FTakingEdit) return;
  if (auto* backend = BackendAs<TMemoBackend>()) backend->SetPlainText(Text());
}

void TMemo::TextEdited(const std::string& text) {
  FTakingEdit = true;
  struct TEnd {
    bool& Flag;
    ~TEnd() { Flag = false; }
  } end{FTakingEdit};
  FLines.SetText(text);
}

void TMemo::SetWordWrap(bool v) {
  if (v == FWordWrap) return;
  FWordWrap = v;
  if (auto* backend = BackendAs<TMemoBackend>()) backend->SetWordWrap(v);
}

}  // namespace tk
