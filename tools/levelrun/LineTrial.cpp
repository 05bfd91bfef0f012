/*
 * Plays the line in a fresh LevelRun for each seed and returns at the first loss, so every figure
 * except the win count describes the last seed played.
 */
#include "tools/levelrun/LineTrial.h"

namespace ink {

Verdict LineTrial::Play(const LevelRun::Target& target, const std::vector<Vector2>& line,
                        const std::vector<uint64_t>& seeds, float unitsPerSecond) {
  Verdict v;
  for (uint64_t seed : seeds) {
    LevelRun run(target, seed, false);
    run.DrawLine(line, unitsPerSecond);
    LevelRun::Outcome outcome = run.Finish();
    v.started = outcome.started;
    v.survived = outcome.seconds;
    v.ink = outcome.ink;
    v.stars = outcome.stars;
    if (!outcome.won) return v;
    ++v.seedsWon;
  }
  // With no seeds nothing was played, which does not count as winning.
  v.wonAll = !seeds.empty();
  return v;
}

}  // namespace ink
