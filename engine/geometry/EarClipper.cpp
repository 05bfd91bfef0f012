#include "engine/geometry/EarClipper.h"

#include <algorithm>

#include "engine/geometry/Polygon.h"

namespace ink {

namespace {

constexpr double kEps = kPointEpsilon;
// Polygons up to this size test every vertex; larger ones look only near each candidate ear.
constexpr size_t kGridFrom = 24;

// The polygon's vertices bucketed by a uniform grid, so an ear test looks only at the vertices
// near its triangle. Built again over new points, it keeps its buffers.
class VertexGrid {
 public:
  void Build(std::span<const DPoint> p) {
    minX_ = maxX_ = p[0].x;
    minY_ = maxY_ = p[0].y;
    for (DPoint q : p) {
      minX_ = std::min(minX_, q.x), maxX_ = std::max(maxX_, q.x);
      minY_ = std::min(minY_, q.y), maxY_ = std::max(maxY_, q.y);
    }
    double w = maxX_ - minX_, h = maxY_ - minY_;
    cell_ = std::max({std::sqrt(w * h / static_cast<double>(p.size())) * 2.0, std::max(w, h) / 256.0, 1e-9});
    nx_ = static_cast<int>(w / cell_) + 1;
    ny_ = static_cast<int>(h / cell_) + 1;
    start_.assign(static_cast<size_t>(nx_) * ny_ + 1, 0);
    items_.resize(p.size());
    for (DPoint q : p) ++start_[Cell(q) + 1];
    for (size_t c = 1; c < start_.size(); ++c) start_[c] += start_[c - 1];
    fill_.assign(start_.begin(), start_.end() - 1);
    for (int i = 0; i < static_cast<int>(p.size()); ++i) items_[fill_[Cell(p[i])]++] = i;
  }

  // Calls f(index) for every vertex in the cells that the box touches, until f returns false.
  template <class F>
  bool ForEachIn(double x0, double y0, double x1, double y1, F&& f) const {
    int cx0 = Clamp((x0 - minX_) / cell_, nx_), cx1 = Clamp((x1 - minX_) / cell_, nx_);
    int cy0 = Clamp((y0 - minY_) / cell_, ny_), cy1 = Clamp((y1 - minY_) / cell_, ny_);
    for (int y = cy0; y <= cy1; ++y) {
      for (int x = cx0; x <= cx1; ++x) {
        size_t c = static_cast<size_t>(y) * nx_ + x;
        for (int k = start_[c]; k < start_[c + 1]; ++k) {
          if (!f(items_[k])) return false;
        }
      }
    }
    return true;
  }

 private:
  static int Clamp(double v, int n) { return std::clamp(static_cast<int>(v), 0, n - 1); }
  size_t Cell(DPoint q) const {
    return static_cast<size_t>(Clamp((q.y - minY_) / cell_, ny_)) * nx_ + Clamp((q.x - minX_) / cell_, nx_);
  }

  double minX_ = 0, minY_ = 0, maxX_ = 0, maxY_ = 0, cell_ = 1;
  int nx_ = 1, ny_ = 1;
  std::vector<int> start_, items_, fill_;
};

// Clips one polygon per Run; run again, it keeps its buffers, so a drawn shape cut each frame
// allocates nothing.
class Clipper {
 public:
  const std::vector<std::array<int, 3>>& Run(std::span<const DPoint> p) {
    p_ = p;
    n_ = static_cast<int>(p.size());
    gridded_ = p.size() >= kGridFrom;
    if (gridded_) grid_.Build(p);
    prev_.resize(n_);
    next_.resize(n_);
    alive_.assign(n_, 1);
    out_.clear();
    for (int i = 0; i < n_; ++i) {
      prev_[i] = (i + n_ - 1) % n_;
      next_[i] = (i + 1) % n_;
    }
    int remaining = n_, i = 0, sinceClip = 0;
    while (remaining > 3) {
      int a = prev_[i], c = next_[i];
      double o = Orient(p_[a], p_[i], p_[c]);
      bool flat = std::fabs(o) <= kEps * Distance(p_[a], p_[c]) || Distance(p_[a], p_[c]) < kEps;
      if (flat || IsEar(a, i, c)) {
        if (!flat) out_.push_back({a, i, c});
        i = Remove(i);
        --remaining;
        sinceClip = 0;
        continue;
      }
      i = c;
      if (++sinceClip > remaining) {
        // No clean ear anywhere: rounding has left a sliver. Clip the most convex corner.
        int best = MostConvex(i);
        if (best < 0) return out_;
        out_.push_back({prev_[best], best, next_[best]});
        i = Remove(best);
        --remaining;
        sinceClip = 0;
      }
    }
    if (Orient(p_[prev_[i]], p_[i], p_[next_[i]]) > 0.0) out_.push_back({prev_[i], i, next_[i]});
    return out_;
  }

