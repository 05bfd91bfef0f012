/*
 * Reduces a level document to a list of placed objects and a grid of ground surface cells, and
 * scores how alike two such reductions are. Of walks the node tree, composing a Place for each
 * node, collects template instances and fills ground polygons into one solid grid, from which
 * Surface keeps the exposed cells. Compare first bounds the score by counting kinds, then has
 * Placed measure each mirror and shift and keeps the best. Ground is measured only for placements
 * whose objects already match well enough.
 */
#include "tools/levelrun/LevelFootprint.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/math/Mathf.h"

namespace ink {

namespace {

using nlohmann::json;

// Templates that are not part of the puzzle: the screen's edges and the hint's drawing.
constexpr std::string_view kIgnored[] = {"Templates/Bounds", "Templates/HintLine"};
// How far two objects of the same kind may lie apart and still be "in the same place".
constexpr float kSamePlace = 0.8f;
// A copy must share this much of both its objects and its ground.
constexpr float kNearThings = 0.9f;
constexpr float kNearGround = 0.8f;
// Shifts tried beyond none: one per pair of characters, the first few.
constexpr size_t kMaxShifts = 16;

// position, rotation (degrees) and scale, composed from the root down.
struct Place {
  Vector2 origin{0.0f, 0.0f};
  Vector2 xAxis{1.0f, 0.0f};
  Vector2 yAxis{0.0f, 1.0f};
  Vector2 Apply(Vector2 p) const { return origin + xAxis * p.x + yAxis * p.y; }
};

// A single number stands for both components, so a scale of 2 reads as (2, 2). A missing key or a
// value of another shape gives the fallback.
Vector2 ReadVector(const json& node, const char* key, Vector2 fallback) {
  auto it = node.find(key);
  if (it == node.end()) return fallback;
  if (it->is_number()) return {it->get<float>(), it->get<float>()};
  if (it->is_array() && it->size() >= 2 && (*it)[0].is_number() && (*it)[1].is_number()) {
    return {(*it)[0].get<float>(), (*it)[1].get<float>()};
  }
  return fallback;
}

// The node's scale is applied first, then its rotation, then the parent's axes. With rotation 90
// and scale (2, 1) under an identity parent, the x axis becomes (0, 2) and the y axis (-1, 0), so
// local point (1, 0) lands 2 units above the node's position.
Place Child(const Place& parent, const json& node) {
  Vector2 position = ReadVector(node, "position", {0.0f, 0.0f});
  Vector2 scale = ReadVector(node, "scale", {1.0f, 1.0f});
  float degrees = node.contains("rotation") && node["rotation"].is_number() ? node["rotation"].get<float>() : 0.0f;
  float radians = degrees * Mathf::Deg2Rad;
  Vector2 x{std::cos(radians) * scale.x, std::sin(radians) * scale.x};
  Vector2 y{-std::sin(radians) * scale.y, std::cos(radians) * scale.y};
  Place out;
  out.origin = parent.Apply(position);
  out.xAxis = parent.xAxis * x.x + parent.yAxis * x.y;
  out.yAxis = parent.xAxis * y.x + parent.yAxis * y.y;
  return out;
}

// Even-odd test: each edge crossed to the right of the point flips the answer. An empty polygon
// gives false, since the loop never runs.
bool Inside(const std::vector<Vector2>& polygon, Vector2 p) {
  bool in = false;
  for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    const Vector2& a = polygon[i];
    const Vector2& b = polygon[j];
    // The first condition holds only for edges whose ends lie on different sides of p.y, so b.y -
    // a.y cannot be zero in the division.
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
  }
  return in;
}

// The grid is centred on the world origin. Column 0 has its centre at x = -5.4 + 0.15 = -5.25, and
// row 0, the lowest, at y = -9.6 + 0.15 = -9.45.
Vector2 CellCentre(int column, int row) {
  return {-LevelFootprint::kColumns * LevelFootprint::kCell / 2 + (column + 0.5f) * LevelFootprint::kCell,
          -LevelFootprint::kRows * LevelFootprint::kCell / 2 + (row + 0.5f) * LevelFootprint::kCell};
}

// The cell under a point, or -1 off the screen.
int CellAt(Vector2 p) {
  // The inverse of CellCentre. It needs floor, because a plain cast rounds towards zero: x = -5.5
  // gives -0.33, which must become column -1 and be refused, not column 0.
  int column = static_cast<int>(std::floor(p.x / LevelFootprint::kCell + LevelFootprint::kColumns / 2.0f));
  int row = static_cast<int>(std::floor(p.y / LevelFootprint::kCell + LevelFootprint::kRows / 2.0f));
  if (column < 0 || column >= LevelFootprint::kColumns || row < 0 || row >= LevelFootprint::kRows) return -1;
  return row * LevelFootprint::kColumns + column;
}

// Adds to what is already set, so overlapping polygons merge. A cell counts when its centre is
// inside, which means a sliver passing between centres leaves no mark.
void Fill(const std::vector<Vector2>& polygon, LevelFootprint::Ground& ground) {
  if (polygon.size() < 3) return;
  for (int row = 0; row < LevelFootprint::kRows; ++row) {
    for (int column = 0; column < LevelFootprint::kColumns; ++column) {
      if (Inside(polygon, CellCentre(column, row))) ground.set(static_cast<size_t>(row * LevelFootprint::kColumns + column));
    }
  }
}

// The solid cells that touch open air: the ground's surface, where lines rest and characters stand.
LevelFootprint::Ground Surface(const LevelFootprint::Ground& solid) {
  LevelFootprint::Ground out;
  auto at = [&solid](int column, int row) {
    // Beyond the grid counts as solid, so ground that runs off the screen gets no false surface
    // along the screen's edge.
    if (column < 0 || column >= LevelFootprint::kColumns || row < 0 || row >= LevelFootprint::kRows) return true;
    return solid.test(static_cast<size_t>(row * LevelFootprint::kColumns + column));
  };
  for (int row = 0; row < LevelFootprint::kRows; ++row) {
    for (int column = 0; column < LevelFootprint::kColumns; ++column) {
      // Only the four direct neighbours decide; a cell open at a corner alone is not surface.
      if (at(column, row) && !(at(column - 1, row) && at(column + 1, row) && at(column, row - 1) && at(column, row + 1))) {
        out.set(static_cast<size_t>(row * LevelFootprint::kColumns + column));
      }
    }
  }
  return out;
}

// The cells within one cell of a set one, so a surface drawn a little higher still lies on it.
LevelFootprint::Ground Widened(const LevelFootprint::Ground& cells) {
  // The result is kept apart from the input, so cells added here do not spread further in the same
  // pass.
  LevelFootprint::Ground out;
  for (int row = 0; row < LevelFootprint::kRows; ++row) {
    for (int column = 0; column < LevelFootprint::kColumns; ++column) {
      if (!cells.test(static_cast<size_t>(row * LevelFootprint::kColumns + column))) continue;
      for (int r = std::max(0, row - 1); r <= std::min(LevelFootprint::kRows - 1, row + 1); ++r) {
        for (int c = std::max(0, column - 1); c <= std::min(LevelFootprint::kColumns - 1, column + 1); ++c) {
          out.set(static_cast<size_t>(r * LevelFootprint::kColumns + c));
        }
      }
    }
  }
  return out;
}

// The share of both surfaces that lies on the other.
float SurfaceLikeness(const LevelFootprint::Ground& a, const LevelFootprint::Ground& b) {
  size_t total = a.count() + b.count();
  // Two levels without ground surface agree fully, and the division by zero is avoided.
  if (total == 0) return 1.0f;
  // Each surface is tested against the other one widened. With 10 cells each, 9 of a near b and 7
  // of b near a, the result is 16 / 20 = 0.8.
  size_t shared = (a & Widened(b)).count() + (b & Widened(a)).count();
  return static_cast<float>(shared) / static_cast<float>(total);
}

}  // namespace

