/*
 * Parses the command line, then runs either the game or one of two demo scenes on the same loop.
 * The flag callbacks fill `demo` and `scene` during parsing, and the start callback given to
 * RunGame reads them afterwards to decide what to open.
 */
#include <string>
#include <vector>

#include "app/DemoScene.h"
#include "app/GameRunner.h"
#include "app/LaunchOptions.h"
#include "app/UiSample.h"
#include "engine/core/SceneManager.h"
#include "game/scenes/GameReport.h"
#include "game/scenes/GameScenes.h"
#include "game/session/GameLayers.h"

int main(int argc, char** argv) {
  using namespace ink;
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string demo;
  SceneOptions scene;
  // The callbacks capture `demo` and `scene` by reference, so both are declared first and live
  // until main returns.
  LaunchProgram program{"inkguard",
                        {{"--demo", "pen|ui", "show the drawing demo or the sample UI panel instead of the game",
                          [&demo](const std::string& v) {
                            demo = v;
                            return v == "pen" || v == "ui";
                          }},
                         {"--level", "FILE", "designers' mode: play this level file, placed in the game scene",
                          [&scene](const std::string& v) {
                            scene.levelFile = v;
                            return !v.empty();
                          }},
                         {"--fps", "", "show the frame rate and where each frame's time goes in the corner",
                          [&scene](const std::string&) { return scene.showFps = true; }}}};
  int exitCode = 0;
  auto options = LaunchOptions::FromCommandLine(args, program, exitCode);
  // Empty after an error (code 2) or after --help (code 0).
  if (!options) return exitCode;
  return RunGame(*options, program.name, [&] {
    // A demo returns early, so none of the game's own layers, report sections or scenes are
    // registered.
    if (!demo.empty()) {
      Scene& shown = SceneManager::CreateScene("Demo");
      if (demo == "ui") BuildUiSample(shown);
      else BuildDemoScene(shown);
      return;
    }
    GameLayers::Register();
    GameReport::AddSections();
    GameScenes::Register(scene);
    // Comes last, since the scene has to be registered before it can be loaded by name.
    SceneManager::LoadScene(GameScenes::kLoading);
  });
}
