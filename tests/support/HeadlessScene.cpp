/*
 * Starts the engine with a fixed seed and a new scene before a test, advances it in frames of
 * constant length with a hook after each, and resets it afterwards.
 */
#include "tests/support/HeadlessScene.h"

#include <cmath>

#include "engine/core/SceneManager.h"

namespace ink::test {

EngineContext::RunOptions HeadlessScene::StartOptions() const {
  EngineContext::RunOptions options;
  options.seed = 12345;
  return options;
}

void HeadlessScene::SetUp() {
  EngineContext::Start(StartOptions());
  scene_ = &SceneManager::CreateScene("Test");
}

void HeadlessScene::TearDown() { EngineContext::Reset(); }

void HeadlessScene::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    SceneManager::Frame(kFrame);
    AfterFrame();
  }
}

// Rounds to the nearest frame, since truncating a quotient just below a whole number would lose
// one.
void HeadlessScene::StepSeconds(float seconds) { Step(static_cast<int>(std::lround(seconds / kFrame))); }

}  // namespace ink::test
