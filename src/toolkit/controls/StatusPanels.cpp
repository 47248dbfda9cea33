#include "toolkit/controls/StatusPanels.h"

#include "toolkit/controls/StatusBar.h"

namespace tk {

void TStatusPanel::SetText(const std::string& v) {
  if (v == FText) return;
  FText = v;
  Changed();
}

void TStatusPanel::SetWidth(int v) {
  if (v == FWidth) return;
  FWidth = v;
  Changed();
}

void TStatusPanel::SetBevel(TStatusPanelBevel v) {
  if (v == FBevel) return;
  FBevel = v;
  Changed();
}

void TStatusPanel::Changed() { FBar->PanelChanged(); }

TStatusPanel* TStatusPanels::Add() {
  FItems.push_back(std::make_unique<TStatusPanel>(FBar));
  FBar->Invalidate();
  return FItems.back().get();
}

TStatusPanel* TStatusPanels::Items(int index) const {
  if (index < 0 || index >= Count()) throw Exception("Status panel index out of range: " + std::to_string(index));
  return FItems[static_cast<std::size_t>(index)].get();
}

void TStatusPanels::Clear() {
  FItems.clear();
  FBar->Invalidate();
}

}  // namespace tk
