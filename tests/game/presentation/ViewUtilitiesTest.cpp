/*
 * Runs three small view components in a fixture scene and reads back what they set: the position
 * of a centred element, the sprite on a ball's renderer and the file path of a level preview. The
 * components take their input from public fields, which the tests fill in before the step or call
 * that uses them.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/presentation/BallSpriteChange.h"
#include "game/presentation/ReCenterRectTransform.h"
#include "game/presentation/Screenshot.h"
#include "game/session/GameManager.h"
#include "tests/game/GameFixture.h"

namespace ink {
namespace {

class ViewUtilitiesTest : public test::GameFixture {};

TEST_F(ViewUtilitiesTest, AnElementKeepsToTheMiddleOfOthersOnTheAxesItIsToldEveryFrame) {
  auto& canvas = ui::Canvas::Create(scene());
  auto place = [&](const char* name, Vector3 at) -> ui::RectTransform& {
    ui::RectTransform& r = ui::RectTransform::Create(canvas.rectTransform(), name);
    r.transform().SetPosition(at);
    return r;
  };
  ui::RectTransform& a = place("A", {0, 0, 2});
  ui::RectTransform& b = place("B", {100, 40, 4});
  struct Case {
    CenterType type;
    Vector3 want;
  };
  // The middle of A (0, 0, 2) and B (100, 40, 4) is (50, 20, 3). An axis that is not followed
  // keeps the element's own 9 or 7, while z becomes 3 in all three cases.
  for (const Case& c : {Case{CenterType::HORIZONTAL, {50, 7, 3}}, Case{CenterType::VERTICAL, {9, 20, 3}},
                        Case{CenterType::FREE, {50, 20, 3}}}) {
    ui::RectTransform& centred = place("Centred", {9, 7, 0});
    // Kept inactive until the fields are set, so that enabling it already finds both targets and
    // the axis. The position is then checked before any step has run.
    centred.gameObject().SetActive(false);
    auto& recenter = centred.gameObject().AddComponent<ReCenterRectTransform>();
    recenter.rectTrans = {&a, &b};
    recenter.centerType = c.type;
    centred.gameObject().SetActive(true);
    Vector3 got = centred.transform().position();
    EXPECT_NEAR(got.x, c.want.x, 1e-3f) << "as soon as it is enabled";
    EXPECT_NEAR(got.y, c.want.y, 1e-3f);
    EXPECT_NEAR(got.z, c.want.z, 1e-3f);
    b.transform().SetPosition({200, 40, 4});
    Step();
    // With B at x 200 the middle moves to 100, but a VERTICAL element stays at its own x of 9.
    EXPECT_NEAR(centred.transform().position().x, c.type == CenterType::VERTICAL ? 9.0f : 100.0f, 1e-3f) << "it follows";
    // B goes back so that the next case starts from the same middle.
    b.transform().SetPosition({100, 40, 4});
  }
}

TEST_F(ViewUtilitiesTest, ASpritePickerWithOneSpriteAlwaysShowsIt) {
  for (int i = 0; i < 3; ++i) {
    GameObject& o = scene().CreateGameObject("Ball");
    auto& renderer = o.AddComponent<SpriteRenderer>();
    o.AddComponent<BallSpriteChange>().spriteChange = {"stone"};
    Step();
    EXPECT_EQ(renderer.sprite(), "stone");
  }
}

TEST_F(ViewUtilitiesTest, APreviewIsNamedAfterTheLevelInTheFolderOfItsMode) {
  auto& game = scene().CreateGameObject("GameManager").AddComponent<GameManager>();
  game.startAtReachedLevel = false;
  auto& shot = scene().CreateGameObject("Screenshot").AddComponent<Screenshot>();
  shot.folder = (dataDir() / "previews").string();
  game.pLevelCurrent = 7;
  EXPECT_EQ(shot.PreviewPath(), dataDir() / "previews" / "PreviewLevel" / "Level 7.png");
  // Only the mode changes on the same component, so the path has to be worked out at each call and
  // not kept from the first.
  game.gameMode = GameMode::HALLOWEEN;
  EXPECT_EQ(shot.PreviewPath(), dataDir() / "previews" / "PreviewHalloween" / "Level 7.png");
  EXPECT_TRUE(shot.ScreenshotArea().empty()) << "nothing is drawn in a headless test";
}

}  // namespace
}  // namespace ink
