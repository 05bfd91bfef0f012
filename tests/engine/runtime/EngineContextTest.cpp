/*
 * Checks that the engine's process-wide state belongs to one run: starting again wipes it, and a
 * reset takes it down in the right order. The first test records what a fresh seeded run draws,
 * dirties as many services as it can in a second run, then starts a third and compares. The second
 * test places a component in a scene to observe, during destruction, which services are still up.
 * Everything goes through static services, so TearDown resets the context to keep tests apart.
 */
#include <array>
#include <memory>

#include <gtest/gtest.h>

#include "engine/anim/SkeletonLibrary.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/core/AssetPaths.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/platform/RunReport.h"
#include "engine/platform/sdk/MainThreadQueue.h"
#include "engine/platform/sdk/Sdk.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/runtime/EngineContext.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "tests/support/TempDir.h"

namespace ink {
namespace {

constexpr uint64_t kSeed = 42;

// With no folder given, dataDir stays empty and the run's PlayerPrefs are not persistent, which
// the third start below relies on.
EngineContext::RunOptions Seeded(const std::filesystem::path& dataDir = {}) {
  EngineContext::RunOptions options;
  options.seed = kSeed;
  options.dataDir = dataDir;
  return options;
}

SdkOptions QuietSdk() {
  SdkOptions options;
  options.assetsDir = AssetPaths::root();
  return options;
}

// Elements of a braced list are evaluated left to right, so the array holds the numbers in the
// order they were drawn and two arrays can be compared directly.
std::array<uint32_t, 4> Draws() { return {Random::NextUInt(), Random::NextUInt(), Random::NextUInt(), Random::NextUInt()}; }

int Warnings(const LogCapture& log) { return static_cast<int>(log.texts(LogLevel::Warning).size()); }
int Errors(const LogCapture& log) { return static_cast<int>(log.texts(LogLevel::Error).size()); }

// Notes what is still standing when its scene goes.
class Witness final : public Behaviour {
 public:
  void OnDestroy() override {
    sawSdk = Sdk::instance() != nullptr;
    PlayerPrefs::SetInt("left", 1);
  }
  // Static, so the result can still be read after the component itself has been destroyed.
  static inline bool sawSdk = false;
};

class EngineContextTest : public ::testing::Test {
 protected:
  void TearDown() override { EngineContext::Reset(); }
};

TEST_F(EngineContextTest, AStartLeavesNothingOfTheRunBefore) {
  EngineContext::Start(Seeded());
  // Taken straight after the start, as the reference for the same seed in the third run.
  std::array<uint32_t, 4> fresh = Draws();

  test::TempDir data;
  EngineContext::Start(Seeded(data.path()));
  PlayerPrefs::SetInt("coins", 5);
  GameObject& box = SceneManager::CreateScene("First").CreateGameObject("Box");
  Tweens::Move(box.transform(), {3.0f, 0.0f, 0.0f}, 10.0f);
  // Index 0 is registered here so that loading it in the third run can show that the registration
  // is gone.
  SceneManager::RegisterScene(0, "First", [](Scene&) {});
  EngineContext::StartSdk(QuietSdk());
  MainThreadQueue::Post([] { Random::InitState(7); });
  // This filter claims every press. If it survived the restart, the press near the end of the test
  // would never count as a mouse button.
  Input::SetPointerFilter({[](Vector2) { return true; }, {}});
  Input::PressPointer({100.0f, 100.0f});
  Time::SetTimeScale(0.0f);
  SceneManager::Frame(1.0f / 60.0f);
  auto renderer = Renderer::CreateOffscreen(64, 64);
  Renderer::SetCurrent(renderer.get());
  Screen::SetSize(64, 64);
  RunReport::AddSection("leftover", [] { return nlohmann::json(1); });
  Application::Quit();
  // Moves the generator on, so the later match with the reference proves that the start seeded it
  // again.
  Draws();
  LogCapture firstLog;
  // A missing clip logs a warning and a missing skeleton an error. Asking once in this run sets up
  // the later check that the libraries have forgotten what they already reported.
  ClipLibrary::Shared().Get("no_such_clip");
  SkeletonLibrary::Shared().Get("no_such_skeleton");
  EXPECT_EQ(Warnings(firstLog), 1);
  EXPECT_EQ(Errors(firstLog), 1);

  // The renderer object is still alive here, owned by the test; the start only has to drop the
  // shared pointer to it.
  EngineContext::Start(Seeded());
  EXPECT_TRUE(SceneManager::loadedScenes().empty());
  EXPECT_TRUE(SceneManager::globalSystems().empty()) << "tweens and their manager go with the run";
  EXPECT_EQ(EngineContext::sdk(), nullptr);
  EXPECT_EQ(Sdk::instance(), nullptr);
  EXPECT_EQ(MainThreadQueue::pendingCount(), 0u);
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_EQ(Time::timeScale(), 1.0f);
  EXPECT_EQ(Time::frameCount(), 0);
  EXPECT_EQ(Renderer::current(), nullptr);
  EXPECT_EQ(Screen::width(), 540);
  EXPECT_FALSE(Application::isQuitRequested());
  EXPECT_FALSE(PlayerPrefs::persistent());
  EXPECT_FALSE(PlayerPrefs::HasKey("coins"));
  LogCapture log;
  EXPECT_FALSE(RunReport::Build(0, log).contains("leftover"));
  // Nothing above may draw a random number after the start, or the sequence would be shifted
  // against the reference.
  EXPECT_EQ(Draws(), fresh) << "the same seed draws the same numbers";
  ClipLibrary::Shared().Get("no_such_clip");
  SkeletonLibrary::Shared().Get("no_such_skeleton");
  EXPECT_EQ(Warnings(log), 1) << "a missing clip is reported again in the next run";
  EXPECT_EQ(Errors(log), 1) << "and so is a skeleton that cannot be read";
  // No filter from the run before takes the press.
  Input::BeginFrame();
  Input::PressPointer({100.0f, 100.0f});
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  SceneManager::LoadScene(0);
  // One error came from the skeleton, so the second is from loading scene 0, which is no longer
  // registered.
  EXPECT_EQ(Errors(log), 2) << "the scenes registered before are forgotten";
}

TEST_F(EngineContextTest, AResetUnloadsTheScenesWhileTheServicesTheyUseStillStand) {
  test::TempDir data;
  EngineContext::Start(Seeded(data.path()));
  EngineContext::StartSdk(QuietSdk());
  // Cleared first because the flag is static and would otherwise keep a value from an earlier run.
  Witness::sawSdk = false;
  SceneManager::CreateScene("Game").CreateGameObject("Witness").AddComponent<Witness>();
  EngineContext::Reset();
  EXPECT_TRUE(Witness::sawSdk);
  // Reopening the folder reads back what was saved, so the value must have been written during the
  // reset, after the witness set it. That only works if scenes are destroyed before the
  // preferences are closed.
  PlayerPrefs::Open(data.path());
  EXPECT_EQ(PlayerPrefs::GetInt("left"), 1) << "what a scene saves on its way out reaches the disk";
}

}  // namespace
}  // namespace ink
