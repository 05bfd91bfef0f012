#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/render/Image.h"
#include "tests/support/Process.h"
#include "tests/support/TempDir.h"

namespace ink {
namespace {

bool Near(Color c, int r, int g, int b) {
  auto close = [](float v, int byte) { return std::abs(static_cast<int>(v * 255.0f + 0.5f) - byte) <= 12; };
  return close(c.r, r) && close(c.g, g) && close(c.b, b);
}

TEST(UiSampleTest, TheSamplePanelScriptPressesPlayAndShowsItInTheScreenshot) {
  test::TempDir dir;
  auto script = test::SourceDir() / "assets" / "demo" / "ui_sample.json";
  auto run = test::RunProcess(INKGUARD_EXE,
                              {"--headless", "--demo", "ui", "--autoplay", script.string(), "--report", "out.json",
                               "--data-dir", (dir.path() / "data").string()},
                              dir.path());
  ASSERT_EQ(run.exitCode, 0) << run.output;
  std::ifstream in(dir.path() / "out.json");
  nlohmann::json report = nlohmann::json::parse(in);
  EXPECT_EQ(report["errors"], nlohmann::json::array());
  EXPECT_EQ(report["warnings"], nlohmann::json::array());

  std::string error;
  Image shot = Image::LoadPng(dir.path() / "ui_sample.png", error);
  ASSERT_EQ(shot.width(), 540) << error;
  // The press turned the status line from slate to green.
  EXPECT_TRUE(Near(shot.GetPixel(440, 565), 47, 158, 68));
  // The gauge is filled from the top clockwise to 0.3: yellow at half past one, dark at nine.
  EXPECT_TRUE(Near(shot.GetPixel(207, 313), 255, 212, 59));
  EXPECT_TRUE(Near(shot.GetPixel(106, 355), 43, 63, 158));
  // The bonus card is half faded over the blue panel.
  EXPECT_TRUE(Near(shot.GetPixel(440, 300), 53, 124, 143));
}

}  // namespace
}  // namespace ink
