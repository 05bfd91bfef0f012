// leveltool: checks, plays and pictures the game's levels headless.
//
//   leveltool verify [LEVEL ...]               load levels and report every refusal and warning
//   leveltool simulate LEVEL "x,y x,y ..."     play the level with that line (world units)
//   leveltool preview LEVEL OUT.png ["x,y ..."] [--at SECONDS]
//                                              a picture of the level, with the line if given,
//                                              SECONDS after play starts (default 2)
//
// LEVEL is a NORMAL level number, "h" and a HALLOWEEN level number ("h2"), or a level file.
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/LogCapture.h"
#include "game/session/GameConfig.h"
#include "game/session/LevelPaths.h"
#include "tools/leveltool/LevelRun.h"

namespace {

using ink::GameMode;
using ink::LevelRun;
using ink::Vector2;

int Usage() {
  std::fputs(
      "usage: leveltool verify [LEVEL ...]\n"
      "       leveltool simulate LEVEL \"x,y x,y ...\"\n"
      "       leveltool preview LEVEL OUT.png [\"x,y x,y ...\"] [--at SECONDS]\n"
      "LEVEL: a NORMAL level number, h<number> for HALLOWEEN, or a level file\n",
      stderr);
  return 2;
}

bool ParseTarget(const std::string& text, LevelRun::Target& target) {
  std::string digits = text;
  GameMode mode = GameMode::NORMAL;
  if (!digits.empty() && digits[0] == 'h') {
    mode = GameMode::HALLOWEEN;
    digits.erase(0, 1);
  }
  char* end = nullptr;
  long n = std::strtol(digits.c_str(), &end, 10);
  if (!digits.empty() && end && *end == '\0' && n > 0) {
    target = {static_cast<int>(n), mode, {}};
    return true;
  }
  target = {1, GameMode::NORMAL, text};
  return std::filesystem::exists(text);
}

bool ParseLine(const std::string& text, std::vector<Vector2>& points) {
  std::istringstream in(text);
  std::string pair;
  while (in >> pair) {
    float x = 0, y = 0;
    if (std::sscanf(pair.c_str(), "%f,%f", &x, &y) != 2) return false;
    points.push_back({x, y});
  }
  return points.size() >= 2;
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
    bool ok = run.loaded() && problems.empty();
    faults += ok ? 0 : 1;
    std::printf("[%zu/%zu] %-40s %s\n", i + 1, targets.size(), Name(targets[i]).c_str(), ok ? "ok" : "FAULTY");
    for (auto& p : problems) std::printf("    %s\n", p.c_str());
  }
  std::printf("%zu level(s), %d faulty\n", targets.size(), faults);
  return faults == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) return Usage();
  LevelRun::PrepareProcess();
  const std::string& command = args[0];
  if (command == "verify") {
    std::vector<LevelRun::Target> targets;
    for (size_t i = 1; i < args.size(); ++i) {
      LevelRun::Target t;
      if (!ParseTarget(args[i], t)) return Usage();
      targets.push_back(t);
    }
    return Verify(targets);
  }
  LevelRun::Target target;
  if (args.size() < 2 || !ParseTarget(args[1], target)) return Usage();
  if (command == "simulate") {
    std::vector<Vector2> line;
    if (args.size() < 3 || !ParseLine(args[2], line)) return Usage();
    LevelRun run(target, 1, false);
    run.DrawLine(line);
    LevelRun::Outcome outcome = run.Finish();
    std::printf("%s: %s\n", Name(target).c_str(), outcome.summary().c_str());
    return outcome.won ? 0 : 1;
  }
  if (command == "preview") {
    if (args.size() < 3) return Usage();
    std::vector<Vector2> line;
    float at = 2.0f;
    for (size_t i = 3; i < args.size(); ++i) {
      if (args[i] == "--at" && i + 1 < args.size()) {
        at = std::strtof(args[++i].c_str(), nullptr);
      } else if (!ParseLine(args[i], line)) {
        return Usage();
      }
    }
    LevelRun run(target, 1, true);
    if (!line.empty()) run.DrawLine(line);
    std::string error;
    if (!run.Screenshot(line.empty() ? 0.1f : at, args[2], error)) {
      std::fprintf(stderr, "leveltool: %s\n", error.c_str());
      return 1;
    }
    std::printf("wrote %s\n", args[2].c_str());
    return 0;
  }
  return Usage();
}
