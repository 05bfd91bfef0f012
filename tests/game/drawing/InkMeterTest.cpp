/*
 * Checks how used ink turns into stars, first by feeding the meter amounts directly and then by
 * drawing through the drawer. Each time the meter's own count is compared with the state of the
 * star objects, as the two could drift apart.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/game/drawing/DrawingScene.h"

namespace ink {
namespace {

class InkMeterTest : public test::DrawingScene {
 protected:
  // The stars the player sees lit under the bar.
  int LitStars() const {
    return static_cast<int>(std::count_if(meter->checkPointPencils.begin(), meter->checkPointPencils.end(),
                                          [](const Ref<StarCheckPointPencil>& star) { return !star->isDone; }));
  }
};

TEST_F(InkMeterTest, ALevelOfTwentyAtFortyPercentGivesItsBandsAndStars) {
  meter->SetupThreeStarLength(20, 40);
  EXPECT_FLOAT_EQ(meter->threeStarLength, 25.0f);
  EXPECT_FLOAT_EQ(meter->oneStarPercent, 0.3f);
  EXPECT_FLOAT_EQ(meter->lengthPencil, 62.5f);
  struct Case {
    float ink;
    int stars;
  };
  // 25 is 40 percent of 62.5, and 43.75 is 70 percent, leaving the last 0.3 for one star. Both
  // limits still belong to the better band.
  for (const Case& c : {Case{0, 3}, Case{25, 3}, Case{25.1f, 2}, Case{43.75f, 2}, Case{43.9f, 1}, Case{62, 1}}) {
    meter->UpdateEnergy(c.ink);
    EXPECT_EQ(meter->GetStarCurrent(), c.stars) << c.ink << " units";
    EXPECT_EQ(LitStars(), c.stars) << c.ink << " units";
  }
  EXPECT_FALSE(drawer->isFinished) << "ink left: the drawer was not stopped";
}

TEST_F(InkMeterTest, OneLongSegmentIntoTheLastBandPutsOutBothUpperStars) {
  meter->SetupThreeStarLength(1, 40);  // 15 units: two stars past 6, one past 10.5
  Press({0, -6});
  MoveTo({0, 6});  // one 12-unit segment in a single frame
  // 12 of 15 units are spent, so 3 / 15 = 0.2 remains.
  EXPECT_NEAR(meter->fill(), 0.2f, 1e-4f);
  EXPECT_EQ(meter->GetStarCurrent(), 1);
  EXPECT_TRUE(meter->checkPointPencils[1]->isDone);
  EXPECT_TRUE(meter->checkPointPencils[2]->isDone) << "the band skipped over goes out too";
  EXPECT_FALSE(meter->checkPointPencils[0]->isDone);
  EXPECT_FALSE(drawer->isFinished);
}

}  // namespace
}  // namespace ink
