// Pictures: the stored form, the graphic class registry, copies and change notification.

#include <gtest/gtest.h>

#include <array>

#include "BmpFixtures.h"
#include "JpegFixtures.h"
#include "toolkit/graphics/Bitmap.h"
#include "toolkit/graphics/GraphicClasses.h"
#include "toolkit/graphics/JPEGImage.h"
#include "toolkit/graphics/Picture.h"

using namespace tk;
using graphics_test::EncodeJpeg;
using graphics_test::StoredBlock;
using graphics_test::TJpegRecipe;

namespace {

// Encodes a gradient that runs 8 steps per pixel across and down, with a constant third component.
// The casts keep values exact up to 32 pixels a side (31 * 8 = 248); beyond that the gradient
// would wrap round.
std::vector<std::uint8_t> SmallJpeg(int width, int height) {
  TJpegRecipe recipe;
  recipe.Width = width;
  recipe.Height = height;
  recipe.Pixel = [](int x, int y) {
    return std::array<std::uint8_t, 4>{std::uint8_t(x * 8), std::uint8_t(y * 8), 99, 0};
  };
  return EncodeJpeg(recipe);
}

// A picture that counts its change notifications.
struct TWatchedPicture {
  // The handler holds the address of this object, so a TWatchedPicture has to stay where it was
  // built. It is attached before anything is loaded, so the first load counts too.
  TWatchedPicture() {
    Picture.OnChange = [this](TObject* sender) {
      EXPECT_EQ(sender, &Picture);
      ++Changes;
    };
  }
  TPicture Picture;
  int Changes = 0;
};

TEST(Picture, LoadsTheStoredJpegForm) {
  TWatchedPicture watched;
  watched.Picture.LoadFromStoredData(StoredBlock("TJPEGImage", SmallJpeg(24, 10)));
  ASSERT_NE(watched.Picture.Graphic(), nullptr);
  EXPECT_EQ(watched.Picture.Graphic()->ClassName(), "TJPEGImage");
  EXPECT_EQ(watched.Picture.Width(), 24);
  EXPECT_EQ(watched.Picture.Height(), 10);
  // Replacing the graphic is reported once, although the graphic, the width and the height all
  // change with it.
  EXPECT_EQ(watched.Changes, 1);
}

TEST(Picture, EmptyPictureHasNoSize) {
  TPicture picture;
  EXPECT_EQ(picture.Graphic(), nullptr);
  EXPECT_EQ(picture.Width(), 0);
  EXPECT_EQ(picture.Height(), 0);
}

// Message is a fragment searched for inside the exception text, not the whole text; Name only
// labels failures.
struct TBadBlock {
  const char* Name;
  std::vector<std::uint8_t> Block;
  std::string Message;
};

std::vector<TBadBlock> BadBlocks() {
  const std::vector<std::uint8_t> jpeg = SmallJpeg(8, 8);
  std::vector<std::uint8_t> shortData = StoredBlock("TJPEGImage", jpeg);
  shortData.resize(shortData.size() - 5);
  std::vector<std::uint8_t> trailing = StoredBlock("TJPEGImage", jpeg);
  trailing.insert(trailing.end(), {0, 0, 0});
  std::vector<std::uint8_t> truncatedJpeg(jpeg.begin(), jpeg.end() - 40);
  std::vector<std::uint8_t> truncatedBmp = graphics_test::UncompressedBmp(24, 4, 4, false);
  truncatedBmp.resize(truncatedBmp.size() - 40);
  return {
      {"Empty", {}, "Picture data is empty"},
      {"NamePastTheEnd", {10, 'T', 'J', 'P'}, "class name of 10 bytes runs past the end of the 4-byte block"},
      {"UnknownClass", StoredBlock("TPNGImage", jpeg), "Unknown picture format: TPNGImage"},
      {"NoLengthField",
       {10, 'T', 'J', 'P', 'E', 'G', 'I', 'm', 'a', 'g', 'e', 4, 0},
       "data length of TJPEGImage is missing"},
      {"DataPastTheEnd", shortData, "5 of the " + std::to_string(jpeg.size()) + " bytes"},
      {"TrailingBytes", trailing, "3 bytes after the " + std::to_string(jpeg.size()) + " bytes"},
      {"ZeroLengthData", StoredBlock("TJPEGImage", {}), "Cannot decode JPEG image"},
      {"TruncatedJpeg", StoredBlock("TJPEGImage", truncatedJpeg), "Premature end of JPEG file"},
      {"JpegBytesNamedBitmap", StoredBlock("TBitmap", jpeg), "not a readable BMP image"},
      {"TruncatedBmp", StoredBlock("TBitmap", truncatedBmp), "Bitmap data is truncated: 40 of the"},
  };
}

TEST(Picture, BadBlocksRaiseAClearErrorAndKeepThePreviousGraphic) {
  for (const TBadBlock& bad : BadBlocks()) {
    TWatchedPicture watched;
    watched.Picture.LoadFromStoredData(StoredBlock("TJPEGImage", SmallJpeg(16, 8)));
    TGraphic* before = watched.Picture.Graphic();
    // The good load above has already counted one change; starting again from 0 leaves only what
    // the bad block causes.
    watched.Changes = 0;
    try {
      watched.Picture.LoadFromStoredData(bad.Block);
      // ADD_FAILURE does not end the test, so the state checks below still run for a block that
      // was wrongly accepted.
      ADD_FAILURE() << bad.Name << ": accepted";
    } catch (const Exception& e) {
      EXPECT_NE(e.Message().find(bad.Message), std::string::npos) << bad.Name << ": " << e.Message();
    }
    // Comparing addresses shows that the very same object is still held, not an equal one loaded
    // again.
    EXPECT_EQ(watched.Picture.Graphic(), before) << bad.Name;
    EXPECT_EQ(watched.Picture.Width(), 16) << bad.Name;
    EXPECT_EQ(watched.Changes, 0) << bad.Name;
  }
}

TEST(Picture, SetGraphicHoldsACopyAndNullEmpties) {
  TWatchedPicture watched;
  auto bitmap = std::make_unique<TBitmap>();
  bitmap->SetSize(5, 4);
  watched.Picture.SetGraphic(bitmap.get());
  EXPECT_NE(watched.Picture.Graphic(), bitmap.get());
  // The original is destroyed before the picture is read again, so the width of 5 can only come
  // from the picture's own copy.
  bitmap.reset();
  EXPECT_EQ(watched.Picture.Width(), 5);
  EXPECT_EQ(watched.Picture.Graphic()->ClassName(), "TBitmap");
  watched.Picture.SetGraphic(nullptr);
  EXPECT_EQ(watched.Picture.Graphic(), nullptr);
  EXPECT_EQ(watched.Picture.Width(), 0);
  // One change for the bitmap and one for the null that removed it.
  EXPECT_EQ(watched.Changes, 2);
}

TEST(Picture, AssignCopiesTheGraphicAndReports) {
  TPicture source;
  source.LoadFromStoredData(StoredBlock("TJPEGImage", SmallJpeg(12, 6)));
  TWatchedPicture watched;
  watched.Picture.Assign(source);
  ASSERT_NE(watched.Picture.Graphic(), nullptr);
  EXPECT_NE(watched.Picture.Graphic(), source.Graphic());
  EXPECT_EQ(watched.Picture.Width(), 12);
  EXPECT_EQ(watched.Changes, 1);
  // Assigning an empty picture clears the target and counts as a change, just as
  // SetGraphic(nullptr) does.
  watched.Picture.Assign(TPicture());
  EXPECT_EQ(watched.Picture.Graphic(), nullptr);
  EXPECT_EQ(watched.Changes, 2);
}

// The board image sets the held graphic's transparency and must hear of it.
TEST(Picture, ChangesOfTheHeldGraphicAreReported) {
  TWatchedPicture watched;
  watched.Picture.LoadFromStoredData(StoredBlock("TJPEGImage", SmallJpeg(8, 8)));
  watched.Picture.Graphic()->SetTransparent(true);
  // Setting the value it already has is silent, so the total is 1 for the load plus 1 for the
  // first call. The report still arrives with the picture as sender, not the graphic, which the
  // handler in TWatchedPicture checks.
  watched.Picture.Graphic()->SetTransparent(true);
  EXPECT_EQ(watched.Changes, 2) << "load, then one real change";
}

// A graphic class registered by the program gets exactly the data bytes of its block.
class TRecordingGraphic : public TGraphic {
 public:
  std::string ClassName() const override { return "TRecordingGraphic"; }
  // The width is the number of bytes received, so no image format is needed to give this graphic a
  // size.
  int Width() const override { return int(FData.size()); }
  int Height() const override { return 1; }
  void Draw(TCanvas&, const TRect&) const override {}
  void LoadFromBytes(const std::vector<std::uint8_t>& data) override { FData = data; }
  std::unique_ptr<TGraphic> Clone() const override {
    auto copy = std::make_unique<TRecordingGraphic>();
    // The clone gets its own bytes and stays valid after the original is gone.
    copy->FData = FData;
    return copy;
  }
  std::vector<std::uint8_t> FData;
};

TEST(GraphicClasses, RegisteredClassesLoadFromTheirStoredForm) {
  // Registration has to come before the load: a name that is not registered raises the unknown
  // format error, as TPNGImage does above.
  RegisterGraphicClass("TRecordingGraphic", [] { return std::make_unique<TRecordingGraphic>(); });
  TPicture picture;
  // The 0 and 255 among the data show that the bytes are taken by length, with no terminator or
  // text conversion.
  picture.LoadFromStoredData(StoredBlock("TRecordingGraphic", {7, 0, 255, 3}));
  auto* loaded = dynamic_cast<TRecordingGraphic*>(picture.Graphic());
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->FData, (std::vector<std::uint8_t>{7, 0, 255, 3}));
  EXPECT_EQ(CreateGraphic("TJPEGImage")->ClassName(), "TJPEGImage");
  EXPECT_EQ(CreateGraphic("TBitmap")->ClassName(), "TBitmap");
  // Asked directly, the registry answers null for an unknown name; it is LoadFromStoredData that
  // raises the error.
  EXPECT_EQ(CreateGraphic("tjpegimage"), nullptr) << "names match exactly";
}

}  // namespace
