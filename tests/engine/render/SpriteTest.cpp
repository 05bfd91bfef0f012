/*
 * Checks that sprites load from JSON, that bad input is refused with a precise message, and that
 * sprites reach the frame as the expected vertices. The fixture runs a headless scene and fills
 * the shared SpriteLibrary from files or directly in code; renderers then look their sprite up
 * there by name. The frame tests add a RenderSystem and a Camera, build frames and read
 * lastFrame(), so they compare geometry and colours rather than pixels. Because the library
 * outlives a single test, TearDown empties it before the scene is torn down.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/LogCapture.h"
#include "engine/core/AssetPaths.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Tessellator.h"
#include "tests/support/HeadlessScene.h"
#include "tests/support/TempDir.h"

namespace ink {
namespace {

class SpriteTest : public test::HeadlessScene {
 protected:
  void TearDown() override {
    SpriteLibrary::Clear();
    HeadlessScene::TearDown();
  }
  // Writes into this test's own folder. The temporary stream closes at the end of its statement,
  // so the text is on disk before the path is returned. Reusing a name overwrites the earlier
  // file.
  std::filesystem::path Write(const std::string& name, const std::string& text) {
    auto file = dir.path() / (name + ".json");
    std::ofstream(file) << text;
    return file;
  }
  // A one-rect sprite in the library, shown by a new object.
  SpriteRenderer& AddBox(const char* name) {
    // The sprite has to be in the library under the same name the renderer is given, since the
    // name is the only link between the two.
    Sprite s;
    s.name = name;
    s.shapes.push_back({});
    s.shapes[0].kind = SpriteShape::Kind::Rect;
    s.shapes[0].rect = {0, 0, 1, 1};
    s.shapes[0].fill = Color::red();
    SpriteLibrary::Add(s);
    auto& r = scene().CreateGameObject(name).AddComponent<SpriteRenderer>();
    r.SetSprite(name);
    return r;
  }
  test::TempDir dir;
};

TEST_F(SpriteTest, TheShippedSpritesAllLoad) {
  // Starts from an empty library so that the names looked up below can only come from this
  // LoadFolder call.
  SpriteLibrary::Clear();
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(AssetPaths::Resolve("sprites"))) {
    // Counting the files here, instead of fixing a number, lets sprites be added without touching
    // the test. The iterator does not go into subfolders.
    if (entry.path().extension() == ".json") ++files;
  }
  EXPECT_EQ(SpriteLibrary::LoadFolder(AssetPaths::Resolve("sprites")), files) << "every sprite file loads";
  for (const char* name : {"star", "coin", "hive", "bomb", "spike_strip"}) {
    const Sprite* s = SpriteLibrary::Find(name);
    ASSERT_NE(s, nullptr) << name;
    EXPECT_FALSE(s->shapes.empty()) << name;
  }
}

TEST_F(SpriteTest, MalformedFilesAreRefusedNamingTheFileAndTheField) {
  struct Case {
    const char* text;
    const char* message;
  };
  // The cases run from broken JSON, through top-level fields, to fields inside a shape, where the
  // message carries the shape's index and type, as in "shape 0 (circle)". Messages are matched as
  // substrings, so the text around them is free to change.
  const Case cases[] = {
      {"{\"size\": [1, 1], \"shapes\": [", "not valid JSON"},
      {"{\"shapes\": []}", "field 'size' is missing"},
      {"{\"size\": [1, -1], \"shapes\": []}", "field 'size' must both be above 0"},
      {"{\"size\": [1, 1], \"shapes\": [{\"type\": \"circle\", \"center\": [0, 0]}]}",
       "shape 0 (circle): field 'radius' is missing"},
      {"{\"size\": [1, 1], \"shapes\": [{\"type\": \"rect\", \"min\": [0, 0], \"max\": [1, 1], \"fill\": \"red\"}]}",
       "shape 0 (rect): field 'fill' must be a colour"},
      {"{\"size\": [1, 1], \"shapes\": [{\"type\": \"blob\"}]}", "shape 0 (blob): field 'type' must be one of"},
      {"{\"size\": [1, 1], \"shapes\": [{\"type\": \"polygon\", \"points\": [[0, 0], [1, 0]]}]}",
       "field 'points' must be a list of at least 3"},
  };
  for (const Case& c : cases) {
    std::string error;
    // Each case overwrites the same bad.json, so after the loop only the last one, the polygon
    // with two points, is left for the folder load.
    auto file = Write("bad", c.text);
    EXPECT_FALSE(SpriteLibrary::LoadFile(file, error));
    EXPECT_NE(error.find(file.string()), std::string::npos) << error;
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
  }
  // In a folder the bad file is logged and the good ones still load.
  Write("good", "{\"size\": [1, 1], \"shapes\": [{\"type\": \"circle\", \"center\": [0.5, 0.5], \"radius\": 0.4}]}");
  LogCapture log;
  // The folder now holds bad.json and good.json, and the return value counts only the one that
  // loaded.
  EXPECT_EQ(SpriteLibrary::LoadFolder(dir.path()), 1);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "bad.json"));
}

TEST_F(SpriteTest, AMissingSpriteDrawsNothingAndWarnsOnce) {
  scene().AddSystem<RenderSystem>(scene());
  scene().CreateGameObject("Camera").AddComponent<Camera>();
  for (int i = 0; i < 2; ++i) scene().CreateGameObject("x").AddComponent<SpriteRenderer>().SetSprite("no_such");
  // Capturing starts after SetSprite, so the warning counted below has to come from building a
  // frame. Two renderers over two frames give four chances to warn about the same name, and one
  // warning is expected.
  LogCapture log;
  RenderSystem& render = *scene().GetSystem<RenderSystem>();
  render.BuildFrame();
  render.BuildFrame();
  EXPECT_TRUE(render.lastFrame().indices().empty());
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "sprite 'no_such' not found"));
}

TEST_F(SpriteTest, DrawablesGoInSortingOrderThenCreationOrder) {
  scene().AddSystem<RenderSystem>(scene());
  scene().CreateGameObject("Camera").AddComponent<Camera>();
  // One-shape sprites of distinct colours, so the draw order reads off the vertex colours.
  auto add = [&](const char* name, uint8_t red, int order) {
    Sprite s;
    s.name = name;
    s.shapes.push_back({});
    s.shapes[0].kind = SpriteShape::Kind::Rect;
    s.shapes[0].rect = {0, 0, 1, 1};
    s.shapes[0].fill = Color::FromBytes(red, 0, 0);
    SpriteLibrary::Add(s);
    auto& r = scene().CreateGameObject(name).AddComponent<SpriteRenderer>();
    r.SetSprite(name);
    r.SetSortingOrder(order);
  };
  add("late", 30, 2);
  add("early", 10, 0);
  add("middle", 20, 2);  // same order as "late" but created after it
  auto& render = *scene().GetSystem<RenderSystem>();
  EXPECT_EQ(render.BuildFrame(), 3);
  std::vector<int> reds;
  for (const Vertex& v : render.lastFrame().vertices()) {
    // A rect adds several vertices of one colour, so only a change of colour is noted: a run of
    // 10s, then 30s, then 20s becomes 10, 30, 20. A sprite whose vertices were split up would
    // appear twice and fail the comparison.
    if (reds.empty() || reds.back() != v.r) reds.push_back(v.r);
  }
  EXPECT_EQ(reds, (std::vector<int>{10, 30, 20}));
}

TEST_F(SpriteTest, FramesTheRendererDoesNotDrawBuildNothingAndTheNextDrawnOneIsWhole) {
  scene().AddSystem<RenderSystem>(scene());
  scene().CreateGameObject("Camera").AddComponent<Camera>();
  AddBox("box");
  auto renderer = Renderer::CreateOffscreen(54, 96);
  // SetCurrent takes a plain pointer and the test keeps ownership. The drawing flag set on this
  // renderer is what decides whether a step builds a frame.
  Renderer::SetCurrent(renderer.get());
  auto& render = *scene().GetSystem<RenderSystem>();
  renderer->SetDrawing(false);
  Step(3);
  EXPECT_TRUE(render.lastFrame().indices().empty());
  renderer->SetDrawing(true);
  Step(1);
  EXPECT_FALSE(render.lastFrame().indices().empty());
  // The renderer dies when the test body ends, before TearDown runs, so the shared pointer has to
  // be cleared first.
  Renderer::SetCurrent(nullptr);
}

TEST_F(SpriteTest, ASizeIsDrawnTheSameWhicheverSizesWereDrawnBefore) {
  Sprite circle;
  circle.shapes.push_back({});
  circle.shapes[0].kind = SpriteShape::Kind::Circle;
  circle.shapes[0].centre = {0.5f, 0.5f};
  circle.shapes[0].radii = {0.5f, 0.5f};
  circle.shapes[0].fill = Color::red();
  circle.shapes[0].stroke = Color::black();
  circle.shapes[0].strokeWidth = 0.05f;
  const Sprite fresh = circle;  // a copy keeps no triangles
  auto draw = [](const Sprite& sprite, float scale) {
    DrawList list;
    Tessellator tessellator(list);
    // Scales, flips y and moves the origin to (270, 480). At scale 200 the circle's centre (0.5,
    // 0.5) lands at 270 + 100 = 370 and 480 - 100 = 380.
    sprite.Draw(tessellator, Affine2D{scale, 0.0f, 0.0f, -scale, 270.0f, 480.0f}, Color::white());
    return list.vertices();
  };
  // A pop-in on its way: a hair smaller first, within a thousandth of the size.
  draw(circle, 200.0f);
  // At 200 the radius is 100 and at 200.1 it is 100.05. Triangles kept from the first draw and
  // reused here would give slightly different positions from those of the fresh copy.
  const auto after = draw(circle, 200.1f);
  const auto alone = draw(fresh, 200.1f);
  // Stops on a size mismatch, because the loop indexes both lists by the first one's length.
  ASSERT_EQ(after.size(), alone.size());
  for (size_t i = 0; i < after.size(); ++i) {
    // Exact equality is intended: a tolerance could hide the very small shift this test looks for.
    ASSERT_EQ(after[i].x, alone[i].x) << i;
    ASSERT_EQ(after[i].y, alone[i].y) << i;
  }
}

}  // namespace
}  // namespace ink
