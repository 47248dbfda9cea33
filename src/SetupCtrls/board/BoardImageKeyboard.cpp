// The board image and its circles: its messages, the first circle (where the tour starts) and the
// keyboard. With the focus it stands on one circle (its keyboard circle, framed once the keyboard
// has been used on the board); the arrows and Tab walk the circles in reading order, Enter and
// Space open and pin that circle's popup as a click does, which moves the focus into it. The
// mouse does not focus the board, so nothing changes for the pointer. The rest of the board image
// (BoardImage.cpp) calls no circle.
#include <algorithm>

#include "SetupCtrls/board/BoardHighlight.h"
#include "SetupCtrls/board/BoardImage.h"
#include "toolkit/windowing/Accessibility.h"
#include "toolkit/windowing/Form.h"

using namespace tk;

// Top to bottom, then left to right, by the circles' corners: an order that does not change
// when a circle comes to the front.
std::vector<TBoardHighlight*> TBoardImage::CirclesInReadingOrder() const {
  std::vector<TBoardHighlight*> circles;
  for (int i = 0; i < ControlCount(); ++i)
    if (auto* circle = dynamic_cast<TBoardHighlight*>(Controls(i)); circle && circle->Visible())
      circles.push_back(circle);
  std::stable_sort(circles.begin(), circles.end(), [](const TBoardHighlight* a, const TBoardHighlight* b) {
    return a->Top() != b->Top() ? a->Top() < b->Top() : a->Left() < b->Left();
  });
  return circles;
}

// Moves the keyboard circle step places on; past either end it goes round when wrap is set and
// otherwise stays, answering false.
bool TBoardImage::StepKeyboardCircle(int step, bool wrap) {
  const std::vector<TBoardHighlight*> circles = CirclesInReadingOrder();
  if (circles.empty()) return false;
  const int count = int(circles.size());
  const auto at = std::find(circles.begin(), circles.end(), KeyboardCircle());
  int next = at == circles.end() ? (step > 0 ? 0 : count - 1) : int(at - circles.begin()) + step;
  if (next < 0 || next >= count) {
    if (!wrap) return false;
    next = (next + count) % count;
  }
  SetKeyboardCircle(circles[std::size_t(next)]);
  return true;
}

bool TBoardImage::KeyDown(unsigned key, TShiftState shift) {
  if (!FKeyboardUsed) {
    FKeyboardUsed = true;
    if (TBoardHighlight* circle = KeyboardCircle()) circle->Invalidate();
  }
  switch (key) {
    case VK_LEFT:
    case VK_UP:
      return StepKeyboardCircle(-1, true);
    case VK_RIGHT:
    case VK_DOWN:
      return StepKeyboardCircle(1, true);
    case VK_TAB: {
      // Past the last circle Tab goes on to the form's next control; when the board is the
      // form's only stop, it goes round the circles.
      const bool forward = !shift.Contains(ssShift);
      const TCustomForm* form = ParentForm();
      TWinControl* next = form ? form->FindNextControl(this, forward, true) : nullptr;
      return StepKeyboardCircle(forward ? 1 : -1, !next || next == this);
    }
    case VK_RETURN:
    case VK_SPACE:
      if (TBoardHighlight* circle = KeyboardCircle()) {
        circle->OpenAndPin();
        return true;
      }
      return false;
    default:
      return false;
  }
}

void TBoardImage::FocusChanged(bool gained) {
  TBoardHighlight* circle = KeyboardCircle();
  if (gained && !circle) {
    const std::vector<TBoardHighlight*> circles = CirclesInReadingOrder();
    if (!circles.empty()) SetKeyboardCircle(circles.front());
    return;
  }
  if (!circle) return;
  circle->Invalidate();
  if (gained)
    circle->AccessibleObject()->Changed(TAccessibleChange::Focus);
  else
    circle->AccessibleObject()->StateChanged({asFocused});
}

TBoardHighlight* TBoardImage::First() const { return FFirst.Get(); }

void TBoardImage::SetFirst(TBoardHighlight* v) { FFirst.Set(v); }

TBoardHighlight* TBoardImage::KeyboardCircle() const { return static_cast<TBoardHighlight*>(FKeyboardCircle.Get()); }

// The focus moves between circles only while the board has it; otherwise the circle is only the
// one the board will stand on.
void TBoardImage::SetKeyboardCircle(TBoardHighlight* circle) {
  TBoardHighlight* old = KeyboardCircle();
  FKeyboardCircle = circle ? circle->Ref() : TControlRef();
  const bool focused = Focused();
  if (old && old != circle) {
    if (focused) old->AccessibleObject()->StateChanged({asFocused});
    old->Invalidate();
  }
  if (!circle) return;
  circle->Invalidate();
  if (focused && old != circle) circle->AccessibleObject()->Changed(TAccessibleChange::Focus);
}

void TBoardImage::WndProc(TMessage& message) {
  switch (message.Msg) {
    case WM_SHOWFIRSTHIGHLIGHT:
      // The Help window's Start sends it to show where the tour begins: the first circle gets the
      // pointer's enter, click and leave in turn (its OnClick runs), so its popup ends up open and
      // pinned, its menu item checked and the circle lit. The message's own parameters are not
      // passed on. Without a first circle nothing happens.
      if (TBoardHighlight* first = First()) first->OpenAndPin();
      return;
    case WM_KEYDOWN:
      message.Result = KeyDown(unsigned(message.WParam), TShiftState::FromBits(std::uint32_t(message.LParam))) ? 1 : 0;
      return;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      FocusChanged(message.Msg == WM_SETFOCUS);
      break;
    default:
      break;
  }
  TCustomPanel::WndProc(message);
}
