#include "engine/render/Rasterizer.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Image.h"

namespace ink {

namespace {

inline uint32_t Div255(uint32_t x) { return (x + 1 + (x >> 8)) >> 8; }

inline uint32_t Pack(uint32_t r, uint32_t g, uint32_t b) { return 0xFF000000u | (r << 16) | (g << 8) | b; }

inline void Blend(uint32_t& dst, uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
  if (a == 0) return;
  if (a >= 255) {
    dst = Pack(r, g, b);
    return;
  }
  uint32_t ia = 255 - a;
  uint32_t dr = (dst >> 16) & 0xFF, dg = (dst >> 8) & 0xFF, db = dst & 0xFF;
  dst = Pack(Div255(r * a + dr * ia), Div255(g * a + dg * ia), Div255(b * a + db * ia));
}

// A value that varies linearly over the triangle, in 16.16 fixed point per pixel step.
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

inline int ClampByte(int v) { return v < 0 ? 0 : (v > 255 ? 255 : v); }

struct Sampler {
  const Image* image;
  // Bilinear sample at texel coordinates (centres at half-integers), clamped to the edge.
  void Sample(float u, float v, int out[4]) const {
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
    for (int k = 0; k < 4; ++k) {
      float top = p00[k] + (p10[k] - p00[k]) * tx;
      float bottom = p01[k] + (p11[k] - p01[k]) * tx;
      out[k] = static_cast<int>(top + (bottom - top) * ty + 0.5f);
    }
  }
};

// Worker threads that draw horizontal bands of one frame side by side. Each pixel belongs to one
// band and each band draws the triangles in list order, so the picture is the same as drawn by a
// single thread.
class BandWorkers {
 public:
  static BandWorkers& Get() {
    static BandWorkers workers;
    return workers;
  }
  int count() const { return static_cast<int>(threads_.size()) + 1; }

  // Runs job(band) for every band in [0, count()), the calling thread taking band 0.
  void Run(const std::function<void(int)>& job) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      job_ = &job;
      pending_ = static_cast<int>(threads_.size());
      ++round_;
    }
    wake_.notify_all();
    job(0);
    std::unique_lock<std::mutex> lock(mutex_);
    done_.wait(lock, [&] { return pending_ == 0; });
    job_ = nullptr;
  }

  ~BandWorkers() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stop_ = true;
    }
    wake_.notify_all();
    for (auto& t : threads_) t.join();
  }

 private:
  BandWorkers() {
    unsigned hw = std::thread::hardware_concurrency();
    int extra = static_cast<int>(std::clamp(hw, 1u, 8u)) - 1;
    for (int i = 0; i < extra; ++i) threads_.emplace_back([this, i] { Loop(i + 1); });
  }

  void Loop(int band) {
    unsigned seen = 0;
    while (true) {
      const std::function<void(int)>* job;
      {
        std::unique_lock<std::mutex> lock(mutex_);
        wake_.wait(lock, [&] { return stop_ || round_ != seen; });
        if (stop_) return;
        seen = round_;
        job = job_;
      }
      (*job)(band);
      std::lock_guard<std::mutex> lock(mutex_);
      if (--pending_ == 0) done_.notify_one();
    }
  }

  std::vector<std::thread> threads_;
  std::mutex mutex_;
  std::condition_variable wake_, done_;
  const std::function<void(int)>* job_ = nullptr;
  int pending_ = 0;
  unsigned round_ = 0;
  bool stop_ = false;
};

// Frames smaller than this many rows per band are drawn by one thread.
constexpr int MIN_BAND_ROWS = 64;

}  // namespace

void Rasterizer::Clear(Color color) {
  uint32_t c = Pack(static_cast<uint32_t>(std::lround(std::clamp(color.r, 0.0f, 1.0f) * 255)),
                    static_cast<uint32_t>(std::lround(std::clamp(color.g, 0.0f, 1.0f) * 255)),
                    static_cast<uint32_t>(std::lround(std::clamp(color.b, 0.0f, 1.0f) * 255)));
  for (int y = 0; y < height_; ++y) std::fill_n(pixels_ + static_cast<size_t>(y) * pitch_, width_, c);
}

void Rasterizer::Draw(const DrawList& list) {
  const auto& v = list.vertices();
  const auto& idx = list.indices();
  BandWorkers& workers = BandWorkers::Get();
  int bands = std::clamp(height_ / MIN_BAND_ROWS, 1, workers.count());
  const auto& rows = list.triangleRows();
  auto drawBand = [&](int band) {
    if (band >= bands) return;
    int top = height_ * band / bands, bottom = height_ * (band + 1) / bands;
    for (const DrawCommand& cmd : list.commands()) {
      const Image* texture = cmd.texture && !cmd.texture->empty() ? cmd.texture : nullptr;
      for (uint32_t i = cmd.firstIndex; i + 3 <= cmd.firstIndex + cmd.indexCount; i += 3) {
        const DrawList::Rows& r = rows[i / 3];
        if (r.last < top - 1 || r.first > bottom) continue;
        FillTriangle(v[idx[i]], v[idx[i + 1]], v[idx[i + 2]], texture, top, bottom);
      }
    }
  };
  if (bands == 1) {
    drawBand(0);
    return;
  }
  workers.Run(drawBand);
}

