#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/CommandLine.h"

namespace ink {

// A program on the game's loop: its name (in help, and the default data folder) and its own flags.
struct LaunchProgram {
  std::string name = "inkguard";
  std::vector<CommandLine::Flag> flags;
};

// The command line shared by the game and the programs built on its loop (the sandbox), plus the
// flags each program adds of its own.
struct LaunchOptions {
  bool headless = false;
  int frames = 0;  // 0: run until quit
  std::filesystem::path dataDir;
  std::optional<uint64_t> seed;
  std::string adsMode;  // "fill", "nofill" or "offline"; empty: as ads.json says
  std::filesystem::path autoplay;  // a script of pointer actions to play; empty: none
  std::filesystem::path report;    // where to write the run report; empty: none
  bool help = false;

  // Parses the arguments after the program name. On a bad flag returns empty and fills `error`
  // with a message naming it.
  static std::optional<LaunchOptions> Parse(const std::vector<std::string>& args, std::string& error,
                                            const LaunchProgram& program = {});
  static std::string Usage(const LaunchProgram& program = {});
  // What a program's main does with its command line: parses it and returns the options to run
  // with; or prints the error (exit code 2) or, for --help, the usage (exit code 0), and returns
  // empty with `exitCode` set.
  static std::optional<LaunchOptions> FromCommandLine(const std::vector<std::string>& args,
                                                      const LaunchProgram& program, int& exitCode);
  // $XDG_DATA_HOME/<program>, else ~/.local/share/<program>, else ./<program>-data.
  static std::filesystem::path DefaultDataDir(std::string_view program = "inkguard");
};

}  // namespace ink
