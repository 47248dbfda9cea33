#include "toolkit/windowing/WinControl.h"

#include <algorithm>
#include <functional>

#include "toolkit/graphics/Canvas.h"
#include "toolkit/graphics/ChildCanvasBinding.h"
#include "toolkit/windowing/Form.h"
#include "toolkit/windowing/GraphicControl.h"
#include "toolkit/windowing/Handles.h"
#include "toolkit/windowing/Testing.h"
#include "toolkit/windowing/WidgetBackend.h"

namespace tk {

namespace {
std::function<void(TWinControl*)> PaintObserver;
}  // namespace

void testing::SetPaintObserver(std::function<void(TWinControl*)> observer) { PaintObserver = std::move(observer); }

TWinControl::TWinControl(TComponent* AOwner) : TControl(AOwner) {}

TWinControl::~TWinControl() {
  SetComponentStateFlag(csDestroying, true);
  // Leave the parent while still whole, so it drops its window too.
  if (Parent()) Parent()->RemoveControl(this);
  // Children go first, whoever owns them.
  while (!FWinControls.empty()) delete FWinControls.back();
  while (!FControls.empty()) delete FControls.back();
  if (FHandle) ReleaseHandle(FHandle);
  FBackend.reset();
}

TControl* TWinControl::Controls(int index) const {
  auto i = static_cast<std::size_t>(index);
  if (i < FControls.size()) return FControls[i];
  return FWinControls.at(i - FControls.size());
}

void TWinControl::InsertControl(TControl* control) {
  control->FParent = this;
  if (auto* win = dynamic_cast<TWinControl*>(control)) {
    FWinControls.push_back(win);
    FTabList.push_back(win);
    if (HandleAllocated()) win->ParentHandleReady();
  } else {
    FControls.push_back(control);
  }
  control->Invalidate();
  if (control->Align() != alNone) Realign();
}

void TWinControl::RemoveControl(TControl* control) {
  control->Invalidate();
  // The form forgets a focus that leaves it with the control (a panel moving to another form).
  // A tree being torn down has no focus left to keep.
  bool tearingDown = false;
  for (const TControl* c = this; c; c = c->Parent()) tearingDown = tearingDown || c->IsDestroying();
  if (!tearingDown)
    if (TCustomForm* form = ParentForm()) form->ControlLeaving(control);
  // Compare addresses: a control leaving from its own destructor no longer knows its class.
  auto win = std::find_if(FWinControls.begin(), FWinControls.end(), [&](TWinControl* w) { return w == control; });
  if (win != FWinControls.end()) {
    TWinControl* leaving = *win;
    FWinControls.erase(win);
    FTabList.erase(std::find(FTabList.begin(), FTabList.end(), leaving));
    if (leaving->FBackend) leaving->FBackend->SetParentBackend(nullptr);
  } else {
    FControls.erase(std::remove(FControls.begin(), FControls.end(), control), FControls.end());
  }
  control->FParent = nullptr;
  if (control->Align() != alNone) Realign();
}

TControl* TWinControl::ControlAtPos(TPoint pos, bool allowDisabled, bool allowWinControls) const {
  auto hit = [&](TControl* c) {
    return c->Visible() && (allowDisabled || c->Enabled()) && PtInRect(c->BoundsRect(), pos);
  };
  if (allowWinControls)
    for (auto it = FWinControls.rbegin(); it != FWinControls.rend(); ++it)
      if (hit(*it)) return *it;
  for (auto it = FControls.rbegin(); it != FControls.rend(); ++it)
    if (hit(*it)) return *it;
  return nullptr;
}

void TWinControl::MoveToFront(TControl* control) {
  if (auto* win = dynamic_cast<TWinControl*>(control)) {
    auto it = std::find(FWinControls.begin(), FWinControls.end(), win);
    if (it == FWinControls.end()) return;
    FWinControls.erase(it);
    FWinControls.push_back(win);
    if (win->FBackend) win->FBackend->Raise();
  } else {
    auto it = std::find(FControls.begin(), FControls.end(), control);
    if (it == FControls.end()) return;
    FControls.erase(it);
    FControls.push_back(control);
    control->Invalidate();
  }
}

void TWinControl::MoveToBack(TControl* control) {
  if (auto* win = dynamic_cast<TWinControl*>(control)) {
    auto it = std::find(FWinControls.begin(), FWinControls.end(), win);
    if (it == FWinControls.end()) return;
    FWinControls.erase(it);
    FWinControls.insert(FWinControls.begin(), win);
    if (win->FBackend) win->FBackend->Lower();
  } else {
    auto it = std::find(FControls.begin(), FControls.end(), control);
    if (it == FControls.end()) return;
    FControls.erase(it);
    FControls.insert(FControls.begin(), control);
    control->Invalidate();
  }
}

HWND TWinControl::Handle() {
  HandleNeeded();
  return FHandle;
}

void TWinControl::HandleNeeded() {
  if (FBackend) return;
  if (Parent()) Parent()->HandleNeeded();
  // The parent's new window makes its shown children's windows: this one may exist now.
  if (FBackend) return;
  FBackend = CreateBackend();
  FHandle = RegisterHandle([ref = Ref()](TMessage& message) {
    if (TControl* control = ref.Get()) control->WndProc(message);
  });
  if (Parent()) FBackend->SetParentBackend(Parent()->Backend());
  FBackend->SetGeometry(BoundsRect());
  FBackend->SetEnabled(Enabled());
  FBackend->SetText(Caption());
  FBackend->SetFont(*Font());
  if (Parent()) FBackend->SetVisible(Visible());
  for (TWinControl* child : FWinControls) child->ParentHandleReady();
  AdjustSize();
}

void TWinControl::ParentHandleReady() {
  // A control that comes from another parent brings its window along, children included. A
  // hidden one makes its window when it is shown or its handle is asked for: the popups' panels
  // wait hidden on the main window, and their windows would cost the first frame.
  if (FBackend)
    FBackend->SetParentBackend(Parent()->Backend());
  else if (Visible())
    HandleNeeded();
}

void TWinControl::AdjustSize() {
  if (HandleAllocated()) TControl::AdjustSize();
}

std::unique_ptr<TWidgetBackend> TWinControl::CreateBackend() { return CreatePaintBackend(this); }

int TWinControl::TabOrder() const {
  if (!Parent()) return -1;
  const auto& list = Parent()->FTabList;
  return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
}

void TWinControl::SetTabOrder(int v) {
  if (!Parent()) return;
  auto& list = Parent()->FTabList;
  auto it = std::find(list.begin(), list.end(), this);
  if (it == list.end()) return;
  list.erase(it);
  auto pos = std::clamp<std::size_t>(static_cast<std::size_t>(std::max(v, 0)), 0, list.size());
  list.insert(list.begin() + static_cast<std::ptrdiff_t>(pos), this);
  if (!FBackend) return;
  for (std::size_t i = 1; i < list.size(); ++i)
    if (list[i]->FBackend && list[i - 1]->FBackend)
      list[i]->FBackend->PlaceInTabOrderAfter(list[i - 1]->FBackend.get());
}

void TWinControl::GetTabOrderList(std::vector<TWinControl*>& list) const {
  for (TWinControl* child : FTabList) {
    list.push_back(child);
    child->GetTabOrderList(list);
  }
}

TWinControl* TWinControl::FindNextControl(TWinControl* current, bool forward, bool checkTabStop) const {
  std::vector<TWinControl*> list;
  GetTabOrderList(list);
  if (list.empty()) return nullptr;
  if (!forward) std::reverse(list.begin(), list.end());
  // Start after the current control, or at the first one when there is none here.
  auto at = std::find(list.begin(), list.end(), current);
  std::size_t start = at == list.end() ? 0 : static_cast<std::size_t>(at - list.begin()) + 1;
  for (std::size_t i = 0; i < list.size(); ++i) {
    TWinControl* candidate = list[(start + i) % list.size()];
    if (candidate->TakesFocus() && (!checkTabStop || candidate->TabStop()) && candidate->CanFocus()) return candidate;
  }
  return nullptr;
}

bool TWinControl::CanFocus() const {
  for (const TControl* c = this; c; c = c->Parent())
    if (!c->Visible() || !c->Enabled()) return false;
  return ParentForm() != nullptr;
}

bool TWinControl::Focused() const { return FBackend && FBackend->Focused(); }

void TWinControl::SetFocus() {
  TWinControl* target = this;
  if (!TakesFocus()) {
    target = FindNextControl(nullptr, true, true);
    if (!target) target = FindNextControl(nullptr, true, false);
  }
  if (!target || !target->CanFocus()) return;
  target->ParentForm()->FocusControl(target);
}

void TWinControl::SetBounds(int left, int top, int width, int height) {
  int oldClientWidth = ClientWidth(), oldClientHeight = ClientHeight();
  TControl::SetBounds(left, top, width, height);
  if (ClientWidth() != oldClientWidth || ClientHeight() != oldClientHeight)
    ApplyAnchors(oldClientWidth, oldClientHeight);
}

void TWinControl::BoundsChanged(const TRect& oldBounds) {
  TControl::BoundsChanged(oldBounds);
  if (FBackend) FBackend->SetGeometry(BoundsRect());
}

void TWinControl::ApplyAnchors(int oldWidth, int oldHeight) {
  int dw = ClientWidth() - oldWidth, dh = ClientHeight() - oldHeight;
  if (IsLoading() || (dw == 0 && dh == 0)) {
    Realign();
    return;
  }
  auto anchorOne = [&](TControl* c) {
    if (c->Align() != alNone) return;
    TAnchors a = c->Anchors();
    int l = c->Left(), t = c->Top(), w = c->Width(), h = c->Height();
    if (a.Contains(akRight)) {
      if (a.Contains(akLeft))
        w += dw;
      else
        l += dw;
    } else if (!a.Contains(akLeft) && oldWidth > 0) {
      // Neither side: the centre keeps its fraction of the width.
      double centre = (l + w / 2.0) / oldWidth;
      l = static_cast<int>(centre * ClientWidth() - w / 2.0);
    }
    if (a.Contains(akBottom)) {
      if (a.Contains(akTop))
        h += dh;
      else
        t += dh;
    } else if (!a.Contains(akTop) && oldHeight > 0) {
      double centre = (t + h / 2.0) / oldHeight;
      t = static_cast<int>(centre * ClientHeight() - h / 2.0);
    }
    c->SetBounds(l, t, w, h);
  };
  for (int i = 0; i < ControlCount(); ++i) anchorOne(Controls(i));
  Realign();
}

void TWinControl::Realign() {
  if (ControlState().Contains(csAligning)) return;
  SetControlStateFlag(csAligning, true);
  TRect rect = ClientRect();
  AlignControls(rect);
  SetControlStateFlag(csAligning, false);
}

void TWinControl::AlignControls(TRect& rect) {
  auto place = [&](TAlign which) {
    for (int i = 0; i < ControlCount(); ++i) {
      TControl* c = Controls(i);
      if (c->Align() != which || !c->Visible()) continue;
      switch (which) {
        case alTop:
          c->SetBounds(rect.Left, rect.Top, rect.Width(), c->Height());
          rect.Top += c->Height();
          break;
        case alBottom:
          c->SetBounds(rect.Left, rect.Bottom - c->Height(), rect.Width(), c->Height());
          rect.Bottom -= c->Height();
          break;
        case alLeft:
          c->SetBounds(rect.Left, rect.Top, c->Width(), rect.Height());
          rect.Left += c->Width();
          break;
        case alRight:
          c->SetBounds(rect.Right - c->Width(), rect.Top, c->Width(), rect.Height());
          rect.Right -= c->Width();
          break;
        case alClient:
          c->SetBounds(rect.Left, rect.Top, rect.Width(), rect.Height());
          break;
        default:
          break;
      }
    }
  };
  for (TAlign a : {alTop, alBottom, alLeft, alRight, alClient}) place(a);
}

TPoint TWinControl::ClientOrigin() const {
  if (FBackend) return FBackend->ClientOrigin();
  return TControl::ClientOrigin();
}

void TWinControl::Invalidate() {
  if (FBackend) FBackend->Invalidate(ClientRect());
}

void TWinControl::InvalidateRect(const TRect& r) {
  if (FBackend) FBackend->Invalidate(r);
}

void TWinControl::Repaint() {
  if (FBackend) FBackend->Repaint();
}

void TWinControl::VisibleChanged() {
  if (Visible()) HandleNeeded();
  if (FBackend) FBackend->SetVisible(Visible());
  if (Parent()) Parent()->Realign();
}

void TWinControl::EnabledChanged() {
  if (FBackend) FBackend->SetEnabled(Enabled());
}

void TWinControl::TextChanged() {
  if (FBackend) FBackend->SetText(Caption());
}

void TWinControl::FontChanged() {
  if (FBackend) FBackend->SetFont(*Font());
  for (int i = 0; i < ControlCount(); ++i) Controls(i)->ParentFontChanged();
  Invalidate();
}

void TWinControl::ColorChanged() {
  if (FBackend) FBackend->SetColor(Color());
  for (int i = 0; i < ControlCount(); ++i) Controls(i)->ParentColorChanged();
  Invalidate();
}

void TWinControl::WndProc(TMessage& message) {
  if (message.Msg != CM_SYSCOLORCHANGE) {
    TControl::WndProc(message);
    return;
  }
  // The window holds resolved colours: it takes them again and repaints, with the windowless
  // children it paints.
  if (FBackend) FBackend->SetColor(Color());
  for (int i = 0; i < ControlCount(); ++i) Controls(i)->Perform(CM_SYSCOLORCHANGE, 0, 0);
}

void TWinControl::PaintWindow(TCanvas&) {}

void TWinControl::PrepareWindowPaint() {
  PreparePaint();
  // A snapshot again: placing may reorder the windows.
  std::vector<TControlRef> children;
  for (TWinControl* child : FWinControls) children.push_back(child->Ref());
  for (const TControlRef& ref : children) {
    auto* child = static_cast<TWinControl*>(ref.Get());
    if (child && child->Visible() && child->Parent() == this) child->PrepareWindowPaint();
  }
}

void TWinControl::PaintHandler(TCanvas& canvas, const TRect& dirty) {
  if (PaintObserver) PaintObserver(this);
  PaintWindow(canvas);
  // Walk a snapshot: a child's paint may reorder the list (bringing itself to the front) or
  // free a sibling.
  std::vector<TControlRef> children;
  for (TControl* child : FControls) children.push_back(child->Ref());
  for (const TControlRef& ref : children) {
    auto* graphic = dynamic_cast<TGraphicControl*>(ref.Get());
    if (!graphic || !graphic->Visible() || graphic->Parent() != this) continue;
    TRect area = IntersectRect(graphic->BoundsRect(), dirty);
    if (area.IsEmpty()) continue;
    TChildCanvasBinding binding(*graphic->Canvas(), canvas, {graphic->Left(), graphic->Top()}, area);
    graphic->PaintControl();
  }
}

}  // namespace tk
