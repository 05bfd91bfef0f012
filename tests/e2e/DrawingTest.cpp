#include <gtest/gtest.h>

#include "tests/e2e/GameRun.h"
#include "tests/support/Process.h"

namespace ink {
namespace {

constexpr auto Near = test::GameRun::Near;

// On a level with a wall and no hive: a stroke dragged into the wall stops at it and shows the
// red indicator toward the finger; finished back on the near side, the line falls onto the
// ground, the clock runs out and the level is won.
TEST(DrawingTest, AStrokeStopsAtAWallThenTheFinishedLineFallsAndTheClockRunsOut) {
  test::GameRun run;
  run.Play("levels/wall_stroke.json",
           {"--ads", "nofill", "--level", (test::SourceDir() / "tests/e2e/levels/wall_level.json").string()});
  ASSERT_FALSE(run.report().is_discarded());
  EXPECT_TRUE(run.report()["errors"].empty()) << run.report()["errors"].dump();

  Image blocked = run.Shot("blocked.png");
  EXPECT_TRUE(Near(blocked.GetPixel(200, 554), 28, 26, 30)) << "the ink before the wall";
  EXPECT_TRUE(Near(blocked.GetPixel(330, 554), 226, 69, 63)) << "the indicator past the wall";
  EXPECT_TRUE(Near(blocked.GetPixel(330, 500), 247, 241, 227)) << "no ink past the wall";

  Image resting = run.Shot("resting.png");
  EXPECT_TRUE(Near(resting.GetPixel(200, 554), 247, 241, 227)) << "the line has left the air";
  EXPECT_TRUE(Near(resting.GetPixel(200, 756), 28, 26, 30)) << "and lies on the ground";

  const auto& prefs = run.prefs();
  EXPECT_EQ(prefs["LEVEL_STAR_1"], 3) << "the clock ran out with the character alive";
  EXPECT_EQ(prefs["COIN"], 30);
  EXPECT_TRUE(run.Logged("Star_001_3"));
}

}  // namespace
}  // namespace ink
