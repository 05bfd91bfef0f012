#include "tests/support/HeadlessScene.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace ink::test {

void HeadlessScene::SetUp() {
  SceneManager::UnloadAll();
  Time::Reset();
  Random::InitState(12345);
  scene_ = &SceneManager::CreateScene("Test");
}

void HeadlessScene::TearDown() {
  SceneManager::UnloadAll();
  Time::Reset();
}

void HeadlessScene::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    SceneManager::Frame(kFrame);
    AfterFrame();
  }
}

void HeadlessScene::StepSeconds(float seconds) { Step(static_cast<int>(std::lround(seconds / kFrame))); }

}  // namespace ink::test
