/*
 * Feeds prefab JSON to PrefabLoader from two sources. One test walks the template files on disk,
 * which must load, step and draw with nothing logged at Warning or Error. The other builds small
 * levels as strings, with counts one past a limit or exactly on it, and expects a null result and
 * a telling LoadError for the first kind and an object for the second.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/audio/ClipLibrary.h"
#include "engine/core/AssetPaths.h"
#include "engine/core/LogCapture.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "tests/game/level_objects/LevelObjectScene.h"

namespace ink {
namespace {

class TemplatesTest : public test::LevelObjectScene {};

TEST_F(TemplatesTest, EveryTemplateLoadsRunsAndDrawsWithoutAWarning) {
  ClipLibrary::Shared().LoadFolder(AssetPaths::Resolve("sounds"));
  auto& render = scene().AddSystem<RenderSystem>(scene());
  scene().CreateGameObject("Main Camera").AddComponent<Camera>();
  LogCapture log;
  int loaded = 0;
  for (const auto& entry : std::filesystem::directory_iterator(AssetPaths::Resolve("resources/Templates"))) {
    if (entry.path().extension() != ".json") continue;
    // The stem drops folder and extension, so Hive.json becomes "Templates/Hive", the same form a
    // level's "template" field uses.
    std::string path = "Templates/" + entry.path().stem().string();
    LoadError error;
    GameObject* o = PrefabLoader::Instantiate(path, scene(), {}, error);
    EXPECT_NE(o, nullptr) << error.ToString();
    // Counts the files tried, as a failed EXPECT_NE does not leave the loop.
    ++loaded;
  }
  // Without this floor the test would pass on an empty folder, where the loop checks nothing.
  EXPECT_GE(loaded, 13);
  Step(1);
  EXPECT_GT(render.BuildFrame(), loaded);
  // Half a second of play and a second frame bring out warnings that a template logs only once it
  // has been running.
  StepSeconds(0.5f);
  render.BuildFrame();
  EXPECT_EQ(log.texts(LogLevel::Warning), std::vector<std::string>{});
  EXPECT_EQ(log.texts(LogLevel::Error), std::vector<std::string>{});
}

// A hive of a billion bees hung the level while memory grew; a ground's outline becomes a collider.
TEST_F(TemplatesTest, HivesAndGroundsPastTheirLimitsAreRefusedAtLoad) {
  auto level = [](const std::string& child) {
    return nlohmann::json::parse(R"({"name": "L", "children": [)" + child + "]}");
  };
  auto hive = [](int bees) {
    return R"({"template": "Templates/Hive", "components": [{"type": "EnemiesSpawn", "numberOfEnemies": )" +
           std::to_string(bees) + "}]}";
  };
  // Spreads the points evenly on a circle of radius 3, except that point 0 takes `far` as its
  // radius. It lies at angle 0, so 1e20 puts it at (1e20, 0), while 3 leaves the circle whole.
  auto ground = [](int count, bool smooth, double far) {
    std::string points;
    for (int i = 0; i < count; ++i) {
      double a = 6.283185307 * i / count;
      points += fmt::format("{}[{}, {}]", i ? "," : "", (i ? 3 : far) * std::cos(a), 3 * std::sin(a));
    }
    // Doubled braces are fmt's escape for literal ones, and a bool is printed as true or false,
    // which is valid JSON.
    return fmt::format(R"({{"name": "G", "components": [{{"type": "GroundShape", "smooth": {}, "points": [{}]}},
                                                        {{"type": "PolygonCollider2D"}}]}})",
                       smooth, points);
  };
  // The point limit depends on `smooth`: 256 with it, 2048 without. The last row has only 8
  // points, so the count cannot be what gets it refused.
  const std::pair<std::string, std::string> refused[] = {
      {hive(2147483647), "object 'L/Hive', component EnemiesSpawn, field numberOfEnemies: the number of bees is "
                         "2147483647, beyond the limit of 100"},
      {ground(257, true, 3), "object 'L/G', component GroundShape, field points: the number of points is 257, "
                             "beyond the limit of 256"},
      {ground(2049, false, 3), "field points: the number of points is 2049, beyond the limit of 2048"},
      {ground(8, false, 1e20), "field points[0]: the point's farther coordinate is 1e+20 world units"},
  };
  for (const auto& [child, message] : refused) {
    LoadError error;
    EXPECT_EQ(PrefabLoader::InstantiateJson(level(child), "Level/Level 3", scene(), {}, error), nullptr);
    EXPECT_NE(error.ToString().find(message), std::string::npos) << error.ToString();
  }
  // The limits are inclusive: exactly 100 bees or 256 smooth points still load.
  for (const std::string& child : {hive(100), ground(256, true, 3)}) {
    LoadError error;
    EXPECT_NE(PrefabLoader::InstantiateJson(level(child), "Level/Level 3", scene(), {}, error), nullptr)
        << error.ToString();
  }
}

}  // namespace
}  // namespace ink
