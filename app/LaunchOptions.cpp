/*
 * Turns command-line arguments into LaunchOptions through a single table of flags, whose callbacks
 * write straight into the options being filled. Parsing and the help text both build that table
 * with Flags, so a flag added there shows up in both. FromCommandLine wraps Parse and Usage for a
 * program's main and settles the exit code.
 */
#include "app/LaunchOptions.h"

#include <cstdio>
#include <cstdlib>
#include <limits>

#include <fmt/format.h>

#include "engine/core/NumberText.h"

namespace ink {

namespace {

// The flags every program on the game's loop takes, writing into `o`, followed by the program's own.
std::vector<CommandLine::Flag> Flags(LaunchOptions& o, const LaunchProgram& program) {
  // The callbacks keep a reference to `o`, so it must outlive the returned table. Each returns
  // whether it accepts the value, which is why the plain switches return the `true` they assign.
  std::vector<CommandLine::Flag> flags = {
      {"--headless", "", "run without a window or sound device, on a fixed 1/60 s frame",
       [&o](const std::string&) { return o.headless = true; }},
      CommandLine::Integer("--frames", "N", "stop after N frames", o.frames, 1, std::numeric_limits<int>::max()),
      CommandLine::Path("--data-dir", "DIR", "keep saved data, analytics and logs in DIR", o.dataDir),
      {"--seed", "N", "seed the random source with N, so a run repeats exactly",
       [&o](const std::string& v) {
         o.seed = NumberText::Parse<uint64_t>(v);
         return o.seed.has_value();
       }},
      {"--ads", "fill|nofill|offline", "every ad request fills, none fills, or the ad network is unreachable",
       [&o](const std::string& v) {
         // Stored before it is checked, which does no harm: when parsing fails, Parse drops the
         // whole options object.
         o.adsMode = v;
         return v == "fill" || v == "nofill" || v == "offline";
       }},
      CommandLine::Path("--autoplay", "SCRIPT.json", "play the pointer actions of the script, then stop", o.autoplay),
      CommandLine::Path("--report", "FILE", "write a JSON report of the run (frames, warnings, errors) at its end",
                        o.report),
      {"--help", "", "print this help and exit", [&o](const std::string&) { return o.help = true; }},
  };
  flags.insert(flags.end(), program.flags.begin(), program.flags.end());
  return flags;
}

}  // namespace

std::optional<LaunchOptions> LaunchOptions::Parse(const std::vector<std::string>& args, std::string& error,
                                                  const LaunchProgram& program) {
  LaunchOptions options;
  if (!CommandLine::Parse(args, Flags(options, program), nullptr, error)) return std::nullopt;
  // Filled in after parsing, so a folder given with --data-dir wins and the environment is read
  // only when there is none.
  if (options.dataDir.empty()) options.dataDir = DefaultDataDir(program.name);
  return options;
}

std::string LaunchOptions::Usage(const LaunchProgram& program) {
  LaunchOptions unused;
  return fmt::format("usage: {} [options]\n\noptions:\n{}", program.name, CommandLine::Help(Flags(unused, program)));
}

std::optional<LaunchOptions> LaunchOptions::FromCommandLine(const std::vector<std::string>& args,
                                                            const LaunchProgram& program, int& exitCode) {
  std::string error;
  auto options = Parse(args, error, program);
  if (!options) {
    std::fprintf(stderr, "%s: %s\n", program.name.c_str(), error.c_str());
    exitCode = 2;
    return std::nullopt;
  }
  // Reached only after a successful parse: if Parse rejects the line, the error and code 2 win
  // even with --help on it.
  if (options->help) {
    std::fputs(Usage(program).c_str(), stdout);
    exitCode = 0;
    return std::nullopt;
  }
  return options;
}

std::filesystem::path LaunchOptions::DefaultDataDir(std::string_view program) {
  // A variable that is set but empty counts as unset, otherwise the path would come out relative
  // to the working folder.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / program;
  if (const char* home = std::getenv("HOME"); home && *home) {
    return std::filesystem::path(home) / ".local" / "share" / program;
  }
  return std::filesystem::current_path() / (std::string(program) + "-data");
}

}  // namespace ink
