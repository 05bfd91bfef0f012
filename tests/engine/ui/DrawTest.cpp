/*
 * Checks what the UI draws by reading the vertices of the draw list instead of pixels. Each
 * graphic gets its own red byte, which serves as a tag for finding its vertices again. The fill
 * geometry is tested directly on outlines, while the other tests build a canvas, step the scene so
 * the layout is current, and then draw or measure. Expected screen numbers use half a screen pixel
 * per canvas pixel, with the canvas centre at (270, 480) and y growing downwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/geometry/Polygon.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ImageFill.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

namespace ink::ui {
namespace {

class DrawTest : public test::UiScene {
 protected:
  Image& Solid(RectTransform& parent, const char* name, Vector2 at, Vector2 size, Color color) {
    auto& image = Box(parent, name, at, size).gameObject().AddComponent<Image>();
    image.SetColor(color);
    return image;
  }
  // The bounds of every vertex of a colour (by its red byte) in the last frame drawn.
  static Rect BoundsOf(const DrawList& list, uint8_t red) {
    // Starts inside out, so when no vertex matches, the width comes back as -1e9 - 1e9 = -2e9. The
    // tests use that value to mean "not drawn".
    Vector2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
    for (const Vertex& v : list.vertices()) {
      if (v.r != red || v.a == 0) continue;
      lo = {std::min(lo.x, v.x), std::min(lo.y, v.y)};
      hi = {std::max(hi.x, v.x), std::max(hi.y, v.y)};
    }
    return Rect::MinMax(lo, hi);
  }
};

// Even-odd test: counts the edges crossed by a ray going right from the point. An edge counts only
// if its ends lie on different sides of the ray, which also keeps horizontal edges away from the
// division. An empty polygon gives false, as the loop body never runs.
bool Inside(const std::vector<Vector2>& polygon, Vector2 p) {
  bool in = false;
  for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    Vector2 a = polygon[i], b = polygon[j];
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
  }
  return in;
}

TEST(ImageFillTest, FillsKeepTheRightShareFromTheRightSide) {
  const Rect square{-100, -100, 200, 200};
  const std::vector<Vector2> outline = {{-100, -100}, {100, -100}, {100, 100}, {-100, 100}};
  using M = FillMethod;
  using O = FillOrigin;
  struct Case {
    FillSettings fill;
    float area;  // radial fills sweep by angle, so a square's area is not in proportion
    Vector2 kept, dropped;
  };
  // The flag before the amount selects clockwise. The square's area is 40000 with y pointing up,
  // so a horizontal 0.3 keeps a strip 60 wide, 60 x 200 = 12000. For the clock at 0.3, the extra
  // 18 degrees add a triangle with legs 100 and 100 tan 18, about 1625; the point (60, -10) lies
  // only 9.5 degrees past 3 o'clock, so it is kept.
  const Case cases[] = {
      {{M::Horizontal, O::Default, true, 0.3f}, 12000, {-90, 0}, {50, 0}},
      {{M::Horizontal, O::Right, true, 0.3f}, 12000, {90, 0}, {-50, 0}},
      {{M::Vertical, O::Default, true, 0.5f}, 20000, {0, -50}, {0, 50}},
      {{M::Vertical, O::Top, true, 0.25f}, 10000, {0, 90}, {0, 0}},
      {{M::Radial360, O::Top, true, 0.25f}, 10000, {50, 50}, {-50, 50}},
      {{M::Radial360, O::Top, false, 0.25f}, 10000, {-50, 50}, {50, 50}},
      // The clock at 0.3: the top right quarter and 18 degrees past 3 o'clock.
      {{M::Radial360, O::Default, true, 0.3f}, 10000 + 5000 * std::tan(0.1f * 3.14159265f), {60, -10}, {-50, 50}},
      {{M::Radial360, O::Bottom, true, 0.5f}, 20000, {-50, 0}, {50, 0}},
      {{M::Radial360, O::Top, true, 0.75f}, 30000, {-50, -50}, {-50, 50}},
  };
  for (const Case& c : cases) {
    std::vector<Vector2> kept;
    ImageFill::ClipOutline(outline, square, c.fill, kept);
    SCOPED_TRACE(testing::Message() << "method " << static_cast<int>(c.fill.method) << " origin "
                                    << static_cast<int>(c.fill.origin) << " amount " << c.fill.amount);
    // The sign of the area depends on the winding, which does not matter here.
    EXPECT_NEAR(std::fabs(Polygon::SignedArea(kept)), c.area, 1.0f);
    EXPECT_TRUE(Inside(kept, c.kept));
    EXPECT_FALSE(Inside(kept, c.dropped));
  }
  std::vector<Vector2> none;
  // An amount of zero must give no points at all, not a flat sliver at the centre.
  ImageFill::ClipOutline(outline, square, {M::Radial360, O::Top, true, 0.0f}, none);
  EXPECT_TRUE(none.empty());
}

TEST_F(DrawTest, GraphicsDrawInHierarchyOrderWithTheGroupsAlphaMultiplied) {
  RectTransform& panel = Solid(root(), "Panel", {}, {600, 600}, Color::FromBytes(10, 0, 0)).rectTransform();
  auto& outer = panel.gameObject().AddComponent<CanvasGroup>();
  RectTransform& row = Box(panel, "Row", {}, {400, 200});
  auto& inner = row.gameObject().AddComponent<CanvasGroup>();
  Solid(row, "Left", {-100, 0}, {100, 100}, Color::FromBytes(20, 0, 0));
  Solid(panel, "After", {0, 250}, {100, 50}, Color::FromBytes(30, 0, 0));
  outer.SetAlpha(0.5f);
  inner.SetAlpha(0.5f);
  Step();
  const DrawList& frame = DrawCanvas();
  std::vector<int> order;
  uint8_t leftAlpha = 0;
  for (const Vertex& v : frame.vertices()) {
    // Only runs of the same colour are merged, so a graphic drawn in two separate places would
    // appear twice in the list.
    if (order.empty() || order.back() != v.r) order.push_back(v.r);
    if (v.r == 20) leftAlpha = std::max(leftAlpha, v.a);
  }
  // Row has no graphic of its own. Going level by level would give 10, 30, 20 instead, as After
  // sits one level above Left.
  EXPECT_EQ(order, (std::vector<int>{10, 20, 30}));  // parent, its children in order, depth first
  EXPECT_NEAR(leftAlpha, 64, 1);                      // 0.5 x 0.5
  // Cuts the row off from the outer group, leaving its own 0.5: 255 x 0.5 rounds to 128.
  inner.SetIgnoreParentGroups(true);
  leftAlpha = 0;
  for (const Vertex& v : DrawCanvas().vertices()) {
    if (v.r == 20) leftAlpha = std::max(leftAlpha, v.a);
  }
  EXPECT_NEAR(leftAlpha, 128, 1);
  outer.SetAlpha(0.0f);  // a hidden branch draws nothing (the row ignores it and still shows)
  EXPECT_EQ(BoundsOf(DrawCanvas(), 10).width, -2e9f);
}

TEST_F(DrawTest, APartlyFilledSpriteIsCutToItsSlice) {
  Sprite square;
  square.name = "test_square";
  SpriteShape s;
  s.kind = SpriteShape::Kind::Rect;
  s.rect = {0, 0, 1, 1};
  s.fill = Color::FromBytes(200, 0, 0);
  square.shapes = {s};
  SpriteLibrary::Add(square);
  // White tint, so the sprite's own red of 200 reaches the vertices and can be searched for.
  Image& clock = Solid(root(), "Clock", {}, {400, 400}, Color::white());
  clock.SetSprite("test_square").SetFill(FillMethod::Radial360).SetFillAmount(0.25f);
  Step();
  // A quarter from the top, clockwise: the top right quarter of the 200 x 200 screen box.
  Rect drawn = BoundsOf(DrawCanvas(), 200);
  EXPECT_NEAR(drawn.xMin(), 270.0f, 0.6f);
  EXPECT_NEAR(drawn.xMax(), 370.0f, 0.6f);
  EXPECT_NEAR(drawn.yMin(), 380.0f, 0.6f);
  EXPECT_NEAR(drawn.yMax(), 480.0f, 0.6f);
  // The library is shared, so the test sprite is removed again for the tests that follow.
  SpriteLibrary::Clear();
}

TEST_F(DrawTest, AMaskCutsWhatItsChildrenDrawAndWhereThePointerReachesThem) {
  RectTransform& viewport = Box(root(), "Viewport", {}, {400, 400});
  viewport.gameObject().AddComponent<RectMask>();
  // On the canvas the child spans x 50 to 250, which is 295 to 395 on screen, so the mask takes
  // its last 25 pixels.
  Image& across = Solid(viewport, "Across", {150, 0}, {200, 200}, Color::FromBytes(40, 0, 0));
  Solid(viewport, "Outside", {0, 600}, {200, 200}, Color::FromBytes(50, 0, 0));
  Step();
  const DrawList& frame = DrawCanvas();
  // The viewport spans x 170..370 on screen; the child would reach 395.
  Rect cut = BoundsOf(frame, 40);
  EXPECT_NEAR(cut.xMin(), 295.0f, 0.6f);
  EXPECT_NEAR(cut.xMax(), 370.0f, 0.01f);
  EXPECT_EQ(BoundsOf(frame, 50).width, -2e9f);  // wholly outside: not drawn at all
  // Both points lie within the child's full rectangle; only the second is beyond the mask's edge
  // at 370.
  EXPECT_EQ(EventSystem::RaycastAt({340, 480}), &across);
  EXPECT_EQ(EventSystem::RaycastAt({380, 480}), nullptr);
}

TEST_F(DrawTest, TextWrapsToItsRectangleAndBreaksAtNewLines) {
  auto& label = Box(root(), "Label", {}, {900, 100}).gameObject().AddComponent<Text>();
  label.SetText("PLAY AGAIN").SetFontSize(60);
  Vector2 line = label.preferredSize();
  ASSERT_GT(line.x, 200.0f);
  // Too narrow for both words on one line, so the text must break at the space. The factor 1.6
  // asks for clearly more than one line without fixing the line spacing.
  label.rectTransform().SetSize({line.x * 0.7f, 100});
  Vector2 wrapped = label.preferredSize();
  EXPECT_LE(wrapped.x, line.x * 0.7f);
  EXPECT_GT(wrapped.y, 1.6f * line.y);
  label.SetWrap(false);
  EXPECT_EQ(label.preferredSize(), line);
  // Wrapping is still off here, so the second line can only come from the newline.
  label.SetText("PLAY\nAGAIN");
  EXPECT_GT(label.preferredSize().y, 1.6f * line.y);
}

}  // namespace
}  // namespace ink::ui
