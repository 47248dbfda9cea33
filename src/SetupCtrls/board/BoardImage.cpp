#include "SetupCtrls/board/BoardImage.h"

#include <cmath>

#include "toolkit/graphics/Canvas.h"
#include "toolkit/graphics/Graphic.h"
#include "toolkit/windowing/Form.h"
#include "toolkit/windowing/Screen.h"

using namespace tk;

namespace {
// Integer halving with the fraction dropped toward zero, as positions are computed here.
int Half(int v) { return v / 2; }
}  // namespace

TBoardImage::TBoardImage(TComponent* AOwner) : TCustomPanel(AOwner), FPicture(std::make_unique<TPicture>()) {
  SetBounds(Left(), Top(), 105, 105);
  SetAutoSize(true);
  SetTabStop(true);
  FPicture->OnChange = [this](TObject*) { HandlePictureChange(); };
}

TBoardImage::~TBoardImage() { FPicture->OnChange = nullptr; }

void TBoardImage::SetPicture(const TPicture& picture) { FPicture->Assign(picture); }

void TBoardImage::SetStretch(bool v) {
  if (v == FStretch) return;
  FStretch = v;
  HandlePictureChange();
}

void TBoardImage::SetCenter(bool v) {
  if (v == FCenter) return;
  FCenter = v;
  HandlePictureChange();
}

void TBoardImage::SetScale(bool v) {
  if (v == FScale) return;
  FScale = v;
  HandlePictureChange();
}

void TBoardImage::SetTransparent(bool v) {
  if (v == FTransparent) return;
  FTransparent = v;
  HandlePictureChange();
}

TRect TBoardImage::PictureRect() const {
  if (FStretch) return ClientRect();
  int w = FPicture->Width(), h = FPicture->Height();
  if (FCenter) return Bounds(Half(ClientWidth() - w), Half(ClientHeight() - h), w, h);
  return Bounds(0, 0, w, h);
}

// The first placing keeps the position the board had before it; it is the first paint's unless
// the window was prepared for that paint, which comes right after.
void TBoardImage::CentreOnForm() {
  if (!FInitialSaved) {
    FInitialLeft = Left();
    FInitialTop = Top();
    FInitialSaved = true;
  }
  if (FCenterOnForm && !IsDesigning() && Parent())
    SetBounds(Half(Parent()->Width() - Width()), Half(Parent()->Height() - Height()), Width(), Height());
}

TPoint TBoardImage::MovedSinceFirstPaint() {
  CentreOnForm();
  return {Left() - FInitialLeft, Top() - FInitialTop};
}

void TBoardImage::PreparePaint() { CentreOnForm(); }

void TBoardImage::Paint() {
  CentreOnForm();
  TCanvas& canvas = *Canvas();
  if (IsDesigning()) {
    // nearbyint in the default rounding mode sends halves to the even neighbour.
    if (FScale) SetHeight(static_cast<int>(std::nearbyint(Width() * FAspectRatio)));
    canvas.Pen()->SetStyle(psDash);
    canvas.Brush()->SetStyle(bsClear);
    canvas.Rectangle(0, 0, Width(), Height());
  }
  const bool wasPainting = FPainting;
  FPainting = true;
  struct Restore {
    bool& flag;
    bool value;
    ~Restore() { flag = value; }
  } restore{FPainting, wasPainting};
  if (TGraphic* graphic = FPicture->Graphic()) canvas.StretchDraw(PictureRect(), graphic);
}

void TBoardImage::HandlePictureChange() {
  const int w = FPicture->Width(), h = FPicture->Height();
  if (w > 0 && h > 0) {
    FAspectRatio = static_cast<double>(h) / static_cast<double>(w);
    if (!std::isfinite(FAspectRatio)) FAspectRatio = 1.0;
  }
  if (AutoSize() && w > 0 && h > 0) SetBounds(Left(), Top(), w, h);
  TControlStyle style = ControlStyle();
  if (TGraphic* graphic = FPicture->Graphic()) {
    if (!graphic->IsMetafileOrIcon()) graphic->SetTransparent(FTransparent);
    const bool covers = FStretch || (graphic->Width() >= Width() && graphic->Height() >= Height());
    if (!graphic->Transparent() && covers)
      style.Include(csOpaque);
    else
      style.Exclude(csOpaque);
    SetControlStyle(style);
    if (UpdatePalette() && FPainting) Repaint();
  } else {
    SetControlStyle(style.Exclude(csOpaque));
  }
  // A change made by our own paint must not ask for another paint.
  if (!FPainting) Invalidate();
}

// Palettes matter only on palette-based displays, where the active form must realise a picture's
// new palette. Qt drives true-colour displays only: no graphic of the toolkit has a palette, so
// here a palette change mark is only cleared and the answer is "nothing realised". The steps stay
// for a graphic that does carry one.
bool TBoardImage::UpdatePalette() {
  TGraphic* graphic = FPicture->Graphic();
  if (!Visible() || IsLoading() || !graphic || !graphic->PaletteModified()) return false;
  if (graphic->Palette() == 0) {
    graphic->SetPaletteModified(false);
    return false;
  }
  TCustomForm* form = ParentForm();
  if (form && form->Active() && form->HandleAllocated()) {
    if (FPainting)
      form->Perform(WM_QUERYNEWPALETTE, 0, 0);
    else
      PostMessageA(form->Handle(), WM_QUERYNEWPALETTE, 0, 0);
    graphic->SetPaletteModified(false);
    return true;
  }
  return false;
}

// The toolkit's palette query; under Qt the answer is always "no palette" (0).
std::uintptr_t TBoardImage::GetPalette() const {
  TGraphic* graphic = FPicture->Graphic();
  return graphic ? graphic->Palette() : 0;
}

bool TBoardImage::CanAutoSize(int& newWidth, int& newHeight) {
  if (IsDesigning() && (FPicture->Width() <= 0 || FPicture->Height() <= 0)) return true;
  if (Align() == alNone || Align() == alLeft || Align() == alRight) newWidth = FPicture->Width();
  if (Align() == alNone || Align() == alTop || Align() == alBottom) newHeight = FPicture->Height();
  return true;
}

bool TBoardImage::HasKeyboardFocus(const TControl* circle) const {
  return circle && FKeyboardCircle.Get() == circle && Focused();
}

bool TBoardImage::ShowsKeyboardFocus(const TControl* circle) const { return FKeyboardUsed && HasKeyboardFocus(circle); }

void ShowFirstHighlightOn(const TCustomForm& form) {
  for (int i = 0; i < form.ControlCount(); ++i) {
    if (auto* board = dynamic_cast<TBoardImage*>(form.Controls(i))) {
      board->Perform(WM_SHOWFIRSTHIGHLIGHT, 0, 0);
      return;
    }
  }
}
