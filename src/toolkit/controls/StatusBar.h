#pragma once
// A status bar along the bottom of its parent: a row of panels, or one simple text across the
// whole bar. Painted by the toolkit; it draws no size grip.

#include <string>

#include "toolkit/controls/StatusPanels.h"
#include "toolkit/windowing/CustomControl.h"

namespace tk {

class TStatusBar : public TCustomControl {
 public:
  explicit TStatusBar(TComponent* AOwner);
  std::string ClassName() const override { return "TStatusBar"; }

  TStatusPanels* Panels() { return &FPanels; }
  // On: SimpleText across the whole bar instead of the panels.
  bool SimplePanel() const { return FSimplePanel; }
  void SetSimplePanel(bool v);
  const std::string& SimpleText() const { return FSimpleText; }
  void SetSimpleText(const std::string& v);
  // What the bar shows: the simple text, or the panels' texts one after another.
  std::string Text() const;
  // A panel's text or look changed.
  void PanelChanged();
  // For the simple text, or the last panel's: the panels before it keep their own widths.
  int TextShortfall() const override;

 protected:
  void Paint() override;
  // A status bar named by its text.
  std::unique_ptr<TAccessibleObject> CreateAccessibleObject() const override;

 private:
  void PaintPanel(const TRect& r, const std::string& text, TStatusPanelBevel bevel);

  TStatusPanels FPanels{this};
  bool FSimplePanel = false;
  std::string FSimpleText;
};

}  // namespace tk
