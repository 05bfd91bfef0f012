/*
 * Keeps the sandbox's scenes in one sorted map that lives as long as the program. Find and All
 * hand out pointers into it, which stay valid as more scenes are added because a std::map doesn't
 * move its entries.
 */
#include "sandbox/SandboxRegistry.h"

#include <map>

#include "engine/core/Log.h"

namespace ink {

namespace {

// Made on first use, so scenes may register from any file's static initialisation.
std::map<std::string, SandboxSceneInfo, std::less<>>& Scenes() {
  static std::map<std::string, SandboxSceneInfo, std::less<>> scenes;
  return scenes;
}

}  // namespace

bool SandboxRegistry::Add(SandboxSceneInfo info) {
  // Copied before info is moved from, as both the key and the error message need it.
  std::string name = info.name;
  if (!Scenes().emplace(name, std::move(info)).second) {
    Log::Error("sandbox: a second scene is named '{}'; the first one is kept", name);
    return false;
  }
  return true;
}

const SandboxSceneInfo* SandboxRegistry::Find(std::string_view name) {
  auto it = Scenes().find(name);
  return it == Scenes().end() ? nullptr : &it->second;
}

std::vector<const SandboxSceneInfo*> SandboxRegistry::All() {
  std::vector<const SandboxSceneInfo*> all;
  for (const auto& [name, info] : Scenes()) all.push_back(&info);
  return all;
}

}  // namespace ink
