// leveltool: checks, plays, solves and pictures the game's levels headless.
//
//   leveltool verify [--all | LEVEL ...] [--seeds N] [--quick]
//                                              load each level and report its faults, play its
//                                              kept line on seeds 1..N (default 3) and the cheap
//                                              lines, measure how many sensible lines win, and
//                                              name the shipped levels each nearly copies
//   leveltool solve LEVEL [--seeds N] [--seed S] [--budget N] [--sweep N] [--write]
//                                              search for the least-ink line that wins on seeds
//                                              S..S+N-1; --write keeps it as the level's script
//   leveltool sheet MODE CHAPTER OUT.png       a chapter's ten levels with their kept lines
//   leveltool previews FOLDER                  the small pictures the chapter and level lists
//                                              show, for every level file whose content has none
//   leveltool simulate LEVEL "x,y x,y ..." [--seeds N]
//                                              play the level with that line (world units),
//                                              once per seed 1..N (default 1)
//   leveltool preview LEVEL OUT.png ["x,y ..."] [--at SECONDS]
//                                              a picture of the level, with the line if given,
//                                              SECONDS after play starts (default 2)
//
// LEVEL is a NORMAL level number, "h" and a HALLOWEEN level number ("h2"), or a level file.
// Exit codes: 0 done (every level sound, every seed won, no cheap line winning), 1 a fault, a loss,
// an unsolved level, a cheap win, a near-duplicate or a file not written, 2 a bad command line. verify and solve
// play on every usable core (--workers N to choose).
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/CpuCount.h"
#include "engine/core/LogCapture.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/CommandLine.h"
#include "game/drawing/PencilEnergyUi.h"
#include "game/level_objects/HazardFaults.h"
#include "game/session/GameConfig.h"
#include "game/session/GameManager.h"
#include "game/session/LevelManager.h"
#include "game/ui/UiGameplay.h"
#include "tools/leveltool/ChapterSheet.h"
#include "tools/leveltool/LevelSolver.h"
#include "tools/leveltool/ProgressBar.h"
#include "tools/leveltool/TrialPool.h"
#include "tools/levelrun/KeptScript.h"
#include "tools/levelrun/LevelFootprint.h"
#include "tools/levelrun/LevelPreview.h"
#include "tools/levelrun/LevelRun.h"
#include "tools/levelrun/LineFamilies.h"

