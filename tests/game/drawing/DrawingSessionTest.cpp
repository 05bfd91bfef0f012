/*
 * Follows one stroke through the session controller: a level is loaded, a line drawn and lifted,
 * play ended, and the stroke tidied away. The fixture fills the asset sandbox before any load.
 * Each test keeps its own reference to the finished stroke, because the drawer lets go of it when
 * play ends. The clock and a new load are used in the first test, a loss and a clear in the
 * second.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/AssetPaths.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/game/drawing/DrawingScene.h"
#include "tests/support/AssetsSandbox.h"

namespace ink {
namespace {

// The session controller loading, ending and clearing levels around the line: the shipped stroke
// templates beside one plain level file.
class DrawingSessionTest : public test::DrawingScene {
 protected:
  void SetUp() override {
    DrawingScene::SetUp();
    auto templates = assets_.path() / "resources" / "Templates";
    std::filesystem::create_directories(templates);
    for (const char* name : {"Line.json", "CircleGap.json"}) {
      std::filesystem::copy_file(assets_.shipped() / "resources" / "Templates" / name, templates / name);
    }
    assets_.WriteLevel("Level/Level 1", 1);
    assets_.Use();
  }
  void Load() {
    game->LoadLevel(1, false, true);
    Step(2);
  }
  LineDraw& DrawAndLift() {
    // The drag covers about 4.12 units, so at 0.05 a frame it takes 83 moves.
    Press({-2, 2});
    DragTo({2, 3});
    Release();
    EXPECT_TRUE(drawer->isFinished);
    return *drawer->currentLine;
  }

  test::AssetsSandbox assets_;
};

TEST_F(DrawingSessionTest, TheEndOfPlayFreezesTheLineAndTheNextLoadReadiesTheDrawer) {
  Load();
  LineDraw& stroke = DrawAndLift();
  EXPECT_TRUE(game->IsStartGame());
  EXPECT_FLOAT_EQ(game->current->currentLengthDraw, drawer->GetLength());
  StepSeconds(0.3f);
  game->OnClockEnd();
  EXPECT_EQ(stroke.rb2D->bodyType(), RigidbodyType2D::Kinematic);
  EXPECT_EQ(stroke.rb2D->velocity(), Vector2::zero());
  EXPECT_EQ(line(), nullptr) << "forgotten, though it stays in the scene";
  EXPECT_TRUE(stroke.gameObject().activeSelf());
  Press({-2, -2});
  DragTo({2, -2});
  Release();
  EXPECT_EQ(strokesMade(), 1) << "no second line before the next attempt";

  Load();
  EXPECT_TRUE(drawer->CANDRAW);
  EXPECT_FALSE(drawer->isFinished);
  EXPECT_EQ(drawer->GetLength(), 0.0f);
  EXPECT_FALSE(stroke.gameObject().activeSelf());
  EXPECT_EQ(stroke.pointCount, 0) << "the pool reset the stroke";
  EXPECT_TRUE(stroke.listCircleGaps.empty());
  // The same address and a pool count still at 1 together show reuse; a fresh spawn would change
  // both.
  EXPECT_EQ(&DrawAndLift(), &stroke) << "the same stroke object is drawn again";
  EXPECT_EQ(strokesMade(), 1);
}

TEST_F(DrawingSessionTest, ALossFreezesTheLineAndClearingHidesIt) {
  Load();
  LineDraw& stroke = DrawAndLift();
  StepSeconds(0.3f);
  game->LoseGame();
  EXPECT_EQ(stroke.rb2D->bodyType(), RigidbodyType2D::Kinematic);
  EXPECT_EQ(line(), nullptr);

  // No load follows here, so ClearGame alone has to hide the stroke, empty its points and reset
  // the drawer's finished flag.
  game->ClearGame();
  EXPECT_FALSE(stroke.gameObject().activeSelf());
  EXPECT_FALSE(drawer->isFinished);
  EXPECT_EQ(stroke.pointCount, 0);
}

}  // namespace
}  // namespace ink
