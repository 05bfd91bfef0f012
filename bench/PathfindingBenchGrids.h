#pragma once

#include <cmath>
#include <random>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/pathfinding/GridGraph.h"
#include "engine/pathfinding/ObstacleSource.h"

namespace ink::bench {

// World-space shapes kept as plain lists and handed over on every scan, as the physics world will.
struct BenchObstacles final : ObstacleSource {
  std::vector<std::pair<Vector2, float>> circles;
  std::vector<std::vector<Vector2>> polygons;
  std::vector<std::pair<std::vector<Vector2>, float>> chains;

  int count() const { return static_cast<int>(circles.size() + polygons.size() + chains.size()); }
  void CollectObstacles(uint32_t, ObstacleSet& out) const override {
    for (auto& [c, r] : circles) out.AddCircle(c, r);
    for (auto& p : polygons) out.AddPolygon(p);
    for (auto& [points, thickness] : chains) out.AddPolyline(points, thickness);
  }
};

enum class GridKind { Open, Level, Maze };

// A level-sized graph: the 10.8 x 19.2 view plus a unit of margin, nodes of 0.25 (52 x 85).
struct BenchGrid {
  BenchObstacles obstacles;
  GridGraph* graph = nullptr;
  std::vector<std::pair<Vector2, Vector2>> queries;  // start and end, connected
};

inline std::vector<Vector2> Rotated(std::vector<Vector2> pts, Vector2 c, float degrees) {
  float a = degrees * 0.0174533f, cs = std::cos(a), sn = std::sin(a);
  for (Vector2& p : pts) {
    Vector2 d = p - c;
    p = c + Vector2(d.x * cs - d.y * sn, d.x * sn + d.y * cs);
  }
  return pts;
}

// 40 obstacles as a busy level has them: ground with a wavy top, rotated boxes, balls, concave
// rocks, short edges, and the player's long drawn line.
inline void BuildLevel(BenchObstacles& o, std::mt19937& rng) {
  std::uniform_real_distribution<float> x(-5.0f, 5.0f), y(-8.0f, 9.0f), unit(0.0f, 1.0f);
  std::vector<Vector2> ground = {{-5.6f, -10.0f}, {5.6f, -10.0f}};
  for (int i = 0; i <= 20; ++i) ground.push_back({5.6f - 0.56f * static_cast<float>(i), -8.5f + 0.4f * std::sin(static_cast<float>(i))});
  o.polygons.push_back(ground);
  for (int i = 0; i < 12; ++i) {
    Vector2 c(x(rng), y(rng)), h(0.2f + 0.8f * unit(rng), 0.1f + 0.3f * unit(rng));
    o.polygons.push_back(Rotated({c - h, {c.x + h.x, c.y - h.y}, c + h, {c.x - h.x, c.y + h.y}}, c, 180.0f * unit(rng)));
  }
  for (int i = 0; i < 10; ++i) o.circles.push_back({{x(rng), y(rng)}, 0.15f + 0.45f * unit(rng)});
  for (int i = 0; i < 8; ++i) {
    Vector2 c(x(rng), y(rng));
    std::vector<Vector2> rock;
    for (int k = 0; k < 8; ++k) {
      float a = 0.785398f * static_cast<float>(k);
      float r = (k % 2 ? 0.3f : 0.7f) * (0.6f + 0.6f * unit(rng));
      rock.push_back(c + Vector2(std::cos(a), std::sin(a)) * r);
    }
    o.polygons.push_back(rock);
  }
  for (int i = 0; i < 8; ++i) {
    Vector2 a(x(rng), y(rng));
    o.chains.push_back({{a, a + Vector2(unit(rng) - 0.5f, unit(rng) - 0.5f) * 3.0f}, 0.1f});
  }
  std::vector<Vector2> line;
  for (int i = 0; i < 60; ++i) {
    float t = static_cast<float>(i) / 59.0f;
    line.push_back({-3.5f + 7.0f * t, 1.0f + 1.2f * std::sin(t * 5.0f)});
  }
  o.chains.push_back({line, 0.2f});
}

// Bars across the grid with the gap on alternate sides, so a path from the bottom to the top
// winds through every row.
inline void BuildMaze(BenchObstacles& o) {
  for (int row = 0; row < 10; ++row) {
    float yy = -8.1f + 1.8f * static_cast<float>(row);
    bool gapRight = row % 2 == 0;
    o.chains.push_back({{{gapRight ? -6.0f : -3.8f, yy}, {gapRight ? 3.8f : 6.0f, yy}}, 0.2f});
    o.chains.push_back({{{0.0f, yy + 0.3f}, {0.0f, yy + 1.0f}}, 0.15f});  // a stub in each corridor
  }
}

// Builds the graph of the kind in `scene`, scans it, and picks connected queries that cross it.
inline void MakeGrid(BenchGrid& grid, Scene& scene, GridKind kind, int queryCount = 32) {
  std::mt19937 rng(2024);
  if (kind == GridKind::Level) BuildLevel(grid.obstacles, rng);
  if (kind == GridKind::Maze) BuildMaze(grid.obstacles);
  GridGraph& g = scene.CreateGameObject("Graph").AddComponent<GridGraph>();
  g.FitToView({0.0f, 0.0f}, {10.8f, 19.2f});
  g.collisionDiameter = 0.4f;
  g.obstacleMask = -1;
  g.SetObstacleSource(&grid.obstacles);
  g.Scan();
  grid.graph = &g;
  std::uniform_real_distribution<float> x(-5.2f, 5.2f), low(-9.0f, -6.0f), high(6.0f, 9.5f);
  while (static_cast<int>(grid.queries.size()) < queryCount) {
    Vector2 a(x(rng), low(rng)), b(x(rng), high(rng));
    if (grid.queries.size() % 2) std::swap(a, b);
    NodeInfo na = g.GetNearest(a), nb = g.GetNearest(b);
    if (g.IsPathPossible(na, nb)) {
      grid.queries.push_back({a, b});
    }
  }
}

}  // namespace ink::bench
