/*
 * Lists each segment under the grid cells its grown bounding box covers, sorts that list by cell
 * and compares only segments sharing a cell. Segments covering too many cells stay out of the grid
 * and are compared with all the others afterwards. Both passes stop as soon as the visitor returns
 * false.
 */
#include "engine/physics/internal/SegmentGrid.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

namespace ink::detail {

namespace {

// A segment whose bounding box covers more grid cells than this is tested against every other.
constexpr int64_t kMaxCellsPerSegment = 64;

// y is narrowed to 32 bits first so it cannot spill into x. Cell numbers stay small, since a cell
// is at least 1/1024 of the extent.
uint64_t Key(int64_t x, int64_t y) { return (static_cast<uint64_t>(x) << 32) | static_cast<uint32_t>(y); }

// Accepts gaps up to m on each axis. The grid grows both boxes by the margin, so it misses no pair
// that passes here.
bool BoxesMeet(const SegmentGrid::Segment& s, const SegmentGrid::Segment& t, double m) {
  return std::max(t.first.x, t.second.x) >= std::min(s.first.x, s.second.x) - m &&
         std::min(t.first.x, t.second.x) <= std::max(s.first.x, s.second.x) + m &&
         std::max(t.first.y, t.second.y) >= std::min(s.first.y, s.second.y) - m &&
         std::min(t.first.y, t.second.y) <= std::max(s.first.y, s.second.y) + m;
}

}  // namespace

bool SegmentGrid::ForEachNearPair(std::span<const Segment> segments, double margin,
                                  const std::function<bool(int, int)>& visit) {
  int n = static_cast<int>(segments.size());
  if (n < 2) return true;
  double minX = std::numeric_limits<double>::max(), minY = minX, maxX = -minX, maxY = -minX, total = 0.0;
  for (const Segment& s : segments) {
    minX = std::min({minX, s.first.x, s.second.x}), maxX = std::max({maxX, s.first.x, s.second.x});
    minY = std::min({minY, s.first.y, s.second.y}), maxY = std::max({maxY, s.first.y, s.second.y});
    total += Distance(s.first, s.second);
  }
  // One and a half mean lengths, so typical segments cover few cells: a mean of 2 gives cells of
  // 3. The other terms bound the grid's size, and the last keeps the divisor above zero.
  double cell = std::max({1.5 * total / n, std::max(maxX - minX, maxY - minY) / 1024.0, 16.0 * margin, 1e-9});
  auto cellOf = [&](double v, double lo) { return static_cast<int64_t>(std::floor((v - lo) / cell)) + 1; };
  std::vector<std::pair<uint64_t, int>> entries;
  std::vector<std::pair<int64_t, int64_t>> low(static_cast<size_t>(n));
  std::vector<int> big;
  for (int i = 0; i < n; ++i) {
    const Segment& s = segments[static_cast<size_t>(i)];
    int64_t x0 = cellOf(std::min(s.first.x, s.second.x) - margin, minX);
    int64_t x1 = cellOf(std::max(s.first.x, s.second.x) + margin, minX);
    int64_t y0 = cellOf(std::min(s.first.y, s.second.y) - margin, minY);
    int64_t y1 = cellOf(std::max(s.first.y, s.second.y) + margin, minY);
    low[static_cast<size_t>(i)] = {x0, y0};
    if ((x1 - x0 + 1) * (y1 - y0 + 1) > kMaxCellsPerSegment) {
      big.push_back(i);
      continue;
    }
    for (int64_t x = x0; x <= x1; ++x) {
      for (int64_t y = y0; y <= y1; ++y) entries.emplace_back(Key(x, y), i);
    }
  }
  // Ties sort by segment index, which gives i < j within a cell.
  std::sort(entries.begin(), entries.end());
  for (size_t r = 0; r < entries.size();) {
    size_t end = r;
    while (end < entries.size() && entries[end].first == entries[r].first) ++end;
    for (size_t p = r; p < end; ++p) {
      for (size_t q = p + 1; q < end; ++q) {
        int i = entries[p].second, j = entries[q].second;
        // Reported once, from the lowest cell both segments cover.
        auto [xi, yi] = low[static_cast<size_t>(i)];
        auto [xj, yj] = low[static_cast<size_t>(j)];
        // For lowest cells (2,5) and (4,3) the reporting cell is (4,5); other shared cells skip
        // the pair.
        if (Key(std::max(xi, xj), std::max(yi, yj)) != entries[r].first) continue;
        if (BoxesMeet(segments[static_cast<size_t>(i)], segments[static_cast<size_t>(j)], margin) && !visit(i, j)) {
          return false;
        }
      }
    }
    r = end;
  }
  std::vector<char> isBig(static_cast<size_t>(n), 0);
  for (int b : big) isBig[static_cast<size_t>(b)] = 1;
  for (int b : big) {
    for (int j = 0; j < n; ++j) {
      // Two big segments are reported from the lower index only.
      if (j == b || (isBig[static_cast<size_t>(j)] && j < b)) continue;
      if (BoxesMeet(segments[static_cast<size_t>(b)], segments[static_cast<size_t>(j)], margin) &&
          !visit(std::min(b, j), std::max(b, j))) {
        return false;
      }
    }
  }
  return true;
}

}  // namespace ink::detail
