#include <gtest/gtest.h>

#include <filesystem>
#include <string>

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
    std::string path = "Templates/" + entry.path().stem().string();
    LoadError error;
    GameObject* o = PrefabLoader::Instantiate(path, scene(), {}, error);
    EXPECT_NE(o, nullptr) << error.ToString();
    ++loaded;
  }
  EXPECT_GE(loaded, 13);
  Step(1);
  EXPECT_GT(render.BuildFrame(), loaded);
  StepSeconds(0.5f);
  render.BuildFrame();
  EXPECT_EQ(log.texts(LogLevel::Warning), std::vector<std::string>{});
  EXPECT_EQ(log.texts(LogLevel::Error), std::vector<std::string>{});
}

}  // namespace
}  // namespace ink
