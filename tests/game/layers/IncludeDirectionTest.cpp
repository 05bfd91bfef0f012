// Layers call downward only: the engine never includes the game, an engine module includes only
// the modules it links, and inside the game the rules never include a service or a screen, nor
// the services a screen. This executable links the rules alone, so a call from the rules upward
// also fails to link here.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/TempDir.h"

namespace ink {
namespace {

namespace fs = std::filesystem;

// The game's folders by layer, lowest first; a folder missing here is reported, so that a new one
// is given its layer.
const std::map<std::string, int> kGameLayers = {
    {"common", 0},   {"session", 0}, {"progress", 0}, {"drawing", 0},      {"actors", 0}, {"level_objects", 0},
    {"services", 1}, {"ui", 2},      {"scenes", 2},   {"presentation", 2},
};
const char* const kLayerNames[] = {"the rules", "the services", "the presentation"};

// The layer a path under the source tree belongs to: -1 for the engine, a game layer from 0 up,
// nothing for what sits outside both (app, tools, tests, ...).
std::optional<int> LayerOf(const std::string& path, std::string& problem) {
  if (path.starts_with("engine/")) return -1;
  if (!path.starts_with("game/")) return std::nullopt;
  std::string rest = path.substr(5);
  size_t slash = rest.find('/');
  if (slash == std::string::npos) return 0;  // game/CMakeLists.txt and the like
  auto it = kGameLayers.find(rest.substr(0, slash));
  if (it == kGameLayers.end()) {
    problem = "game/" + rest.substr(0, slash) + "/ is in no layer";
    return std::nullopt;
  }
  return it->second;
}

// The engine's modules as their CMakeLists.txt declare them (ink_add_module), so the check needs
// no list of its own: each module's folder and every module it links, directly or not.
class EngineModules {
 public:
  explicit EngineModules(const fs::path& root) {
    static const std::regex declared(R"re(ink_add_module\(\s*(\w+)([^)]*)\))re");
    static const std::regex linked(R"re(ink::(\w+))re");
    std::map<std::string, std::set<std::string>> direct;
    if (!fs::exists(root / "engine")) return;
    for (const auto& entry : fs::recursive_directory_iterator(root / "engine")) {
      if (entry.path().filename() != "CMakeLists.txt") continue;
      std::stringstream text;
      text << std::ifstream(entry.path()).rdbuf();
      std::string body = text.str();
      std::smatch module;
      if (!std::regex_search(body, module, declared)) continue;
      folders_[fs::relative(entry.path().parent_path(), root).generic_string() + "/"] = module[1];
      std::string args = module[2];
      for (std::sregex_iterator it(args.begin(), args.end(), linked), end; it != end; ++it) {
        direct[module[1]].insert((*it)[1]);
      }
    }
    for (const auto& [name, deps] : direct) {
      std::vector<std::string> open(deps.begin(), deps.end());
      while (!open.empty()) {
        std::string next = open.back();
        open.pop_back();
        if (!links_[name].insert(next).second) continue;
        for (const auto& further : direct[next]) open.push_back(further);
      }
    }
  }

  // The module whose folder holds the path most closely (platform/sdk before platform).
  std::optional<std::string> ModuleOf(const std::string& path) const {
    std::optional<std::string> found;
    size_t depth = 0;
    for (const auto& [folder, name] : folders_) {
      if (path.starts_with(folder) && folder.size() > depth) {
        found = name;
        depth = folder.size();
      }
    }
    return found;
  }
  bool Links(const std::string& from, const std::string& to) const {
    auto it = links_.find(from);
    return from == to || (it != links_.end() && it->second.contains(to));
  }

