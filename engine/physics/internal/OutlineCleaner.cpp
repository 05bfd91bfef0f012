/*
 * Turns closed paths into counter-clockwise polygons covering what they enclose by non-zero
 * winding. Points become vertices and path edges become segments; segments are cut where they
 * cross or touch, near vertices are united, and the pieces form a planar graph whose faces are
 * walked and given winding numbers. Vertices are referred to by index into shared arrays, with a
 * union-find deciding which of them count as one. The stages must run in the order Run calls them,
 * since each reads arrays the previous one filled. Two fallbacks skip the faces: hulls when there
 * are too many crossings, the bare paths when the face walk fails.
 */
#include "engine/physics/internal/OutlineCleaner.h"

#include <algorithm>
#include <climits>
#include <numeric>

#include "engine/geometry/Polygon.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/internal/ConvexHull.h"
#include "engine/physics/internal/SegmentGrid.h"

namespace ink::detail {

namespace {

constexpr double kEps = kSplitEpsilon;

struct Segment {
  int a;
  int b;
  int winding;  // +1 along a path; 0 for the links that join separate paths into one graph
};

// A cut in a segment at fraction t of its length. The vertex is a new crossing or an existing end
// of another segment.
struct SplitPoint {
  int segment;
  double t;
  int vertex;
};

struct Edge {
  int u;
  int v;      // u < v
  int delta;  // path edges running from u to v, minus those running from v to u
};

// Measures against a long baseline: the point farthest from p[0], then the one farthest from that.
// Orient is twice a triangle's area, so comparing it with kEps * length compares the distance from
// the line with kEps. Needs at least one point.
bool AllOnOneLine(const std::vector<DPoint>& p) {
  size_t far = 0, other = 0;
  for (size_t i = 1; i < p.size(); ++i) {
    if (Distance(p[0], p[i]) > Distance(p[0], p[far])) far = i;
  }
  for (size_t i = 0; i < p.size(); ++i) {
    if (Distance(p[far], p[i]) > Distance(p[far], p[other])) other = i;
  }
  double length = Distance(p[far], p[other]);
  if (length < kEps) return true;
  return std::all_of(p.begin(), p.end(),
                     [&](DPoint q) { return std::fabs(Orient(p[far], p[other], q)) <= kEps * length; });
}

// Removes repeated points, zero-width spikes and points on a straight run from a closed ring.
void CleanRing(std::vector<DPoint>& p) {
  int n = static_cast<int>(p.size());
  std::vector<int> prev(n), next(n), work(n);
  std::vector<char> alive(n, 1);
  for (int i = 0; i < n; ++i) {
    prev[i] = (i + n - 1) % n;
    next[i] = (i + 1) % n;
    work[i] = i;
  }
  int remaining = n;
  while (!work.empty() && remaining >= 3) {
    int i = work.back();
    work.pop_back();
    if (!alive[i]) continue;
    DPoint a = p[prev[i]], b = p[i], c = p[next[i]];
    double ac = Distance(a, c);
    // Covers a repeat of the previous point, a spike whose neighbours coincide, and a point within
    // kEps of the line through its neighbours.
    bool redundant = Distance(a, b) < kEps || ac < kEps || std::fabs(Orient(a, b, c)) <= kEps * ac;
    if (!redundant) continue;
    alive[i] = 0;
    --remaining;
    next[prev[i]] = next[i];
    prev[next[i]] = prev[i];
    // The neighbours have new neighbours now and may have become redundant. In (4,0), (4,4),
    // (4,8), (4,4), (0,4), dropping the tip (4,8) leaves (4,4) twice in a row, and the second look
    // drops one of them.
    work.push_back(prev[i]);
    work.push_back(next[i]);
  }
  std::vector<DPoint> out;
  // With fewer than three points left the ring comes out empty, which callers detect by its size.
  if (remaining >= 3) {
    int start = static_cast<int>(std::find(alive.begin(), alive.end(), 1) - alive.begin());
    int i = start;
    do {
      out.push_back(p[i]);
      i = next[i];
    } while (i != start);
  }
  p = std::move(out);
}

// The planar graph of the outline: vertices (path points and crossings), edges carrying the net
// number of path edges along them, and faces walked with the face on the left.
class Arrangement {
 public:
  CleanOutline Run(std::span<const std::vector<Vector2>> paths);