void Rasterizer::FillTriangle(const Vertex& a, const Vertex& b, const Vertex& c, const Image* texture) {
  FillTriangle(a, b, c, texture, 0, height_);
}

void Rasterizer::FillTriangle(const Vertex& a, const Vertex& b, const Vertex& c, const Image* texture, int top,
                              int bottom) {
  float minY = std::min(a.y, std::min(b.y, c.y)), maxY = std::max(a.y, std::max(b.y, c.y));
  if (!(maxY >= static_cast<float>(top) - 1.0f && minY <= static_cast<float>(bottom) + 1.0f)) return;
  if (!std::isfinite(a.x + a.y + b.x + b.y + c.x + c.y)) return;
  // Sort top to bottom (ties by x), so an edge shared with a neighbour is walked identically.
  const Vertex* p0 = &a;
  const Vertex* p1 = &b;
  const Vertex* p2 = &c;
  if (Above(*p1, *p0)) std::swap(p0, p1);
  if (Above(*p2, *p1)) std::swap(p1, p2);
  if (Above(*p1, *p0)) std::swap(p0, p1);
  float det = (p1->x - p0->x) * (p2->y - p0->y) - (p2->x - p0->x) * (p1->y - p0->y);
  if (std::fabs(det) < 1e-6f) return;
  int yStart = std::max(top, FirstCentreAfter(p0->y));
  int yEnd = std::min(bottom, FirstCentreAfter(p2->y));
  if (yStart >= yEnd) return;

  float slopeLong = EdgeSlope(*p0, *p2);
  float slopeTop = EdgeSlope(*p0, *p1);
  float slopeBottom = EdgeSlope(*p1, *p2);
  bool uniform = a.r == b.r && b.r == c.r && a.g == b.g && b.g == c.g && a.b == b.b && b.b == c.b;
  bool flatAlpha = a.a == b.a && b.a == c.a;
  // The gradients are set up on the corners as given, so their orientation decides the sign.
  float invDet = 1.0f / ((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
  Gradient gr, gg, gb, ga, gu, gv;
  if (!flatAlpha || !uniform || texture) ga.Setup(a.a, b.a, c.a, a, b, c, invDet);
  if (!uniform || texture) {
    gr.Setup(a.r, b.r, c.r, a, b, c, invDet);
    gg.Setup(a.g, b.g, c.g, a, b, c, invDet);
    gb.Setup(a.b, b.b, c.b, a, b, c, invDet);
  }
  if (texture) {
    gu.Setup(a.u, b.u, c.u, a, b, c, invDet);
    gv.Setup(a.v, b.v, c.v, a, b, c, invDet);
  }
  Sampler sampler{texture};

  for (int y = yStart; y < yEnd; ++y) {
    float yc = static_cast<float>(y) + 0.5f;
    float xLong = p0->x + (yc - p0->y) * slopeLong;
    float xShort = yc < p1->y ? p0->x + (yc - p0->y) * slopeTop : p1->x + (yc - p1->y) * slopeBottom;
    float xl = std::min(xLong, xShort), xr = std::max(xLong, xShort);
    int xs = std::max(0, FirstCentreAfter(xl));
    int xe = std::min(width_, FirstCentreAfter(xr));
    if (xs >= xe) continue;
    uint32_t* row = pixels_ + static_cast<size_t>(y) * pitch_;
    float xc = static_cast<float>(xs) + 0.5f;
    if (!texture && uniform && flatAlpha) {
      if (a.a == 255) {
        std::fill(row + xs, row + xe, Pack(a.r, a.g, a.b));
      } else {
        for (int x = xs; x < xe; ++x) Blend(row[x], a.r, a.g, a.b, a.a);
      }
      continue;
    }
    if (!texture && uniform) {
      // A feathered edge: only the alpha changes across it.
      int alpha = static_cast<int>(ga.At(xc, yc) * 65536.0f);
      int step = static_cast<int>(ga.dx * 65536.0f);
      for (int x = xs; x < xe; ++x, alpha += step) {
        Blend(row[x], a.r, a.g, a.b, static_cast<uint32_t>(ClampByte((alpha + 32768) >> 16)));
      }
      continue;
    }
    for (int x = xs; x < xe; ++x, xc += 1.0f) {
      int cr = ClampByte(static_cast<int>(gr.At(xc, yc) + 0.5f));
      int cg = ClampByte(static_cast<int>(gg.At(xc, yc) + 0.5f));
      int cb = ClampByte(static_cast<int>(gb.At(xc, yc) + 0.5f));
      int ca = ClampByte(static_cast<int>(ga.At(xc, yc) + 0.5f));
      if (texture) {
        int t[4];
        sampler.Sample(gu.At(xc, yc), gv.At(xc, yc), t);
        cr = Div255(static_cast<uint32_t>(cr * t[0]));
        cg = Div255(static_cast<uint32_t>(cg * t[1]));
        cb = Div255(static_cast<uint32_t>(cb * t[2]));
        ca = Div255(static_cast<uint32_t>(ca * t[3]));
      }
      Blend(row[x], static_cast<uint32_t>(cr), static_cast<uint32_t>(cg), static_cast<uint32_t>(cb),
            static_cast<uint32_t>(ca));
    }
  }
}

}  // namespace ink
