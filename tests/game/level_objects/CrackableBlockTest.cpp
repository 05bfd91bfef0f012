/*
 * Checks what cracks a block and what remains once it has cracked. One test hands made-up
 * collisions straight to the block's handler, to fix the speed limit and the exception for
 * buttons. The other drops a real ball and follows the log, the sound and the detached splinters
 * until they are destroyed. Both run with the sound manager and the crack clip that SetUp
 * installs.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/core/AssetPaths.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collision2D.h"
#include "engine/render/ParticleSystem.h"
#include "game/common/SoundManager.h"
#include "game/level_objects/CrackableBlockObject.h"
#include "tests/game/level_objects/LevelObjectScene.h"

namespace ink {
namespace {

class CrackableBlockTest : public test::LevelObjectScene {
 protected:
  // The base set-up comes first because the scene is used below, and the recipe is asserted before
  // it is dereferenced.
  void SetUp() override {
    LevelObjectScene::SetUp();
    std::string error;
    auto recipe = Resources::LoadJsonFile(AssetPaths::Resolve("sounds/block_crack.json"), error);
    ASSERT_TRUE(recipe) << error;
    ClipLibrary::Shared().AddRecipe("block_crack", recipe->dump(), "block_crack.json");
    GameObject& o = scene().CreateGameObject("SoundManager");
    sound_ = &o.AddComponent<SoundManager>();
    sound_->sfxGameplay = &scene().CreateGameObject("Gameplay").AddComponent<AudioSource>();
  }
  void Touch(GameObject& block, GameObject& by, Vector2 velocity) {
    by.AddComponent<BoxCollider2D>();
    // Calling the handler directly makes the collision velocity exactly the given one, with no
    // physics step to alter it.
    block.GetComponent<CrackableBlockObject>()->OnCollisionEnter2D(
        Collision2D(*by.GetComponent<BoxCollider2D>(), *block.GetComponent<BoxCollider2D>(), velocity, {}));
  }

  SoundManager* sound_ = nullptr;
};

TEST_F(CrackableBlockTest, TheLightestTouchOfAnythingButAButtonCracksIt) {
  struct Case {
    const char* tag;
    Vector2 velocity;
    bool cracks;
  };
  // The limit must be exceeded, not just met: 0.06 cracks the block, while (0.03, 0.04) has length
  // 0.05 and does not. A button spares it even at speed 20.
  const Case cases[] = {
      {"Line", {0.0f, -0.06f}, true},
      {"Bee", {0.03f, 0.04f}, false},  // exactly 0.05
      {"Button", {0.0f, -20.0f}, false},
      {"Untagged", {0.0f, 0.0f}, false},
  };
  for (const Case& c : cases) {
    GameObject& block = Spawn("Templates/CrackableBlock");
    GameObject& by = scene().CreateGameObject("Toucher");
    by.SetTag(c.tag);
    Touch(block, by, c.velocity);
    EXPECT_EQ(!block.activeSelf(), c.cracks) << c.tag;
  }
}

TEST_F(CrackableBlockTest, ItVanishesAtOnceWithASoundWhileItsSplintersLiveThreeSeconds) {
  LogCapture log;
  Ground();
  GameObject& block = Spawn("Templates/CrackableBlock", {1, 2});
  auto* effect = block.GetComponent<CrackableBlockObject>()->crackEffect.get();
  ASSERT_NE(effect, nullptr);
  // The reference is taken while the effect still hangs under the block; it later tells whether
  // the object has been destroyed, which the raw effect pointer cannot.
  Ref<GameObject> effectObject(&effect->gameObject());
  // Before play: nothing has started, and a ball drops on it from a little above.
  Ball({1, 3.0f});
  Step(1);
  EXPECT_FALSE(effect->IsPlaying()) << "the splinters wait for the crack";
  // Stepping stops on the frame of the crack, so the waits below are measured from that moment; 60
  // steps is the most the fall may take.
  for (int frame = 0; frame < 60 && block.activeSelf(); ++frame) Step(1);
  ASSERT_FALSE(block.activeSelf());
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Broken Wood"));
  EXPECT_TRUE(sound_->sfxGameplay->isPlaying());
  ASSERT_TRUE(effectObject);
  EXPECT_TRUE(effectObject->activeInHierarchy());
  // As a child of the deactivated block the effect would be inactive too, so it has to leave its
  // parent to be seen.
  EXPECT_EQ(effectObject->transform().parent(), nullptr) << "detached from the block";
  EXPECT_EQ(effectObject->transform().position(), (Vector3{1, 2, 0})) << "where the block was";
  EXPECT_GT(effect->particleCount(), 0);
  // The two waits bracket the lifetime: still there at 2.9 seconds, gone by 3.1.
  StepSeconds(2.9f);
  EXPECT_TRUE(effectObject);
  StepSeconds(0.2f);
  EXPECT_FALSE(effectObject) << "gone three seconds after the crack";
}

}  // namespace
}  // namespace ink
