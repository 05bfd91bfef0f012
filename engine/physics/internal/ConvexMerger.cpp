/*
 * Joins neighbouring convex cells into larger convex pieces. Diagonals lists the pairs of cells
 * with a common edge, and Run offers them in turn to TryMerge, which stores an accepted union in
 * one piece and points the other at it through `parent_`. Later pairs therefore look up their
 * current pieces with Root. What is still its own parent at the end is the result.
 */
#include "engine/physics/internal/ConvexMerger.h"

#include <algorithm>
#include <cstdint>

namespace ink::detail {

namespace {

constexpr int kCapacity = 16;  // room for a merge of two full pieces before it is refused

struct Piece {
  std::array<int, kCapacity> v{};
  int n = 0;
};

class Merger {
 public:
  Merger(std::span<const DPoint> p, std::span<const Corners> cells, int maxVertices)
      : p_(p), max_(std::min(maxVertices, kCapacity / 2)) {
    pieces_.resize(cells.size());
    parent_.resize(cells.size());
    for (size_t t = 0; t < cells.size(); ++t) {
      std::copy(cells[t].v.begin(), cells[t].v.begin() + cells[t].n, pieces_[t].v.begin());
      pieces_[t].n = cells[t].n;
      parent_[t] = static_cast<int>(t);
    }
  }

  std::vector<std::vector<int>> Run() {
    for (auto [a, b] : Diagonals()) TryMerge(Root(a), Root(b));
    std::vector<std::vector<int>> out;
    for (size_t t = 0; t < pieces_.size(); ++t) {
      // A piece with another parent was absorbed, and its corners are already part of that one.
      if (parent_[t] != static_cast<int>(t)) continue;
      out.emplace_back(pieces_[t].v.begin(), pieces_[t].v.begin() + pieces_[t].n);
    }
    return out;
  }

 private:
  // Pairs of cells that share an edge, in the order of the cells.
  std::vector<std::pair<int, int>> Diagonals() const {
    std::vector<std::pair<uint64_t, int>> sides;
    sides.reserve(pieces_.size() * 4);
    for (size_t t = 0; t < pieces_.size(); ++t) {
      const Piece& c = pieces_[t];
      for (int k = 0; k < c.n; ++k) {
        uint32_t a = static_cast<uint32_t>(c.v[k]), b = static_cast<uint32_t>(c.v[(k + 1) % c.n]);
        // The smaller index goes first, so the edge 5 to 2 of one cell and 2 to 5 of its neighbour
        // get equal keys and lie side by side after sorting.
        sides.emplace_back((static_cast<uint64_t>(std::min(a, b)) << 32) | std::max(a, b), static_cast<int>(t));
      }
    }
    std::sort(sides.begin(), sides.end());
    std::vector<std::pair<int, int>> out;
    for (size_t i = 0; i + 1 < sides.size(); ++i) {
      if (sides[i].first == sides[i + 1].first) out.emplace_back(sides[i].second, sides[i + 1].second);
    }
    std::sort(out.begin(), out.end(), [](auto x, auto y) {
      return std::min(x.first, x.second) < std::min(y.first, y.second);
    });
    return out;
  }

  // Halves the path as it climbs, which keeps later lookups short.
  int Root(int t) {
    while (parent_[t] != t) t = parent_[t] = parent_[parent_[t]];
    return t;
  }

  // Where piece `q` holds the edge from `from` to `to`, or -1.
  static int EdgeAt(const Piece& q, int from, int to) {
    for (int i = 0; i < q.n; ++i) {
      if (q.v[i] == from && q.v[(i + 1) % q.n] == to) return i;
    }
    return -1;
  }

  void TryMerge(int a, int b) {
    if (a == b) return;
    const Piece& pa = pieces_[a];
    const Piece& pb = pieces_[b];
    for (int i = 0; i < pa.n; ++i) {
      int u = pa.v[i], w = pa.v[(i + 1) % pa.n];
      // Both loops run counter-clockwise, so the neighbour passes the shared edge in the opposite
      // direction.
      int j = EdgeAt(pb, w, u);
      if (j < 0) continue;
      // a's loop from w round to u, then b's loop after u round to just before w.
      Piece m;
      // Joining 0,1,2,3 and 1,4,5,2 along the edge 1 to 2 gives 2,3,0,1 and then 4,5.
      for (int k = 0; k < pa.n; ++k) m.v[m.n++] = pa.v[(i + 1 + k) % pa.n];
      for (int k = 2; k < pb.n; ++k) m.v[m.n++] = pb.v[(j + k) % pb.n];
      // Corners are counted after Simplify, so those that became straight do not use up the limit.
      // A refused union leaves both pieces as they were.
      if (Simplify(m) && m.n <= max_) {
        pieces_[a] = m;
        parent_[b] = a;
      }
      return;
    }
  }

  // Drops straight corners; false when the loop is not convex.
  bool Simplify(Piece& m) const {
    for (int i = 0; i < m.n && m.n >= 3;) {
      DPoint a = p_[m.v[(i + m.n - 1) % m.n]], b = p_[m.v[i]], c = p_[m.v[(i + 1) % m.n]];
      double o = Orient(a, b, c);
      if (o < -kSplitEpsilon * Distance(a, c)) return false;
      if (o <= kSplitEpsilon * Distance(a, c)) {
        std::copy(m.v.begin() + i + 1, m.v.begin() + m.n, m.v.begin() + i);
        --m.n;
        // Dropping a corner changes the neighbours of those already checked, so the loop starts
        // over.
        i = 0;
        continue;
      }
      ++i;
    }
    return m.n >= 3;
  }

  std::span<const DPoint> p_;
  int max_;
  std::vector<Piece> pieces_;
  std::vector<int> parent_;
};

}  // namespace

std::vector<std::vector<int>> ConvexMerger::Merge(std::span<const DPoint> points, std::span<const Corners> cells,
                                                  int maxVertices) {
  return Merger(points, cells, maxVertices).Run();
}

}  // namespace ink::detail
