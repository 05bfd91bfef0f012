#include "app/LaunchOptions.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>

#include <fmt/format.h>

namespace ink {

namespace {

template <class T>
bool ParseNumber(const std::string& text, T& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

struct SharedFlag {
  const char* value;  // name of the value it takes, or null for a switch
  const char* help;
  std::function<bool(LaunchOptions&, const std::string&)> apply;
};

const std::map<std::string, SharedFlag>& Flags() {
  static const std::map<std::string, SharedFlag> flags = {
      {"--headless", {nullptr, "run without a window or sound device, on a fixed 1/60 s frame",
                      [](LaunchOptions& o, const std::string&) { return o.headless = true; }}},
      {"--frames", {"N", "stop after N frames",
                    [](LaunchOptions& o, const std::string& v) { return ParseNumber(v, o.frames) && o.frames > 0; }}},
      {"--data-dir", {"DIR", "keep saved data, analytics and logs in DIR",
                      [](LaunchOptions& o, const std::string& v) {
                        o.dataDir = v;
                        return !v.empty();
                      }}},
      {"--seed", {"N", "seed the random source with N, so a run repeats exactly",
                  [](LaunchOptions& o, const std::string& v) {
                    uint64_t seed = 0;
                    if (!ParseNumber(v, seed)) return false;
                    o.seed = seed;
                    return true;
                  }}},
      {"--ads", {"fill|nofill|offline", "every ad request fills, none fills, or the ad network is unreachable",
                 [](LaunchOptions& o, const std::string& v) {
                   o.adsMode = v;
                   return v == "fill" || v == "nofill" || v == "offline";
                 }}},
      {"--autoplay", {"SCRIPT.json", "play the pointer actions of the script, then stop",
                      [](LaunchOptions& o, const std::string& v) {
                        o.autoplay = v;
                        return !v.empty();
                      }}},
      {"--report", {"FILE", "write a JSON report of the run (frames, warnings, errors) at its end",
                    [](LaunchOptions& o, const std::string& v) {
                      o.report = v;
                      return !v.empty();
                    }}},
      {"--help", {nullptr, "print this help and exit",
                  [](LaunchOptions& o, const std::string&) { return o.help = true; }}},
  };
  return flags;
}

}  // namespace

std::optional<LaunchOptions> LaunchOptions::Parse(const std::vector<std::string>& args, std::string& error,
                                                  const LaunchProgram& program) {
  LaunchOptions options;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& name = args[i];
    const LaunchFlag* own = nullptr;
    for (const LaunchFlag& f : program.flags) {
      if (f.name == name) own = &f;
    }
    auto shared = Flags().find(name);
    if (!own && shared == Flags().end()) {
      error = fmt::format("unknown option '{}' (see --help)", name);
      return std::nullopt;
    }
    std::string valueName = own ? own->value : (shared->second.value ? shared->second.value : "");
    std::string value;
    if (!valueName.empty()) {
      if (i + 1 >= args.size()) {
        error = fmt::format("option {} needs a value: {} {}", name, name, valueName);
        return std::nullopt;
      }
      value = args[++i];
    }
    if (!(own ? own->apply(value) : shared->second.apply(options, value))) {
      error = fmt::format("option {} has a bad value '{}': expected {}", name, value,
                          valueName.empty() ? "nothing" : valueName);
      return std::nullopt;
    }
  }
  if (options.dataDir.empty()) options.dataDir = DefaultDataDir(program.name);
  return options;
}

std::string LaunchOptions::Usage(const LaunchProgram& program) {
  std::map<std::string, std::string> lines;
  for (const auto& [name, flag] : Flags()) lines[flag.value ? name + " " + flag.value : name] = flag.help;
  for (const LaunchFlag& flag : program.flags) lines[flag.value.empty() ? flag.name : flag.name + " " + flag.value] = flag.help;
  std::string out = fmt::format("usage: {} [options]\n\noptions:\n", program.name);
  for (const auto& [left, help] : lines) out += fmt::format("  {:<24} {}\n", left, help);
  return out;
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
  if (options->help) {
    std::fputs(Usage(program).c_str(), stdout);
    exitCode = 0;
    return std::nullopt;
  }
  return options;
}

std::filesystem::path LaunchOptions::DefaultDataDir(std::string_view program) {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / program;
  if (const char* home = std::getenv("HOME"); home && *home) {
    return std::filesystem::path(home) / ".local" / "share" / program;
  }
  return std::filesystem::current_path() / (std::string(program) + "-data");
}

}  // namespace ink
