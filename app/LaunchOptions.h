#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace ink {

// The inkguard command line.
struct LaunchOptions {
  bool headless = false;
  int frames = 0;  // 0: run until quit
  std::filesystem::path dataDir;
  std::optional<uint64_t> seed;
  std::string adsMode;  // "fill", "nofill" or "offline"; empty: as ads.json says
  std::filesystem::path autoplay;  // a script of pointer actions to play; empty: none
  std::filesystem::path report;    // where to write the run report; empty: none
  std::string demo;                // a demo scene instead of the game: "pen" or "ui"
  std::filesystem::path level;     // designers' mode: play this level file
  bool fps = false;                // show the frame-rate read-out
  bool help = false;

  // Parses the arguments after the program name. On a bad flag returns empty and fills `error`
  // with a message naming it.
  static std::optional<LaunchOptions> Parse(const std::vector<std::string>& args, std::string& error);
  static std::string Usage();
  // $XDG_DATA_HOME/inkguard, else ~/.local/share/inkguard, else ./inkguard-data.
  static std::filesystem::path DefaultDataDir();
};

}  // namespace ink
