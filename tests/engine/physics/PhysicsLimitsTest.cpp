/*
 * Loads small prefabs through PrefabLoader and checks which numbers it lets through to the physics
 * engine. Load wraps a list of child objects in a root named L, and Points makes the long point
 * lists that the count limits need. The first test expects a null result and a LoadError naming
 * the object, component and field at fault. The second loads values at or near the limits and
 * steps the world with them.
 */
#include <cmath>
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/assets/PrefabLoader.h"
#include "tests/engine/physics/PhysicsScene.h"

namespace ink {
namespace {

using PhysicsLimitsTest = test::PhysicsScene;

// `count` points along a zigzag (an edge) or round a circle of radius 5 (an outline), as a JSON list.
std::string Points(int count, bool round = false) {
  std::string out = "[";
  for (int i = 0; i < count; ++i) {
    // Dividing by count keeps the last point off the first: with count 4 the angles are 0, 90, 180
    // and 270 degrees, and the outline is closed without a repeated point.
    double a = 2 * 3.14159265358979 * i / count;
    out += round ? fmt::format("{}[{}, {}]", i ? "," : "", 5 * std::cos(a), 5 * std::sin(a))
                 : fmt::format("{}[{}, {}]", i ? "," : "", i * 0.001, i % 2 * 0.1);
  }
  return out + "]";
}

// Pastes children unchanged between the brackets, so it must be a comma-separated list of JSON
// objects. The root's name is why expected paths start with "L/". Text that isn't valid JSON
// throws from parse and never reaches the loader.
GameObject* Load(Scene& scene, const std::string& children, LoadError& error) {
  return PrefabLoader::InstantiateJson(nlohmann::json::parse(R"({"name": "L", "children": [)" + children + "]}"),
                                       "Level/Level 3", scene, {}, error);
}

// Values like these passed the loader and then tripped Box2D's assertions during play.
TEST_F(PhysicsLimitsTest, ValuesPastWhatBox2DTakesAreRefusedAtLoad) {
  struct Case {
    std::string children;
    const char* object;
    const char* component;
    const char* field;
    const char* message;
  };
  // Several cases pass on the raw number and fail only on the derived one. Radius 10 at scale 200
  // is 2000, nested scales multiply to 100 * 100 = 10000, and nested positions add up to 6000 +
  // 5000 = 11000. For the edge, (202 - 1) * 10 / 2 = 1005, and for the box, 2002 / 2 = 1001. A
  // polygon's points are counted over all its paths, so 2000 + 49 = 2049 is one too many.
  const Case cases[] = {
      {R"({"name": "B", "components": [{"type": "Rigidbody2D"}, {"type": "CircleCollider2D", "radius": 1e15}]})",
       "L/B", "CircleCollider2D", "radius", "the radius after scaling is 1e+15 world units, beyond the limit of 1000"},
      {R"({"name": "B", "scale": 200, "components": [{"type": "CircleCollider2D", "radius": 10}]})", "L/B",
       "CircleCollider2D", "radius", "the radius after scaling is 2000 world units"},
      {R"({"name": "B", "scale": [1, 1e20], "components": [{"type": "CircleCollider2D"}]})", "L/B", "", "scale",
       "the scale in the world is 1e+20, beyond the limit of 1000"},
      {R"({"name": "P", "scale": 100, "children": [{"name": "C", "scale": 100}]})", "L/P/C", "", "scale",
       "the scale in the world is 10000"},
      {R"({"name": "B", "position": [0, -10001]})", "L/B", "", "position",
       "the position's farther coordinate is 10001 world units, beyond the limit of 10000"},
      {R"({"name": "P", "position": [6000, 0], "children": [{"name": "C", "position": [5000, 9000]}]})", "L/P/C", "",
       "position", "the position's farther coordinate is 11000"},
      {R"({"name": "B", "components": [{"type": "Rigidbody2D", "gravityScale": -3e38}]})", "L/B", "Rigidbody2D",
       "gravityScale", "the gravity scale's size is 3e+38, beyond the limit of 1000"},
      {R"({"name": "P", "components": [{"type": "PolygonCollider2D",
           "paths": [[[0, 0], [1, 0], [0, 1]], [[-3e38, -3e38], [3e38, -3e38], [0, 3e38]]]}]})",
       "L/P", "PolygonCollider2D", "paths[1][0]", "the point's farther coordinate is 3e+38 world units"},
      {R"({"name": "P", "components": [{"type": "PolygonCollider2D", "paths": [)" + Points(2000, true) + "," +
           Points(49, true) + "]}]}",
       "L/P", "PolygonCollider2D", "paths", "the number of points is 2049, beyond the limit of 2048"},
      {R"({"name": "E", "components": [{"type": "EdgeCollider2D", "points": [[-1, 0], [1e20, 0]]}]})", "L/E",
       "EdgeCollider2D", "points[1]", "the point's farther coordinate is 1e+20 world units"},
      {R"({"name": "E", "scale": 10,
           "components": [{"type": "EdgeCollider2D", "points": [[0, 0], [1, 0], [202, 0]]}]})",
       "L/E", "EdgeCollider2D", "points[2]",
       "half the segment to this point after scaling is 1005 world units, beyond the limit of 1000"},
      {R"({"name": "E", "components": [{"type": "EdgeCollider2D", "points": )" + Points(4097) + "}]}", "L/E",
       "EdgeCollider2D", "points", "the number of points is 4097, beyond the limit of 4096"},
      {R"({"name": "B", "components": [{"type": "BoxCollider2D", "size": [1, 2002]}]})", "L/B", "BoxCollider2D",
       "size", "half the box's side after scaling is 1001 world units"},
      {R"({"name": "B", "components": [{"type": "BoxCollider2D", "offset": [20000, 0]}]})", "L/B", "BoxCollider2D",
       "offset", "the shape's centre's farther coordinate is 20000 world units"},
      {R"({"name": "B", "components": [{"type": "Rigidbody2D"}, {"type": "HingeJoint2D", "anchor": [1e20, 0]}]})",
       "L/B", "HingeJoint2D", "anchor", "the anchor's farther coordinate is 1e+20 world units"},
  };
  for (const Case& c : cases) {
    LoadError error;
    EXPECT_EQ(Load(scene(), c.children, error), nullptr) << c.children;
    EXPECT_EQ(error.object, c.object) << error.ToString();
    EXPECT_EQ(error.component, c.component) << error.ToString();
    EXPECT_EQ(error.field, c.field) << error.ToString();
    // Matches part of the message, which lets a case leave out the closing words about the limit.
    EXPECT_NE(error.message.find(c.message), std::string::npos) << error.ToString();
  }
  Step();
  // A refused load must leave nothing behind, neither the root nor parents such as P whose own
  // values were fine.
  EXPECT_EQ(scene().objectCount(), 0);
}

TEST_F(PhysicsLimitsTest, ValuesAtTheLimitsLoadAndSimulate) {
  LoadError error;
  // Big has a world radius of 1 * 1000 = 1000 and reaches x = 9000 + 1000 = 10000. Edge and Ground
  // carry exactly 4096 and 2048 points, the most allowed. Ground's outline has radius 5 around x =
  // -9990, so it stays inside -10000.
  GameObject* root = Load(scene(),
                          R"({"name": "Big", "position": [9000, 9000], "scale": 1000,
                              "components": [{"type": "Rigidbody2D", "gravityScale": -1000},
                                             {"type": "CircleCollider2D", "radius": 1}]},
                             {"name": "Edge", "position": [0, -5],
                              "components": [{"type": "EdgeCollider2D", "points": )" +
                              Points(4096) + R"(}]},
                             {"name": "Ground", "position": [-9990, 0],
                              "components": [{"type": "PolygonCollider2D", "paths": [)" +
                              Points(2048, true) + "]}]}",
                          error);
  ASSERT_NE(root, nullptr) << error.ToString();
  // Nothing is checked after this: the test passes if half a second of stepping ends without an
  // assertion stopping the program.
  StepSeconds(0.5f);
}

}  // namespace
}  // namespace ink
