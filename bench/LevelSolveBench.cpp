// How fast leveltool's solver judges candidate lines: the sensible lines of a level (domes, walls,
// lids, ramps, hooks, props) each played on one seed with the game's own simulation, a winner for
// its six seconds and a loser until its first death. On shipped level 10 and on the busiest level
// that exists (the most bees, characters and moving bodies), on one core and on every core.
#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/assets/Resources.h"
#include "engine/core/CpuCount.h"
#include "game/session/GameConfig.h"
#include "game/session/LevelPaths.h"
#include "tools/levelrun/LineFamilies.h"
#include "tools/levelrun/LineTrial.h"
#include "tools/leveltool/TrialPool.h"
#include "tools/levelrun/KeptScript.h"
#include "tools/levelrun/LevelRun.h"

namespace ink {
namespace {

constexpr size_t kLinesPerLevel = 24;
const std::vector<uint64_t> kSeeds = {1};

struct Level {
  LevelRun::Target target;
  std::vector<TrialPool::Job> jobs;
};

Level Load(LevelRun::Target target) {
  Level level{target, {}};
  LevelRun run(target, 1, false);
  LineFamilies families(run.layout(), [&run](Vector2 at) { return run.GroundBelow(at); });
  std::vector<Candidate> lines = families.Sensible();
  // Every few, so the sample holds each family and not only the first domes.
  size_t step = std::max<size_t>(1, lines.size() / kLinesPerLevel);
  for (size_t i = 0; i < lines.size() && level.jobs.size() < kLinesPerLevel; i += step) {
    KeptScript::Line stored = KeptScript::Canonical(lines[i].points, LineTrial::kDrawSpeed);
    level.jobs.push_back({target, stored.points, kSeeds, stored.unitsPerSecond});
  }
  return level;
}

// The shipped level with the most to simulate: bees first, then characters and moving bodies.
LevelRun::Target Busiest() {
  LevelRun::Target best{1, GameMode::NORMAL, {}};
  int most = -1;
  for (GameMode mode : {GameMode::NORMAL, GameMode::HALLOWEEN}) {
    for (int n = 1; n <= GameConfig::GetTotalLevel(mode); ++n) {
      if (!Resources::Exists(LevelPaths::Level(n, mode))) continue;
      LevelRun run({n, mode, {}}, 1, false);
      LevelRun::Layout layout = run.layout();
      int load = layout.bees * 100 + static_cast<int>(layout.characters.size() + layout.bodies.size());
      if (load > most) {
        most = load;
        best = {n, mode, {}};
      }
    }
  }
  return best;
}

const Level& Sample(int which) {
  static const Level level10 = (LevelRun::PrepareProcess(), Load({10, GameMode::NORMAL, {}}));
  static const Level busiest = Load(Busiest());
  return which == 0 ? level10 : busiest;
}

void Report(benchmark::State& state, const Level& level, double wall, size_t lines, size_t won) {
  state.SetLabel(level.target.name());
  state.counters["lines_per_second"] = static_cast<double>(lines) / wall;
  state.counters["won"] = static_cast<double>(won) / static_cast<double>(lines);
}

// One core: the lines played one after another in this process.
void BM_CandidateLinesOneCore(benchmark::State& state) {
  const Level& level = Sample(static_cast<int>(state.range(0)));
  double wall = 0.0;
  size_t lines = 0, won = 0;
  for (auto _ : state) {
    auto begin = std::chrono::steady_clock::now();
    for (const TrialPool::Job& job : level.jobs) {
      won += LineTrial::Play(job.target, job.line, job.seeds, job.unitsPerSecond).wonAll ? 1 : 0;
    }
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    lines += level.jobs.size();
  }
  Report(state, level, wall, lines, won);
}
BENCHMARK(BM_CandidateLinesOneCore)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Every usable core: the solver's worker processes.
void BM_CandidateLinesEveryCore(benchmark::State& state) {
  const Level& level = Sample(static_cast<int>(state.range(0)));
  // Eight rounds of lines, so that every worker has several.
  std::vector<TrialPool::Job> jobs;
  for (int i = 0; i < 8; ++i) jobs.insert(jobs.end(), level.jobs.begin(), level.jobs.end());
  TrialPool pool(CpuCount::Usable());
  state.counters["workers"] = pool.workers();
  double wall = 0.0;
  size_t lines = 0, won = 0;
  for (auto _ : state) {
    auto begin = std::chrono::steady_clock::now();
    for (const Verdict& v : pool.Run(jobs)) won += v.wonAll ? 1 : 0;
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    lines += jobs.size();
  }
  Report(state, level, wall, lines, won);
}
BENCHMARK(BM_CandidateLinesEveryCore)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ink
