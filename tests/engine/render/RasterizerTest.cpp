#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/core/Random.h"
#include "engine/render/DrawList.h"
#include "engine/render/Image.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/Tessellator.h"

namespace ink {
namespace {

constexpr int W = 540, H = 960;
constexpr uint32_t PAPER_PIXEL = 0xFFF7F1E3u;  // render::PAPER as the frame stores it

struct Frame {
  std::vector<uint32_t> pixels = std::vector<uint32_t>(static_cast<size_t>(W) * H);
  Rasterizer raster{pixels.data(), W, H, W};
  uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * W + x]; }
};

Vertex Corner(float x, float y, uint8_t r, uint8_t g, uint8_t b, uint8_t a) { return {x, y, r, g, b, a, 0, 0}; }

// Many small triangles of every kind (opaque, translucent, feathered, shaded), some reaching off
// the frame, all over its bands, as a busy frame has them.
DrawList BusyList() {
  DrawList list;
  Random::InitState(11);
  auto byte = [] { return static_cast<uint8_t>(Random::Range(0, 255)); };
  for (int i = 0; i < 3000; ++i) {
    Vector2 at{Random::Range(-20.0f, W + 20.0f), Random::Range(-20.0f, H + 20.0f)};
    float size = i % 50 == 0 ? 120.0f : Random::Range(0.5f, 12.0f);
    uint8_t r = byte(), g = byte(), b = byte();
    uint8_t alpha[3] = {255, 255, 255};
    switch (i % 4) {
      case 1: alpha[0] = alpha[1] = alpha[2] = byte(); break;  // translucent
      case 2: alpha[2] = 0; break;                             // a feathered rim
      default: break;
    }
    uint32_t first = list.vertexCount();
    for (int k = 0; k < 3; ++k) {
      Vector2 p = at + Vector2{Random::Range(-size, size), Random::Range(-size, size)};
      bool shaded = i % 4 == 3 && k == 1;
      list.AddVertex(Corner(p.x, p.y, shaded ? byte() : r, g, b, alpha[k]));
    }
    list.AddTriangle(first, first + 1, first + 2);
  }
  return list;
}

TEST(RasterizerTest, TheThreadsDrawTheSamePictureAsOneThreadTriangleByTriangle) {
  DrawList list = BusyList();
  Frame shared, single;
  shared.raster.Draw(list, render::PAPER);
  single.raster.Clear(render::PAPER);
  const auto& v = list.vertices();
  const auto& idx = list.indices();
  for (size_t i = 0; i + 2 < idx.size(); i += 3) single.raster.FillTriangle(v[idx[i]], v[idx[i + 1]], v[idx[i + 2]], nullptr);
  size_t differing = 0;
  for (size_t i = 0; i < shared.pixels.size(); ++i) differing += shared.pixels[i] != single.pixels[i];
  EXPECT_EQ(differing, 0u);
  EXPECT_NE(shared.At(0, 0), 0u) << "the background was laid";
}

TEST(RasterizerTest, OpaqueSpansCoverExactlyTheirPixelsAndRimsStillBlend) {
  const uint32_t red = 0xFFDC2828u;
  // Rectangles of many widths, some ending on the frame's right edge: a pixel is covered when its
  // centre lies inside (a centre on the left edge is not).
  struct Case {
    float left, width;
  };
  const Case cases[] = {{100.2f, 0.5f}, {100.2f, 1.0f}, {100.5f, 2.0f}, {100.7f, 3.0f}, {100.2f, 4.0f},
                        {100.2f, 5.0f}, {100.6f, 7.5f}, {100.2f, 9.0f}, {W - 3.2f, 3.2f}, {W - 6.0f, 9.0f}};
  for (const Case& c : cases) {
    Frame frame;
    frame.raster.Clear(render::PAPER);
    DrawList list;
    Tessellator tess(list);
    float right = c.left + c.width;
    const std::vector<Vector2> rect = {{c.left, 10.0f}, {right, 10.0f}, {right, 20.0f}, {c.left, 20.0f}};
    const std::vector<uint32_t> triangles = {0, 1, 2, 0, 2, 3};
    tess.FillPath(rect, Color::FromBytes(220, 40, 40), triangles, false);
    frame.raster.Draw(list);
    for (int x = 90; x < W; ++x) {
      float centre = static_cast<float>(x) + 0.5f;
      bool inside = centre > c.left && centre <= right;
      EXPECT_EQ(frame.At(x, 15), inside ? red : PAPER_PIXEL) << "left " << c.left << " width " << c.width << " x " << x;
    }
  }
  // Feathered, a shape fades over one pixel at each side: the pixels there are a blend of the two
  // colours, those inside are the shape's colour.
  Frame frame;
  frame.raster.Clear(render::PAPER);
  DrawList list;
  Tessellator tess(list);
  tess.FillPath(std::vector<Vector2>{{100.25f, 10}, {110.25f, 10}, {110.25f, 20}, {100.25f, 20}},
                Color::FromBytes(220, 40, 40));
  frame.raster.Draw(list);
  for (int x = 101; x < 110; ++x) EXPECT_EQ(frame.At(x, 15), red) << x;
  EXPECT_EQ(frame.At(99, 15), PAPER_PIXEL);
  EXPECT_EQ(frame.At(111, 15), PAPER_PIXEL);
  for (int x : {100, 110}) {
    uint32_t p = frame.At(x, 15), redChannel = (p >> 16) & 0xFF, greenChannel = (p >> 8) & 0xFF;
    EXPECT_TRUE(redChannel > 220 && redChannel < 247 && greenChannel > 40 && greenChannel < 241) << x;
  }
}

TEST(RasterizerTest, AFrameWithNothingDrawnShowsOnlyTheBackground) {
  auto renderer = Renderer::CreateOffscreen(W, H);
  DrawList list;
  Tessellator tess(list);
  tess.FillCircle({200.0f, 300.0f}, 50.0f, render::INK);
  renderer->BeginFrame();
  renderer->Submit(list);
  ASSERT_FALSE(renderer->Capture().GetPixel(200, 300) == render::PAPER);
  auto expectPaper = [&] {
    Color c = renderer->Capture().GetPixel(200, 300);
    EXPECT_NEAR(c.r, render::PAPER.r, 1.0f / 255.0f);
    EXPECT_NEAR(c.g, render::PAPER.g, 1.0f / 255.0f);
    EXPECT_NEAR(c.b, render::PAPER.b, 1.0f / 255.0f);
  };
  renderer->BeginFrame();  // the clear waits for the next list, and there is none
  renderer->Submit(DrawList());
  expectPaper();
  // A frame drawn with drawing off: the list is skipped, the clear is not.
  renderer->BeginFrame();
  renderer->Submit(list);
  renderer->SetDrawing(false);
  renderer->BeginFrame();
  renderer->Submit(list);
  expectPaper();
}

}  // namespace
}  // namespace ink
