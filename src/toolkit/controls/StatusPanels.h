#pragma once
// The panels of a status bar: a collection that owns its items, and the item.

#include <memory>
#include <string>
#include <vector>

#include "toolkit/base/Object.h"

namespace tk {

class TStatusBar;

enum TStatusPanelBevel { pbNone, pbLowered, pbRaised };

class TStatusPanel : public TObject {
 public:
  explicit TStatusPanel(TStatusBar* bar) : FBar(bar) {}
  std::string ClassName() const override { return "TStatusPanel"; }

  const std::string& Text() const { return FText; }
  void SetText(const std::string& v);
  int Width() const { return FWidth; }
  void SetWidth(int v);
  TStatusPanelBevel Bevel() const { return FBevel; }
  void SetBevel(TStatusPanelBevel v);

 private:
  void Changed();
  TStatusBar* FBar;
  std::string FText;
  int FWidth = 50;
  TStatusPanelBevel FBevel = pbLowered;
};

class TStatusPanels : public TObject {
 public:
  explicit TStatusPanels(TStatusBar* bar) : FBar(bar) {}
  std::string ClassName() const override { return "TStatusPanels"; }

  // A new panel at the end, owned by the collection.
  TStatusPanel* Add();
  int Count() const { return static_cast<int>(FItems.size()); }
  // Raises on an index outside 0..Count()-1.
  TStatusPanel* Items(int index) const;
  void Clear();

 private:
  TStatusBar* FBar;
  std::vector<std::unique_ptr<TStatusPanel>> FItems;
};

}  // namespace tk
