/*
 * Checks that triangles tessellated once and then moved match a fresh tessellation at the new
 * place. The first tests drive KeptMesh directly: Remake hands out a list to draw into for one
 * map, Fits tells whether another map can reuse it, and AppendTo writes the moved triangles. One
 * test compares DrawList::AppendMesh with adding the same triangles singly. The KeptDrawingTest
 * fixture then draws lines and sprites through the render system and compares whole frames, so
 * reuse must not show in the picture.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/AssetPaths.h"
#include "engine/math/Affine2D.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/KeptMesh.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Tessellator.h"
#include "tests/support/DrawListMatch.h"
#include "tests/support/HeadlessScene.h"

namespace ink {
namespace {

// A shape with a round-capped stroke, a filled ellipse with an outline and a concave fill, in its
// own units, tessellated through `m`: every edge case of the feather is in it.
void DrawShape(Tessellator& t, const Affine2D& m) {
  // Points are mapped to pixels before the stroke is made, while the widths 6 and 3 are already
  // pixels. A map of another scale would therefore need different triangles, not just moved ones.
  std::vector<Vector2> line = {m.Apply({0, 0}), m.Apply({1, 0.2f}), m.Apply({1.5f, 1}), m.Apply({1.4f, 1.1f})};
  t.StrokePath(line, 6.0f, Color(0.1f, 0.1f, 0.1f));
  t.DrawEllipse(m, {2, 2}, {0.6f, 0.3f}, Color(0.9f, 0.8f, 0.2f), Color::black(), 3.0f);
  std::vector<Vector2> notch = {m.Apply({0, 3}), m.Apply({1, 3}), m.Apply({0.5f, 3.4f}), m.Apply({1, 4}),
                                m.Apply({0, 4})};
  t.FillPath(notch, Color(0.2f, 0.5f, 0.9f, 0.7f));
}

DrawList Fresh(const Affine2D& m) {
  DrawList list;
  Tessellator t(list);
  DrawShape(t, m);
  return list;
}

const Affine2D kMade{50, 0, 0, -50, 100, 400};  // 50 pixels per unit, y up

TEST(KeptMeshTest, FitsAnyMoveAndTurnButNoOtherScaleMirrorOrShear) {
  KeptMesh kept;
  EXPECT_FALSE(kept.Fits(kMade)) << "nothing kept yet";
  // Remake records the map and returns the list to fill, so the shape must be drawn through that
  // same map or later moves would start from the wrong place.
  DrawShape(kept.Remake(kMade), kMade);
  const Affine2D turn = Affine2D::TRS({37.5f, -12.0f}, 33.0f, {1, 1});
  const Affine2D halfTurn = Affine2D::TRS({500, 500}, 180.0f, {1, 1});
  struct Case {
    const char* what;
    Affine2D map;
    bool fits;
  } cases[] = {
      {"the same map", kMade, true},
      {"moved", Affine2D{1, 0, 0, 1, 250, -80} * kMade, true},
      {"moved and turned", turn * kMade, true},
      {"turned half round", halfTurn * kMade, true},
      {"1 % larger", Affine2D{1.01f, 0, 0, 1.01f, 0, 0} * kMade, false},
      {"stretched one way", Affine2D{1, 0, 0, 1.2f, 0, 0} * kMade, false},
      {"mirrored", Affine2D{-1, 0, 0, 1, 0, 0} * kMade, false},
      {"sheared", Affine2D{1, 0, 0.1f, 1, 0, 0} * kMade, false},
  };
  // A unit is 50 pixels long in the kept map. Moves and turns keep that length, but the 1 % larger
  // map makes it 50.5. The sheared map has the same determinant as the kept one, -2500, so
  // comparing areas alone would wrongly accept it.
  for (const Case& c : cases) EXPECT_EQ(kept.Fits(c.map), c.fits) << c.what;
  kept.Drop();
  EXPECT_FALSE(kept.Fits(kMade));
  kept.Remake(Affine2D{0, 0, 0, 0, 5, 5});
  EXPECT_FALSE(kept.Fits(Affine2D{0, 0, 0, 0, 5, 5})) << "a flattened shape cannot be moved back";
}

// Pen widths follow the scale of the map, which wobbles in its last bits as an object turns: they
// still count as the same, or every turning object would be tessellated again each frame.
TEST(KeptMeshTest, AWidthKeepsThroughTurnsButNotThroughAChangeOfSize) {
  // The determinant is -2500, hence the fabs; its root gives 50 pixels per unit, and a pen of 0.04
  // units is 2 pixels wide.
  const float width = 0.04f * std::sqrt(std::fabs(kMade.Determinant()));
  for (float degrees = 0.0f; degrees < 360.0f; degrees += 7.0f) {
    const Affine2D turned = Affine2D::TRS({3, 4}, degrees, {1, 1}) * kMade;
    EXPECT_TRUE(KeptMesh::SameWidth(width, 0.04f * std::sqrt(std::fabs(turned.Determinant())))) << degrees;
  }
  // A tenth of a percent, 2 against 2.002 pixels, already counts as another width, so the
  // tolerance may cover rounding but no real change of size.
  EXPECT_FALSE(KeptMesh::SameWidth(width, width * 1.001f));
  EXPECT_FALSE(KeptMesh::SameWidth(width, 0.0f));
}

TEST(KeptMeshTest, KeptTrianglesAreTheOnesATessellationThereWouldMake) {
  KeptMesh kept;
  DrawShape(kept.Remake(kMade), kMade);
  DrawList frame;
  kept.AppendTo(frame, kMade);
  EXPECT_TRUE(test::SameTriangles(frame, Fresh(kMade))) << "through the same map, the very same floats";

  for (float degrees : {15.0f, 90.0f, 200.0f}) {
    const Affine2D there = Affine2D::TRS({300, 600}, degrees, {1, 1}) * kMade;
    ASSERT_TRUE(kept.Fits(there));
    DrawList moved;
    // AppendTo needs a map that Fits accepts, which is why the line before asserts it rather than
    // merely expecting it.
    kept.AppendTo(moved, there);
    // Moved vertices are rounded differently from freshly tessellated ones, so a small fraction of
    // a pixel is allowed here, unlike for the unchanged map above.
    EXPECT_TRUE(test::SameTriangles(moved, Fresh(there), 2e-3f)) << degrees << " degrees";
  }
}

// Triangles appended from a mesh span the rows, and fill the blocks, that the same triangles added
// one by one do, wherever in a block the mesh starts and however it is moved and tinted.
TEST(KeptMeshTest, AppendedMeshesRecordTheRowsTheirTrianglesSpan) {
  const DrawList mesh = Fresh(kMade);
  // The mesh must be longer than two blocks, so that appending it crosses block borders and not
  // just the end of a part-filled one.
  ASSERT_GT(mesh.indices().size() / 3, 2 * DrawList::BLOCK_TRIANGLES);
  const Affine2D turned = Affine2D::TRS({20, 900}, -70.0f, {1, 1});
  const Color tint(0.5f, 1.0f, 0.25f, 0.5f);
  for (const Affine2D& m : {Affine2D::Identity(), turned}) {
    for (bool tinted : {false, true}) {
      DrawList appended, added;
      Tessellator lead(appended), sameLead(added);
      lead.FillCircle({40, 40}, 9.0f, Color::white());  // a few triangles first, so blocks are part full
      sameLead.FillCircle({40, 40}, 9.0f, Color::white());
      appended.AppendMesh(mesh, m, tinted ? tint : Color::white());
      // Indices in the mesh count from its own first vertex; in this list they must be shifted
      // past the vertices of the leading circle.
      const uint32_t base = added.vertexCount();
      for (Vertex v : mesh.vertices()) {
        Vector2 p = m.Apply({v.x, v.y});
        v.x = p.x;
        v.y = p.y;
        if (tinted) {
          // The tint (0.5, 1, 0.25, 0.5) becomes the factors 128, 256, 64 and 128 out of 256.
          // Scaling by 256 lets a full channel keep its value: 255 * 256 >> 8 is 255, while 255 *
          // 128 >> 8 is 127.
          v.g = static_cast<uint8_t>((v.g * 256u) >> 8);
          v.r = static_cast<uint8_t>((v.r * 128u) >> 8);
          v.b = static_cast<uint8_t>((v.b * 64u) >> 8);
          v.a = static_cast<uint8_t>((v.a * 128u) >> 8);
        }
        added.AddVertex(v);
      }
      for (size_t i = 0; i + 2 < mesh.indices().size(); i += 3) {
        added.AddTriangle(base + mesh.indices()[i], base + mesh.indices()[i + 1], base + mesh.indices()[i + 2]);
      }
      EXPECT_TRUE(test::SameTriangles(appended, added)) << "tinted " << tinted;
      // The sizes are asserted first because the loop below indexes both lists by the same number.
      ASSERT_EQ(appended.triangleRows().size(), added.triangleRows().size());
      for (size_t t = 0; t < added.triangleRows().size(); ++t) {
        EXPECT_EQ(appended.triangleRows()[t].first, added.triangleRows()[t].first) << t;
        EXPECT_EQ(appended.triangleRows()[t].last, added.triangleRows()[t].last) << t;
      }
      ASSERT_EQ(appended.blockRows().size(), added.blockRows().size());
      for (size_t b = 0; b < added.blockRows().size(); ++b) {
        EXPECT_EQ(appended.blockRows()[b].first, added.blockRows()[b].first) << b;
        EXPECT_EQ(appended.blockRows()[b].last, added.blockRows()[b].last) << b;
      }
    }
  }
}

// Lines and sprites in a scene at 540 x 960 (50 pixels per unit), drawn frame after frame.
class KeptDrawingTest : public test::HeadlessScene {
 protected:
  void SetUp() override {
    HeadlessScene::SetUp();
    scene().AddSystem<RenderSystem>(scene());
    scene().CreateGameObject("Camera").AddComponent<Camera>();
  }
  void TearDown() override {
    SpriteLibrary::Clear();
    HeadlessScene::TearDown();
  }
  // Returns a reference to the render system's last frame, so a test that needs a frame after
  // building another must copy it.
  const DrawList& Frame() {
    RenderSystem& render = *scene().GetSystem<RenderSystem>();
    render.BuildFrame();
    return render.lastFrame();
  }
  // The stroke a line of these local points draws through `m`, tessellated afresh.
  static DrawList Stroke(const std::vector<Vector3>& points, const Affine2D& m, float widthPixels, Color color) {
    std::vector<Vector2> screen;
    for (const Vector3& p : points) screen.push_back(m.Apply({p.x, p.y}));
    DrawList list;
    Tessellator(list).StrokePath(screen, widthPixels, color);
    return list;
  }
  static Affine2D WorldToScreen() { return Camera::main()->worldToScreenMatrix(); }
};

TEST_F(KeptDrawingTest, ALineDrawsWhatAFreshStrokeWouldAsItMovesTurnsGrowsAndChanges) {
  auto& line = scene().CreateGameObject("Line").AddComponent<LineRenderer>();
  line.SetUseWorldSpace(false);
  line.SetStartWidth(0.2f);
  std::vector<Vector3> points = {{0, 0, 0}, {1, 0.5f, 0}, {2, 0, 0}, {2.5f, -1, 0}};
  line.SetPositions(points);
  // Reads the transform anew at each call, so the expected stroke follows the changes made to the
  // line between frames.
  auto local = [&] { return WorldToScreen() * line.transform().localToWorldMatrix(); };
  const Color ink = line.color();
  // 50 pixels per unit here, so the width of 0.2 units is expected as a stroke of 10 pixels.
  const float k = Camera::main()->pixelsPerUnit();
  EXPECT_TRUE(test::SameTriangles(Frame(), Stroke(points, local(), 0.2f * k, ink)));
  EXPECT_TRUE(test::SameTriangles(Frame(), Stroke(points, local(), 0.2f * k, ink))) << "kept, the very same";

  line.transform().SetPosition({-1.0f, 2.0f});
  line.transform().SetRotation(75.0f);
  EXPECT_TRUE(test::SameTriangles(Frame(), Stroke(points, local(), 0.2f * k, ink), 2e-3f)) << "moved and turned";

  // Twice the size: the points spread out but the feather stays one pixel and the width follows
  // the world units, as a fresh stroke's.
  line.transform().SetLocalScale({2.0f, 2.0f, 1.0f});
  // The width stays 0.2 * k, 10 pixels, although the transform is doubled: the scale spreads the
  // points but does not thicken the pen.
  EXPECT_TRUE(test::SameTriangles(Frame(), Stroke(points, local(), 0.2f * k, ink))) << "scaled";
  line.SetStartWidth(0.4f);
  EXPECT_TRUE(test::SameTriangles(Frame(), Stroke(points, local(), 0.4f * k, ink))) << "wider";
  line.SetColor(Color(0.8f, 0.1f, 0.1f));
  EXPECT_TRUE(test::SameTriangles(Frame(), Stroke(points, local(), 0.4f * k, line.color()))) << "recoloured";
  // The local copy changes together with the line, since the expected stroke is built from it.
  points[2] = {2.2f, 0.3f, 0};
  line.SetPosition(2, points[2]);
  EXPECT_TRUE(test::SameTriangles(Frame(), Stroke(points, local(), 0.4f * k, line.color()))) << "a point moved";
}

TEST_F(KeptDrawingTest, ASpriteThatStandsStillCopiesTheTrianglesItDrewMoving) {
  auto& sprite = scene().CreateGameObject("Hive").AddComponent<SpriteRenderer>();
  ASSERT_GT(SpriteLibrary::LoadFolder(AssetPaths::Resolve("sprites")), 0);
  sprite.SetSprite("hive");
  sprite.transform().SetPosition({1.0f, -2.0f});
  sprite.transform().SetRotation(30.0f);
  // Copied by value, because the following calls to Frame() build new frames to compare with this
  // one.
  const DrawList first = Frame();
  ASSERT_GT(first.indices().size(), 0u);
  EXPECT_TRUE(test::SameTriangles(Frame(), first)) << "placed while still";
  EXPECT_TRUE(test::SameTriangles(Frame(), first)) << "copied while still";
  sprite.SetColor(Color(1.0f, 0.5f, 0.5f, 0.5f));
  const DrawList tinted = Frame();
  // Only the tint differs between the two frames, so equal triangles here would mean that old
  // colours were copied.
  EXPECT_FALSE(test::SameTriangles(tinted, first)) << "a new colour is placed again";
  EXPECT_TRUE(test::SameTriangles(Frame(), tinted));
  sprite.transform().SetPosition({0.0f, 0.0f});
  const DrawList moved = Frame();
  sprite.transform().SetPosition({1.0f, -2.0f});
  const DrawList back = Frame();
  EXPECT_FALSE(test::SameTriangles(moved, back));
  // The sprite returns to its earlier position but has been elsewhere in between, so triangles
  // kept from (0, 0) must not be reused.
  EXPECT_TRUE(test::SameTriangles(Frame(), back)) << "back where it stood, it draws as it did there";
}

}  // namespace
}  // namespace ink
