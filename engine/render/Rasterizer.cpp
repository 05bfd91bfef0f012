#include "engine/render/Rasterizer.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

#include "engine/render/BandWorkers.h"
#include "engine/render/DrawList.h"
#include "engine/render/Image.h"

namespace ink {

namespace {

inline uint32_t Div255(uint32_t x) { return (x + 1 + (x >> 8)) >> 8; }

inline uint32_t Pack(uint32_t r, uint32_t g, uint32_t b) { return 0xFF000000u | (r << 16) | (g << 8) | b; }

uint32_t PackColor(Color color) {
  return Pack(Color::ToByte(color.r), Color::ToByte(color.g), Color::ToByte(color.b));
}

// `dst` blended towards (r, g, b) by `a` in [0, 255]. Exact at 0 and 255 too, so spans whose
// alpha varies need no branch per pixel.
inline uint32_t Mix(uint32_t dst, uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
  uint32_t ia = 255 - a;
  return Pack(Div255(r * a + ((dst >> 16) & 0xFF) * ia), Div255(g * a + ((dst >> 8) & 0xFF) * ia),
              Div255(b * a + (dst & 0xFF) * ia));
}

// The same, leaving fully transparent pixels (most of a text picture) untouched.
inline void Blend(uint32_t& dst, uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
  if (a == 0) return;
  dst = a >= 255 ? Pack(r, g, b) : Mix(dst, r, g, b, a);
}

// A value that varies linearly over the triangle.
struct Gradient {
  float dx = 0.0f, dy = 0.0f, base = 0.0f;  // value = base + dx * x + dy * y
  void Setup(float v0, float v1, float v2, const Vertex& p0, const Vertex& p1, const Vertex& p2, float invDet) {
    float e1x = p1.x - p0.x, e1y = p1.y - p0.y, e2x = p2.x - p0.x, e2y = p2.y - p0.y;
    dx = ((v1 - v0) * e2y - (v2 - v0) * e1y) * invDet;
    dy = ((v2 - v0) * e1x - (v1 - v0) * e2x) * invDet;
    base = v0 - dx * p0.x - dy * p0.y;
  }
  float At(float x, float y) const { return base + dx * x + dy * y; }
};

// 16.16 fixed point, clamped far beyond any alpha so a sliver's steep gradient cannot overflow.
inline int64_t ToFixed(float v) { return static_cast<int64_t>(std::clamp(v * 65536.0f, -1e15f, 1e15f)); }

inline float EdgeSlope(const Vertex& a, const Vertex& b) {
  float dy = b.y - a.y;
  return dy > 0.0f ? (b.x - a.x) / dy : 0.0f;
}

inline bool Above(const Vertex& a, const Vertex& b) { return a.y < b.y || (a.y == b.y && a.x < b.x); }

// floor(v + 0.5) for the screen's range of values, without a library call: the first pixel whose
// centre lies right of (or below) v. A centre exactly on an edge belongs to the left side, so a
// pixel on an edge shared by two triangles is drawn once.
inline int FirstCentreAfter(float v) {
  v = std::clamp(v, -4096.0f, 65536.0f);
  return static_cast<int>(v + 4096.5f) - 4096;
}

inline int ClampByte(int64_t v) { return v < 0 ? 0 : (v > 255 ? 255 : static_cast<int>(v)); }

// The two sides of a triangle, corners sorted top to bottom, walked row by row. Each side's x
// on a row is found from that side's upper corner, never stepped, so an edge shared by two
// triangles gives the same x in both, whatever rows each of them starts on.
struct Sides {
  const Vertex* p0;
  const Vertex* p1;
  const Vertex* p2;
  float slopeLong = 0.0f, slopeTop = 0.0f, slopeBottom = 0.0f;
  int yStart = 0, yMid = 0, yEnd = 0;  // rows [yStart, yMid) lie above p1, [yMid, yEnd) below

