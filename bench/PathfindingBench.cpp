/*
 * Times path searches over three cached grids, open, level and maze, and a full rescan of the
 * level one. The cell-to-cell benchmarks give our finder and Boost's the same start and end cells
 * through one shared loop, so their figures compare directly. The whole-request benchmark starts
 * from world points instead and so also pays for finding nodes and smoothing. Grids are built on
 * first use, outside the timed loops, and searches report nodes expanded and allocations per
 * query.
 */
#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "bench/BoostGridAstar.h"
#include "bench/PathfindingBenchGrids.h"
#include "engine/pathfinding/PathFinder.h"

namespace ink::bench {
namespace {

// Builds each kind once and keeps it for the whole process, since the library may call a benchmark
// function several times while choosing its iteration count. A std::map never moves its elements,
// so returned references, and the obstacle pointer each graph was given, stay valid when another
// kind is added.
BenchGrid& Grid(GridKind kind) {
  static std::map<GridKind, BenchGrid> grids;
  static Scene& scene = SceneManager::CreateScene("bench-pathfinding");
  auto [it, added] = grids.try_emplace(kind);
  if (added) MakeGrid(it->second, scene, kind);
  return it->second;
}

// Snaps a world point to its nearest node and turns that node's x and y into the single index that
// the searches take.
int CellOf(const GridGraph& g, Vector2 p) {
  NodeInfo n = g.GetNearest(p);
  return g.layout().CellOf(n.x, n.y);
}

// Call after the timing loop, when the iteration count is final.
void Report(benchmark::State& state, int64_t expanded, long allocations) {
  auto queries = static_cast<double>(state.iterations());
  state.counters["expanded_per_query"] = static_cast<double>(expanded) / queries;
  // A rate is count over time, and inverting it gives time per node: 20000 nodes in 0.01 s come
  // out as 500 ns.
  state.counters["time_per_expanded_node"] =
      benchmark::Counter(static_cast<double>(expanded), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["allocations_per_query"] = static_cast<double>(allocations) / queries;
}

// The A* search alone, cell to cell, over the grid's queries in turn (each searched once first to
// warm up). `search(a, b, cells)` runs one and returns the nodes it expanded.
template <class Search>
void SearchCells(benchmark::State& state, BenchGrid& grid, Search search) {
  std::vector<int32_t> cells;
  std::vector<std::pair<int, int>> q;
  // Resolved up front so that the nearest-node look-up stays out of the timed search.
  for (auto [a, b] : grid.queries) q.push_back({CellOf(*grid.graph, a), CellOf(*grid.graph, b)});
  for (auto [a, b] : q) search(a, b, cells);
  int64_t expanded = 0;
  size_t i = 0;
  long before = AllocationCount();
  for (auto _ : state) {
    // Wraps round the list: with 32 queries, iteration 32 plays query 0 again.
    auto [a, b] = q[i++ % q.size()];
    expanded += search(a, b, cells);
    benchmark::DoNotOptimize(cells.data());
  }
  Report(state, expanded, AllocationCount() - before);
}

// Ours, searched as Boost does it below.
void BM_SearchOurs(benchmark::State& state, GridKind kind) {
  BenchGrid& grid = Grid(kind);
  PathFinder finder;
  SearchCells(state, grid, [&](int a, int b, std::vector<int32_t>& cells) {
    finder.Search(*grid.graph, a, b, cells);
    return finder.lastExpanded();
  });
}

// The adapter is built from the graph before the loop, so its construction is not timed.
void BM_SearchBoost(benchmark::State& state, GridKind kind) {
  BenchGrid& grid = Grid(kind);
  BoostGridAstar boost(*grid.graph);
  SearchCells(state, grid, [&](int a, int b, std::vector<int32_t>& cells) {
    boost.Search(a, b, cells);
    return boost.lastExpanded();
  });
}

// A whole request as a bee's seeker makes it: nearest nodes, search, smoothing.
void BM_FindPath(benchmark::State& state, GridKind kind) {
  BenchGrid& grid = Grid(kind);
  PathFinder finder;
  std::vector<Vector3> waypoints;
  std::string error;
  // Runs every query once, so that buffers reused between calls have grown before allocations are
  // counted.
  for (auto [a, b] : grid.queries) finder.FindPath(*grid.graph, a, b, waypoints, error);
  int64_t expanded = 0, points = 0;
  size_t i = 0;
  long before = AllocationCount();
  for (auto _ : state) {
    auto [a, b] = grid.queries[i++ % grid.queries.size()];
    finder.FindPath(*grid.graph, a, b, waypoints, error);
    benchmark::DoNotOptimize(waypoints.data());
    expanded += finder.lastExpanded();
    points += static_cast<int64_t>(waypoints.size());
  }
  Report(state, expanded, AllocationCount() - before);
  state.counters["waypoints_per_path"] = static_cast<double>(points) / static_cast<double>(state.iterations());
}

// A full rescan of the level's graph, as the game does every second.
void BM_ScanLevel(benchmark::State& state) {
  BenchGrid& grid = Grid(GridKind::Level);
  grid.graph->Scan();
  long before = AllocationCount();
  for (auto _ : state) {
    grid.graph->Scan();
    benchmark::DoNotOptimize(grid.graph->areaCount());
  }
  state.counters["obstacles"] = grid.obstacles.count();
  state.counters["nodes"] = grid.graph->layout().nodeCount();
  state.counters["areas"] = grid.graph->areaCount();
  state.counters["allocations_per_scan"] =
      static_cast<double>(AllocationCount() - before) / static_cast<double>(state.iterations());
}

BENCHMARK(BM_ScanLevel)->Unit(benchmark::kMicrosecond);
// Ours and Boost's are registered in pairs for each grid, which puts their results on neighbouring
// rows.
BENCHMARK_CAPTURE(BM_SearchOurs, open, GridKind::Open)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SearchBoost, open, GridKind::Open)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SearchOurs, level, GridKind::Level)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SearchBoost, level, GridKind::Level)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SearchOurs, maze, GridKind::Maze)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SearchBoost, maze, GridKind::Maze)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FindPath, open, GridKind::Open)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FindPath, level, GridKind::Level)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FindPath, maze, GridKind::Maze)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ink::bench
