/*
 * Checks the conversions between screen pixels, world units and canvas units at several window
 * shapes. Screen holds the window size as static state that Camera and the canvas mapping both
 * read, so a test sets the size before it converts. Screen y grows downwards while world y grows
 * upwards, which gives the expected values their signs.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "tests/support/HeadlessScene.h"

namespace ink {
namespace {

class CameraTest : public test::HeadlessScene {
 protected:
  void TearDown() override {
    // The size outlives the scene, so a test that changed it must put 540 x 960 back for the next
    // one.
    Screen::SetSize(540, 960);
    HeadlessScene::TearDown();
  }
};

TEST_F(CameraTest, ScreenAndWorldAgreeAtEveryWindowShape) {
  struct Case {
    const char* shape;
    int width, height;
  };
  const Case cases[] = {{"9:16", 540, 960}, {"9:19.5", 540, 1170}, {"3:4", 720, 960}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shape);
    Screen::SetSize(c.width, c.height);
    GameObject& o = scene().CreateGameObject("Camera");
    o.transform().SetPosition({1.0f, -2.0f});
    auto& camera = o.AddComponent<Camera>();
    // The default half height is 9.6 units whatever the shape; only the width follows the window:
    // 5.4 at 540 x 960, 7.2 at 720 x 960.
    float halfWidth = 9.6f * static_cast<float>(c.width) / static_cast<float>(c.height);
    // The centre of the screen is the camera's position; the top left corner is up and left.
    Vector3 centre = camera.ScreenToWorldPoint({c.width * 0.5f, c.height * 0.5f, 0.0f});
    EXPECT_NEAR(centre.x, 1.0f, 1e-4f);
    EXPECT_NEAR(centre.y, -2.0f, 1e-4f);
    Vector3 topLeft = camera.ScreenToWorldPoint({0.0f, 0.0f, 0.0f});
    EXPECT_NEAR(topLeft.x, 1.0f - halfWidth, 1e-4f);
    EXPECT_NEAR(topLeft.y, -2.0f + 9.6f, 1e-4f);
    // And back again.
    Vector3 screen = camera.WorldToScreenPoint({3.0f, 4.0f, 0.0f});
    Vector3 world = camera.ScreenToWorldPoint(screen);
    EXPECT_NEAR(world.x, 3.0f, 1e-3f);
    EXPECT_NEAR(world.y, 4.0f, 1e-3f);
    EXPECT_NEAR(camera.aspect(), static_cast<float>(c.width) / static_cast<float>(c.height), 1e-6f);
    scene().Destroy(o);
    Step();
  }
}

TEST_F(CameraTest, HalfHeightChangesTheScaleAndRefusesNonPositiveSizes) {
  auto& camera = scene().CreateGameObject("Camera").AddComponent<Camera>();
  camera.SetOrthographicSize(11.7f);
  // Pixel (270, 0) is the middle of the top edge, so with the camera at the origin its world y is
  // the half height itself.
  EXPECT_NEAR(camera.ScreenToWorldPoint({270.0f, 0.0f, 0.0f}).y, 11.7f, 1e-4f);
  camera.SetOrthographicSize(0.0f);
  camera.SetOrthographicSize(-3.0f);
  EXPECT_FLOAT_EQ(camera.orthographicSize(), 11.7f);
}

TEST_F(CameraTest, CanvasFitsInsideTheScreenCentred) {
  Screen::SetSize(540, 1170);  // taller than 9:16: bands above and below
  EXPECT_FLOAT_EQ(Screen::canvasScale(), 0.5f);
  Vector2 topLeft = Screen::CanvasToScreen({0.0f, 0.0f});
  EXPECT_FLOAT_EQ(topLeft.x, 0.0f);
  // At scale 0.5 the canvas covers 960 of the 1170 rows, which leaves (1170 - 960) / 2 = 105 above
  // it.
  EXPECT_FLOAT_EQ(topLeft.y, 105.0f);
  Vector2 back = Screen::ScreenToCanvas(Screen::CanvasToScreen({540.0f, 1200.0f}));
  EXPECT_NEAR(back.x, 540.0f, 1e-3f);
  EXPECT_NEAR(back.y, 1200.0f, 1e-3f);
}

}  // namespace
}  // namespace ink
