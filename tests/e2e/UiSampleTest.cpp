#include <gtest/gtest.h>

#include "tests/e2e/GameRun.h"
#include "tests/support/Process.h"

namespace ink {
namespace {

bool NearSample(Color c, int r, int g, int b) { return test::GameRun::NearWithin(c, r, g, b, 12); }

TEST(UiSampleTest, TheSamplePanelScriptPressesPlayAndShowsItInTheScreenshot) {
  test::GameRun run;
  run.Run({"--demo", "ui", "--autoplay", (test::SourceDir() / "assets" / "demo" / "ui_sample.json").string()});
  EXPECT_EQ(run.report()["errors"], nlohmann::json::array());
  EXPECT_EQ(run.report()["warnings"], nlohmann::json::array());

  Image shot = run.Shot("ui_sample.png");
  // The press turned the status line from slate to green.
  EXPECT_TRUE(NearSample(shot.GetPixel(440, 565), 47, 158, 68));
  // The gauge is filled from the top clockwise to 0.3: yellow at half past one, dark at nine.
  EXPECT_TRUE(NearSample(shot.GetPixel(207, 313), 255, 212, 59));
  EXPECT_TRUE(NearSample(shot.GetPixel(106, 355), 43, 63, 158));
  // The bonus card is half faded over the blue panel.
  EXPECT_TRUE(NearSample(shot.GetPixel(440, 300), 53, 124, 143));
}

}  // namespace
}  // namespace ink
