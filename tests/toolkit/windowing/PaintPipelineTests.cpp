#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/Pixels.h"
#include "toolkit/graphics/Bitmap.h"
#include "toolkit/graphics/Canvas.h"
#include "toolkit/windowing/CustomControl.h"
#include "toolkit/windowing/Form.h"
#include "toolkit/windowing/GraphicControl.h"
#include "toolkit/windowing/Testing.h"

using namespace tk;

namespace {

std::vector<std::string> gPaintOrder;

class TFilledBox : public TCustomControl {
 public:
  TFilledBox(TComponent* owner, TColor fill) : TCustomControl(owner), FFill(fill) {}

 protected:
  void Paint() override {
    Canvas()->Brush()->SetColor(FFill);
    Canvas()->FillRect(ClientRect());
  }

 private:
  TColor FFill;
};

class TSwatch : public TGraphicControl {
 public:
  TSwatch(TComponent* owner, const std::string& name, TColor fill) : TGraphicControl(owner), FFill(fill) {
    SetName(name);
  }

 protected:
  void Paint() override {
    gPaintOrder.push_back(Name());
    Canvas()->Brush()->SetColor(FFill);
    Canvas()->FillRect(ClientRect());
  }

 private:
  TColor FFill;
};

// Copies what lies beneath it before painting itself, as the highlight circles do.
class TSampler : public TSwatch {
 public:
  using TSwatch::TSwatch;
  TBitmap Beneath;

 protected:
  void Paint() override {
    Beneath.SetSize(Width(), Height());
    BitBlt(Beneath.Canvas(), 0, 0, Width(), Height(), Canvas(), 0, 0, SRCCOPY);
    TSwatch::Paint();
  }
};

class PaintPipeline : public ::testing::Test {
 protected:
  void SetUp() override {
    gPaintOrder.clear();
    form = new TForm(nullptr);
    form->SetBounds(0, 0, 200, 150);
    box = new TFilledBox(form, RGB(128, 128, 128));
    box->SetParent(form);
    box->SetBounds(0, 0, 100, 80);
    red = new TSwatch(form, "Red", clRed);
    red->SetParent(box);
    red->SetBounds(10, 10, 10, 10);
    sampler = new TSampler(form, "Sampler", clBlue);
    sampler->SetParent(box);
    sampler->SetBounds(15, 15, 10, 10);
  }
  void TearDown() override { delete form; }

  TForm* form = nullptr;
  TFilledBox* box = nullptr;
  TSwatch* red = nullptr;
  TSampler* sampler = nullptr;
};

TEST_F(PaintPipeline, WindowlessChildrenPaintInListOrderOverTheirParent) {
  TBitmap shot;
  tk::testing::GrabControl(box, shot);
  ASSERT_EQ(shot.Width(), 100);
  EXPECT_EQ(gPaintOrder, (std::vector<std::string>{"Red", "Sampler"}));
  EXPECT_EQ(PixelAt(shot, 5, 5), (TRgb{128, 128, 128}));
  EXPECT_EQ(PixelAt(shot, 12, 12), RgbOf(clRed));
  // Where they overlap the later one wins.
  EXPECT_EQ(PixelAt(shot, 17, 17), RgbOf(clBlue));
  EXPECT_EQ(PixelAt(shot, 24, 24), RgbOf(clBlue));
  EXPECT_EQ(PixelAt(shot, 25, 25), (TRgb{128, 128, 128}));
}

TEST_F(PaintPipeline, ACanvasReadsBackWhatWasPaintedBeneathItInTheSamePaint) {
  TBitmap shot;
  tk::testing::GrabControl(box, shot);
  ASSERT_EQ(sampler->Beneath.Width(), 10);
  EXPECT_EQ(PixelAt(sampler->Beneath, 0, 0), RgbOf(clRed));  // (15,15): the red swatch, painted earlier
  EXPECT_EQ(PixelAt(sampler->Beneath, 4, 4), RgbOf(clRed));  // (19,19)
  EXPECT_EQ(PixelAt(sampler->Beneath, 5, 5), (TRgb{128, 128, 128}));
}

TEST_F(PaintPipeline, BringingAControlToTheFrontPaintsItLast) {
  red->BringToFront();
  TBitmap shot;
  tk::testing::GrabControl(box, shot);
  EXPECT_EQ(gPaintOrder, (std::vector<std::string>{"Sampler", "Red"}));
  EXPECT_EQ(PixelAt(sampler->Beneath, 0, 0), (TRgb{128, 128, 128}));
  EXPECT_EQ(PixelAt(shot, 17, 17), RgbOf(clRed));
}

TEST_F(PaintPipeline, HiddenChildrenAreNotPainted) {
  red->Hide();
  TBitmap shot;
  tk::testing::GrabControl(box, shot);
  EXPECT_EQ(gPaintOrder, (std::vector<std::string>{"Sampler"}));
  EXPECT_EQ(PixelAt(shot, 12, 12), (TRgb{128, 128, 128}));
}

TEST_F(PaintPipeline, AChildCanvasCannotDrawOutsideItsControl) {
  class TOverreach : public TGraphicControl {
   public:
    using TGraphicControl::TGraphicControl;

   protected:
    void Paint() override {
      Canvas()->Brush()->SetColor(clLime);
      Canvas()->FillRect(Rect(-20, -20, 100, 100));
    }
  };
  auto* wide = new TOverreach(form);
  wide->SetParent(box);
  wide->SetBounds(50, 50, 10, 10);
  TBitmap shot;
  tk::testing::GrabControl(box, shot);
  EXPECT_EQ(PixelAt(shot, 50, 50), RgbOf(clLime));
  EXPECT_EQ(PixelAt(shot, 59, 59), RgbOf(clLime));
  EXPECT_EQ(PixelAt(shot, 49, 55), (TRgb{128, 128, 128}));
  EXPECT_EQ(PixelAt(shot, 60, 55), (TRgb{128, 128, 128}));
}

TEST_F(PaintPipeline, OutsideAPaintAControlCanvasHasNoSurface) {
  EXPECT_FALSE(red->Canvas()->HasSurface());
  TBitmap target;
  target.SetSize(4, 4);
  EXPECT_FALSE(BitBlt(target.Canvas(), 0, 0, 4, 4, red->Canvas(), 0, 0, SRCCOPY));
}

}  // namespace