namespace {

using ink::Candidate;
using ink::CommandLine;
using ink::GameMode;
using ink::KeptScript;
using ink::LevelFootprint;
using ink::LevelRun;
using ink::LevelSolver;
using ink::TrialPool;
using ink::Vector2;

constexpr int kMaxSeeds = 10000;
constexpr int kMaxBudget = 100000;
constexpr int kMaxWorkers = 256;
constexpr int kDefaultSeeds = 3;  // verify and solve: a line must win whatever the bees do
// Points of a line, in world units from the centre: the screen shows about 5.4 either side and 9.6
// up and down, so a point beyond this is a typo.
constexpr float kMaxCoordinate = 100.0f;
constexpr float kClockSeconds = static_cast<float>(ink::UiGameplay::kClockSeconds);

const char* const kCommands[] = {"verify", "simulate", "preview", "solve", "sheet", "previews"};

// What the command line asked for.
struct Request {
  std::vector<std::string> operands;
  int seeds = 0;  // 0: the command's default
  int seed = 1;
  int budget = LevelSolver::Settings{}.budget;
  int sweep = LevelSolver::Settings{}.sweep;
  int workers = 0;  // 0: every usable core
  float at = 2.0f;
  bool all = false;
  bool quick = false;
  bool write = false;
  bool help = false;
};

// The flags `command` takes; every flag for an empty command (the help).
std::vector<CommandLine::Flag> Flags(Request& r, std::string_view command) {
  auto takes = [&command](std::initializer_list<std::string_view> commands) {
    return command.empty() || std::find(commands.begin(), commands.end(), command) != commands.end();
  };
  std::vector<CommandLine::Flag> flags = {
      {"--help", "", "print this help and exit", [&r](const std::string&) { return r.help = true; }}};
  if (takes({"simulate", "verify", "solve"})) {
    flags.push_back(CommandLine::Integer(
        "--seeds", "N",
        fmt::format("simulate, verify, solve: play on N seeds, N from 1 to {} (default 1; verify and solve {})",
                    kMaxSeeds, kDefaultSeeds),
        r.seeds, 1, kMaxSeeds));
  }
  if (takes({"solve"})) {
    flags.push_back(CommandLine::Integer("--seed", "S",
                                         fmt::format("solve: the first seed, 1 to {} (default 1); the same seed "
                                                     "gives the same line",
                                                     kMaxSeeds),
                                         r.seed, 1, kMaxSeeds));
    flags.push_back(CommandLine::Integer(
        "--budget", "N", fmt::format("solve: lines to play at most, 1 to {} (default {})", kMaxBudget, r.budget),
        r.budget, 1, kMaxBudget));
    flags.push_back(CommandLine::Integer(
        "--sweep", "N",
        fmt::format("solve: of those, sensible lines to play before bending the best, 0 to {} (default all)",
                    kMaxBudget),
        r.sweep, 0, kMaxBudget));
    flags.push_back({"--write", "", "solve: keep the winning line as the level's script in tests/e2e/levels",
                     [&r](const std::string&) { return r.write = true; }});
  }
  if (takes({"verify", "solve"})) {
    flags.push_back(CommandLine::Integer(
        "--workers", "N", fmt::format("verify, solve: processes playing lines, 1 to {} (default: one per core)",
                                      kMaxWorkers),
        r.workers, 1, kMaxWorkers));
  }
  if (takes({"verify"})) {
    flags.push_back({"--all", "", "verify: every shipped level (the default when no level is named)",
                     [&r](const std::string&) { return r.all = true; }});
    flags.push_back({"--quick", "", "verify: skip measuring how many sensible lines win",
                     [&r](const std::string&) { return r.quick = true; }});
  }
  if (takes({"preview"})) {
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
      "usage: leveltool verify [--all | LEVEL ...]\n"
      "       leveltool simulate LEVEL \"x,y x,y ...\" [--seeds N]\n"
      "       leveltool preview LEVEL OUT.png [\"x,y x,y ...\"] [--at SECONDS]\n"
      "       leveltool solve LEVEL [--seeds N] [--seed S] [--budget N] [--sweep N] [--write]\n"
      "       leveltool sheet MODE CHAPTER OUT.png\n"
      "       leveltool previews FOLDER\n"
      "LEVEL: a NORMAL level number (1 to {}), h<number> for HALLOWEEN (h1 to h{}), or a level file\n"
      "MODE CHAPTER: normal 1 to {}, or halloween 1 to {}; the sheet shows the chapter's ten levels\n"
      "x,y: a point of the line in world units, each from -{} to {}\n"
      "options:\n{}",
      ink::GameConfig::GetTotalLevel(GameMode::NORMAL), ink::GameConfig::GetTotalLevel(GameMode::HALLOWEEN),
      ink::GameConfig::GetTotalLevel(GameMode::NORMAL) / ink::GameConfig::LevelPerChapter,
      ink::GameConfig::GetTotalLevel(GameMode::HALLOWEEN) / ink::GameConfig::LevelPerChapter, kMaxCoordinate,
      kMaxCoordinate, CommandLine::Help(Flags(unused, "")));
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

std::string LineText(const std::vector<Vector2>& points) {
  std::string out;
  for (Vector2 p : points) out += fmt::format("{}{:.2f},{:.2f}", out.empty() ? "" : " ", p.x, p.y);
  return out;
}

std::vector<uint64_t> Seeds(int first, int count) {
  std::vector<uint64_t> seeds;
  for (int i = 0; i < count; ++i) seeds.push_back(static_cast<uint64_t>(first + i));
  return seeds;
}

int Workers(const Request& r) { return r.workers > 0 ? r.workers : ink::CpuCount::Usable(); }

// The level's faults as loading logs them, what it shows, and the cheap and sensible lines.
struct Loaded {
  bool ok = false;
  std::vector<std::string> problems;
  std::vector<Candidate> cheap;
  std::vector<Candidate> sensible;
};

Loaded Load(const LevelRun::Target& target) {
  Loaded out;
  ink::LogCapture log;
  LevelRun run(target, 1, false);
  out.problems = log.texts(ink::LogLevel::Warning);
  for (auto& e : log.texts(ink::LogLevel::Error)) out.problems.push_back(e);
  if (ink::Scene* scene = ink::SceneManager::activeScene()) {
    for (auto& f : ink::HazardFaults::Find(*scene)) out.problems.push_back(f);
  }
  out.ok = run.loaded() && out.problems.empty();
  if (!run.loaded()) return out;
  ink::LineFamilies families(run.layout(), [&run](Vector2 at) { return run.GroundBelow(at); });
  out.cheap = families.Cheap();
  out.sensible = families.Sensible();
  return out;
}

std::string Families(const std::vector<LevelSolver::Tried>& wins) {
  std::string out;
  for (const auto& w : wins) out += (out.empty() ? "" : ", ") + w.line.family;
  return out.empty() ? "none" : out;
}

// Prints each pair of a checked level and a shipped one that put the same objects in nearly the
// same places, mirrored or shifted or not, and returns how many pairs there are.
int NearDuplicates(const std::vector<LevelRun::Target>& checked) {
  std::vector<LevelRun::Target> shipped = LevelRun::Shipped();
  std::vector<std::optional<LevelFootprint>> theirs;
  for (const auto& t : shipped) {
    std::string error;
    theirs.push_back(LevelFootprint::Read(t, error));
  }
  // Where a shipped level is checked too, its pair with an earlier checked one was compared then.
  std::map<std::string, size_t> order;
  for (size_t i = 0; i < checked.size(); ++i) order.emplace(checked[i].name(), i);
  std::set<std::string> shippedNames;
  for (const auto& t : shipped) shippedNames.insert(t.name());
  int pairs = 0;
  for (size_t i = 0; i < checked.size(); ++i) {
    std::string error;
    auto ours = LevelFootprint::Read(checked[i], error);
    if (!ours) continue;  // the level's row already says it does not load
    std::string a = checked[i].name();
    bool seenByEarlier = shippedNames.count(a) > 0;
    for (size_t j = 0; j < shipped.size(); ++j) {
      std::string b = shipped[j].name();
      auto other = order.find(b);
      bool compared = seenByEarlier && other != order.end() && other->second < i;
      if (!theirs[j] || a == b || compared) continue;
      LevelFootprint::Likeness like = LevelFootprint::Compare(*ours, *theirs[j]);
      if (!like.nearDuplicate()) continue;
      ++pairs;
      std::printf("near-duplicate: %s and %s (objects %.0f%% alike, ground %.0f%%%s, shifted by %.1f, %.1f)\n",
                  a.c_str(), b.c_str(), 100.0 * like.things, 100.0 * like.ground, like.mirrored ? ", mirrored" : "",
                  like.shift.x, like.shift.y);
    }
  }
  return pairs;
}

int Verify(std::vector<LevelRun::Target> targets, const Request& r) {
  if (targets.empty()) targets = LevelRun::Shipped();
  int seeds = r.seeds > 0 ? r.seeds : kDefaultSeeds;
  TrialPool pool(Workers(r));
  ink::ProgressBar bar;
  int failed = 0;
  std::printf("%-40s %-6s %-7s %-10s %-9s %s\n", "level", "faults", "wins", "cheap wins", "best ink", "difficulty");
  for (size_t i = 0; i < targets.size(); ++i) {
    const LevelRun::Target& target = targets[i];
    std::string what = fmt::format("[{}/{}] {}", i + 1, targets.size(), target.name());
    bar.Show(0, 1, what);
    Loaded level = Load(target);
    std::string missing;
    auto kept = KeptScript::Read(KeptScript::For(target), missing);
    // The kept line once per seed, so the seeds play side by side.
    std::vector<TrialPool::Job> keptJobs;
    if (kept && level.ok) {
      for (uint64_t s : Seeds(1, seeds)) keptJobs.push_back({target, kept->points, {s}, kept->unitsPerSecond});
    }
    int wins = 0;
    float ink = 0.0f;
    for (const ink::Verdict& v : pool.Run(keptJobs)) {
      wins += v.wonAll ? 1 : 0;
      ink = std::max(ink, v.ink);
    }
    auto lines = level.cheap;
    if (!r.quick) lines.insert(lines.end(), level.sensible.begin(), level.sensible.end());
    LevelSolver::Settings settings;
    settings.seeds = Seeds(1, seeds);
    LevelSolver solver(pool, target, settings);
    std::vector<LevelSolver::Tried> played;
    if (level.ok) played = solver.Play(lines, [&](size_t done, size_t total) { bar.Show(done, total, what); });
    bar.Clear();
    std::vector<LevelSolver::Tried> cheapWins;
    size_t sensibleWon = 0;
    for (size_t c = 0; c < played.size(); ++c) {
      if (!played[c].verdict.wonAll) continue;
      if (c < level.cheap.size()) {
        cheapWins.push_back(played[c]);
      } else {
        ++sensibleWon;
      }
    }
    bool pass = level.ok && kept && wins == seeds && cheapWins.empty();
    failed += pass ? 0 : 1;
    std::string difficulty =
        r.quick || level.sensible.empty()
            ? "-"
            : fmt::format("{:.0f}% of {}", 100.0 * static_cast<double>(sensibleWon) / level.sensible.size(),
                          level.sensible.size());
    std::printf("%-40s %-6s %-7s %-10zu %-9s %s%s\n", target.name().c_str(), level.ok ? "none" : "FAULTY",
                fmt::format("{}/{}", wins, seeds).c_str(), cheapWins.size(),
                kept ? fmt::format("{:.1f}", ink).c_str() : "-", difficulty.c_str(), pass ? "" : "  FAILS");
    for (const auto& p : level.problems) std::printf("    %s\n", p.c_str());
    if (!kept) std::printf("    no kept line: %s\n", missing.c_str());
    for (const auto& w : cheapWins) std::printf("    a cheap line wins: %s: \"%s\"\n", w.line.family.c_str(), LineText(w.line.points).c_str());
    std::fflush(stdout);
  }
  int duplicates = NearDuplicates(targets);
  std::printf("%zu level(s), %d failing, %d near-duplicate pair(s)\n", targets.size(), failed, duplicates);
  return failed == 0 && duplicates == 0 ? 0 : 1;
}

int Simulate(const LevelRun::Target& target, const std::vector<Vector2>& line, int seeds) {
  // The bees' flight is random: a line that wins must win whatever the seed.
  int wins = 0;
  for (int seed = 1; seed <= seeds; ++seed) {
    LevelRun run(target, static_cast<uint64_t>(seed), false);
    run.DrawLine(line);
    LevelRun::Outcome outcome = run.Finish();
    wins += outcome.won ? 1 : 0;
    std::printf("%s, seed %d: %s\n", target.name().c_str(), seed, outcome.summary().c_str());
  }
  return wins == seeds ? 0 : 1;
}

// The three-star length a level's ink data would need for the best line to earn three stars: its
// ink rounded up, the meter adding its own allowance as the player's slack.
int ProposedThreeStarLength(float bestInk) { return std::max(1, static_cast<int>(std::ceil(bestInk))); }

int Solve(const LevelRun::Target& target, const Request& r) {
  LevelSolver::Settings settings;
  settings.budget = r.budget;
  settings.sweep = r.sweep;
  settings.seeds = Seeds(r.seed, r.seeds > 0 ? r.seeds : kDefaultSeeds);
  settings.searchSeed = static_cast<uint64_t>(r.seed);
  TrialPool pool(Workers(r));
  LevelSolver solver(pool, target, settings);
  LevelSolver::Result result = solver.Solve();
  if (!result.loaded) {
    std::fprintf(stderr, "leveltool: %s does not load (see `leveltool verify`)\n", target.name().c_str());
    return 1;
  }
  auto row = [](const std::string& what, const std::string& value) {
    std::printf("| %-34s | %s\n", what.c_str(), value.c_str());
  };
  std::string seeds = fmt::format("seeds {} to {}", settings.seeds.front(), settings.seeds.back());
  std::printf("%s: %s on %s\n", target.name().c_str(), result.best ? "solved" : "UNSOLVED", seeds.c_str());
  if (result.best) {
    const auto& b = *result.best;
    row("least-ink line winning every seed", fmt::format("{}, {:.1f} units of ink, {} star{}", b.line.family,
                                                         b.verdict.ink, b.verdict.stars, b.verdict.stars == 1 ? "" : "s"));
    row("its points", "\"" + LineText(b.line.points) + "\"");
  } else {
    row("least-ink line winning every seed", "none found");
  }
  row("lines tried / won", fmt::format("{} / {}", result.tried, result.won));
  row("sensible lines tried / won", fmt::format("{} / {} (difficulty: {:.0f}% win)", result.sensibleTried,
                                                result.sensibleWon, 100.0 * result.difficulty()));
  row("ink for three stars", fmt::format("up to {:.1f}", result.ink.threeStars));
  row("ink for two stars", fmt::format("up to {:.1f}", result.ink.twoStars));
  row("ink for one star", fmt::format("up to {:.1f} (all the level's ink)", result.ink.total));
  row("cheap lines that win", Families(result.cheapWins));
  if (result.best) {
    int percent = result.ink.total > 0.0f ? static_cast<int>(std::lround(100.0f * result.ink.threeStars / result.ink.total))
                                          : ink::PencilEnergyUi::kDefaultPercent;
    row("proposed star data", fmt::format("{{\"ThreeStarLength\": {}, \"PercentThreeStarLength\": {}}}",
                                          ProposedThreeStarLength(result.best->verdict.ink), percent));
    std::string positions;
    for (Vector2 p : result.best->line.points) positions += fmt::format("{}[{:.2f}, {:.2f}]", positions.empty() ? "" : ", ", p.x, p.y);
    row("proposed hint line", "\"positions\": [" + positions + "]");
  }
  for (const auto& w : result.cheapWins) std::printf("a cheap line wins: %s: \"%s\"\n", w.line.family.c_str(), LineText(w.line.points).c_str());
  if (r.write && result.best) {
    std::string error;
    auto file = KeptScript::For(target);
    if (!KeptScript::Write(file, {result.best->line.points, result.best->drawSpeed}, error)) {
      std::fprintf(stderr, "leveltool: %s\n", error.c_str());
      return 1;
    }
    std::printf("wrote %s\n", file.string().c_str());
  }
  return result.best && result.cheapWins.empty() ? 0 : 1;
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

int Sheet(const std::vector<std::string>& ops) {
  if (ops.size() != 3) return Refuse("sheet takes MODE CHAPTER OUT.png (see --help)");
  std::optional<GameMode> mode;
  if (ops[0] == "normal") mode = GameMode::NORMAL;
  if (ops[0] == "halloween") mode = GameMode::HALLOWEEN;
  if (!mode) return Refuse(fmt::format("there is no mode '{}': normal or halloween", ops[0]));
  int chapters = ink::GameConfig::GetTotalLevel(*mode) / ink::GameConfig::LevelPerChapter;
  auto chapter = CommandLine::ParseInteger(ops[1], 1, chapters);
  if (!chapter) return Refuse(fmt::format("there is no chapter {} of {}: chapters run from 1 to {}", ops[1], ops[0], chapters));
  LevelRun::PrepareProcess();
  std::string notes, error;
  bool ok = ink::ChapterSheet::Write(*mode, *chapter, ops[2], notes, error);
  std::fputs(notes.c_str(), stdout);
  if (!ok) {
    std::fprintf(stderr, "leveltool: %s\n", error.c_str());
    return 1;
  }
  std::printf("wrote %s\n", ops[2].c_str());
  return 0;
}

// Reads the operands of one command (the level first) and runs it.
int Run(const std::string& command, const Request& r) {
  const auto& ops = r.operands;
  std::string error;
  if (command == "verify") {
    if (r.all && !ops.empty()) return Refuse("verify takes --all or levels, not both");
    std::vector<LevelRun::Target> targets;
    for (const std::string& op : ops) {
      auto t = ParseTarget(op, error);
      if (!t) return Refuse(error);
      targets.push_back(*t);
    }
    LevelRun::PrepareProcess();
    return Verify(targets, r);
  }
  if (command == "sheet") return Sheet(ops);
  if (command == "previews") {
    if (ops.size() != 1) return Refuse("previews takes one FOLDER (see --help)");
    LevelRun::PrepareProcess();
    std::string notes;
    bool ok = ink::LevelPreview::WriteAll(ops[0], notes);
    std::fputs(notes.c_str(), ok ? stdout : stderr);
    return ok ? 0 : 1;
  }
  if (command == "solve") {
    if (ops.size() != 1) return Refuse("solve takes one LEVEL (see --help)");
    auto target = ParseTarget(ops[0], error);
    if (!target) return Refuse(error);
    LevelRun::PrepareProcess();
    return Solve(*target, r);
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
  if (command == "simulate") return Simulate(*target, *line, r.seeds > 0 ? r.seeds : 1);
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
  } else if (std::find(std::begin(kCommands), std::end(kCommands), command) == std::end(kCommands)) {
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