 private:
  int AddPath(const std::vector<Vector2>& path);
  void LinkPaths(const std::vector<int>& firsts);
  // False when the paths meet more often than the budget allows.
  bool FindCrossings();
  void TestPair(int i, int j);
  void TouchEndpoint(int vertex, int segment);
  void MergeNearVertices();
  void BuildEdges();
  bool BuildFaces();
  void AssignWindings();
  void EmitFaces(CleanOutline& out);
  void EmitPaths(CleanOutline& out);
  void EmitHulls(CleanOutline& out);

  int NewVertex(DPoint p) {
    pts_.push_back(p);
    parent_.push_back(static_cast<int>(parent_.size()));
    return parent_.back();
  }
  int Find(int v) {
    while (parent_[v] != v) v = parent_[v] = parent_[parent_[v]];
    return v;
  }
  // The lowest index becomes the root. Path points are numbered before crossings, so a crossing
  // united with a path point takes the path point's exact position.
  void Union(int a, int b) {
    a = Find(a);
    b = Find(b);
    if (a != b) parent_[std::max(a, b)] = std::min(a, b);
  }
  // Each edge k stands for two directed half-edges: 2k runs from u to v and 2k + 1 from v to u, so
  // h ^ 1 is the twin of h.
  int Origin(int h) const { return h % 2 == 0 ? edges_[h / 2].u : edges_[h / 2].v; }
  int Dest(int h) const { return Origin(h ^ 1); }
  int Delta(int h) const { return h % 2 == 0 ? edges_[h / 2].delta : -edges_[h / 2].delta; }
  // A cheap stand-in for the direction's angle, increasing counter-clockwise over [0, 4).
  double PseudoAngle(int h) const {
    // For example (1,0) gives 0, (-1,1) gives 1.5 and (1,-1) gives 3.5. The division needs two
    // distinct points, which holds because coincident vertices are united before the edges are
    // built.
    double dx = pts_[Dest(h)].x - pts_[Origin(h)].x, dy = pts_[Dest(h)].y - pts_[Origin(h)].y;
    double p = dy / (std::fabs(dx) + std::fabs(dy));
    return dx < 0.0 ? 2.0 - p : (dy < 0.0 ? 4.0 + p : p);
  }

