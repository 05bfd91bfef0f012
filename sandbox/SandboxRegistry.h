#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ink {

class SandboxStage;

// One scene of the sandbox: its name on the command line, a line saying what it shows, and what
// it adds to the common stage.
struct SandboxSceneInfo {
  std::string name;
  std::string summary;
  std::function<void(SandboxStage&)> build;
};

// The sandbox's scenes by name. Each scene file registers itself with INK_SANDBOX_SCENE, so adding
// a scene is adding one file to sandbox/scenes/.
class SandboxRegistry {
 public:
  // Adds a scene; a name already taken is refused with an error. Returns whether it was added.
  static bool Add(SandboxSceneInfo info);
  // The scene of that name, or null.
  static const SandboxSceneInfo* Find(std::string_view name);
  // Every scene, by name.
  static std::vector<const SandboxSceneInfo*> All();
};

}  // namespace ink

// Registers `build` (a function taking SandboxStage&) as the scene `name`, with its summary.
#define INK_SANDBOX_SCENE(name, summary, build)                                                      \
  namespace {                                                                                        \
  [[maybe_unused]] const bool inkSandbox_##build = ::ink::SandboxRegistry::Add({name, summary, build}); \
  }
