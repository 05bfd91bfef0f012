// inkguard-sandbox: one scene per level body, each runnable alone with a line to draw.
#include <cstdio>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "app/GameRunner.h"
#include "app/LaunchOptions.h"
#include "engine/core/SceneManager.h"
#include "game/session/GameLayers.h"
#include "sandbox/SandboxRegistry.h"
#include "sandbox/SandboxStage.h"

// Picks one registered scene from the command line and runs the game with it as scene 0. Listing
// the scenes ends the program before any game setup, and a scene that can't be found ends it with
// exit code 2.
int main(int argc, char** argv) {
  using namespace ink;
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string sceneName;
  bool list = false;
  LaunchProgram program{"inkguard-sandbox",
                        {{"--scene", "NAME", "run the scene NAME (see --list); the first one by default",
                          [&sceneName](const std::string& v) {
                            sceneName = v;
                            return !v.empty();
                          }},
                         {"--list", "", "print every scene with what it shows, and exit",
                          [&list](const std::string&) { return list = true; }}}};
  int exitCode = 0;
  auto options = LaunchOptions::FromCommandLine(args, program, exitCode);
  if (!options) return exitCode;
  auto scenes = SandboxRegistry::All();
  if (list) {
    for (const SandboxSceneInfo* info : scenes) std::fputs(fmt::format("{:<12} {}\n", info->name, info->summary).c_str(), stdout);
    return 0;
  }
  // Without a name the first scene in alphabetical order is taken, since All walks a sorted map.
  // Null stands for both an unknown name and an empty registry.
  const SandboxSceneInfo* chosen = sceneName.empty() ? (scenes.empty() ? nullptr : scenes.front())
                                                     : SandboxRegistry::Find(sceneName);
  if (!chosen) {
    std::fprintf(stderr, "%s: no scene named '%s' (see --list)\n", program.name.c_str(), sceneName.c_str());
    return 2;
  }
  GameLayers::Register();
  // Capturing the bare pointer is enough, as it points into the registry's static map.
  return RunGame(*options, program.name, [chosen] {
    // Scene 0: the first scene, and the one the director builds afresh.
    SceneManager::RegisterScene(0, chosen->name, [chosen](Scene& scene) {
      // The stage lives only while the scene is built, so a build function must not keep a
      // reference to it in its callbacks.
      SandboxStage stage(scene, *chosen);
      chosen->build(stage);
    });
    SceneManager::LoadScene(0);
  });
}
