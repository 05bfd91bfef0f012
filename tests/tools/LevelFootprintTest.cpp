/*
 * Checks that level footprints recognise one puzzle under small disguises and tell different
 * puzzles apart. The first test edits a copy of one fixture level, builds footprints of both and
 * compares them in both directions; the second feeds in malformed JSON; the last compares the
 * shipped levels pair by pair. The verdict comes from nearDuplicate(), and the object and ground
 * scores are printed when an expectation fails.
 */
#include <functional>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tools/levelrun/LevelFootprint.h"
#include "tools/levelrun/LevelRun.h"

namespace ink {
namespace {

using nlohmann::json;

// A small level: sloping ground with a ledge, two characters, a hive and a bomb, and the parts a
// copy would not bother to change (the bounds, the hint).
json BaseLevel() {
  // The order of the children matters, as the cases below pick them by index: 0 is the ground, 2
  // the bounds, 5 the hive and 6 the bomb. Shape points are relative to their object's position,
  // so the ground at y -6 with a point at y 0.5 has its surface there at y -5.5.
  return json::parse(R"({
    "name": "Fixture",
    "children": [
      {"name": "Ground", "tag": "Map", "position": [0, -6],
       "components": [{"type": "GroundShape", "points": [[-6, -4], [6, -4], [6, 1.5], [1, 0.5], [-6, 0]]}]},
      {"name": "Ledge", "tag": "Map", "position": [2.5, 0], "rotation": 10,
       "components": [{"type": "GroundShape", "points": [[-1.5, -0.3], [1.5, -0.3], [1.5, 0.3], [-1.5, 0.3]]}]},
      {"template": "Templates/Bounds"},
      {"template": "Templates/Wumble", "position": [-2, -5.2]},
      {"template": "Templates/Wumble", "position": [2.5, 0.8]},
      {"template": "Templates/Hive", "position": [-3, 4]},
      {"template": "Templates/Bomb", "position": [0.5, 2]},
      {"template": "Templates/HintLine"}
    ]})");
}

// Children without a position, here the bounds and the hint, are left as they are. Points need no
// change for a shift, since they move with their object.
void EachPosition(json& level, const std::function<void(json&)>& change) {
  for (json& child : level["children"]) {
    if (child.contains("position")) change(child["position"]);
  }
}

// If either footprint cannot be made, the test is marked as failed and a default Likeness is
// returned, so that the remaining cases still run.
LevelFootprint::Likeness Compare(const json& a, const json& b) {
  std::string error;
  auto fa = LevelFootprint::Of(a, error);
  auto fb = LevelFootprint::Of(b, error);
  EXPECT_TRUE(fa && fb) << error;
  return fa && fb ? LevelFootprint::Compare(*fa, *fb) : LevelFootprint::Likeness{};
}

// A copy is found however it was disguised; a level that changes what the player must notice is not one.
TEST(LevelFootprintTest, FindsCopiesShiftedOrMirroredAndNothingElse) {
  struct Case {
    const char* what;
    std::function<void(json&)> change;
    bool copy;
  };
  const std::vector<Case> cases = {
      {"the level itself", [](json&) {}, true},
      {"everything shifted right",
       [](json& l) { EachPosition(l, [](json& p) { p[0] = p[0].get<float>() + 0.9f; }); }, true},
      {"everything mirrored",
       [](json& l) {
         // A true mirror image needs three changes: positions, rotations and the points inside
         // each shape. The ledge at x 2.5 turned by 10 goes to x -2.5 turned by -10. Flipping
         // positions alone would leave the ground's slope facing the old way.
         EachPosition(l, [](json& p) { p[0] = -p[0].get<float>(); });
         for (json& child : l["children"]) {
           if (child.contains("rotation")) child["rotation"] = -child["rotation"].get<float>();
           if (!child.contains("components")) continue;
           for (json& c : child["components"]) {
             if (c.contains("points")) {
               for (json& point : c["points"]) point[0] = -point[0].get<float>();
             }
           }
         }
       },
       true},
      {"the hint redrawn and the bounds dropped",
       [](json& l) {
         auto& kids = l["children"];
         kids.erase(kids.begin() + 2);
       },
       true},
      {"a spider added", [](json& l) { l["children"].push_back({{"template", "Templates/Spider"}, {"position", {2, 3}}}); },
       false},
      {"the bomb swapped for a saw cannon", [](json& l) { l["children"][6]["template"] = "Templates/Cannon"; }, false},
      {"the hive moved across the sky", [](json& l) { l["children"][5]["position"] = {3, 4}; }, false},
      {"a pit dug under the first character",
       [](json& l) {
         // The new points drop to y -3 between x -3 and -1.5, right under the character at x -2.
         // With the ground at y -6, the floor there falls from about -5.7 to -9, while the objects
         // stay where they were.
         l["children"][0]["components"][0]["points"] =
             json::parse("[[-6, -4], [6, -4], [6, 1.5], [1, 0.5], [-1, 0.4], [-1.5, -3], [-3, -3], [-3.5, 0.2], [-6, 0]]");
       },
       false},
  };
  const json base = BaseLevel();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case edits its own copy, so that changes do not pile up from one case to the next.
    json other = base;
    c.change(other);
    LevelFootprint::Likeness like = Compare(base, other);
    EXPECT_EQ(like.nearDuplicate(), c.copy) << fmt::format("objects {:.2f}, ground {:.2f}", like.things, like.ground);
    EXPECT_EQ(Compare(other, base).nearDuplicate(), c.copy) << "either way round";
  }
}

TEST(LevelFootprintTest, RefusesWhatIsNotALevel) {
  std::string error;
  EXPECT_FALSE(LevelFootprint::Of(json::parse(R"({"name": "x"})"), error));
  EXPECT_NE(error.find("children"), std::string::npos) << error;
  // Odd entries are skipped, not trusted.
  auto odd = LevelFootprint::Of(json::parse(R"({"children": [3, {"template": 5}, {"position": "up",
      "components": [{"type": "GroundShape", "points": [[0, 0], "x", [1]]}]}]})"), error);
  // Of the three points given, [0, 0] is the one well-formed pair, which is too little to make any
  // ground.
  ASSERT_TRUE(odd);
  EXPECT_TRUE(odd->things().empty());
  EXPECT_TRUE(odd->surface().none());
}

// No two shipped levels are the same puzzle moved about.
TEST(LevelFootprintTest, NoShippedLevelCopiesAnother) {
  LevelRun::PrepareProcess();
  std::vector<std::pair<std::string, LevelFootprint>> levels;
  for (const LevelRun::Target& t : LevelRun::Shipped()) {
    std::string error;
    auto f = LevelFootprint::Read(t, error);
    ASSERT_TRUE(f) << t.name() << ": " << error;
    levels.emplace_back(t.name(), std::move(*f));
  }
  // An empty or short list would let the loops below pass with little or nothing compared.
  ASSERT_GT(levels.size(), 100u);
  for (size_t i = 0; i < levels.size(); ++i) {
    // Starting at i + 1 takes each pair once and no level with itself: 101 levels give 5050
    // comparisons. One direction is enough as long as the verdict is the same either way round,
    // which the first test checks on its cases.
    for (size_t j = i + 1; j < levels.size(); ++j) {
      LevelFootprint::Likeness like = LevelFootprint::Compare(levels[i].second, levels[j].second);
      EXPECT_FALSE(like.nearDuplicate()) << levels[i].first << " and " << levels[j].first << fmt::format(
          ": objects {:.2f}, ground {:.2f}{}", like.things, like.ground, like.mirrored ? ", mirrored" : "");
    }
  }
}

}  // namespace
}  // namespace ink
