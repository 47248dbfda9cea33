// The windows' icon the program compiles in: every size of the theme's icons, so that a window
// manager or task switcher picks a drawn size instead of scaling one up.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <set>
#include <span>
#include <vector>

#include <QApplication>
#include <QIcon>

#include "toolkit/Application.h"
#include "toolkit/Testing.h"

extern const std::span<const std::uint8_t> kApplicationIcon[];
extern const std::size_t kApplicationIconCount;

namespace {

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

TEST_F(ApplicationIcon, OffersEverySizeOfTheThemeIcons) {
  const std::set<int> theme = ThemeSizes();
  ASSERT_GE(theme.size(), 2u) << "the theme's icons were not found";
  tk::Application->SetIcon(Program);
  EXPECT_TRUE(IconSizes().empty()) << "the icon was decoded before the next idle moment";
  tk::testing::RunFor(20);
  EXPECT_EQ(IconSizes(), theme);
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