  std::vector<DPoint> pts_;
  std::vector<int> parent_;
  std::vector<Segment> segs_;
  std::vector<SplitPoint> splits_;
  std::vector<Edge> edges_;
  std::vector<std::vector<DPoint>> paths_;
  // The half-edges leaving vertex v are outList_[outStart_[v]] up to, not including,
  // outList_[outStart_[v + 1]]. posInList_, next_ and face_ are indexed by half-edge, faceStart_,
  // winding_ and faceArea_ by face.
  std::vector<int> outStart_, outList_, posInList_, next_, face_, faceStart_, winding_;
  std::vector<double> faceArea_;
  int degenerate_ = 0;
};

CleanOutline Arrangement::Run(std::span<const std::vector<Vector2>> paths) {
  CleanOutline out;
  std::vector<int> firsts;
  for (const auto& path : paths) {
    int first = AddPath(path);
    if (first >= 0) firsts.push_back(first);
  }
  out.degeneratePaths = degenerate_;
  if (firsts.empty()) return out;
  LinkPaths(firsts);
  if (!FindCrossings()) {
    out.tangled = true;
    EmitHulls(out);
    return out;
  }
  // Must follow FindCrossings, which adds vertices, and precede BuildEdges, which looks up roots.
  // Two crossings that fall close together are united only here.
  MergeNearVertices();
  BuildEdges();
  if (BuildFaces()) {
    AssignWindings();
    EmitFaces(out);
  } else {
    EmitPaths(out);  // rounding made the graph inconsistent: fall back to the paths themselves
  }
  return out;
}

int Arrangement::AddPath(const std::vector<Vector2>& path) {
  std::vector<DPoint> p;
  p.reserve(path.size());
  for (Vector2 v : path) {
    // One non-finite coordinate drops the whole path, before anything of it is stored.
    if (!std::isfinite(v.x) || !std::isfinite(v.y)) {
      ++degenerate_;
      return -1;
    }
    DPoint d{v.x, v.y};
    if (p.empty() || Distance(p.back(), d) >= kEps) p.push_back(d);
  }
  while (p.size() > 1 && Distance(p.back(), p.front()) < kEps) p.pop_back();
  if (p.size() < 3 || AllOnOneLine(p)) {
    ++degenerate_;
    return -1;
  }
  int first = static_cast<int>(pts_.size());
  int n = static_cast<int>(p.size());
  for (int i = 0; i < n; ++i) {
    NewVertex(p[i]);
    segs_.push_back({first + i, first + (i + 1) % n, 1});
  }
  paths_.push_back(std::move(p));
  return first;
}

void Arrangement::LinkPaths(const std::vector<int>& firsts) {
  // A zero-winding link from each further path to the nearest earlier point keeps the graph
  // connected, so every face is a simple polygon and windings carry across from the outside.
  for (size_t k = 1; k < firsts.size(); ++k) {
    // Vertices below firsts[k] are exactly the points of the earlier paths. The link may run
    // across other segments; it is cut like any other.
    int from = firsts[k], nearest = 0;
    for (int v = 1; v < firsts[k]; ++v) {
      if (Distance(pts_[from], pts_[v]) < Distance(pts_[from], pts_[nearest])) nearest = v;
    }
    segs_.push_back({from, nearest, 0});
  }
}

bool Arrangement::FindCrossings() {
  std::vector<SegmentGrid::Segment> ends;
  ends.reserve(segs_.size());
  for (const Segment& s : segs_) ends.emplace_back(pts_[s.a], pts_[s.b]);
  // Each crossing splits two segments, each touch one.
  size_t budget = static_cast<size_t>(PhysicsSettings::kMaxCrossingsPerEdge) * segs_.size();
  // The count is checked after each pair, so the splits can exceed the budget slightly before the
  // search stops. With a limit of 4 per edge, 100 segments would allow 400 splits, or 200 plain
  // crossings.
  return SegmentGrid::ForEachNearPair(ends, kEps, [&](int i, int j) {
    TestPair(i, j);
    return splits_.size() <= budget;
  });
}

void Arrangement::TestPair(int i, int j) {
  const Segment s = segs_[i], t = segs_[j];
  DPoint a = pts_[s.a], b = pts_[s.b], c = pts_[t.a], d = pts_[t.b];
  bool shared = s.a == t.a || s.a == t.b || s.b == t.a || s.b == t.b;
  // Scaled by length, so that the Orient tests below ask whether a point is more than kEps away
  // from the line.
  double es = kEps * Distance(a, b), et = kEps * Distance(c, d);
  double o1 = Orient(a, b, c), o2 = Orient(a, b, d), o3 = Orient(c, d, a), o4 = Orient(c, d, b);
  bool crossS = (o1 > es && o2 < -es) || (o1 < -es && o2 > es);
  bool crossT = (o3 > et && o4 < -et) || (o3 < -et && o4 > et);
  // Segments with a common end meet there already, so they are left to the touch tests, which
  // still find one folding back over the other.
  if (!shared && crossS && crossT) {
    // The ends lie on opposite sides, so the divisors are not zero and both fractions fall between
    // 0 and 1. For (0,0)-(4,0) and (1,-1)-(1,3), o3 is 4 and o4 is -12, so ts = 4 / 16 = 0.25 and
    // the crossing is (1,0).
    double ts = o3 / (o3 - o4), tt = o1 / (o1 - o2);
    int v = NewVertex({a.x + ts * (b.x - a.x), a.y + ts * (b.y - a.y)});
    // Both cuts name the same vertex; that is what joins the two segments in the graph.
    splits_.push_back({i, ts, v});
    splits_.push_back({j, tt, v});
    return;
  }
  // Touching: an end of one lies on the other (T-junctions, overlapping runs, shared points).
  TouchEndpoint(t.a, i);
  TouchEndpoint(t.b, i);
  TouchEndpoint(s.a, j);
  TouchEndpoint(s.b, j);
}

void Arrangement::TouchEndpoint(int vertex, int segment) {
  const Segment s = segs_[segment];
  if (vertex == s.a || vertex == s.b) return;
  DPoint p = pts_[vertex], a = pts_[s.a], b = pts_[s.b];
  // Near an end the vertices are united instead of cutting, which would leave a piece shorter than
  // kEps.
  if (Distance(p, a) < kEps) return Union(vertex, s.a);
  if (Distance(p, b) < kEps) return Union(vertex, s.b);
  double dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
  double t = ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2;
  if (t <= 0.0 || t >= 1.0 || std::fabs(Orient(a, b, p)) >= kEps * std::sqrt(len2)) return;
  // The segment will run through the existing vertex, bending by less than kEps, so no new point
  // is needed.
  splits_.push_back({segment, t, vertex});
}

void Arrangement::MergeNearVertices() {
  std::vector<int> order(pts_.size());
  std::iota(order.begin(), order.end(), 0);
  std::sort(order.begin(), order.end(), [&](int a, int b) { return pts_[a].x < pts_[b].x; });
  for (size_t i = 0; i < order.size(); ++i) {
    // Sorting by x lets the scan stop at the first point too far right. Unions chain: points at 0,
    // 0.8 and 1.6 kEps along x all become one, though the outer two are farther apart than kEps.
    for (size_t j = i + 1; j < order.size() && pts_[order[j]].x - pts_[order[i]].x < kEps; ++j) {
      if (std::fabs(pts_[order[j]].y - pts_[order[i]].y) < kEps) Union(order[i], order[j]);
    }
  }
}

void Arrangement::BuildEdges() {
  std::sort(splits_.begin(), splits_.end(), [](const SplitPoint& x, const SplitPoint& y) {
    return x.segment != y.segment ? x.segment < y.segment : x.t < y.t;
  });
  std::vector<Edge> raw;
  raw.reserve(segs_.size() + splits_.size());
  size_t k = 0;
  for (int i = 0; i < static_cast<int>(segs_.size()); ++i) {
    int from = Find(segs_[i].a), w = segs_[i].winding;
    // Steps between united vertices vanish. The rest are stored with the lower index first, so a
    // path edge from 7 to 3 becomes {3, 7, -1}.
    auto emit = [&](int to) {
      if (to == from) return;
      raw.push_back(from < to ? Edge{from, to, w} : Edge{to, from, -w});
      from = to;
    };
    // k is never reset: splits and segments are both in segment order, and within a segment the
    // cuts follow t from a to b.
    for (; k < splits_.size() && splits_[k].segment == i; ++k) emit(Find(splits_[k].vertex));
    emit(Find(segs_[i].b));
  }
  std::sort(raw.begin(), raw.end(), [](const Edge& x, const Edge& y) { return x.u != y.u ? x.u < y.u : x.v < y.v; });
  for (const Edge& e : raw) {
    if (!edges_.empty() && edges_.back().u == e.u && edges_.back().v == e.v) {
      // Two path edges the same way add up to 2, opposite ones to 0. An edge with 0 stays, as
      // removing it could disconnect the graph.
      edges_.back().delta += e.delta;
    } else {
      edges_.push_back(e);
    }
  }
}

bool Arrangement::BuildFaces() {
  int nv = static_cast<int>(pts_.size()), nh = 2 * static_cast<int>(edges_.size());
  outStart_.assign(nv + 1, 0);
  for (int h = 0; h < nh; ++h) ++outStart_[Origin(h) + 1];
  // Running sums turn counts into offsets: degrees 2 and 3 give 0, 2, 5. United vertices that are
  // not roots have degree 0.
  for (int v = 0; v < nv; ++v) outStart_[v + 1] += outStart_[v];
  outList_.resize(nh);
  posInList_.resize(nh);
  std::vector<int> fill(outStart_.begin(), outStart_.end() - 1);
  for (int h = 0; h < nh; ++h) outList_[fill[Origin(h)]++] = h;
  for (int v = 0; v < nv; ++v) {
    auto first = outList_.begin() + outStart_[v], last = outList_.begin() + outStart_[v + 1];
    if (last - first > 2) std::sort(first, last, [&](int x, int y) { return PseudoAngle(x) < PseudoAngle(y); });
    for (int i = outStart_[v]; i < outStart_[v + 1]; ++i) posInList_[outList_[i]] = i - outStart_[v];
  }
  // The face left of h continues along the edge just clockwise of h's twin at h's end.
  next_.resize(nh);
  for (int h = 0; h < nh; ++h) {
    int v = Dest(h), deg = outStart_[v + 1] - outStart_[v];
    // Adding deg - 1 steps back by one without going negative. With three edges in
    // counter-clockwise order, arriving along the first one's twin leaves by the third; at a dead
    // end the walk turns back along the twin.
    next_[h] = outList_[outStart_[v] + (posInList_[h ^ 1] + deg - 1) % deg];
  }
  face_.assign(nh, -1);
  DPoint ref = pts_[0];
  for (int h = 0; h < nh; ++h) {
    if (face_[h] >= 0) continue;
    int f = static_cast<int>(faceStart_.size()), g = h, steps = 0;
    double area = 0.0;
    faceStart_.push_back(h);
    do {
      // Each half-edge belongs to one face. Meeting one already taken before getting back to h
      // ends the attempt, and Run falls back to the paths.
      if (face_[g] >= 0 || ++steps > nh) return false;
      face_[g] = f;
      area += Orient(ref, pts_[Origin(g)], pts_[Dest(g)]);
      g = next_[g];
    } while (g != h);
    faceArea_.push_back(area / 2.0);
  }
  return !faceStart_.empty();
}

void Arrangement::AssignWindings() {
  int faces = static_cast<int>(faceStart_.size());
  winding_.assign(faces, INT_MIN);
  // The outer face is walked clockwise around the whole graph, so its area is the negative one: a
  // lone unit square gives 1 and -1.
  int outer = static_cast<int>(std::min_element(faceArea_.begin(), faceArea_.end()) - faceArea_.begin());
  winding_[outer] = 0;
  std::vector<int> queue{outer};
  for (size_t q = 0; q < queue.size(); ++q) {
    int f = queue[q], g = faceStart_[f];
    do {
      // Across a path edge the winding number changes by the edge's net count.
      int other = face_[g ^ 1];
      if (winding_[other] == INT_MIN) {
        // g has f on its left and the other face on its right. Around a counter-clockwise square
        // the outer face walks against the path, so Delta is -1 and the inside gets 0 - (-1) = 1.
        winding_[other] = winding_[f] - Delta(g);
        queue.push_back(other);
      }
      g = next_[g];
    } while (g != faceStart_[f]);
  }
}

void Arrangement::EmitFaces(CleanOutline& out) {
  for (size_t f = 0; f < faceStart_.size(); ++f) {
    // Skips the outside and holes, faces the search did not reach, and slivers. Neighbouring
    // filled faces are not joined: two squares overlapping at a corner yield three polygons, with
    // windings 1, 2 and 1.
    if (winding_[f] == 0 || winding_[f] == INT_MIN || faceArea_[f] <= kEps * kEps) continue;
    std::vector<DPoint> ring;
    int g = faceStart_[f];
    do {
      ring.push_back(pts_[Origin(g)]);
      g = next_[g];
    } while (g != faceStart_[f]);
    CleanRing(ring);
    if (ring.size() >= 3) out.faces.push_back(std::move(ring));
  }
}

void Arrangement::EmitPaths(CleanOutline& out) {
  for (auto& ring : paths_) {
    // Each path is filled on its own here, with crossings left uncut, so clockwise ones are
    // reversed to keep the counter-clockwise promise. The rings are moved out of paths_, which is
    // spent afterwards.
    if (Polygon::SignedArea(ring) < 0.0) std::reverse(ring.begin(), ring.end());
    CleanRing(ring);
    if (ring.size() >= 3) out.faces.push_back(std::move(ring));
  }
}

void Arrangement::EmitHulls(CleanOutline& out) {
  for (const auto& path : paths_) {
    std::vector<int> indices(path.size()), hull(2 * path.size());
    std::iota(indices.begin(), indices.end(), 0);
    // The hull comes back as indices into the path, of which the first `corners` entries count.
    int corners = ConvexHull::Build(path, indices, hull);
    if (corners < 3) continue;
    std::vector<DPoint> ring;
    ring.reserve(static_cast<size_t>(corners));
    for (int k = 0; k < corners; ++k) ring.push_back(path[static_cast<size_t>(hull[static_cast<size_t>(k)])]);
    out.faces.push_back(std::move(ring));
  }
}

}  // namespace

// A fresh Arrangement for each call, because Run appends to its members and does not clear them.
CleanOutline OutlineCleaner::Clean(std::span<const std::vector<Vector2>> paths) { return Arrangement().Run(paths); }

}  // namespace ink::detail
