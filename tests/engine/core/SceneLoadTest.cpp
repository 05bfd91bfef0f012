/*
 * Loads scenes registered by number and checks when their objects wake and which scenes stay
 * loaded. A held load builds its scene but leaves it asleep, and a counter raised in Awake shows
 * when that changes. The counter and the scene manager's state are static, so setup zeroes the one
 * and teardown resets the other.
 */
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneManager.h"
#include "tests/support/HeadlessScene.h"

namespace ink {
namespace {

struct Woken : Behaviour {
  static inline int awakened = 0;
  void Awake() override { ++awakened; }
};

class SceneLoadTest : public test::HeadlessScene {
 protected:
  void SetUp() override {
    HeadlessScene::SetUp();
    Woken::awakened = 0;
    SceneManager::RegisterScene(1, "Game", [](Scene& s) { s.CreateGameObject("manager").AddComponent<Woken>(); });
  }
  void TearDown() override {
    HeadlessScene::TearDown();
    SceneManager::Reset();
  }
};

TEST_F(SceneLoadTest, HeldActivationKeepsTheBuiltSceneAsleepUntilAllowed) {
  auto op = SceneManager::LoadSceneAsync(1);
  op->SetAllowSceneActivation(false);
  Step();
  // Progress stays at 0.9 while activation is held, so a caller that waits for isDone() before
  // allowing activation would wait for ever.
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  EXPECT_FALSE(op->isDone());
  EXPECT_EQ(Woken::awakened, 0);
  EXPECT_EQ(SceneManager::loadedScenes().size(), 1u) << "the loading scene is still the only one";

  op->SetAllowSceneActivation(true);
  Step();
  EXPECT_TRUE(op->isDone());
  EXPECT_EQ(Woken::awakened, 1);
  ASSERT_EQ(SceneManager::loadedScenes().size(), 1u) << "the new scene replaced the old one";
  EXPECT_EQ(SceneManager::activeScene()->name(), "Game");
}

TEST_F(SceneLoadTest, PersistentSceneSurvivesLoadsAndUnknownScenesAreRefused) {
  SceneManager::persistentScene().CreateGameObject("resources");
  SceneManager::LoadScene(1);
  Step();
  // These are "Game" and the persistent scene, which the load did not replace.
  EXPECT_EQ(SceneManager::loadedScenes().size(), 2u);
  EXPECT_NE(SceneManager::persistentScene().Find("resources"), nullptr);
  auto op = SceneManager::LoadSceneAsync(7);
  // A refused load still returns an operation, already done, so code waiting on it goes on.
  EXPECT_TRUE(op->isDone());
}

TEST_F(SceneLoadTest, ASceneDroppedBeforeActivationNeverWakes) {
  auto op = SceneManager::LoadSceneAsync(1);
  op->SetAllowSceneActivation(false);
  Step();
  // The manager's scenes and this handle are both let go before the count is read, so a wake
  // caused by dropping either would show.
  SceneManager::UnloadAll();
  op.reset();
  EXPECT_EQ(Woken::awakened, 0);
}

}  // namespace
}  // namespace ink
