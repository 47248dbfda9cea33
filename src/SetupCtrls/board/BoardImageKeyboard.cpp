// The board image by keyboard: with the focus it stands on one circle (its keyboard circle,
// framed once the keyboard has been used on the board); the arrows and Tab walk the circles in reading order, Enter and
// Space open and pin that circle's popup as a click does, which moves the focus into it. The
// mouse does not focus the board, so nothing changes for the pointer.
#include <algorithm>

#include "SetupCtrls/board/BoardHighlight.h"
#include "SetupCtrls/board/BoardImage.h"
#include "toolkit/windowing/Accessibility.h"
#include "toolkit/windowing/Form.h"

using namespace tk;

bool TBoardImage::HasKeyboardFocus(const TBoardHighlight* circle) const {
  return circle && KeyboardCircle() == circle && Focused();
}

bool TBoardImage::ShowsKeyboardFocus(const TBoardHighlight* circle) const {
  return FKeyboardUsed && HasKeyboardFocus(circle);
}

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
