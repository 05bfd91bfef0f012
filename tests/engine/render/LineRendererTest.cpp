/*
 * Checks the point list of a LineRenderer and the stroke it draws. The first test works on the
 * list alone, growing it, writing to it and passing bad indices while a LogCapture counts the
 * warnings. The second adds a render system and a camera, builds one frame and measures the extent
 * of its vertices in pixels.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/LogCapture.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RenderSystem.h"
#include "tests/support/HeadlessScene.h"

namespace ink {
namespace {

class LineRendererTest : public test::HeadlessScene {
 protected:
  void SetUp() override {
    HeadlessScene::SetUp();
    line = &scene().CreateGameObject("Line").AddComponent<LineRenderer>();
  }
  // Points at a component of an object in the scene, made anew in SetUp for each test.
  LineRenderer* line = nullptr;
};

TEST_F(LineRendererTest, PositionWritesKeepEarlierPointsAndRefuseBadIndices) {
  line->SetPositionCount(1);
  line->SetPosition(0, {1.0f, 2.0f, 0.0f});
  // Growing keeps what was written, as the stroke's one-point-at-a-time writes rely on.
  line->SetPositionCount(2);
  line->SetPosition(1, {3.0f, 4.0f, 0.0f});
  EXPECT_EQ(line->GetPosition(0), Vector3(1.0f, 2.0f, 0.0f));
  EXPECT_EQ(line->GetPosition(1), Vector3(3.0f, 4.0f, 0.0f));

  LogCapture log;
  line->SetPosition(2, {9.0f, 9.0f, 0.0f});
  line->SetPosition(-1, {9.0f, 9.0f, 0.0f});
  EXPECT_EQ(line->positionCount(), 2);
  EXPECT_EQ(line->GetPosition(5), Vector3());
  // One warning for each bad access: the writes at 2 and -1 and the read at 5, which yields a zero
  // vector.
  EXPECT_EQ(log.Count(LogLevel::Warning), 3);

  const std::vector<Vector3> all = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
  line->SetPositions(all);
  EXPECT_EQ(line->positions(), all);
  // A negative count empties the list instead of failing.
  line->SetPositionCount(-4);
  EXPECT_EQ(line->positionCount(), 0);
}

TEST_F(LineRendererTest, LocalSpaceFollowsTheTransformAndWidthIsInWorldUnits) {
  scene().AddSystem<RenderSystem>(scene());
  scene().CreateGameObject("Camera").AddComponent<Camera>();  // 50 pixels per unit at 540 x 960
  line->SetStartWidth(0.2f);
  line->SetPositions(std::vector<Vector3>{{0, 0, 0}, {2, 0, 0}});
  line->SetUseWorldSpace(false);
  line->transform().SetPosition({1.0f, 1.0f});
  RenderSystem& render = *scene().GetSystem<RenderSystem>();
  render.BuildFrame();
  float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
  for (const Vertex& v : render.lastFrame().vertices()) {
    minX = std::min(minX, v.x), maxX = std::max(maxX, v.x);
    minY = std::min(minY, v.y), maxY = std::max(maxY, v.y);
  }
  // From world (1, 1) to (3, 1): screen x 320..420 at y 430, 10 px wide, plus round caps of 5 px
  // and half a pixel of feather.
  EXPECT_NEAR(minX, 314.5f, 0.1f);
  // World x 3 lies at 270 + 3 * 50 = 420; the cap and feather add 5.5. World y 1 lies at 480 - 50
  // = 430.
  EXPECT_NEAR(maxX, 425.5f, 0.1f);
  EXPECT_NEAR(minY, 424.5f, 0.1f);
  EXPECT_NEAR(maxY, 435.5f, 0.1f);
}

}  // namespace
}  // namespace ink
