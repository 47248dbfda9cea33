#include "toolkit/windowing/Menus.h"

#include <algorithm>

namespace tk {

TMenuItem::TMenuItem(TComponent* AOwner) : TComponent(AOwner) {}

TMenuItem::~TMenuItem() {
  while (!FItems.empty()) delete FItems.back();
  if (FParent) FParent->Remove(this);
}

void TMenuItem::SetCaption(const std::string& v) {
  if (v == FCaption) return;
  FCaption = v;
  Changed();
}

void TMenuItem::SetChecked(bool v) {
  if (v == FChecked) return;
  FChecked = v;
  Changed();
}

void TMenuItem::SetEnabled(bool v) {
  if (v == FEnabled) return;
  FEnabled = v;
  Changed();
}

void TMenuItem::SetVisible(bool v) {
  if (v == FVisible) return;
  FVisible = v;
  Changed();
}

void TMenuItem::SetRadioItem(bool v) {
  if (v == FRadioItem) return;
  FRadioItem = v;
  Changed();
}

void TMenuItem::SetShortCut(TShortCut v) {
  if (v == FShortCut) return;
  FShortCut = v;
  Changed();
}

int TMenuItem::IndexOf(const TMenuItem* item) const {
  auto it = std::find(FItems.begin(), FItems.end(), item);
  return it == FItems.end() ? -1 : static_cast<int>(it - FItems.begin());
}

void TMenuItem::Add(TMenuItem* item) { Insert(Count(), item); }

void TMenuItem::Insert(int index, TMenuItem* item) {
  if (!item) return;
  if (item->FParent) throw Exception("Menu item " + item->Name() + " is already in a menu");
  if (index < 0 || index > Count()) throw Exception("Menu index out of range");
  FItems.insert(FItems.begin() + index, item);
  item->FParent = this;
  Changed();
}

void TMenuItem::Remove(TMenuItem* item) {
  auto it = std::find(FItems.begin(), FItems.end(), item);
  if (it == FItems.end()) return;
  FItems.erase(it);
  item->FParent = nullptr;
  Changed();
}

TMenu* TMenuItem::GetParentMenu() const {
  const TMenuItem* root = this;
  while (root->FParent) root = root->FParent;
  return root->FMenu;
}

void TMenuItem::Click() {
  // A copy: the handler may free this item, and its own closure with it.
  if (TNotifyEvent handler = OnClick) handler(this);
}

void TMenuItem::SetParentComponent(TComponent* parent) {
  if (auto* item = dynamic_cast<TMenuItem*>(parent)) {
    item->Add(this);
  } else if (auto* menu = dynamic_cast<TMenu*>(parent)) {
    menu->Items()->Add(this);
  } else {
    TComponent::SetParentComponent(parent);
  }
}

void TMenuItem::Changed() {
  if (TMenu* menu = GetParentMenu()) menu->Changed();
}

TMenu::TMenu(TComponent* AOwner) : TComponent(AOwner), FItems(new TMenuItem(nullptr)) { FItems->FMenu = this; }

TMenu::~TMenu() {
  SendFreeNotifications();
  // Items owned by someone else (declared content) leave the tree before it goes.
  FItems->FMenu = nullptr;
  FListeners.clear();
  delete FItems;
}

int TMenu::AddChangeListener(std::function<void()> listener) {
  FListeners.emplace_back(FNextListener, std::move(listener));
  return FNextListener++;
}

void TMenu::RemoveChangeListener(int id) {
  FListeners.erase(std::remove_if(FListeners.begin(), FListeners.end(), [id](auto& l) { return l.first == id; }),
                   FListeners.end());
}

void TMenu::Changed() {
  auto listeners = FListeners;
  for (auto& l : listeners) l.second();
}

}  // namespace tk
