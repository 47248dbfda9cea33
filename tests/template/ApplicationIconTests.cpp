// The windows' icon the program compiles in: every size of the theme's icons that a window icon
// is drawn at, so that a window manager or task switcher picks a drawn size instead of scaling
// one, each picture as drawn, whatever the ratio it is asked for at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <span>
#include <vector>

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>

#include "toolkit/windowing/Application.h"
#include "toolkit/windowing/Testing.h"

// Checks the window icon that SetIcon builds from the compiled-in pictures against the sizes found
// in the theme's file names. One helper reads the widths Qt reports for the application's icon,
// the other parses them out of the asset folder, and the first test compares the two sets. The
// icon belongs to the whole application, so the fixture clears it after each test.
extern const std::span<const std::uint8_t> kApplicationIcon[];
extern const std::size_t kApplicationIconCount;

namespace {

// The width alone can stand for a size because a picture that is not square fails the check; a
// size offered twice counts once.
std::set<int> IconSizes() {
  std::set<int> sizes;
  for (const QSize& size : QApplication::windowIcon().availableSizes()) {
    EXPECT_EQ(size.width(), size.height());
    sizes.insert(size.width());
  }
  return sizes;
}

// The sizes of the theme's icons, as the asset folder holds them.
std::set<int> ThemeSizes() {
  std::set<int> sizes;
  const std::string prefix = "lumet-s4-setup-", suffix = ".png";
  for (const auto& entry :
       std::filesystem::directory_iterator(std::filesystem::path(LUMET_SOURCE_DIR) / "assets/icon/hicolor")) {
    const std::string file = entry.path().filename().string();
    if (!file.starts_with(prefix) || !file.ends_with(suffix)) continue;
    // For lumet-s4-setup-48.png this is 21 - 15 - 4 = 2 characters, 48. The prefix holds no dot,
    // so it cannot overlap the suffix and the length cannot go below zero.
    const std::string digits = file.substr(prefix.size(), file.size() - prefix.size() - suffix.size());
    if (!digits.empty() && std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
      sizes.insert(std::stoi(digits));
  }
  return sizes;
}

class ApplicationIcon : public ::testing::Test {
 protected:
  void TearDown() override { QApplication::setWindowIcon(QIcon()); }
  // The icon reaches the windows at the next idle moment.
  static void SetIconAndIdle(std::span<const std::span<const std::uint8_t>> pictures) {
    tk::Application->SetIcon(pictures);
    tk::testing::RunFor(20);
  }
  const std::span<const std::span<const std::uint8_t>> Program{kApplicationIcon, kApplicationIconCount};
};

// The theme's sizes a window icon is drawn at: up to 64 pixels (the larger ones are for the
// desktop's launchers, which take them from the installed theme).
std::set<int> DrawnThemeSizes() {
  std::set<int> drawn;
  for (int size : ThemeSizes())
    if (size <= 64) drawn.insert(size);
  return drawn;
}

// The program's pictures by size, as the PNG decoder makes them (its 32 is the 16-colour window
// icon, not the theme's).
std::map<int, QImage> ProgramPictures() {
  std::map<int, QImage> pictures;
  for (std::size_t i = 0; i < kApplicationIconCount; ++i) {
    const QImage image =
        QImage::fromData(kApplicationIcon[i].data(), static_cast<int>(kApplicationIcon[i].size()), "PNG");
    EXPECT_FALSE(image.isNull()) << i;
    pictures[image.width()] = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  }
  return pictures;
}

TEST_F(ApplicationIcon, OffersTheThemeSizesAWindowIconIsDrawnAt) {
  const std::set<int> theme = ThemeSizes();
  ASSERT_GE(theme.size(), 2u) << "the theme's icons were not found";
  ASSERT_GT(*theme.rbegin(), 64) << "the theme holds no size larger than a window icon is drawn at";
  tk::Application->SetIcon(Program);
  EXPECT_TRUE(IconSizes().empty()) << "the icon was given before the next idle moment";
  tk::testing::RunFor(20);
  EXPECT_EQ(IconSizes(), DrawnThemeSizes());
}

// As Qt's X platform asks for a window's icon: each offered size at the screen's ratio, in device
// pixels. A held size comes as the picture itself, pixel for pixel; a size no picture is of
// (a 22 at 2x is 44) is the next larger picture scaled down, never a smaller one scaled up.
TEST_F(ApplicationIcon, GivesEachSizeAtARatioFromTheHeldPictures) {
  SetIconAndIdle(Program);
  const QIcon icon = QApplication::windowIcon();
  const std::map<int, QImage> held = ProgramPictures();
  struct Case {
    int Logical;
    qreal Ratio;
    int Device;
  };
  for (const Case& c : {Case{16, 1, 16}, Case{48, 1, 48}, Case{16, 2, 32}, Case{64, 2, 128}, Case{22, 2, 44},
                        Case{32, 1.5, 48}, Case{48, 1.5, 72}}) {
    SCOPED_TRACE(testing::Message() << c.Logical << " at " << c.Ratio);
    const QPixmap pixmap = icon.pixmap(QSize(c.Logical, c.Logical), c.Ratio);
    ASSERT_EQ(pixmap.size(), QSize(c.Device, c.Device));
    EXPECT_EQ(pixmap.devicePixelRatio(), c.Ratio);
    const QImage shown = pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (held.count(c.Device)) {
      EXPECT_EQ(shown, held.at(c.Device)) << "not the held picture itself";
    } else {
      const auto [source, picture] = *held.lower_bound(c.Device);
      const QImage expected = picture.scaled(c.Device, c.Device, Qt::KeepAspectRatio, Qt::SmoothTransformation);
      EXPECT_EQ(shown, expected.convertToFormat(QImage::Format_ARGB32_Premultiplied))
          << "not the " << source << " picture scaled down";
    }
  }
  // Asked again (each native window asks twice), the same picture comes, not a new decode or
  // scaling.
  for (const qreal ratio : {1.0, 2.0})
    EXPECT_EQ(icon.pixmap(QSize(22, 22), ratio).cacheKey(), icon.pixmap(QSize(22, 22), ratio).cacheKey()) << ratio;
}

TEST_F(ApplicationIcon, DataThatIsNoPictureIsLeftOut) {
  const std::uint8_t text[] = "not a picture";
  const std::uint8_t truncated[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  const std::span<const std::uint8_t> mixed[] = {text, Program[0], truncated, {}};
  SetIconAndIdle(mixed);
  const std::set<int> first = IconSizes();
  ASSERT_EQ(first.size(), 1u);

  const std::span<const std::uint8_t> none[] = {text, truncated};
  SetIconAndIdle(none);
  EXPECT_EQ(IconSizes(), first) << "an icon of no pictures replaced the one before";
}

}  // namespace
