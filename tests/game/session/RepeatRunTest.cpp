#include <string>
#include <variant>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/Input.h"
#include "engine/platform/sdk/MainThreadQueue.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/tween/Tweens.h"
#include "tools/levelrun/LevelRun.h"

namespace ink {
namespace {

// Level 1's kept line, in world units.
const std::vector<Vector2> kLine = {{-1.5f, -5.5f}, {-1.45f, -4.6f}, {-1.1f, -3.9f}, {-0.5f, -3.6f},
                                    {0.5f, -3.6f},  {1.1f, -3.9f},   {1.45f, -4.6f}, {1.5f, -5.5f}};

// What a run may leave behind when it stops half way: a tween still playing, work queued for the
// main thread, the pointer held down and an overlay that takes presses, the random source and
// the clock moved on.
void LeaveStateBehind() {
  Tweens::DelayedCall(0.05f, [] { Time::SetTimeScale(0.25f); }, true);
  MainThreadQueue::Post([] { Random::InitState(99); });
  Input::SetPointerFilter({[](Vector2) { return true; }, {}});
  Input::PressPointer({270.0f, 700.0f});
  for (int i = 0; i < 7; ++i) Random::NextUInt();
  Time::SetTimeScale(0.5f);
}

// Everything a run shows at its end, printed exactly: the outcome, where every object is, the
// warnings and errors logged and the saved keys.
std::string Report(const LevelRun::Outcome& outcome, const LogCapture& log) {
  std::string out = fmt::format("{} won={} stars={} seconds={:.9g} ink={:.9g} frames={}\n", outcome.summary(),
                                outcome.won, outcome.stars, outcome.seconds, outcome.ink, Time::frameCount());
  for (const auto& scene : SceneManager::loadedScenes()) {
    for (const Transform* t : scene->FindObjectsOfType<Transform>(true)) {
      Vector3 at = t->position();
      out += fmt::format("{} {} {:.9g} {:.9g} {:.9g}\n", t->gameObject().name(), t->gameObject().activeInHierarchy(),
                         at.x, at.y, t->rotation());
    }
  }
  for (LogLevel level : {LogLevel::Warning, LogLevel::Error}) {
    for (const std::string& text : log.texts(level)) out += text + '\n';
  }
  for (const auto& [key, value] : PlayerPrefs::All()) {
    if (key == "FIRSTDAY") continue;  // the wall-clock date of the first play, not the run's
    std::visit([&](const auto& v) { out += fmt::format("{}={}\n", key, v); }, value);
  }
  return out;
}

std::string PlayLevelOne(bool leaveStateBehind) {
  LogCapture log;
  LevelRun run({1, GameMode::NORMAL, {}}, 3, false);
  run.DrawLine(kLine);
  std::string report = Report(run.Finish(), log);
  if (leaveStateBehind) LeaveStateBehind();
  return report;
}

TEST(RepeatRunTest, ASecondRunInTheSameProcessReportsExactlyWhatTheFirstDid) {
  LevelRun::PrepareProcess();
  std::string first = PlayLevelOne(true);
  ASSERT_NE(first.find("won=true"), std::string::npos) << first;
  LeaveStateBehind();  // and more between the runs
  EXPECT_EQ(PlayLevelOne(false), first);
}

}  // namespace
}  // namespace ink
