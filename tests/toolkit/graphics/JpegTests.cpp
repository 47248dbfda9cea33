// JPEG decoding: colours, progressive and baseline files, grey, refused and corrupt input.

#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "GraphicsTestSupport.h"
#include "JpegFixtures.h"
#include "toolkit/graphics/Bitmap.h"
#include "toolkit/graphics/Canvas.h"
#include "toolkit/graphics/JPEGImage.h"
#include "toolkit/graphics/Picture.h"

using namespace tk;
using graphics_test::EncodeJpeg;
using graphics_test::Fill;
using graphics_test::TJpegRecipe;

namespace {

// Colour blocks aligned to the 8 x 8 DCT blocks, so each decodes to a flat colour.
constexpr std::array<TColor, 8> BlockColors = {RGB(255, 0, 0), RGB(0, 255, 0),     RGB(0, 0, 255),   RGB(255, 255, 255),
                                               RGB(0, 0, 0),   RGB(128, 128, 128), RGB(255, 255, 0), RGB(200, 100, 50)};
// Eight colours at four to a row make two rows of blocks, which is why ColourBlocks is 16 pixels
// high.
constexpr int BlocksWide = 4;
// The largest difference allowed in a single channel, since JPEG rounds colours even at quality
// 100.
constexpr int Tolerance = 6;

// Valid only within the 32 x 16 image, as larger coordinates index past the table. The pixel (20,
// 12) is in row 1, column 2, so it takes colour 1 * 4 + 2 = 6, yellow.
TColor BlockColorAt(int x, int y) { return BlockColors[std::size_t((y / 8) * BlocksWide + x / 8)]; }

TJpegRecipe ColourBlocks(bool progressive) {
  TJpegRecipe recipe;
  recipe.Width = 8 * BlocksWide;
  recipe.Height = 16;
  recipe.Progressive = progressive;
  recipe.Pixel = [](int x, int y) {
    const TColor c = BlockColorAt(x, y);
    // The recipe keeps its default of three components, so the fourth value is not used.
    return std::array<std::uint8_t, 4>{GetRValue(c), GetGValue(c), GetBValue(c), 0};
  };
  return recipe;
}

// A photograph-like picture: smooth gradients over the whole image.
std::vector<std::uint8_t> Photograph(int width, int height) {
  TJpegRecipe recipe;
  recipe.Width = width;
  recipe.Height = height;
  recipe.Pixel = [=](int x, int y) {
    // The divisions keep red and green below 255: at x = 599 of 600 red is 254. Blue rises by one
    // for every 8 steps of x + y and reaches 119 in a 600 x 357 image, so it does not wrap there.
    return std::array<std::uint8_t, 4>{std::uint8_t(x * 255 / width), std::uint8_t(y * 255 / height),
                                       std::uint8_t((x + y) / 8 % 256), 0};
  };
  return EncodeJpeg(recipe);
}

// Each channel must be within the tolerance by itself. A tolerance of 0 demands the same colour.
bool Near(TColor a, TColor b, int tolerance) {
  return std::abs(GetRValue(a) - GetRValue(b)) <= tolerance && std::abs(GetGValue(a) - GetGValue(b)) <= tolerance &&
         std::abs(GetBValue(a) - GetBValue(b)) <= tolerance;
}

std::string Describe(TColor c) {
  return std::to_string(GetRValue(c)) + "," + std::to_string(GetGValue(c)) + "," + std::to_string(GetBValue(c));
}

class JpegColours : public ::testing::TestWithParam<bool> {};

// Drawn 1:1 at an offset, every pixel lands on its own place with its own colour.
TEST_P(JpegColours, DecodesKnownColoursAndDrawsThemPixelForPixel) {
  const std::vector<std::uint8_t> file = EncodeJpeg(ColourBlocks(GetParam()));
  // An empty file means that encoding failed; stopping here keeps that from looking like a decoder
  // error.
  ASSERT_FALSE(file.empty());
  TJPEGImage jpeg;
  jpeg.LoadFromBytes(file);
  ASSERT_EQ(jpeg.Width(), 32);
  ASSERT_EQ(jpeg.Height(), 16);

  TBitmap dest;
  Fill(dest, 40, 20, clWhite);
  dest.Canvas()->Draw(3, 2, &jpeg);
  for (int y = 0; y < dest.Height(); ++y)
    for (int x = 0; x < dest.Width(); ++x) {
      // The image covers columns 3 to 34 and rows 2 to 17, that is 3 + 32 and 2 + 16 as exclusive
      // ends.
      const bool inside = x >= 3 && x < 35 && y >= 2 && y < 18;
      const TColor expected = inside ? BlockColorAt(x - 3, y - 2) : clWhite;
      const TColor actual = dest.Canvas()->Pixel(x, y);
      // Outside the image the tolerance is 0, because drawing must not touch the white there at
      // all.
      ASSERT_TRUE(Near(actual, expected, inside ? Tolerance : 0))
          << "at " << x << "," << y << ": " << Describe(actual) << " instead of " << Describe(expected);
    }
}

INSTANTIATE_TEST_SUITE_P(ProgressiveAndBaseline, JpegColours, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Progressive" : "Baseline"; });

TEST(Jpeg, StretchDrawScalesIntoTheDestination) {
  TJPEGImage jpeg;
  jpeg.LoadFromBytes(EncodeJpeg(ColourBlocks(true)));
  TBitmap dest;
  Fill(dest, 64, 32, clWhite);
  dest.Canvas()->StretchDraw(Rect(0, 0, 64, 32), &jpeg);
  for (int block = 0; block < int(BlockColors.size()); ++block) {
    // Doubling makes every block 16 pixels wide, and adding 8 picks its centre, away from edges
    // that scaling may blend. Block 6 is checked at (40, 24).
    const int x = (block % BlocksWide) * 16 + 8, y = (block / BlocksWide) * 16 + 8;
    EXPECT_TRUE(Near(dest.Canvas()->Pixel(x, y), BlockColors[std::size_t(block)], Tolerance)) << "block " << block;
  }
}

TEST(Jpeg, GreyFilesDecodeToEqualRedGreenBlue) {
  TJpegRecipe recipe;
  recipe.Components = 1;
  // The step from 40 to 220 falls on x = 8, a DCT block border, so both halves stay flat after
  // coding.
  recipe.Pixel = [](int x, int) { return std::array<std::uint8_t, 4>{std::uint8_t(x < 8 ? 40 : 220), 0, 0, 0}; };
  TJPEGImage jpeg;
  jpeg.LoadFromBytes(EncodeJpeg(recipe));
  TBitmap dest;
  // Red shows up any pixel that was not drawn, since its channels are not equal.
  Fill(dest, 16, 16, clRed);
  dest.Canvas()->Draw(0, 0, &jpeg);
  EXPECT_TRUE(Near(dest.Canvas()->Pixel(3, 3), RGB(40, 40, 40), 2)) << Describe(dest.Canvas()->Pixel(3, 3));
  EXPECT_TRUE(Near(dest.Canvas()->Pixel(12, 3), RGB(220, 220, 220), 2)) << Describe(dest.Canvas()->Pixel(12, 3));
}

TEST(Jpeg, CmykFilesAreRefusedWithAClearMessage) {
  TJpegRecipe recipe;
  recipe.Components = 4;
  recipe.Pixel = [](int, int) { return std::array<std::uint8_t, 4>{10, 20, 30, 40}; };
  TJPEGImage jpeg;
  try {
    jpeg.LoadFromBytes(EncodeJpeg(recipe));
    // Without this a load that raises nothing would pass the test silently.
    FAIL() << "a CMYK file was accepted";
  } catch (const Exception& e) {
    EXPECT_NE(e.Message().find("CMYK"), std::string::npos) << e.Message();
  }
}

// The stored photograph is a 600 x 357 progressive file without chroma subsampling.
TEST(Jpeg, PhotographSizedProgressiveFileDecodesFaithfully) {
  const std::vector<std::uint8_t> file = Photograph(600, 357);
  TJPEGImage jpeg;
  jpeg.LoadFromBytes(file);
  ASSERT_EQ(jpeg.Width(), 600);
  ASSERT_EQ(jpeg.Height(), 357);
  TBitmap dest;
  dest.SetSize(600, 357);
  dest.Canvas()->Draw(0, 0, &jpeg);
  // A step of 7 shares no factor with the block size of 8, so the samples fall on all positions
  // within the blocks while reading only about one pixel in 49.
  for (int y = 0; y < 357; y += 7)
    for (int x = 0; x < 600; x += 7) {
      // Repeats the formula in Photograph for this size; the two must be changed together.
      const TColor expected =
          RGB(std::uint8_t(x * 255 / 600), std::uint8_t(y * 255 / 357), std::uint8_t((x + y) / 8 % 256));
      ASSERT_TRUE(Near(dest.Canvas()->Pixel(x, y), expected, Tolerance)) << "at " << x << "," << y;
    }
}

std::vector<std::uint8_t> ReadFile(const std::filesystem::path& path) {
  // Binary mode keeps line-end translation from altering the bytes on platforms that do it. A file
  // that cannot be opened gives an empty vector.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The stored block as the declared content carries it: hex digits, 64 to a line.
std::vector<std::uint8_t> ReadHexBlock(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::vector<std::uint8_t> bytes;
  std::string digits;
  for (char c; in.get(c);)
    if (std::isxdigit(static_cast<unsigned char>(c))) digits += c;
  // Two digits make one byte, so "FF" becomes 255. A single digit left at the end is dropped.
  for (std::size_t i = 0; i + 1 < digits.size(); i += 2)
    bytes.push_back(std::uint8_t(std::stoi(digits.substr(i, 2), nullptr, 16)));
  return bytes;
}

// The program's own photograph, read the way the main window reads it.
TEST(Jpeg, BoardPhotographAssetLoadsFromItsStoredBlock) {
  const std::filesystem::path folder = std::filesystem::path(LUMET_SOURCE_DIR) / "assets/board";
  // Both files are checked first, so a missing one is reported by name instead of as a decoding
  // error.
  for (const char* name : {"board.jpg", "board-picture.txt"})
    ASSERT_TRUE(std::filesystem::exists(folder / name)) << "the committed " << folder / name << " is missing";
  TPicture picture;
  picture.LoadFromStoredData(ReadHexBlock(folder / "board-picture.txt"));
  ASSERT_EQ(picture.Width(), 600);
  ASSERT_EQ(picture.Height(), 357);
  TJPEGImage file;
  file.LoadFromBytes(ReadFile(folder / "board.jpg"));

  TBitmap fromBlock, fromFile;
  fromBlock.SetSize(600, 357);
  fromFile.SetSize(600, 357);
  fromBlock.Canvas()->Draw(0, 0, picture.Graphic());
  fromFile.Canvas()->Draw(0, 0, &file);
  int different = 0;
  // Compares whole rows at four bytes per pixel and counts those that differ. No tolerance is
  // needed, as the same JPEG data must decode to the same pixels.
  for (int y = 0; y < 357; ++y) different += std::memcmp(fromBlock.ScanLine(y), fromFile.ScanLine(y), 600 * 4) != 0;
  EXPECT_EQ(different, 0) << "rows that differ between the stored block and board.jpg";
}

TEST(Jpeg, CloneIsAnIndependentCopyWithTheTransparencyFlag) {
  auto jpeg = std::make_unique<TJPEGImage>();
  jpeg->LoadFromBytes(EncodeJpeg(ColourBlocks(true)));
  jpeg->SetTransparent(true);
  const std::unique_ptr<TGraphic> clone = jpeg->Clone();
  // The original is destroyed before the clone is used, so a clone that leaned on its pixels could
  // not pass.
  jpeg.reset();
  ASSERT_EQ(clone->ClassName(), "TJPEGImage");
  EXPECT_TRUE(clone->Transparent());
  TBitmap dest;
  Fill(dest, 32, 16, clWhite);
  dest.Canvas()->Draw(0, 0, clone.get());
  // The pixel (20, 12) lies in block 6 and must be yellow, although the transparency flag is set.
  EXPECT_TRUE(Near(dest.Canvas()->Pixel(20, 12), BlockColors[6], Tolerance)) << "drawn opaque, from its own pixels";
}

// A failed load raises an Exception naming what libjpeg said, and keeps the image it had.
void ExpectRefused(const std::vector<std::uint8_t>& data, const std::string& expectedText, const std::string& label) {
  TJPEGImage jpeg;
  // A valid 32 x 16 image is loaded first, so the size checks at the end can tell whether the
  // failed load left it in place.
  jpeg.LoadFromBytes(EncodeJpeg(ColourBlocks(false)));
  try {
    jpeg.LoadFromBytes(data);
    // This does not end the function, so the size checks below still run after a wrongly accepted
    // file.
    ADD_FAILURE() << label << ": accepted";
  } catch (const Exception& e) {
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(e.Message().rfind("Cannot decode JPEG image: ", 0), 0u) << label << ": " << e.Message();
    EXPECT_NE(e.Message().find(expectedText), std::string::npos) << label << ": " << e.Message();
  }
  EXPECT_EQ(jpeg.Width(), 32) << label;
  EXPECT_EQ(jpeg.Height(), 16) << label;
}

TEST(JpegCorrupt, TruncatedFilesAreErrors) {
  const std::vector<std::uint8_t> file = Photograph(64, 48);
  // Keeps the cuts at 20 and 200 bytes well inside the file and below the cut at half its length.
  ASSERT_GT(file.size(), 400u);
  struct TCut {
    std::size_t Length;
    const char* Text;
  };
  // A JPEG ends in a two-byte end marker. Cutting one or two bytes damages only that marker, and
  // cutting three also takes the last byte before it; even these small losses must be refused.
  for (const TCut cut :
       {TCut{0, "Empty input file"}, TCut{1, "Premature end of JPEG file"}, TCut{2, "Premature end of JPEG file"},
        TCut{20, "Premature end of JPEG file"}, TCut{200, "Premature end of JPEG file"},
        TCut{file.size() / 2, "Premature end of JPEG file"}, TCut{file.size() - 3, "Premature end of JPEG file"},
        TCut{file.size() - 2, "Premature end of JPEG file"}, TCut{file.size() - 1, "Premature end of JPEG file"}})
    ExpectRefused(std::vector<std::uint8_t>(file.begin(), file.begin() + std::ptrdiff_t(cut.Length)), cut.Text,
                  "cut at " + std::to_string(cut.Length) + " of " + std::to_string(file.size()));
}

// Writes a new height and width into the file's frame header.
std::vector<std::uint8_t> WithSize(std::vector<std::uint8_t> file, unsigned width, unsigned height) {
  // Looks for the baseline marker FF C0 or the progressive one FF C2. Two length bytes and one
  // precision byte follow, which puts the height at i + 5 and the width at i + 7; the loop bound
  // keeps i + 8 inside the file. The file is a copy, so callers can forge several sizes from one
  // original.
  for (std::size_t i = 0; i + 9 < file.size(); ++i)
    if (file[i] == 0xFF && (file[i + 1] == 0xC0 || file[i + 1] == 0xC2)) {
      // Sizes are stored high byte first: a height of 40000 is 9C 40.
      file[i + 5] = std::uint8_t(height >> 8);
      file[i + 6] = std::uint8_t(height);
      file[i + 7] = std::uint8_t(width >> 8);
      file[i + 8] = std::uint8_t(width);
      return file;
    }
  ADD_FAILURE() << "no frame header";
  return file;
}

TEST(JpegCorrupt, GarbageAndImpossibleHeadersAreErrors) {
  // The fixed seed gives the same noise in every run, so a failure can be repeated.
  std::mt19937 random(4711);
  std::vector<std::uint8_t> noise(600);
  for (auto& b : noise) b = std::uint8_t(random());
  const std::vector<std::uint8_t> file = EncodeJpeg(ColourBlocks(true));

  std::vector<std::uint8_t> soiThenNoise = noise;
  // FF D8 is the start-of-image marker, which gets the noise past the first signature check.
  soiThenNoise[0] = 0xFF;
  soiThenNoise[1] = 0xD8;
  // Keeps the headers up to the first scan and replaces the scan data with noise.
  std::vector<std::uint8_t> noisyScan = file;
  for (std::size_t i = 0; i + 1 < noisyScan.size(); ++i)
    if (noisyScan[i] == 0xFF && noisyScan[i + 1] == 0xDA) {
      // The scan header's length counts its own two bytes but not the marker, so adding it to i +
      // 2 gives the first byte of scan data.
      const std::size_t data = i + 2 + (std::size_t(noisyScan[i + 2]) << 8 | noisyScan[i + 3]);
      // The last two bytes are kept so that the file still ends in its end marker and is not
      // merely a truncated one. The noise runs through any later scans too, and the modulo repeats
      // it when the file is longer than 600 bytes.
      for (std::size_t j = data; j < noisyScan.size() - 2; ++j) noisyScan[j] = noise[j % noise.size()];
      break;
    }

  ExpectRefused(noise, "Not a JPEG file", "noise");
  ExpectRefused({'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0}, "Not a JPEG file", "a GIF header");
  ExpectRefused(soiThenNoise, "", "start-of-image then noise");
  ExpectRefused(noisyScan, "", "noise in the scan data");
  // 20000 x 16 is only 320000 pixels, and the next case has 1280000. Both are far below the total
  // pixel limit, so it is the limit on one side that must refuse them.
  ExpectRefused(WithSize(file, 20000, 16), "larger than the limit of 16384", "20000 pixels wide");
  ExpectRefused(WithSize(file, 32, 40000), "larger than the limit of 16384", "40000 pixels high");
  ExpectRefused(WithSize(file, 0, 16), "Empty JPEG image", "zero width");
}

// Forged sizes that would take a gigabyte before the data runs out are refused from the header.
TEST(JpegLimits, MorePixelsThanTheLimitAreRefusedAtOnce) {
  const std::vector<std::uint8_t> baseline = EncodeJpeg(ColourBlocks(false));
  const std::vector<std::uint8_t> progressive = EncodeJpeg(ColourBlocks(true));
  struct TForged {
    const std::vector<std::uint8_t>* File;
    unsigned Width;
    unsigned Height;
    const char* Text;
  };
  // These sides are all within 16384, so only the total counts. 4097 x 4096 is 16781312, just 4096
  // pixels over the limit, while 4096 x 4096 is exactly 16777216 and passes it. That last case
  // must fail later, on data that was made for a 32 x 16 image.
  for (const TForged forged : {TForged{&baseline, 16384, 16384, "is more than the limit of 16777216 pixels"},
                               TForged{&progressive, 8192, 8192, "is more than the limit of 16777216 pixels"},
                               TForged{&baseline, 4097, 4096, "is more than the limit of 16777216 pixels"},
                               TForged{&baseline, 4096, 4096, "Corrupt JPEG data"}}) {
    const std::string label = std::to_string(forged.Width) + " x " + std::to_string(forged.Height);
    // The clock also covers encoding and loading the small valid image in ExpectRefused, so the
    // limit of one second applies to the whole call.
    const auto start = std::chrono::steady_clock::now();
    ExpectRefused(WithSize(*forged.File, forged.Width, forged.Height), forged.Text, label);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1)) << label;
  }
}

// The first `count` scans of a legal progression in which every coefficient has scans of its
// own: the DC and each AC coefficient coded to one bit less, then each of them refined.
std::vector<graphics_test::TJpegScan> SingleCoefficientScans(int count) {
  std::vector<graphics_test::TJpegScan> scans;
  // The first pass sends each coefficient without its lowest bit (Ah 0, Al 1) and the second adds
  // that bit (Ah 1, Al 0). Scan 70 is thus the refinement of coefficient 6. Coefficient 0 is the
  // DC value, whose scans take all components.
  for (const int ah : {0, 1})
    for (int k = 0; k < 64; ++k) scans.push_back({k == 0 ? -1 : 0, k, k, ah, 1 - ah});
  // Two passes of 64 make 128 scans, so count must not exceed 128; a larger one would append
  // zeroed scans.
  scans.resize(std::size_t(count));
  return scans;
}

// Each scan is one more pass over every coefficient; a real photograph has about ten.
TEST(JpegLimits, MoreScansThanTheLimitAreRefusedAsTheyStart) {
  struct TScript {
    int Count;
    bool Accepted;
  };
  // 100 is the last count accepted and 101 the first refused. A shortened script still makes a
  // readable file, only with less precise coefficients, so the scan limit alone decides.
  for (const auto [count, accepted] :
       {TScript{10, true}, TScript{100, true}, TScript{101, false}, TScript{128, false}}) {
    TJpegRecipe recipe;
    // With a single grey component the scans for component 0 cover the whole image.
    recipe.Components = 1;
    recipe.Pixel = [](int x, int y) { return std::array<std::uint8_t, 4>{std::uint8_t(x * 13 + y * 7), 0, 0, 0}; };
    recipe.Scans = SingleCoefficientScans(count);
    const std::vector<std::uint8_t> file = EncodeJpeg(recipe);
    // Makes sure that libjpeg accepted the script, as an empty file would be refused for another
    // reason.
    ASSERT_FALSE(file.empty()) << count << " scans";
    const std::string label = std::to_string(count) + " scans";
    if (accepted) {
      TJPEGImage jpeg;
      EXPECT_NO_THROW(jpeg.LoadFromBytes(file)) << label;
      EXPECT_EQ(jpeg.Width(), 16) << label;
      continue;
    }
    const auto start = std::chrono::steady_clock::now();
    ExpectRefused(file, "more than the limit of 100 scans", label);
    // The refusal has to come quickly, without a long decode first.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1)) << label;
  }
}

}  // namespace