  // False when no row centre in [top, bottom) lies inside.
  bool Setup(int top, int bottom) {
    yStart = std::max(top, FirstCentreAfter(p0->y));
    yEnd = std::min(bottom, FirstCentreAfter(p2->y));
    if (yStart >= yEnd) return false;
    slopeLong = EdgeSlope(*p0, *p2);
    slopeTop = EdgeSlope(*p0, *p1);
    slopeBottom = EdgeSlope(*p1, *p2);
    yMid = std::clamp(FirstCentreAfter(p1->y), yStart, yEnd);
    while (yMid > yStart && static_cast<float>(yMid - 1) + 0.5f >= p1->y) --yMid;
    while (yMid < yEnd && static_cast<float>(yMid) + 0.5f < p1->y) ++yMid;
    return true;
  }

  // span(y, xs, xe, yc) for every row, yc being its centre: pixels [xs, xe) are covered, none
  // when xe <= xs; 0 <= xs, xe <= width.
  template <typename Span>
  void ForEachSpan(int width, Span&& span) const {
    // Rows [from, to) between a left and a right edge, each given by its upper corner and slope.
    // An edge's x is clamped to the row's first and last pixel centres, so rounding it as
    // FirstCentreAfter does needs no clamp of its own.
    const float lo = -0.5f, hi = static_cast<float>(width) - 0.5f;
    auto walk = [&](int from, int to, const Vertex& l, float ls, const Vertex& r, float rs) {
      float yc = static_cast<float>(from) + 0.5f;
      for (int y = from; y < to; ++y, yc += 1.0f) {
        float xl = std::min(std::max(l.x + (yc - l.y) * ls, lo), hi);
        float xr = std::min(std::max(r.x + (yc - r.y) * rs, lo), hi);
        span(y, static_cast<int>(xl + 4096.5f) - 4096, static_cast<int>(xr + 4096.5f) - 4096, yc);
      }
    };
    // Which side the long edge is on follows from the winding.
    if ((p1->x - p0->x) * (p2->y - p0->y) - (p2->x - p0->x) * (p1->y - p0->y) > 0.0f) {
      walk(yStart, yMid, *p0, slopeLong, *p0, slopeTop);
      walk(yMid, yEnd, *p0, slopeLong, *p1, slopeBottom);
    } else {
      walk(yStart, yMid, *p0, slopeTop, *p0, slopeLong);
      walk(yMid, yEnd, *p1, slopeBottom, *p0, slopeLong);
    }
  }
};

// `p` when `keep` holds, else `spare`: plain arithmetic rather than a branch, which the
// processor could not foresee, as a small triangle's rows are empty or not in no set pattern.
inline uint32_t* Choose(bool keep, uint32_t* p, uint32_t* spare) {
  uintptr_t mask = uintptr_t{0} - static_cast<uintptr_t>(keep);
  return reinterpret_cast<uint32_t*>((reinterpret_cast<uintptr_t>(p) & mask) |
                                     (reinterpret_cast<uintptr_t>(spare) & ~mask));
}

// Sets pixels [xs, xe) of a row (0 <= xs, xe <= width) to `colour`. Spans of up to four pixels,
// most of those of small triangles, take four overlapping stores and no branch on their length;
// an empty span's go to `spare`.
inline void FillSpan(uint32_t* row, int xs, int xe, uint32_t colour, uint32_t* spare) {
  int n = xe - xs;
  if (n > 4) {
    uint32_t* p = row + xs;
    for (int i = 0; i + 4 < n; i += 4) p[i] = p[i + 1] = p[i + 2] = p[i + 3] = colour;
    p[n - 4] = p[n - 3] = p[n - 2] = p[n - 1] = colour;
    return;
  }
  bool any = n > 0;
  uint32_t* p = Choose(any, row + xs, spare);
  int last = (n - 1) & -static_cast<int>(any), half = (n >> 1) & -static_cast<int>(any);
  p[0] = colour;
  p[half] = colour;
  p[last - half] = colour;
  p[last] = colour;
}

// Blends (r, g, b) over pixels [xs, xe) of a row with an alpha that starts at `alpha` (16.16
// fixed point) and grows by `step` per pixel.
inline void BlendSpan(uint32_t* row, int xs, int xe, uint32_t r, uint32_t g, uint32_t b, int64_t alpha,
                      int64_t step) {
  for (int x = xs; x < xe; ++x, alpha += step) {
    row[x] = Mix(row[x], r, g, b, static_cast<uint32_t>(ClampByte((alpha + 32768) >> 16)));
  }
}

struct Sampler {
  const Image* image;
  // Bilinear sample at texel coordinates (centres at half-integers), clamped to the edge. False,
  // with `out` untouched, where all four texels are transparent: the sample is then transparent
  // too, and the pixel is left as it is.
  bool Sample(float u, float v, int out[4]) const {
    int w = image->width(), h = image->height();
    float fx = u * static_cast<float>(w) - 0.5f, fy = v * static_cast<float>(h) - 0.5f;
    int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
    float tx = fx - static_cast<float>(x0), ty = fy - static_cast<float>(y0);
    int x1 = std::clamp(x0 + 1, 0, w - 1), y1 = std::clamp(y0 + 1, 0, h - 1);
    x0 = std::clamp(x0, 0, w - 1);
    y0 = std::clamp(y0, 0, h - 1);
    const uint8_t* bytes = image->bytes().data();
    const uint8_t* p00 = bytes + (static_cast<size_t>(y0) * w + x0) * 4;
    const uint8_t* p10 = bytes + (static_cast<size_t>(y0) * w + x1) * 4;
    const uint8_t* p01 = bytes + (static_cast<size_t>(y1) * w + x0) * 4;
    const uint8_t* p11 = bytes + (static_cast<size_t>(y1) * w + x1) * 4;
    if ((p00[3] | p10[3] | p01[3] | p11[3]) == 0) return false;
    for (int k = 0; k < 4; ++k) {
      float top = p00[k] + (p10[k] - p00[k]) * tx;
      float bottom = p01[k] + (p11[k] - p01[k]) * tx;
      out[k] = static_cast<int>(top + (bottom - top) * ty + 0.5f);
    }
    return true;
  }
};

// Colours (and a picture) that vary across the triangle: every channel found per pixel.
void ShadeSpans(const Sides& sides, uint32_t* pixels, int width, int pitch, const Vertex& a, const Vertex& b,
                const Vertex& c, const Image* texture, float invDet, const Gradient& ga) {
  Gradient gr, gg, gb, gu, gv;
  gr.Setup(a.r, b.r, c.r, a, b, c, invDet);
  gg.Setup(a.g, b.g, c.g, a, b, c, invDet);
  gb.Setup(a.b, b.b, c.b, a, b, c, invDet);
  if (texture) {
    gu.Setup(a.u, b.u, c.u, a, b, c, invDet);
    gv.Setup(a.v, b.v, c.v, a, b, c, invDet);
  }
  // A picture tinted by one colour (text, mostly): the gradients of equal corners are exactly 0,
  // so the colour is the corners' own at every pixel, and is not worked out pixel by pixel.
  const bool oneColour = a.r == b.r && b.r == c.r && a.g == b.g && b.g == c.g && a.b == b.b && b.b == c.b &&
                         a.a == b.a && b.a == c.a;
  if (oneColour && a.a == 0) return;
  Sampler sampler{texture};
  auto shade = [&](auto constant) {
    sides.ForEachSpan(width, [&](int y, int xs, int xe, float yc) {
      uint32_t* row = pixels + static_cast<size_t>(y) * pitch;
      float xc = static_cast<float>(xs) + 0.5f;
      for (int x = xs; x < xe; ++x, xc += 1.0f) {
        int cr, cg, cb, ca;
        if constexpr (decltype(constant)::value) {
          cr = a.r, cg = a.g, cb = a.b, ca = a.a;
        } else {
          cr = ClampByte(static_cast<int>(gr.At(xc, yc) + 0.5f));
          cg = ClampByte(static_cast<int>(gg.At(xc, yc) + 0.5f));
          cb = ClampByte(static_cast<int>(gb.At(xc, yc) + 0.5f));
          ca = ClampByte(static_cast<int>(ga.At(xc, yc) + 0.5f));
        }
        if (texture) {
          int t[4];
          if (!sampler.Sample(gu.At(xc, yc), gv.At(xc, yc), t)) continue;
          cr = Div255(static_cast<uint32_t>(cr * t[0]));
          cg = Div255(static_cast<uint32_t>(cg * t[1]));
          cb = Div255(static_cast<uint32_t>(cb * t[2]));
          ca = Div255(static_cast<uint32_t>(ca * t[3]));
        }
        Blend(row[x], static_cast<uint32_t>(cr), static_cast<uint32_t>(cg), static_cast<uint32_t>(cb),
              static_cast<uint32_t>(ca));
      }
    });
  };
  if (oneColour) shade(std::true_type{});
  else shade(std::false_type{});
}

// Bands are the work the threads share out, about this many per thread: enough that a thread
// which starts late leaves little undone, few enough that few triangles straddle two (each
// straddling triangle is set up once per band, and most cost more to set up than to fill).
constexpr int BANDS_PER_THREAD = 4;
// Rows per band at least, so a small frame is not cut into slivers.
constexpr int MIN_BAND_ROWS = 32;
// Lists with fewer triangles are drawn by the calling thread alone.
constexpr size_t MIN_SHARED_TRIANGLES = 1024;

// Walks a list's triangles in order, handing each to `fill` with its command's picture.
struct TriangleFeed {
  const DrawList& list;
  size_t command = 0;