 private:
  bool IsEar(int a, int b, int c) const {
    DPoint pa = p_[a], pb = p_[b], pc = p_[c];
    if (Orient(pa, pb, pc) <= 0.0) return false;
    double e = kEps * Distance(pa, pc);
    auto clear = [&](int j) {
      if (!alive_[j] || j == a || j == b || j == c) return true;
      DPoint q = p_[j];
      // Another pass of the boundary through a corner (a touching point) is no obstacle.
      if (Distance(q, pa) < kEps || Distance(q, pb) < kEps || Distance(q, pc) < kEps) return true;
      return !(Orient(pa, pb, q) >= -e && Orient(pb, pc, q) >= -e && Orient(pc, pa, q) >= -e);
    };
    if (!gridded_) {
      for (int j = 0; j < n_; ++j) {
        if (!clear(j)) return false;
      }
      return true;
    }
    return grid_.ForEachIn(std::min({pa.x, pb.x, pc.x}) - kEps, std::min({pa.y, pb.y, pc.y}) - kEps,
                           std::max({pa.x, pb.x, pc.x}) + kEps, std::max({pa.y, pb.y, pc.y}) + kEps, clear);
  }

  int MostConvex(int start) const {
    int best = -1, i = start;
    double bestO = 0.0;
    do {
      double o = Orient(p_[prev_[i]], p_[i], p_[next_[i]]);
      if (o > bestO) best = i, bestO = o;
      i = next_[i];
    } while (i != start);
    return best;
  }

  int Remove(int i) {
    alive_[i] = 0;
    next_[prev_[i]] = next_[i];
    prev_[next_[i]] = prev_[i];
    return next_[i];
  }

  std::span<const DPoint> p_;
  VertexGrid grid_;
  bool gridded_ = false;
  int n_ = 0;
  std::vector<int> prev_, next_;
  std::vector<char> alive_;
  std::vector<std::array<int, 3>> out_;
};

}  // namespace

std::vector<std::array<int, 3>> EarClipper::Triangulate(std::span<const DPoint> points) {
  if (points.size() < 3) return {};
  return Clipper().Run(points);
}

void EarClipper::Triangulate(std::span<const Vector2> points, std::vector<uint32_t>& out) {
  const size_t n = points.size();
  if (n < 3) return;
  if (Polygon::IsConvex(points)) {
    for (uint32_t i = 1; i + 1 < n; ++i) out.insert(out.end(), {0u, i, i + 1});
    return;
  }
  // The clipper takes counter-clockwise corners: a clockwise outline is walked backwards, and its
  // triangles are turned back to its winding.
  const bool ccw = Polygon::SignedArea(points) >= 0.0f;
  auto original = [&](int k) { return static_cast<uint32_t>(ccw ? k : static_cast<int>(n) - 1 - k); };
  thread_local std::vector<DPoint> corners;
  corners.resize(n);
  for (size_t i = 0; i < n; ++i) {
    Vector2 p = points[original(static_cast<int>(i))];
    corners[i] = {p.x, p.y};
  }
  thread_local Clipper clipper;
  for (const auto& t : clipper.Run(corners)) {
    if (ccw) out.insert(out.end(), {original(t[0]), original(t[1]), original(t[2])});
    else out.insert(out.end(), {original(t[0]), original(t[2]), original(t[1])});
  }
}

}  // namespace ink
