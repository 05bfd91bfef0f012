/*
 * Draws skeletons through the whole path, from component to render system to off-screen renderer,
 * and judges them by the pixels. Add places an object with a built skeleton and its renderer,
 * Frame turns the scene into an image, and At reads the colour at a world position. The tests with
 * known shapes probe single points inside and just outside them, while the character tests measure
 * the whole figure or compare complete images. Both shared libraries are emptied after each test,
 * as sprites and skeletons added by one would otherwise be there for the next.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonJson.h"
#include "engine/anim/SkeletonLibrary.h"
#include "engine/anim/SkeletonRenderer.h"
#include "engine/core/AssetPaths.h"
#include "engine/core/LogCapture.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteLibrary.h"
#include "tests/engine/anim/TestSkeleton.h"
#include "tests/support/HeadlessScene.h"

namespace ink {
namespace {

// Skeletons drawn by the scene's render system into a 540 x 960 off-screen frame, the camera at
// the origin showing 50 pixels per world unit: world (x, y) is pixel (270 + 50x, 480 - 50y).
class SkeletonRendererTest : public test::HeadlessScene {
 protected:
  void SetUp() override {
    HeadlessScene::SetUp();
    SkeletonLibrary::Shared().SetFolder(AssetPaths::Resolve("skeletons"));
    SkeletonLibrary::Shared().Add(test::TestSkeletonData());
    scene().AddSystem<RenderSystem>(scene());
    // The scene owns the camera, and this pointer is kept so that a test can zoom in.
    camera = &scene().CreateGameObject("Camera").AddComponent<Camera>();
  }
  void TearDown() override {
    SkeletonLibrary::Shared().Clear();
    SpriteLibrary::Clear();
    HeadlessScene::TearDown();
  }

  // The data name also names the object. The fields are set before Initialize, which builds the
  // skeleton from them at once, so a frame can be drawn without stepping the scene.
  SkeletonRenderer& Add(const std::string& data, Vector2 at, const std::string& skin = "") {
    GameObject& o = scene().CreateGameObject(data);
    o.transform().SetPosition(at);
    auto& anim = o.AddComponent<SkeletonAnimation>();
    anim.skeletonData = data;
    anim.initialSkinName = skin;
    anim.Initialize(true);
    return o.AddComponent<SkeletonRenderer>();
  }
  // The order matters: the draw list must be built before it is submitted, and submitted before
  // the pixels are captured. No game time passes, so two calls differ only by what the test
  // changed between them.
  Image Frame() {
    renderer->BeginFrame();
    auto& render = *scene().GetSystem<RenderSystem>();
    render.BuildFrame();
    renderer->Submit(render.lastFrame());
    return renderer->Capture();
  }
  // World y points up and pixel rows count down, hence the minus: (2, 1) becomes pixel (370, 430).
  static Vector2 Pixel(Vector2 world) { return {270.0f + 50.0f * world.x, 480.0f - 50.0f * world.y}; }
  static Color At(const Image& frame, Vector2 world) {
    Vector2 p = Pixel(world);
    return frame.GetPixel(static_cast<int>(p.x), static_cast<int>(p.y));
  }
  // Alpha is left out. The tolerance of 0.04 is about ten steps of a 0 to 255 channel, enough for
  // rounding but not for a different colour.
  static bool Near(Color a, Color b, float tolerance = 0.04f) {
    return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance && std::fabs(a.b - b.b) <= tolerance;
  }

  std::unique_ptr<Renderer> renderer = Renderer::CreateOffscreen(540, 960);
  Camera* camera = nullptr;
};

// The test skeleton at (2, 1): a white disc of radius 0.5 on the object, an ink arm from one unit
// to its right straight up for two units, and (in the "wizard" skin) a blue hat at the arm's tip.
TEST_F(SkeletonRendererTest, DrawsWhereItsObjectIsMirroredByFlipXAndTinted) {
  SkeletonRenderer& r = Add("tester", {2.0f, 1.0f});
  Image frame = Frame();
  EXPECT_TRUE(Near(At(frame, {2.0f, 1.0f}), Color::white()));
  EXPECT_TRUE(Near(At(frame, {3.0f, 2.0f}), Color::black())) << "the arm, to the right";
  EXPECT_TRUE(Near(At(frame, {1.0f, 2.0f}), render::PAPER));
  // The disc ends at y = 1.5, so 1.7 is clear of its soft edge.
  EXPECT_TRUE(Near(At(frame, {2.0f, 1.7f}), render::PAPER)) << "nothing beyond the disc";

  // Mirrored about the object's own x of 2, the arm moves from x = 3 to x = 1.
  r.SetFlipX(true);
  r.SetColor(Color(1.0f, 0.2f, 0.2f));
  frame = Frame();
  EXPECT_TRUE(Near(At(frame, {1.0f, 2.0f}), Color::black())) << "the arm, now to the left";
  EXPECT_TRUE(Near(At(frame, {3.0f, 2.0f}), render::PAPER));
  EXPECT_TRUE(Near(At(frame, {2.0f, 1.0f}), Color(1.0f, 0.2f, 0.2f))) << "the disc, tinted";
}

TEST_F(SkeletonRendererTest, ASkinSwitchChangesWhatIsDrawn) {
  auto& anim = *Add("tester", {2.0f, 1.0f}).gameObject().GetComponent<SkeletonAnimation>();
  // The arm's tip is at (3, 3). The hand is turned with the arm, so the hat's upward direction
  // points left, and a point 0.25 to the left of the tip lies inside it.
  const Vector2 hat{2.75f, 3.0f}, body{2.0f, 1.0f};
  Image plain = Frame();
  EXPECT_TRUE(Near(At(plain, hat), render::PAPER));
  EXPECT_TRUE(Near(At(plain, body), Color::white()));
  // No rebuild or step follows: the next frame must pick up the new skin by itself.
  ASSERT_TRUE(anim.SetSkin("wizard"));
  Image wizard = Frame();
  EXPECT_TRUE(Near(At(wizard, hat), Color::FromBytes(0x30, 0x50, 0xc0))) << "the skin's hat";
  EXPECT_TRUE(Near(At(wizard, body), render::PAPER)) << "its body is an outline only";
}

TEST_F(SkeletonRendererTest, VectorSpritesDrawAtTheAttachmentsSize) {
  // The sprite is 4 by 4 but the attachment asks for 2 by 1, so it must cover 1 unit to either
  // side of the centre and 0.5 above and below. At its own size it would reach 2 units each way
  // and cover both points that are expected to be paper.
  Sprite square;
  square.name = "square";
  square.size = {4.0f, 4.0f};
  square.shapes.push_back({});
  square.shapes[0].kind = SpriteShape::Kind::Rect;
  square.shapes[0].rect = {0.0f, 0.0f, 4.0f, 4.0f};
  square.shapes[0].fill = Color::FromBytes(40, 160, 60);
  SpriteLibrary::Add(square);
  SkeletonLibrary::Shared().Add(SkeletonJson::Read(R"({
    "bones": [{"name": "root"}],
    "slots": [{"name": "badge", "bone": "root", "attachment": "badge"}],
    "skins": {"default": {"attachments": {"badge": {"badge": {"type": "sprite", "sprite": "square", "size": [2, 1]}}}}}
  })", "badge", "test"));
  Add("badge", {0.0f, 0.0f});
  Image frame = Frame();
  EXPECT_TRUE(Near(At(frame, {0.9f, 0.4f}), Color::FromBytes(40, 160, 60)));
  EXPECT_TRUE(Near(At(frame, {1.1f, 0.0f}), render::PAPER));
  EXPECT_TRUE(Near(At(frame, {0.0f, 0.6f}), render::PAPER));
}

TEST_F(SkeletonRendererTest, WithoutASkeletonItWarnsOnceAndDrawsNothing) {
  scene().CreateGameObject("bare").AddComponent<SkeletonRenderer>();
  // Capture starts after the component is added, so the single warning comes from the two builds
  // below.
  LogCapture log;
  auto& render = *scene().GetSystem<RenderSystem>();
  render.BuildFrame();
  render.BuildFrame();
  EXPECT_TRUE(render.lastFrame().indices().empty());
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"bare\": a skeleton renderer without a SkeletonAnimation"));
}

// Where the ink of a frame is: the rows and columns holding pixels that are not paper.
struct Box {
  // Starts inside out, so that the first inked pixel sets all four sides. A blank frame leaves
  // right and bottom at -1.
  int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
};
Box InkBox(const Image& frame) {
  Box b;
  for (int y = 0; y < frame.height(); ++y) {
    for (int x = 0; x < frame.width(); ++x) {
      Color c = frame.GetPixel(x, y);
      // Adds up the differences of the three channels. A pixel off by 0.09 in each comes to 0.27
      // and still counts as paper, which keeps the faintest edge pixels out of the box.
      if (std::fabs(c.r - render::PAPER.r) + std::fabs(c.g - render::PAPER.g) + std::fabs(c.b - render::PAPER.b) < 0.3f) continue;
      b = {std::min(b.left, x), std::min(b.top, y), std::max(b.right, x), std::max(b.bottom, y)};
    }
  }
  return b;
}

TEST_F(SkeletonRendererTest, TheCharacterStandsOnItsRootAboutOnePointTwoUnitsTall) {
  Add("character", {0.0f, 0.0f});
  Box box = InkBox(Frame());
  // The root is at world y = 0, which is row 480, and 1.2 units at 50 pixels each are 60 rows.
  EXPECT_NEAR(box.bottom, 480, 2) << "the soles on the root";
  EXPECT_NEAR(box.bottom - box.top, 60, 3) << "1.2 units";
  EXPECT_NEAR((box.left + box.right) / 2, 270, 3) << "centred on it";
}

// Zoomed in on the character, every skin draws a picture of its own.
TEST_F(SkeletonRendererTest, EveryCharacterSkinLooksDifferent) {
  // The closer view spreads a small detail over many more pixels, which the threshold below relies
  // on.
  camera->SetOrthographicSize(0.8f);
  camera->transform().SetPosition({0.0f, 0.7f});
  SkeletonRenderer& r = Add("character", {0.0f, 0.0f});
  auto& anim = *r.gameObject().GetComponent<SkeletonAnimation>();
  std::vector<std::pair<std::string, Image>> looks;
  for (const Skin* skin : anim.skeleton()->data().skins()) {
    ASSERT_TRUE(anim.SetSkin(skin->name()));
    // The frame is kept as an image of its own, so drawing the next skin does not alter it.
    looks.emplace_back(skin->name(), Frame());
  }
  for (size_t i = 0; i < looks.size(); ++i) {
    // Starting after i compares each pair once and never a look with itself.
    for (size_t j = i + 1; j < looks.size(); ++j) {
      const auto& a = looks[i].second.bytes();
      const auto& b = looks[j].second.bytes();
      int differ = 0;
      // Four bytes make a pixel. One that differs in red, green or blue adds one, however many
      // channels differ, and alpha is not compared.
      for (size_t k = 0; k < a.size(); k += 4) differ += a[k] != b[k] || a[k + 1] != b[k + 1] || a[k + 2] != b[k + 2];
      // Two identical looks differ in no pixel; the smallest real change (a pair of glasses) in thousands.
      EXPECT_GT(differ, 2000) << looks[i].first << " and " << looks[j].first;
    }
  }
}

}  // namespace
}  // namespace ink