  template <typename Fill>
  void Feed(uint32_t triangle, Fill&& fill) {
    const auto& commands = list.commands();
    uint32_t i = 3 * triangle;
    while (command < commands.size() && i >= commands[command].firstIndex + commands[command].indexCount) ++command;
    if (command == commands.size() || i < commands[command].firstIndex) return;
    const Image* texture = commands[command].texture;
    const auto& v = list.vertices();
    const auto& idx = list.indices();
    fill(v[idx[i]], v[idx[i + 1]], v[idx[i + 2]], texture && !texture->empty() ? texture : nullptr);
  }
};

}  // namespace

void Rasterizer::Clear(Color color) { ClearRows(PackColor(color), 0, height_); }

void Rasterizer::ClearRows(uint32_t color, int top, int bottom) {
  for (int y = top; y < bottom; ++y) std::fill_n(pixels_ + static_cast<size_t>(y) * pitch_, width_, color);
}

void Rasterizer::Draw(const DrawList& list, std::optional<Color> background) {
  const uint32_t clear = background ? PackColor(*background) : 0;
  const auto& rows = list.triangleRows();
  const auto& blocks = list.blockRows();
  // Clears rows [top, bottom) and draws every triangle that reaches into them, in list order.
  auto drawRows = [&](int top, int bottom) {
    if (background) ClearRows(clear, top, bottom);
    TriangleFeed feed{list};
    auto fill = [&](const Vertex& a, const Vertex& b, const Vertex& c, const Image* texture) {
      FillTriangle(a, b, c, texture, top, bottom);
    };
    for (size_t block = 0; block < blocks.size(); ++block) {
      if (blocks[block].last < top || blocks[block].first >= bottom) continue;
      size_t end = std::min(rows.size(), (block + 1) * DrawList::BLOCK_TRIANGLES);
      for (size_t t = block * DrawList::BLOCK_TRIANGLES; t < end; ++t) {
        if (rows[t].last >= top && rows[t].first < bottom) feed.Feed(static_cast<uint32_t>(t), fill);
      }
    }
  };
  BandWorkers& workers = BandWorkers::Get();
  const int share = BANDS_PER_THREAD * workers.count();
  const int rowsWanted = std::max(MIN_BAND_ROWS, (height_ + share - 1) / share);
  int bands = std::min((height_ + rowsWanted - 1) / rowsWanted, BandWorkers::MAX_TASKS);
  int bandRows = bands > 0 ? (height_ + bands - 1) / bands : height_;
  if (rows.size() < MIN_SHARED_TRIANGLES || workers.count() == 1 || bands < 2) {
    drawRows(0, height_);
    return;
  }
  workers.Run(bands, [&](int band) { drawRows(band * bandRows, std::min(height_, (band + 1) * bandRows)); });
}

void Rasterizer::FillTriangle(const Vertex& a, const Vertex& b, const Vertex& c, const Image* texture) {
  FillTriangle(a, b, c, texture, 0, height_);
}

void Rasterizer::FillTriangle(const Vertex& a, const Vertex& b, const Vertex& c, const Image* texture, int top,
                              int bottom) {
  if (!std::isfinite(a.x + a.y + b.x + b.y + c.x + c.y)) return;
  // Sort top to bottom (ties by x), so an edge shared with a neighbour is walked identically.
  Sides sides{&a, &b, &c};
  if (Above(*sides.p1, *sides.p0)) std::swap(sides.p0, sides.p1);
  if (Above(*sides.p2, *sides.p1)) std::swap(sides.p1, sides.p2);
  if (Above(*sides.p1, *sides.p0)) std::swap(sides.p0, sides.p1);
  // Most triangles are a few pixels tall, and a band often holds none of a straddling one's row
  // centres: that is found before anything else is set up.
  if (!sides.Setup(top, bottom)) return;
  const Vertex &p0 = *sides.p0, &p1 = *sides.p1, &p2 = *sides.p2;
  float det = (p1.x - p0.x) * (p2.y - p0.y) - (p2.x - p0.x) * (p1.y - p0.y);
  if (std::fabs(det) < 1e-6f) return;
  auto row = [&](int y) { return pixels_ + static_cast<size_t>(y) * pitch_; };
  uint32_t spare[1];  // where the stores of an empty opaque span go
  bool uniform = a.r == b.r && b.r == c.r && a.g == b.g && b.g == c.g && a.b == b.b && b.b == c.b;
  bool flatAlpha = a.a == b.a && b.a == c.a;
  if (!texture && uniform && flatAlpha) {
    if (a.a == 255) {
      const uint32_t colour = Pack(a.r, a.g, a.b);
      sides.ForEachSpan(width_, [&](int y, int xs, int xe, float) { FillSpan(row(y), xs, xe, colour, spare); });
      return;
    }
    sides.ForEachSpan(width_, [&](int y, int xs, int xe, float) {
      BlendSpan(row(y), xs, xe, a.r, a.g, a.b, int64_t{a.a} << 16, 0);
    });
    return;
  }
  // The gradients are set up on the corners as given, so their orientation decides the sign.
  float invDet = 1.0f / ((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
  Gradient ga;
  ga.Setup(a.a, b.a, c.a, a, b, c, invDet);
  if (texture || !uniform) {
    ShadeSpans(sides, pixels_, width_, pitch_, a, b, c, texture, invDet, ga);
    return;
  }
  // A feathered edge: only the alpha changes across it, stepped in fixed point along the row.
  const int64_t step = ToFixed(ga.dx);
  sides.ForEachSpan(width_, [&](int y, int xs, int xe, float yc) {
    BlendSpan(row(y), xs, xe, a.r, a.g, a.b, ToFixed(ga.At(static_cast<float>(xs) + 0.5f, yc)), step);
  });
}

}  // namespace ink
