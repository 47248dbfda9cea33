#pragma once
// The content panel of a highlight circle. It is laid out, hidden, on the main window and moves
// for good into the popup of the circle that names it; its settings shape that popup.

#include <memory>

#include "toolkit/content/StringList.h"
#include "toolkit/controls/CustomPanel.h"

namespace tk {
class TMemo;
}

using TRadioPanelChangeEvent = tk::TNotifyEvent;

class TRadioPanel : public tk::TCustomPanel {
 public:
  explicit TRadioPanel(tk::TComponent* AOwner);
  ~TRadioPanel() override;
  std::string ClassName() const override { return "TRadioPanel"; }

  // Stored for declared content; nothing in the program reads them.
  bool RadioEnabled() const { return FRadioEnabled; }
  void SetRadioEnabled(bool v) { FRadioEnabled = v; }
  const TRadioPanelChangeEvent& OnRadioChange() const { return FOnRadioChange; }
  void SetOnRadioChange(TRadioPanelChangeEvent v) { FOnRadioChange = std::move(v); }

  // The text of the popup's memo, read once when the popup is built.
  tk::TStringList* Lines() const { return FLines.get(); }
  // Copies the lines: later changes to the given list do not reach the panel.
  void SetLines(const tk::TStringList& v) { FLines->Assign(v); }
  int MemoHeight() const { return FMemoHeight; }
  void SetMemoHeight(int v) { FMemoHeight = v; }
  const tk::TNotifyEvent& OnActivate() const { return FOnActivate; }
  void SetOnActivate(tk::TNotifyEvent v) { FOnActivate = std::move(v); }
  const tk::TNotifyEvent& OnDeactivate() const { return FOnDeactivate; }
  void SetOnDeactivate(tk::TNotifyEvent v) { FOnDeactivate = std::move(v); }

  // The anchors the panel gets inside its popup; on the main window it stays at the top left.
  tk::TAnchors FinalAnchors() const { return FFinalAnchors; }
  void SetFinalAnchors(tk::TAnchors v);

  // Set by the popup that takes the panel in.
  bool InPopup() const { return FInPopup; }
  void SetInPopup(bool v) { FInPopup = v; }
  tk::TMemo* PopupMemo() const { return FPopupMemo; }
  void SetPopupMemo(tk::TMemo* v) { FPopupMemo = v; }

 protected:
  void Paint() override;

 private:
  bool FRadioEnabled = false;
  TRadioPanelChangeEvent FOnRadioChange;
  std::unique_ptr<tk::TStringList> FLines;
  // The popup owns the memo and the panel lives in that popup, so the memo is gone only when
  // the panel is.
  tk::TMemo* FPopupMemo = nullptr;
  int FMemoHeight = 58;
  bool FHiddenAtDesign = false;
  tk::TNotifyEvent FOnActivate;
  tk::TNotifyEvent FOnDeactivate;
  tk::TAnchors FFinalAnchors{tk::akLeft, tk::akTop};
  bool FInPopup = false;
};
