// leveltool: checks, plays and pictures the game's levels headless.
//
//   leveltool verify [LEVEL ...]               load levels and report every refusal and warning
//   leveltool simulate LEVEL "x,y x,y ..." [--seeds N]
//                                              play the level with that line (world units),
//                                              once per seed 1..N (default 1)
//   leveltool preview LEVEL OUT.png ["x,y ..."] [--at SECONDS]
//                                              a picture of the level, with the line if given,
//                                              SECONDS after play starts (default 2)
//
// LEVEL is a NORMAL level number, "h" and a HALLOWEEN level number ("h2"), or a level file.
// Exit codes: 0 done (every level sound, every seed won), 1 a fault, a loss or a file not written,
// 2 a bad command line.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/assets/Resources.h"
#include "engine/core/LogCapture.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/CommandLine.h"
#include "game/level_objects/HazardFaults.h"
#include "game/session/GameConfig.h"
#include "game/session/GameManager.h"
#include "game/session/LevelManager.h"
#include "game/session/LevelPaths.h"
#include "game/ui/UiGameplay.h"
#include "tools/levelrun/LevelRun.h"

namespace {

using ink::CommandLine;
using ink::GameMode;
using ink::LevelRun;
using ink::Vector2;

constexpr int kMaxSeeds = 10000;
// Points of a line, in world units from the centre: the screen shows about 5.4 either side and 9.6
// up and down, so a point beyond this is a typo.
constexpr float kMaxCoordinate = 100.0f;
constexpr float kClockSeconds = static_cast<float>(ink::UiGameplay::kClockSeconds);

// What the command line asked for.
struct Request {
  std::vector<std::string> operands;
  int seeds = 1;
  float at = 2.0f;
  bool help = false;
};

// The flags `command` takes; every flag for an empty command (the help).
std::vector<CommandLine::Flag> Flags(Request& r, std::string_view command) {
  std::vector<CommandLine::Flag> flags = {
      {"--help", "", "print this help and exit", [&r](const std::string&) { return r.help = true; }}};
  if (command.empty() || command == "simulate") {
    flags.push_back(CommandLine::Integer(
        "--seeds", "N", fmt::format("simulate: play once per seed 1..N, N from 1 to {} (default 1)", kMaxSeeds),
        r.seeds, 1, kMaxSeeds));
  }
  if (command.empty() || command == "preview") {
    flags.push_back(CommandLine::Number(
        "--at", "SECONDS",
        fmt::format("preview: SECONDS after play starts, 0 to {} (the clock; default 2)", kClockSeconds), r.at, 0.0f,
        kClockSeconds));
  }
  return flags;
}

std::string UsageText() {
  Request unused;
  return fmt::format(
      "usage: leveltool verify [LEVEL ...]\n"
      "       leveltool simulate LEVEL \"x,y x,y ...\" [--seeds N]\n"
      "       leveltool preview LEVEL OUT.png [\"x,y x,y ...\"] [--at SECONDS]\n"
      "LEVEL: a NORMAL level number (1 to {}), h<number> for HALLOWEEN (h1 to h{}), or a level file\n"
      "x,y: a point of the line in world units, each from -{} to {}\n"
      "options:\n{}",
      ink::GameConfig::GetTotalLevel(GameMode::NORMAL), ink::GameConfig::GetTotalLevel(GameMode::HALLOWEEN),
      kMaxCoordinate, kMaxCoordinate, CommandLine::Help(Flags(unused, "")));
}

int Refuse(const std::string& message) {
  std::fprintf(stderr, "leveltool: %s\n", message.c_str());
  return 2;
}

bool LooksLikeNumber(std::string_view text) {
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) text.remove_prefix(1);
  auto digit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
  return !text.empty() && std::all_of(text.begin(), text.end(), digit);
}

// A level number in its mode's range, or a level file that exists.
std::optional<LevelRun::Target> ParseTarget(const std::string& text, std::string& error) {
  std::string_view number = text;
  GameMode mode = GameMode::NORMAL;
  if (number.starts_with('h')) {
    mode = GameMode::HALLOWEEN;
    number.remove_prefix(1);
  }
  if (LooksLikeNumber(number)) {
    int total = ink::GameConfig::GetTotalLevel(mode);
    if (auto n = CommandLine::ParseInteger(number, 1, total)) return LevelRun::Target{*n, mode, {}};
    error = fmt::format("there is no level {}: {} levels run from {}1 to {}{}", text,
                        mode == GameMode::NORMAL ? "NORMAL" : "HALLOWEEN", mode == GameMode::NORMAL ? "" : "h",
                        mode == GameMode::NORMAL ? "" : "h", total);
    return std::nullopt;
  }
  std::error_code ec;
  if (std::filesystem::exists(text, ec)) return LevelRun::Target{1, GameMode::NORMAL, text};
  error = fmt::format("the level file {} is missing", text);
  return std::nullopt;
}