 private:
  std::map<std::string, std::string> folders_;
  std::map<std::string, std::set<std::string>> links_;
};

// Every include of a source file under `root`'s engine/ and game/ that goes the wrong way, as
// "file:line: what".
std::vector<std::string> WrongIncludes(const fs::path& root) {
  static const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
  const EngineModules modules(root);
  std::vector<std::string> faults;
  for (const char* top : {"engine", "game"}) {
    if (!fs::exists(root / top)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
      std::string ext = entry.path().extension().string();
      if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
      std::string from = fs::relative(entry.path(), root).generic_string();
      std::string problem;
      std::optional<int> fromLayer = LayerOf(from, problem);
      std::optional<std::string> fromModule = modules.ModuleOf(from);
      if (problem.empty() && *fromLayer < 0 && !fromModule) problem = "in no engine module";
      if (!problem.empty()) {
        faults.push_back(from + ": " + problem);
        continue;
      }
      std::ifstream in(entry.path());
      std::string line;
      for (int number = 1; std::getline(in, line); ++number) {
        std::smatch match;
        if (!std::regex_search(line, match, include)) continue;
        std::string to = match[1];
        std::string where = from + ":" + std::to_string(number) + ": includes " + to;
        for (const char* outside : {"app/", "tools/", "sandbox/", "tests/", "bench/", "fuzz/"}) {
          if (to.starts_with(outside)) faults.push_back(where + " (nothing outside engine/ and game/)");
        }
        std::string toProblem;
        std::optional<int> toLayer = LayerOf(to, toProblem);
        std::optional<std::string> toModule = modules.ModuleOf(to);
        if (!toProblem.empty()) {
          faults.push_back(where + ": " + toProblem);
        } else if (toLayer && *toLayer > *fromLayer) {
          faults.push_back(where + (*fromLayer < 0 ? " (the engine never includes the game)"
                                                   : std::string(" (") + kLayerNames[*fromLayer] + " never include " +
                                                         kLayerNames[*toLayer] + ")"));
        } else if (*fromLayer < 0 && toModule && !modules.Links(*fromModule, *toModule)) {
          faults.push_back(where + " (ink::" + *fromModule + " does not link ink::" + *toModule + ")");
        }
      }
    }
  }
  return faults;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) text += line + "\n";
  return text;
}

TEST(IncludeDirectionTest, NoEngineOrGameFileIncludesUpward) {
  const char* source = std::getenv("INK_SOURCE_DIR");
  ASSERT_NE(source, nullptr);
  ASSERT_TRUE(fs::exists(fs::path(source) / "game" / "session"));
  ASSERT_TRUE(EngineModules(source).ModuleOf("engine/platform/sdk/Sdk.h") == "sdk");
  std::vector<std::string> faults = WrongIncludes(source);
  EXPECT_TRUE(faults.empty()) << Joined(faults);
}

// The check itself, over a small tree of three engine modules (physics links core, which links
// math) where each case adds one file that includes one header.
TEST(IncludeDirectionTest, AWrongWayIncludeIsReportedWithItsFileAndLine) {
  struct Case {
    const char* file;
    const char* include;
    const char* fault;  // part of the report, or empty when the include is fine
  };
  const Case cases[] = {
      {"game/actors/Bee.cpp", "game/ui/UiController.h", "the rules never include the presentation"},
      {"game/level_objects/Saw.cpp", "game/services/FireBaseManager.h", "the rules never include the services"},
      {"game/services/Ads.cpp", "game/scenes/UiKit.h", "the services never include the presentation"},
      {"engine/core/Scene.cpp", "game/session/GameManager.h", "the engine never includes the game"},
      {"engine/core/Scene.cpp", "engine/physics/Rigidbody2D.h", "ink::core does not link ink::physics"},
      {"engine/extras/Thing.h", "engine/math/Vector2.h", "in no engine module"},
      {"game/session/Level.cpp", "tools/levelrun/LevelRun.h", "nothing outside engine/ and game/"},
      {"game/extras/Thing.cpp", "engine/core/Scene.h", "game/extras/ is in no layer"},
      {"game/ui/UiWin.cpp", "game/extras/Thing.h", "game/extras/ is in no layer"},
      {"game/ui/UiWin.cpp", "game/session/GameManager.h", ""},
      {"game/scenes/Layout.cpp", "game/services/MasterControl.h", ""},
      {"game/level_objects/Saw.cpp", "game/common/SoundManager.h", ""},
      {"game/session/Level.cpp", "engine/physics/Rigidbody2D.h", ""},
      {"engine/physics/World.cpp", "engine/math/Vector2.h", ""},
  };
  for (const Case& c : cases) {
    test::TempDir dir;
    for (const char* module : {"math", "core DEPENDS ink::math fmt::fmt", "physics DEPENDS ink::core"}) {
      std::string name = std::string(module).substr(0, std::string(module).find(' '));
      fs::create_directories(dir.path() / "engine" / name);
      std::ofstream(dir.path() / "engine" / name / "CMakeLists.txt") << "ink_add_module(" << module << ")\n";
    }
    fs::path file = dir.path() / c.file;
    fs::create_directories(file.parent_path());
    std::ofstream(file) << "#pragma once\n\n#include <vector>\n#include \"" << c.include << "\"\n";
    std::vector<std::string> faults = WrongIncludes(dir.path());
    std::string report = Joined(faults);
    if (*c.fault == '\0') {
      EXPECT_TRUE(faults.empty()) << c.file << " -> " << c.include << ":\n" << report;
    } else {
      ASSERT_EQ(faults.size(), 1u) << c.file << " -> " << c.include << ":\n" << report;
      EXPECT_NE(report.find(c.file), std::string::npos) << report;
      EXPECT_NE(report.find(c.fault), std::string::npos) << report;
    }
  }
}

}  // namespace
}  // namespace ink
