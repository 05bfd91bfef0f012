#pragma once

#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/runtime/EngineContext.h"

namespace ink::test {

// A fixture with one fresh scene, a clock at zero, a seeded random source and a fixed 1/60 s
// frame, so every run of a test is the same. Each test is one run of the engine context: nothing
// an earlier test left behind reaches it.
class HeadlessScene : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  void SetUp() override;
  void TearDown() override;

  // Runs whole frames of the scene manager.
  void Step(int frames = 1);
  // Runs frames until `seconds` of real time have passed.
  void StepSeconds(float seconds);

  Scene& scene() { return *scene_; }
  // How the test's run starts (fixtures that keep saved data on disk add a data folder).
  virtual EngineContext::RunOptions StartOptions() const;
  // Runs after every frame Step runs (fixtures that drive more than the scenes hook in here).
  virtual void AfterFrame() {}

 private:
  Scene* scene_ = nullptr;
};

}  // namespace ink::test
