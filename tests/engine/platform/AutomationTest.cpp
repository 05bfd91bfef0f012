/*
 * Runs automation scripts against a headless scene and checks the input the game sees, the errors
 * for bad scripts and the application services around them. Play parses a script, then in each
 * frame lets Automation set the pointer before the scene steps, and PointerLog records the result.
 * Tests compare those records frame by frame, so an index into frames or positions is a frame
 * number. Input, Application and the press handler are static state, which the fixture resets
 * around each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/LogCapture.h"
#include "engine/platform/Application.h"
#include "engine/platform/Automation.h"
#include "engine/platform/Input.h"
#include "engine/platform/RunReport.h"
#include "engine/render/Screen.h"
#include "tests/support/HeadlessScene.h"
#include "tests/support/TempDir.h"

namespace ink {
namespace {

// Writes down what the game sees of the pointer each frame.
struct PointerLog final : Behaviour {
  std::vector<std::string> frames;
  std::vector<Vector3> positions;
  void Update() override {
    std::string f;
    if (Input::GetMouseButtonDown(0)) f += "down ";
    if (Input::GetMouseButton(0)) f += "held ";
    if (Input::GetMouseButtonUp(0)) f += "up ";
    // Drops the trailing space, so a press reads "down held". An idle frame becomes "-", which
    // keeps one entry for each frame and the indexes in step with positions.
    frames.push_back(f.empty() ? "-" : f.substr(0, f.size() - 1));
    positions.push_back(Input::mousePosition());
  }
};

class AutomationTest : public test::HeadlessScene {
 protected:
  void SetUp() override {
    HeadlessScene::SetUp();
    Input::Reset();
    Application::Reset();
    pointer = &scene().CreateGameObject("Log").AddComponent<PointerLog>();
  }
  void TearDown() override {
    // A handler left in place would make hasPressHandler() true in later tests, and Play would
    // then accept press actions they never prepared for.
    Automation::SetPressHandler(nullptr);
    Input::Reset();
    Application::Reset();
    HeadlessScene::TearDown();
  }
  // Runs the script as the game loop does, for at most `limit` frames.
  void Play(const std::string& text, int limit = 200) {
    std::string error;
    // Whether press actions are allowed is settled at parse time, so a test must register its
    // handler before it calls Play.
    auto script = AutomationScript::Parse(text, Automation::hasPressHandler(), error);
    ASSERT_TRUE(script) << error;
    Automation automation(std::move(*script));
    // Stops at the script's end, at a quit request or at the limit, whichever comes first. Quit is
    // tested only between frames, so the frame that asks for it is still stepped and logged.
    for (int i = 0; i < limit && !automation.finished() && !Application::isQuitRequested(); ++i) {
      Input::BeginFrame();
      // Has to come before Step: PointerLog reads the input during the step and would otherwise
      // record each action a frame late.
      automation.BeforeFrame(kFrame);
      Step();
    }
    // Copied out because the Automation object ends with this call.
    failures = automation.failures();
  }
  PointerLog* pointer = nullptr;
  int failures = 0;
};

TEST_F(AutomationTest, DragPressesMovesAlongItsPathAndReleasesAcrossFrames) {
  Play(R"({"actions": [{"action": "wait", "seconds": 0.05},
                       {"action": "drag", "points": [[0, 0], [1080, 0], [1080, 1920]], "seconds": 0.05},
                       {"action": "tap", "at": [540, 960]}]})");
  // 3 idle frames, then press, 3 moves, release; then a tap: press, release.
  const std::vector<std::string> expected = {"-",    "-",    "-",  "down held", "held", "held",
                                             "held", "up",   "down held",    "up"};
  EXPECT_EQ(pointer->frames, expected);
  // Canvas pixels map onto the 540 x 960 screen at half scale; the path is walked by length.
  EXPECT_EQ(pointer->positions[3], Vector3(0, 0, 0));
  // The path is 1080 + 1920 = 3000 canvas pixels long and is walked in 3 moves. The first ends at
  // 1000 along the top edge, which is 500 on the half-scale screen, and the third at the path's
  // end, (540, 960).
  EXPECT_EQ(pointer->positions[4], Vector3(500, 0, 0));
  EXPECT_EQ(pointer->positions[6], Vector3(540, 960, 0));
  EXPECT_EQ(pointer->positions[8], Vector3(270, 480, 0));
}

TEST_F(AutomationTest, AHoldingDragKeepsTheFingerDownUntilTheNextDragLiftsIt) {
  Play(R"({"actions": [{"action": "drag", "points": [[0, 0], [1080, 0]], "seconds": 0.02, "hold": true},
                       {"action": "wait", "seconds": 0.02},
                       {"action": "drag", "points": [[1080, 1920]], "seconds": 0.02}]})");
  // Press, a move and the held end; a frame of waiting; the second drag moves twice, then lifts.
  const std::vector<std::string> expected = {"down held", "held", "held", "held", "held", "held", "up"};
  EXPECT_EQ(pointer->frames, expected);
  EXPECT_EQ(pointer->positions[3], Vector3(540, 0, 0)) << "still where the first drag ended";
  // Frame 4 is the second drag's first. The finger is already down, so it jumps to canvas (1080,
  // 1920) as a move and the log shows "held", not a new "down".
  EXPECT_EQ(pointer->positions[4], Vector3(540, 960, 0));
}

TEST_F(AutomationTest, PressGoesThroughTheRegisteredHandlerAndQuitStops) {
  // Contract of a press handler: return true with the canvas point to tap in at, or false with the
  // reason in error. Here (540, 1700) becomes (270, 850) on the screen.
  Automation::SetPressHandler([](const std::string& name, Vector2& at, std::string& error) {
    if (name != "PlayButton") {
      error = "no active object of that name";
      return false;
    }
    at = {540, 1700};
    return true;
  });
  LogCapture log;
  Play(R"({"actions": [{"action": "press", "name": "PlayButton"}, {"action": "press", "name": "Nothing"},
                       {"action": "quit"}, {"action": "wait", "seconds": 10}]})");
  // The failed press and the quit share the single idle frame. A failure is counted and logged but
  // doesn't end the script, and the ten-second wait after quit never runs.
  EXPECT_EQ(pointer->frames, (std::vector<std::string>{"down held", "up", "-"}));
  EXPECT_EQ(pointer->positions[0], Vector3(270, 850, 0));
  EXPECT_EQ(failures, 1);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "action 1 (press): cannot press 'Nothing'"));
  EXPECT_TRUE(Application::isQuitRequested());
}

TEST_F(AutomationTest, MalformedScriptsAreRefusedNamingTheActionAndField) {
  struct Case {
    const char* script;
    const char* message;
  };
  // Actions are numbered from 0, and a message may be given in part. A wait may not be negative,
  // whereas a drag's time must be above 0. The number 1e39 is valid JSON but too large for a
  // float, so the finite check refuses it; 1e400 doesn't even fit a double and fails as JSON.
  const Case cases[] = {
      {R"({"actions": [{"action": "wait"}]})", "action 0 (wait): field 'seconds' is missing"},
      {R"({"actions": [{"action": "wait", "seconds": 1}, {"action": "drag", "points": [[1, 2, 3]]}]})",
       "action 1 (drag): field 'points' must hold [x, y] pairs"},
      {R"({"actions": [{"action": "drag", "points": [[1, 2]], "space": "sky"}]})",
       "action 0 (drag): field 'space' must be"},
      {R"({"actions": [{"action": "tap", "at": [1, 2], "secs": 3}]})", "action 0 (tap): field 'secs' is not known"},
      {R"({"actions": [{"action": "drag", "points": [[1, 2]], "hold": "yes"}]})",
       "action 0 (drag): field 'hold' must be true or false"},
      {R"({"actions": [{"action": "screenshot"}]})", "action 0 (screenshot): field 'file' is missing"},
      {R"({"actions": [{"action": "jump"}]})", "action 0 (jump): field 'action' must be one of"},
      {R"({"actions": [{"action": "press", "name": "PlayButton"}]})", "action 0 (press): field 'name' cannot be pressed"},
      // Durations beyond an hour would overflow the frame count (1e308 s once became no frames at all).
      {R"({"actions": [{"action": "wait", "seconds": 1e308}]})", "action 0 (wait): field 'seconds' must be at most 3600"},
      {R"({"actions": [{"action": "wait", "seconds": 3600.5}]})", "field 'seconds' must be at most 3600"},
      {R"({"actions": [{"action": "wait", "seconds": -1}]})", "field 'seconds' must not be negative"},
      {R"({"actions": [{"action": "drag", "points": [[1, 2]], "seconds": 1e30, "hold": true}]})",
       "action 0 (drag): field 'seconds' must be at most 3600"},
      {R"({"actions": [{"action": "drag", "points": [[1, 2]], "seconds": 0}]})", "field 'seconds' must be above 0"},
      {R"({"actions": [{"action": "tap", "at": [1e39, 0]}]})", "action 0 (tap): field 'at' must hold [x, y] pairs of finite"},
      {R"({"actions": [{"action": "wait", "seconds": 1e400}]})", "not valid JSON"},
      {R"({"actions": [)", "not valid JSON"},
      {R"([1, 2])", "list \"actions\""},
  };
  for (const Case& c : cases) {
    std::string error;
    // The false means that no press handler exists, which is what makes the otherwise well-formed
    // press case fail.
    EXPECT_FALSE(AutomationScript::Parse(c.script, false, error));
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
  }
  std::string error;
  // The limit itself is allowed: 3600 passes where 3600.5 was refused above.
  EXPECT_TRUE(AutomationScript::Parse(R"({"actions": [{"action": "wait", "seconds": 3600}]})", false, error)) << error;
}

// `--autoplay /dev/zero` read for ever, and a folder aborted the run on an exception.
TEST_F(AutomationTest, ScriptsAreReadOnlyFromRegularFiles) {
  test::TempDir dir;
  const std::pair<std::filesystem::path, std::string> cases[] = {
      {"/dev/zero", "autoplay script /dev/zero: cannot be read (it is not a regular file)"},
      {dir.path(), "autoplay script " + dir.path().string() + ": cannot be read (it is a folder, not a file)"},
  };
  for (const auto& [file, message] : cases) {
    std::string error;
    EXPECT_FALSE(AutomationScript::Load(file, false, error));
    // Compares the whole message, unlike the script cases, so the path and the reason in brackets
    // must both match exactly.
    EXPECT_EQ(error, message);
  }
}

TEST_F(AutomationTest, ReportHoldsFramesLoggedProblemsAndRegisteredSections) {
  // Must exist before the two log calls, since the report takes its warnings and errors from what
  // this object captured.
  LogCapture log;
  Log::Warning("a warning");
  Log::Error("an error");
  RunReport::AddSection("prefs", [] { return nlohmann::json{{"LEVEL", 2}}; });
  nlohmann::json report = RunReport::Build(42, log);
  // Sections are registered statically, so this one is removed before it can show up in another
  // report. The finished report keeps its own JSON, and prefs can still be read below.
  RunReport::RemoveSection("prefs");
  EXPECT_EQ(report["frames"], 42);
  EXPECT_EQ(report["warnings"], nlohmann::json::array({"a warning"}));
  EXPECT_EQ(report["errors"], nlohmann::json::array({"an error"}));
  EXPECT_EQ(report["prefs"]["LEVEL"], 2);
}

TEST_F(AutomationTest, ApplicationTellsListenersOfChangesAndOpensOnlyWebLinks) {
  std::vector<std::string> heard;
  int id = Application::AddPauseListener([&](bool paused) { heard.push_back(paused ? "pause" : "resume"); });
  Application::AddFocusListener([&](bool focused) { heard.push_back(focused ? "focus" : "blur"); });
  Application::SetPaused(true);
  Application::SetPaused(true);  // no change, no call
  Application::SetFocused(false);
  Application::SetPaused(false);
  Application::RemoveListener(id);
  // A real change from resumed to paused, but the pause listener is gone by now, so heard stays at
  // three entries.
  Application::SetPaused(true);
  EXPECT_EQ(heard, (std::vector<std::string>{"pause", "blur", "resume"}));

  Application::SetHeadless(true);
  LogCapture log;
  EXPECT_TRUE(Application::OpenURL("https://example.com/inkguard"));
  for (const char* bad : {"file:///etc/passwd", "--help", "javascript:alert(1)", "https://a b"}) {
    EXPECT_FALSE(Application::OpenURL(bad)) << bad;
  }
  // One warning for each of the four refused strings, which also shows that the accepted link
  // logged none.
  EXPECT_EQ(log.Count(LogLevel::Warning), 4);
  EXPECT_EQ(Application::version(), "1.0.0");
}

}  // namespace
}  // namespace ink
