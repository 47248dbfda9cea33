#pragma once
// Menus: the item tree is the truth for captions, order, names and check marks; the window's
// menu bar mirrors it.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "toolkit/component/Component.h"

namespace tk {

class TMenu;

// A key and its modifiers that pick a menu item from anywhere in its window, as declared content
// writes them: the virtual key (VK_F1, 'Q', ...) in the low byte, the modifier bits above it.
using TShortCut = std::uint16_t;
constexpr TShortCut scShift = 0x2000;
constexpr TShortCut scCtrl = 0x4000;
constexpr TShortCut scAlt = 0x8000;
constexpr TShortCut scNone = 0;
constexpr TShortCut ShortCut(unsigned key, TShortCut modifiers) { return TShortCut((key & 0xFF) | modifiers); }

class TMenuItem : public TComponent {
 public:
  explicit TMenuItem(TComponent* AOwner);
  ~TMenuItem() override;
  std::string ClassName() const override { return "TMenuItem"; }

  const std::string& Caption() const { return FCaption; }
  void SetCaption(const std::string& v);
  bool Checked() const { return FChecked; }
  void SetChecked(bool v);
  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool v);
  bool Visible() const { return FVisible; }
  void SetVisible(bool v);
  bool RadioItem() const { return FRadioItem; }
  void SetRadioItem(bool v);
  // Shown beside the caption; scNone for none.
  TShortCut ShortCut() const { return FShortCut; }
  void SetShortCut(TShortCut v);
  int GroupIndex() const { return FGroupIndex; }
  void SetGroupIndex(int v) { FGroupIndex = v; }

  int Count() const { return static_cast<int>(FItems.size()); }
  TMenuItem* Items(int index) const { return FItems.at(static_cast<std::size_t>(index)); }
  TMenuItem* Parent() const { return FParent; }
  int IndexOf(const TMenuItem* item) const;
  int MenuIndex() const { return FParent ? FParent->IndexOf(this) : -1; }
  void Add(TMenuItem* item);
  void Insert(int index, TMenuItem* item);
  void Remove(TMenuItem* item);
  // The menu whose tree holds this item, or none.
  TMenu* GetParentMenu() const;

  TNotifyEvent OnClick;
  // Runs the click handler; a check mark stays as it is unless the handler sets it.
  virtual void Click();

  void SetParentComponent(TComponent* parent) override;

 private:
  friend class TMenu;
  void Changed();
  std::string FCaption;
  bool FChecked = false;
  bool FEnabled = true;
  bool FVisible = true;
  bool FRadioItem = false;
  int FGroupIndex = 0;
  TShortCut FShortCut = scNone;
  std::vector<TMenuItem*> FItems;
  TMenuItem* FParent = nullptr;
  TMenu* FMenu = nullptr;  // set on the root item only
};

class TMenu : public TComponent {
 public:
  explicit TMenu(TComponent* AOwner);
  ~TMenu() override;
  std::string ClassName() const override { return "TMenu"; }
  // The invisible root whose children are the top-level entries.
  TMenuItem* Items() const { return FItems; }

  // The mirrors (a window's menu bar) listen here; every change of the tree is reported.
  int AddChangeListener(std::function<void()> listener);
  void RemoveChangeListener(int id);
  void Changed();

 private:
  TMenuItem* FItems;
  std::vector<std::pair<int, std::function<void()>>> FListeners;
  int FNextListener = 1;
};

class TMainMenu : public TMenu {
 public:
  explicit TMainMenu(TComponent* AOwner) : TMenu(AOwner) {}
  std::string ClassName() const override { return "TMainMenu"; }
};

}  // namespace tk
