/*
 * Solve loads the level once to read its layout and ground, then plays three batches through the
 * pool: the sensible lines, rounds of mutated lines, and the cheap lines. Results of the first two
 * gather in one list, which is ranked before each round to choose the parents for Mutate. Mutate
 * checks ink against layout_, which Solve fills, so it depends on that load having happened.
 */
#include "tools/leveltool/LevelSolver.h"

#include <algorithm>
#include <random>

#include "tools/levelrun/LineFamilies.h"
#include "tools/levelrun/LineShape.h"
#include "tools/levelrun/KeptScript.h"

namespace ink {

namespace {
// Lines per search round, whatever the number of workers: the rounds, and so the lines, stay
// the same on any machine.
constexpr size_t kRound = 12;
constexpr size_t kParents = 4;
constexpr int kTriesPerChild = 8;

// Better first: winners by least ink, then lines that won more seeds, then those that held out
// longest.
bool Better(const LevelSolver::Tried& a, const LevelSolver::Tried& b) {
  // A winner at 6 ink beats one at 8 whatever their stars. Equal verdicts compare false both ways,
  // as sorting requires.
  if (a.verdict.wonAll != b.verdict.wonAll) return a.verdict.wonAll;
  if (a.verdict.wonAll) return a.verdict.ink < b.verdict.ink;
  if (a.verdict.seedsWon != b.verdict.seedsWon) return a.verdict.seedsWon > b.verdict.seedsWon;
  return a.verdict.survived > b.verdict.survived;
}
}  // namespace

double LevelSolver::Result::difficulty() const {
  return sensibleTried == 0 ? 0.0 : static_cast<double>(sensibleWon) / static_cast<double>(sensibleTried);
}

LevelSolver::LevelSolver(TrialPool& pool, LevelRun::Target target, Settings settings)
    : pool_(pool), target_(std::move(target)), settings_(std::move(settings)) {}

std::vector<LevelSolver::Tried> LevelSolver::Play(const std::vector<Candidate>& lines,
                                                  const TrialPool::Progress& progress) {
  std::vector<TrialPool::Job> jobs;
  std::vector<Tried> out;
  for (const Candidate& c : lines) {
    // What is played and returned is the canonical form, not the candidate's own points, so a
    // verdict belongs to the line as a script would store it.
    KeptScript::Line stored = KeptScript::Canonical(c.points, LineTrial::kDrawSpeed);
    jobs.push_back({target_, stored.points, settings_.seeds, stored.unitsPerSecond});
    out.push_back({{c.family, stored.points}, {}, stored.unitsPerSecond});
  }
  std::vector<Verdict> verdicts = pool_.Run(jobs, progress);
  // Verdicts are matched to lines by position, so the pool must return one per job, in job order.
  for (size_t i = 0; i < out.size(); ++i) out[i].verdict = verdicts[i];
  return out;
}

// The generator is seeded from `draw` alone, so the same parent and draw give the same child. The
// parent needs at least one point, because the bend picks an index modulo the size.
std::optional<Candidate> LevelSolver::Mutate(const Candidate& parent, bool won, uint64_t draw) const {
  std::mt19937_64 random(draw);
  std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
  for (int attempt = 0; attempt < kTriesPerChild; ++attempt) {
    // Each attempt starts again from the parent, so rejected changes do not pile up.
    LineShape::Points p = parent.points;
    int kind = static_cast<int>(random() % 5);
    switch (kind) {
      case 0:  // narrower or wider
        p = LineShape::Scaled(p, 1.0f + 0.15f * unit(random), 1.0f);
        break;
      case 1:  // lower or higher; a winner only comes down, to spend less ink
        // A winner's height is scaled by 0.8 to 0.95, another line's by 0.75 to 1.25.
        p = LineShape::Scaled(p, 1.0f, won ? 0.8f + 0.15f * std::abs(unit(random)) : 1.0f + 0.25f * unit(random));
        break;
      case 2:
        p = LineShape::Moved(p, {0.3f * unit(random), 0.2f * unit(random)});
        break;
      case 3:
        p = LineShape::Shortened(p, static_cast<int>(random() % 2), 0.1f + 0.3f * std::abs(unit(random)));
        break;
      default: {  // bend: one point pushed aside
        size_t at = random() % p.size();
        p[at] = p[at] + Vector2(0.3f * unit(random), 0.3f * unit(random));
        break;
      }
    }
    if (LineShape::OnScreen(p) && LevelRun::LineLength(p) <= layout_.ink.total) return Candidate{parent.family, p};
  }
  return std::nullopt;
}

LevelSolver::Result LevelSolver::Solve() {
  Result result;
  std::vector<Candidate> sensible, cheap;
  {
    // The families' ground function holds a reference to this run, so both stay inside the block;
    // the run is gone before any trial starts.
    LevelRun run(target_, settings_.seeds.empty() ? 1 : settings_.seeds.front(), false);
    if (!run.loaded()) return result;
    result.loaded = true;
    layout_ = run.layout();
    LineFamilies families(layout_, [&run](Vector2 at) { return run.GroundBelow(at); });
    sensible = families.Sensible();
    cheap = families.Cheap();
  }
  result.ink = layout_.ink;
  // A negative budget counts as zero, since the cast would otherwise turn it into a huge number.
  auto budget = static_cast<size_t>(std::max(0, settings_.budget));
  // The list can only shrink here, and it keeps its front: 150 lines with a sweep of 100 and a
  // budget of 240 leave the first 100.
  sensible.resize(std::min({sensible.size(), budget, static_cast<size_t>(std::max(0, settings_.sweep))}));

  std::vector<Tried> all = Play(sensible);
  result.sensibleTried = all.size();
  result.sensibleWon = static_cast<size_t>(std::count_if(all.begin(), all.end(), [](const Tried& t) {
    return t.verdict.wonAll;
  }));

  std::mt19937_64 draws(settings_.searchSeed);
  while (all.size() < budget) {
    // Ranks a copy, so `all` stays in the order of play. The stable sort then settles ties by that
    // order, which keeps the choice of parents repeatable.
    std::vector<Tried> ranked = all;
    std::stable_sort(ranked.begin(), ranked.end(), Better);
    size_t parents = std::min(kParents, ranked.size());
    // With no line played there is nothing to change, so the search ends.
    if (parents == 0) break;
    std::vector<Candidate> round;
    // The last round is cut to what is left: with 235 of 240 played, it has 5 lines.
    size_t size = std::min(kRound, budget - all.size());
    // Parents take turns, so a round of 12 with no failures gives each of four parents three
    // children. Failed mutations use up tries, and the limit of twice the size keeps the loop
    // finite.
    for (size_t i = 0; round.size() < size && i < size * 2; ++i) {
      const Tried& parent = ranked[i % parents];
      if (auto child = Mutate(parent.line, parent.verdict.wonAll, draws())) round.push_back(std::move(*child));
    }
    // An empty round would leave `all` unchanged and the outer loop would never end.
    if (round.empty()) break;
    for (Tried& t : Play(round)) all.push_back(std::move(t));
  }

  result.tried = all.size();
  for (const Tried& t : all) {
    if (!t.verdict.wonAll) continue;
    ++result.won;
    // Better is strict, so of two winners with equal ink the one played first stays.
    if (!result.best || Better(t, *result.best)) result.best = t;
  }
  // Cheap lines are played after the totals are taken, so they count in neither `tried` nor `won`.
  for (Tried& t : Play(cheap)) {
    if (t.verdict.wonAll) result.cheapWins.push_back(std::move(t));
  }
  return result;
}

}  // namespace ink
