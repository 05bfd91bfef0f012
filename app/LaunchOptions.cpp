#include "app/LaunchOptions.h"

#include <charconv>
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

struct Flag {
  const char* value;  // name of the value it takes, or null for a switch
  const char* help;
  std::function<bool(LaunchOptions&, const std::string&)> apply;
};

const std::map<std::string, Flag>& Flags() {
  static const std::map<std::string, Flag> flags = {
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
      {"--demo", {"pen|ui", "show the drawing demo or the sample UI panel instead of the game",
                  [](LaunchOptions& o, const std::string& v) {
                    o.demo = v;
                    return v == "pen" || v == "ui";
                  }}},
      {"--level", {"FILE", "designers' mode: play this level file, placed in the game scene",
                   [](LaunchOptions& o, const std::string& v) {
                     o.level = v;
                     return !v.empty();
                   }}},
      {"--fps", {nullptr, "show the frame rate in the corner",
                 [](LaunchOptions& o, const std::string&) { return o.fps = true; }}},
      {"--help", {nullptr, "print this help and exit",
                  [](LaunchOptions& o, const std::string&) { return o.help = true; }}},
  };
  return flags;
}

}  // namespace

std::optional<LaunchOptions> LaunchOptions::Parse(const std::vector<std::string>& args, std::string& error) {
  LaunchOptions options;
  for (size_t i = 0; i < args.size(); ++i) {
    auto it = Flags().find(args[i]);
    if (it == Flags().end()) {
      error = fmt::format("unknown option '{}' (see --help)", args[i]);
      return std::nullopt;
    }
    const Flag& flag = it->second;
    std::string value;
    if (flag.value) {
      if (i + 1 >= args.size()) {
        error = fmt::format("option {} needs a value: {} {}", args[i], args[i], flag.value);
        return std::nullopt;
      }
      value = args[++i];
    }
    if (!flag.apply(options, value)) {
      error = fmt::format("option {} has a bad value '{}': expected {}", args[i - (flag.value ? 1 : 0)], value,
                          flag.value ? flag.value : "nothing");
      return std::nullopt;
    }
  }
  if (options.dataDir.empty()) options.dataDir = DefaultDataDir();
  return options;
}

std::string LaunchOptions::Usage() {
  std::string out = "usage: inkguard [options]\n\noptions:\n";
  for (const auto& [name, flag] : Flags()) {
    std::string left = flag.value ? name + " " + flag.value : name;
    out += fmt::format("  {:<24} {}\n", left, flag.help);
  }
  return out;
}

std::filesystem::path LaunchOptions::DefaultDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "inkguard";
  if (const char* home = std::getenv("HOME"); home && *home) {
    return std::filesystem::path(home) / ".local" / "share" / "inkguard";
  }
  return std::filesystem::current_path() / "inkguard-data";
}

}  // namespace ink