std::optional<std::vector<Vector2>> ParseLine(const std::string& text, std::string& error) {
  std::vector<Vector2> points;
  std::istringstream in(text);
  std::string pair;
  while (in >> pair) {
    size_t comma = pair.find(',');
    std::string_view view = pair;
    auto coordinate = [](std::string_view t) { return CommandLine::ParseNumber(t, -kMaxCoordinate, kMaxCoordinate); };
    auto x = coordinate(view.substr(0, comma));
    auto y = comma == std::string::npos ? std::nullopt : coordinate(view.substr(comma + 1));
    if (!x || !y) {
      error = fmt::format("the line's point '{}' is not x,y with each from -{} to {}", pair, kMaxCoordinate,
                          kMaxCoordinate);
      return std::nullopt;
    }
    points.push_back({*x, *y});
  }
  if (points.size() < 2) {
    error = fmt::format("the line '{}' needs at least two points", text);
    return std::nullopt;
  }
  return points;
}

std::string Name(const LevelRun::Target& t) {
  if (!t.file.empty()) return t.file.string();
  return ink::LevelPaths::Level(t.level, t.mode);
}

int Verify(std::vector<LevelRun::Target> targets) {
  if (targets.empty()) {
    for (GameMode mode : {GameMode::NORMAL, GameMode::HALLOWEEN}) {
      for (int n = 1; n <= ink::GameConfig::GetTotalLevel(mode); ++n) {
        if (ink::Resources::Exists(ink::LevelPaths::Level(n, mode))) targets.push_back({n, mode, {}});
      }
    }
  }
  int faults = 0;
  for (size_t i = 0; i < targets.size(); ++i) {
    ink::LogCapture log;
    LevelRun run(targets[i], 1, false);
    auto problems = log.texts(ink::LogLevel::Warning);
    for (auto& e : log.texts(ink::LogLevel::Error)) problems.push_back(e);
    if (ink::Scene* scene = ink::SceneManager::activeScene()) {
      for (auto& f : ink::HazardFaults::Find(*scene)) problems.push_back(f);
    }
    bool ok = run.loaded() && problems.empty();
    faults += ok ? 0 : 1;
    std::printf("[%zu/%zu] %-40s %s\n", i + 1, targets.size(), Name(targets[i]).c_str(), ok ? "ok" : "FAULTY");
    for (auto& p : problems) std::printf("    %s\n", p.c_str());
  }
  std::printf("%zu level(s), %d faulty\n", targets.size(), faults);
  return faults == 0 ? 0 : 1;
}

int Simulate(const LevelRun::Target& target, const std::vector<Vector2>& line, int seeds) {
  // The bees' flight is random: a line that wins must win whatever the seed.
  int wins = 0;
  for (int seed = 1; seed <= seeds; ++seed) {
    LevelRun run(target, static_cast<uint64_t>(seed), false);
    run.DrawLine(line);
    LevelRun::Outcome outcome = run.Finish();
    wins += outcome.won ? 1 : 0;
    std::printf("%s, seed %d: %s\n", Name(target).c_str(), seed, outcome.summary().c_str());
  }
  return wins == seeds ? 0 : 1;
}

int Preview(const LevelRun::Target& target, const std::string& out, const std::vector<Vector2>& line, float at) {
  LevelRun run(target, 1, true);
  if (!line.empty()) run.DrawLine(line);
  std::string error;
  if (!run.Screenshot(line.empty() ? 0.1f : at, out, error)) {
    std::fprintf(stderr, "leveltool: %s\n", error.c_str());
    return 1;
  }
  std::printf("wrote %s\n", out.c_str());
  return 0;
}

// Reads the operands of one command (the level first) and runs it.
int Run(const std::string& command, const Request& r) {
  const auto& ops = r.operands;
  std::string error;
  if (command == "verify") {
    std::vector<LevelRun::Target> targets;
    for (const std::string& op : ops) {
      auto t = ParseTarget(op, error);
      if (!t) return Refuse(error);
      targets.push_back(*t);
    }
    LevelRun::PrepareProcess();
    return Verify(targets);
  }
  size_t most = command == "simulate" ? 2 : 3;
  if (ops.size() < 2 || ops.size() > most) {
    return Refuse(fmt::format("{} takes {} (see --help)", command,
                              command == "simulate" ? "LEVEL \"x,y x,y ...\"" : "LEVEL OUT.png [\"x,y x,y ...\"]"));
  }
  auto target = ParseTarget(ops[0], error);
  if (!target) return Refuse(error);
  std::optional<std::vector<Vector2>> line = std::vector<Vector2>{};
  const std::string* lineText = command == "simulate" ? &ops[1] : (ops.size() == 3 ? &ops[2] : nullptr);
  if (lineText && !(line = ParseLine(*lineText, error))) return Refuse(error);
  LevelRun::PrepareProcess();
  if (command == "simulate") return Simulate(*target, *line, r.seeds);
  return Preview(*target, ops[1], *line, r.at);
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  Request request;
  std::string error;
  if (args.empty()) {
    std::fputs(UsageText().c_str(), stderr);
    return 2;
  }
  std::string command = args[0];
  args.erase(args.begin());
  if (command == "--help") {
    request.help = true;
  } else if (command != "verify" && command != "simulate" && command != "preview") {
    return Refuse(fmt::format("unknown command '{}' (see --help)", command));
  } else if (!CommandLine::Parse(args, Flags(request, command), &request.operands, error)) {
    return Refuse(error);
  }
  if (request.help) {
    std::fputs(UsageText().c_str(), stdout);
    return 0;
  }
  return Run(command, request);
}