bool LevelFootprint::Likeness::nearDuplicate() const { return things >= kNearThings && ground >= kNearGround; }

std::optional<LevelFootprint> LevelFootprint::Of(const json& level, std::string& error) {
  if (!level.is_object() || !level.contains("children") || !level["children"].is_array()) {
    error = "not a level: it has no \"children\" list";
    return std::nullopt;
  }
  LevelFootprint out;
  Ground solid;
  // A lambda cannot name itself, so it receives itself as `self` in order to recurse.
  auto walk = [&out, &solid](auto& self, const json& node, const Place& parent) -> void {
    if (!node.is_object()) return;
    Place place = Child(parent, node);
    if (auto t = node.find("template"); t != node.end() && t->is_string()) {
      std::string kind = t->get<std::string>();
      if (std::find(std::begin(kIgnored), std::end(kIgnored), kind) == std::end(kIgnored)) {
        out.things_.push_back({std::move(kind), place.origin});
      }
      return;  // a template's children are overrides of its own parts
    }
    if (auto components = node.find("components"); components != node.end() && components->is_array()) {
      for (const json& c : *components) {
        if (!c.is_object() || c.value("type", std::string()) != "GroundShape" || !c.contains("points")) continue;
        std::vector<Vector2> polygon;
        for (const json& p : c["points"]) {
          if (p.is_array() && p.size() >= 2 && p[0].is_number() && p[1].is_number()) {
            // Points are stored in world units through the node's composed place, so polygons from
            // different nodes can share one grid. Entries that are not pairs of numbers are
            // dropped.
            polygon.push_back(place.Apply({p[0].get<float>(), p[1].get<float>()}));
          }
        }
        Fill(polygon, solid);
      }
    }
    if (auto children = node.find("children"); children != node.end() && children->is_array()) {
      for (const json& child : *children) self(self, child, place);
    }
  };
  // Top-level children start from the identity place; a transform on the document's root is not
  // read.
  for (const json& child : level["children"]) walk(walk, child, Place{});
  // The surface is taken only once every polygon is in, so borders between touching polygons do
  // not count as open air.
  out.surface_ = Surface(solid);
  return out;
}

