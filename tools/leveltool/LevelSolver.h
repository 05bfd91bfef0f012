#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "tools/levelrun/Candidate.h"
#include "tools/levelrun/Verdict.h"
#include "tools/leveltool/TrialPool.h"
#include "tools/levelrun/LevelRun.h"

namespace ink {

// Searches a level for winning lines with the game's own simulation: first the lines a player
// would draw (LineFamilies), then rounds that bend, shorten, stretch and move the best of them,
// always within the level's ink. A line wins when it wins on every seed. The rounds are drawn
// from `searchSeed` and each round waits for all its verdicts, so the same settings give the
// same lines and the same verdict whatever the number of workers.
class LevelSolver {
 public:
  struct Settings {
    int budget = 240;                   // lines played at most, cheap lines aside
    int sweep = 100000;                 // of those, sensible lines played before the search
    std::vector<uint64_t> seeds{1, 2, 3};
    uint64_t searchSeed = 1;
  };
  struct Tried {
    Candidate line;
    Verdict verdict;
    float drawSpeed = 0.0f;  // world units a second it was drawn at
  };
  struct Result {
    bool loaded = false;
    std::optional<Tried> best;  // the least-ink line that won on every seed
    size_t tried = 0;           // every line played, the search's included
    size_t won = 0;
    size_t sensibleTried = 0;   // the lines a player would draw, before the search
    size_t sensibleWon = 0;
    std::vector<Tried> cheapWins;
    LevelRun::Ink ink;
    // The share of sensible lines that win: 1 is an easy level, 0 one that no obvious line wins.
    double difficulty() const;
  };

  LevelSolver(TrialPool& pool, LevelRun::Target target, Settings settings);
  Result Solve();
  // Plays each line on every seed, drawn as its kept script would draw it.
  std::vector<Tried> Play(const std::vector<Candidate>& lines, const TrialPool::Progress& progress = {});

 private:
  // A changed copy of `parent`, or nothing when the change left the screen or the ink.
  std::optional<Candidate> Mutate(const Candidate& parent, bool won, uint64_t draw) const;

  TrialPool& pool_;
  LevelRun::Target target_;
  Settings settings_;
  LevelRun::Layout layout_;
};

}  // namespace ink
