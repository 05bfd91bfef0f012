#include <gtest/gtest.h>

#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Image.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/Tessellator.h"
#include "tests/support/TempDir.h"

namespace ink {
namespace {

// Draws with the tessellator into an off-screen frame, as a headless run does.
class RasterTest : public ::testing::Test {
 protected:
  std::unique_ptr<Renderer> renderer = Renderer::CreateOffscreen(540, 960);
  DrawList list;
  Tessellator tess{list};

  Image Draw() {
    renderer->BeginFrame();
    renderer->Submit(list);
    return renderer->Capture();
  }
  static bool Near(Color a, Color b, float tolerance = 2.0f / 255.0f) {
    return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance &&
           std::fabs(a.b - b.b) <= tolerance;
  }
};

TEST_F(RasterTest, CapturedFrameIsAPngOfTheFrameSizeWithTheShapeWhereItWasDrawn) {
  const Color red = Color::FromBytes(220, 40, 40);
  tess.FillCircle({200.5f, 300.5f}, 50.0f, red);  // the edge crosses pixel (200, 250) at its centre
  test::TempDir dir;
  std::string error;
  ASSERT_TRUE(Draw().SavePng(dir.path() / "shots" / "frame.png", error)) << error;
  Image png = Image::Load(dir.path() / "shots" / "frame.png", error);
  ASSERT_EQ(png.width(), 540) << error;
  ASSERT_EQ(png.height(), 960);
  EXPECT_TRUE(Near(png.GetPixel(200, 300), red));
  EXPECT_TRUE(Near(png.GetPixel(200, 300 - 45), red));
  EXPECT_TRUE(Near(png.GetPixel(200, 300 - 55), render::PAPER));
  EXPECT_TRUE(Near(png.GetPixel(10, 10), render::PAPER));
  // The rim is anti-aliased: the pixel the circle's edge crosses is a blend of the two.
  Color edge = png.GetPixel(200, 250);
  EXPECT_FALSE(Near(edge, red, 0.1f));
  EXPECT_FALSE(Near(edge, render::PAPER, 0.1f));
}

// The level previews are JPEGs: a frame written as one reads back at its size, opaque, and close
// to what was drawn away from the edges.
TEST_F(RasterTest, AFrameSavedAsAJpegReadsBackOpaqueAndCloseToTheFrame) {
  const Color red = Color::FromBytes(220, 40, 40);
  tess.FillCircle({200.5f, 300.5f}, 50.0f, red);
  test::TempDir dir;
  std::string error;
  ASSERT_TRUE(Draw().SaveJpeg(dir.path() / "frame.jpg", 90, error)) << error;
  Image jpeg = Image::Load(dir.path() / "frame.jpg", error);
  ASSERT_EQ(jpeg.width(), 540) << error;
  ASSERT_EQ(jpeg.height(), 960);
  EXPECT_TRUE(Near(jpeg.GetPixel(200, 300), red, 8.0f / 255.0f));
  EXPECT_TRUE(Near(jpeg.GetPixel(10, 10), render::PAPER, 8.0f / 255.0f));
  EXPECT_EQ(jpeg.GetPixel(200, 300).a, 1.0f);
  EXPECT_FALSE(Image().SaveJpeg(dir.path() / "empty.jpg", 90, error));
}

TEST_F(RasterTest, ThickStrokesHaveRoundCapsAndNoGapsOrSpikesAtSharpTurns) {
  const Color ink = render::INK;
  // A hairpin: down and straight back up, 30 px wide.
  const std::vector<Vector2> hairpin = {{100.0f, 100.0f}, {130.0f, 400.0f}, {160.0f, 100.0f}};
  tess.StrokePath(hairpin, 30.0f, ink);
  // A zigzag of short segments, as a fast finger makes.
  std::vector<Vector2> zigzag;
  for (int i = 0; i < 12; ++i) zigzag.push_back({300.0f + 12.0f * i, i % 2 ? 600.0f : 580.0f});
  tess.StrokePath(zigzag, 24.0f, ink);
  // Straight down and exactly back up: the turn is still round.
  const std::vector<Vector2> reversal = {{480.0f, 100.0f}, {480.0f, 300.0f}, {480.0f, 100.0f}};
  tess.StrokePath(reversal, 30.0f, ink);
  Image frame = Draw();
  // Round caps: ink 14 px beyond each end along the line, none at the corners of a square cap.
  EXPECT_TRUE(Near(frame.GetPixel(98, 87), ink));
  EXPECT_TRUE(Near(frame.GetPixel(84, 87), render::PAPER, 0.1f));
  // The turn at the bottom is round and solid: ink below the tip, paper beyond the half width.
  EXPECT_TRUE(Near(frame.GetPixel(130, 410), ink));
  EXPECT_TRUE(Near(frame.GetPixel(130, 420), render::PAPER, 0.1f));
  // No spike past the outer edge of the turn, no hole inside it.
  EXPECT_TRUE(Near(frame.GetPixel(130, 380), ink));
  for (int x = 300; x < 432; x += 3) {
    EXPECT_TRUE(Near(frame.GetPixel(x, 590), ink)) << "gap at x " << x;
  }
  EXPECT_TRUE(Near(frame.GetPixel(340, 560), render::PAPER, 0.1f));
  EXPECT_TRUE(Near(frame.GetPixel(340, 620), render::PAPER, 0.1f));
  EXPECT_TRUE(Near(frame.GetPixel(480, 310), ink));
  EXPECT_TRUE(Near(frame.GetPixel(470, 308), ink));
  EXPECT_TRUE(Near(frame.GetPixel(480, 320), render::PAPER, 0.1f));
  EXPECT_TRUE(Near(frame.GetPixel(466, 312), render::PAPER, 0.1f));
}

TEST_F(RasterTest, ConcaveFillsKeepTheirNotchAndTranslucentEdgesDoNotDoubleBlend) {
  const Color blue = Color::FromBytes(40, 90, 200);
  // An L shape: its inner corner must stay paper.
  const std::vector<Vector2> ell = {{50, 50}, {250, 50}, {250, 100}, {100, 100}, {100, 250}, {50, 250}};
  tess.FillPath(ell, blue);
  // Half-transparent: every inside pixel the same, so no seam shows where triangles meet.
  const std::vector<Vector2> star = {{400, 600}, {420, 660}, {480, 660}, {430, 700}, {450, 760},
                                     {400, 720}, {350, 760}, {370, 700}, {320, 660}, {380, 660}};
  tess.FillPath(star, blue.WithAlpha(0.5f));
  Image frame = Draw();
  EXPECT_TRUE(Near(frame.GetPixel(75, 200), blue));
  EXPECT_TRUE(Near(frame.GetPixel(200, 75), blue));
  EXPECT_TRUE(Near(frame.GetPixel(200, 200), render::PAPER));
  Color inside = frame.GetPixel(400, 690);
  for (Vector2 p : {Vector2{400, 650}, Vector2{420, 700}, Vector2{380, 700}, Vector2{400, 720 - 4}}) {
    EXPECT_TRUE(Near(frame.GetPixel(static_cast<int>(p.x), static_cast<int>(p.y)), inside, 1.5f / 255.0f))
        << p.x << "," << p.y;
  }
}

}  // namespace
}  // namespace ink