std::optional<LevelFootprint> LevelFootprint::Read(const LevelRun::Target& level, std::string& error) {
  auto document = level.file.empty() ? Resources::LoadJson(level.name(), error) : Resources::LoadJsonFile(level.file, error);
  if (!document) return std::nullopt;
  return Of(*document, error);
}

LevelFootprint::Likeness LevelFootprint::Placed(const LevelFootprint& a, const LevelFootprint& b, bool mirror,
                                                Vector2 shift) {
  // The mirror, about x = 0, comes before the shift. Compare computes its shifts on that
  // assumption.
  auto move = [mirror, shift](Vector2 p) { return Vector2(mirror ? -p.x : p.x, p.y) + shift; };
  Likeness out;
  out.mirrored = mirror;
  out.shift = shift;

  // Marks the objects of b already paired, so that two objects of a cannot both claim the same
  // one.
  std::vector<bool> taken(b.things_.size(), false);
  size_t matched = 0;
  for (const Thing& t : a.things_) {
    Vector2 at = move(t.at);
    size_t best = b.things_.size();
    // Starting at the limit makes it the cut-off as well: an object exactly 0.8 away still
    // matches, and `best` stays at the list's size when none is near enough.
    float nearest = kSamePlace;
    for (size_t i = 0; i < b.things_.size(); ++i) {
      if (taken[i] || b.things_[i].kind != t.kind) continue;
      float d = Vector2::Distance(b.things_[i].at, at);
      if (d <= nearest) {
        nearest = d;
        best = i;
      }
    }
    if (best < b.things_.size()) {
      taken[best] = true;
      ++matched;
    }
  }
  size_t count = a.things_.size() + b.things_.size();
  // Counts both sides, so surplus objects in either level lower the share: 9 pairs between two
  // levels of 10 objects give 18 / 20 = 0.9.
  out.things = count == 0 ? 1.0f : 2.0f * static_cast<float>(matched) / static_cast<float>(count);
  if (out.things < kNearThings) return out;  // not a copy whatever the ground: leave it unmeasured

  Ground moved;
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      if (!a.surface_.test(static_cast<size_t>(row * kColumns + column))) continue;
      // Cells moved off the screen are dropped and do not count against the likeness.
      if (int cell = CellAt(move(CellCentre(column, row))); cell >= 0) moved.set(static_cast<size_t>(cell));
    }
  }
  out.ground = SurfaceLikeness(moved, b.surface_);
  return out;
}

LevelFootprint::Likeness LevelFootprint::Compare(const LevelFootprint& a, const LevelFootprint& b) {
  auto characters = [](const LevelFootprint& f) {
    std::vector<Vector2> out;
    for (const Thing& t : f.things_) {
      if (t.kind == "Templates/Wumble") out.push_back(t.at);
    }
    return out;
  };
  // Objects matched in place can be no more alike than their kinds counted: most pairs of levels
  // part here, before any placement is tried.
  std::map<std::string_view, int> kinds;
  for (const Thing& t : a.things_) ++kinds[t.kind];
  for (const Thing& t : b.things_) --kinds[t.kind];
  size_t unmatched = 0;
  for (const auto& [kind, surplus] : kinds) unmatched += static_cast<size_t>(std::abs(surplus));
  size_t count = a.things_.size() + b.things_.size();
  Likeness best;
  // Each surplus object is sure to stay unpaired. Two levels of 10 objects that differ in two of
  // them leave 4 over, so the bound is 1 - 4 / 20 = 0.8 and the pair is dropped here.
  best.things = count == 0 ? 1.0f : 1.0f - static_cast<float>(unmatched) / static_cast<float>(count);
  if (best.things < kNearThings) return best;

  std::vector<Vector2> ours = characters(a), theirs = characters(b);
  // Below any real score, so the first placement always replaces the bound held in `best`.
  float bestScore = -1.0f;
  for (bool mirror : {false, true}) {
    std::vector<Vector2> shifts = {{0.0f, 0.0f}};
    for (Vector2 p : ours) {
      for (Vector2 q : theirs) {
        // The shift that puts p, mirrored if asked, exactly on q. The zero shift takes one of the
        // 16 entries, leaving at most 15 pairs for each mirror setting.
        if (shifts.size() < kMaxShifts) shifts.push_back(q - Vector2(mirror ? -p.x : p.x, p.y));
      }
    }
    for (Vector2 shift : shifts) {
      Likeness l = Placed(a, b, mirror, shift);
      // An unmeasured ground adds 0, so a placement that passes the object limit always outscores
      // one that fails it.
      float score = l.things + l.ground;
      // Ties keep the earlier placement, which favours unmirrored and unshifted ones.
      if (score > bestScore) {
        bestScore = score;
        best = l;
      }
    }
  }
  return best;
}

}  // namespace ink
