#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/render/Image.h"
#include "tests/support/TempDir.h"

namespace ink::test {

// One scripted run of the real game, headless, over its own data folder: set the saved data up,
// play an autoplay script, then read the report and the screenshots it left.
class GameRun {
 public:
  // The data folder of a player who has reached `level` of the normal mode: a fresh install,
  // then the level saved as reached. The game opens on home for such a player.
  void ReachLevel(int level);
  // Saves a key in the data folder of an installed game (after ReachLevel).
  void SetPref(const std::string& key, int value);
  void SetPref(const std::string& key, const std::string& value);
  // Overrides the shipped ad settings with `json` for the run.
  void SetAds(const std::string& json);
  // Overrides remote configuration values with `json` (a flat object) for the run.
  void SetRemote(const std::string& json);
  // Saves whole-number values under the keys given, over what the data folder holds.
  void SetPrefs(const std::vector<std::pair<std::string, int>>& values);
  // Runs the game headless over the data folder with the options given, writing the report.
  void Run(const std::vector<std::string>& options);
  // Plays `script` (a path under tests/e2e) with the further options given, to its end.
  void Play(const std::string& script, const std::vector<std::string>& options = {});
  // The folder the game runs in: its report, screenshots and relative paths.
  const std::filesystem::path& path() const { return dir_.path(); }

  const nlohmann::json& report() const { return report_; }
  const nlohmann::json& prefs() const { return report_["prefs"]; }
  // The first analytics event of that name; null when none was logged.
  const nlohmann::json* Event(const std::string& name) const;
  bool Logged(const std::string& name) const { return Event(name) != nullptr; }
  // How many analytics events of that name were logged.
  int Count(const std::string& name) const;
  // A screenshot the script took.
  Image Shot(const std::string& file) const;

  // Whether a pixel of a screenshot is near the colour given in bytes (within `tolerance`).
  static bool Near(Color c, int r, int g, int b) { return NearWithin(c, r, g, b, 14); }
  static bool NearWithin(Color c, int r, int g, int b, int tolerance);

 private:
  std::filesystem::path dataDir() const { return dir_.path() / "data"; }

  TempDir dir_;
  nlohmann::json report_;
};

}  // namespace ink::test
