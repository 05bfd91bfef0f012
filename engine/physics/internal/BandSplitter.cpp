#include "engine/physics/internal/BandSplitter.h"

#include <algorithm>
#include <array>

#include "engine/physics/internal/ConvexHull.h"
#include "engine/physics/internal/ConvexMerger.h"
#include "engine/physics/internal/SplitGeometry.h"

namespace ink::detail {

namespace {

// Rungs may differ by this fraction of their length and still be one band's.
constexpr double kRungTolerance = 1e-3;

// The hull of four points, as a cell; n is below 3 when the points are all on one line.
Corners Hull(const std::vector<DPoint>& p, std::array<int, 4> q) {
  std::array<int, 8> h{};
  Corners c;
  c.n = std::min(ConvexHull::Build(p, q, h), 4);
  std::copy(h.begin(), h.begin() + std::max(c.n, 0), c.v.begin());
  return c;
}

}  // namespace

bool BandSplitter::IsBand(std::span<const Vector2> path) {
  size_t n = path.size();
  if (n < 4 || n % 2 != 0) return false;
  auto rung = [&](size_t k) { return Vector2::Distance(path[k], path[n - 1 - k]); };
  double width = rung(0);
  if (!(width > kSplitEpsilon)) return false;
  for (size_t k = 1; k < n / 2; ++k) {
    if (!(std::fabs(rung(k) - width) <= kRungTolerance * width)) return false;
  }
  return true;
}

std::vector<std::vector<Vector2>> BandSplitter::Split(std::span<const Vector2> path, int maxVertices) {
  std::vector<DPoint> points;
  points.reserve(path.size());
  for (Vector2 v : path) points.push_back({v.x, v.y});
  int m = static_cast<int>(path.size()) / 2;
  // Rung k joins left point m-1-k and right point m+k.
  std::vector<Corners> cells;
  cells.reserve(static_cast<size_t>(m));
  for (int k = 0; k + 1 < m; ++k) {
    Corners c = Hull(points, {m + k, m + k + 1, m - 2 - k, m - 1 - k});
    if (c.n >= 3) cells.push_back(c);
  }
  std::vector<std::vector<Vector2>> pieces;
  for (const auto& loop : ConvexMerger::Merge(points, cells, maxVertices)) {
    std::vector<Vector2> piece;
    for (int i : loop) piece.emplace_back(static_cast<float>(points[i].x), static_cast<float>(points[i].y));
    pieces.push_back(std::move(piece));
  }
  return pieces;
}

}  // namespace ink::detail
