/*
 * Paints a sky and layered scenery into a kept mesh, rebuilt only when the view or its transform
 * changes. Draw maps the screen's corners back to world space and decides whether to call Build,
 * which paints the sky first and then the layers in list order, later ones on top. Shapes are laid
 * out in world units and mapped through the matrix before they are filled. Scattered shapes take
 * their x and scale from a hash of seed and column number, so they stay put as the camera moves.
 */
#include "game/level_objects/LevelBackdrop.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Tessellator.h"

namespace ink {

namespace {

constexpr float kTau = 6.2831853f;
constexpr float kHillStep = 0.25f;  // world units between the points of a hill's ridge

// A repeatable scatter of its own, so a backdrop never draws from the game's seeded random source.
float Hash01(uint32_t seed, int i) {
  // Unsigned arithmetic wraps, so negative column numbers hash as well as positive ones.
  uint32_t h = seed * 747796405u + static_cast<uint32_t>(i) * 2891336453u;
  h ^= h >> 16;
  h *= 2246822519u;
  h ^= h >> 13;
  h *= 3266489917u;
  h ^= h >> 16;
  // The low 24 bits fit a float exactly, so the result lies in 0 to 1 and never reaches 1.
  return static_cast<float>(h & 0xffffffu) / static_cast<float>(0x1000000);
}

Vertex At(Vector2 p, Color c) {
  Vertex v;
  v.x = p.x;
  v.y = p.y;
  v.r = Color::ToByte(c.r);
  v.g = Color::ToByte(c.g);
  v.b = Color::ToByte(c.b);
  v.a = Color::ToByte(c.a);
  return v;
}

// The columns of a scattered kind across the view: one every `spacing`, nudged by the seed.
template <class F>
void Scatter(const Rect& view, const BackdropLayer& layer, uint32_t seed, F&& each) {
  // The lower limit prevents a division by zero and an endless crowd of columns.
  float spacing = std::max(layer.spacing, 0.2f);
  // One spare column on each side lets shapes centred just outside the view reach into it. With
  // xMin -10, phase 0 and spacing 3, the first is -4 - 1 = -5.
  int first = static_cast<int>(std::floor((view.xMin() - layer.phase) / spacing)) - 1;
  int last = static_cast<int>(std::ceil((view.xMax() - layer.phase) / spacing)) + 1;
  for (int i = first; i <= last; ++i) {
    // The nudge is at most 0.3 of the spacing either way: with spacing 2 and phase 0, column 3
    // lands between 5.4 and 6.6.
    float x = layer.phase + (static_cast<float>(i) + 0.6f * (Hash01(seed, i) - 0.5f)) * spacing;
    // The scale runs from 0.75 to 1.25; the shifted seed keeps it independent of the nudge.
    each(i, x, 0.75f + 0.5f * Hash01(seed + 101u, i));
  }
}

}  // namespace

void LevelBackdrop::Reflect(FieldVisitor& v) {
  v.Field("skyTop", skyTop);
  v.Field("skyHorizon", skyHorizon);
  v.Field("horizon", horizon);
  v.Field("layers", layers);
}

void LevelBackdrop::Draw(DrawContext& context) {
  if (!context.camera) return;
  Affine2D m = context.worldToScreen;
  Affine2D toWorld = m.Inverse();
  Vector2 a = toWorld.Apply({0.0f, 0.0f});
  Vector2 b = toWorld.Apply({static_cast<float>(context.camera->pixelWidth()),
                             static_cast<float>(context.camera->pixelHeight())});
  // Screen and world axes may run in opposite directions, so the corners are sorted first.
  Rect view = Rect::MinMax({std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)});
  // Compared apart from the matrix, since a resized camera can show a different area through the
  // same one.
  bool sameView = view.x == builtView_.x && view.y == builtView_.y && view.width == builtView_.width &&
                  view.height == builtView_.height;
  if (!mesh_.MadeThrough(m) || !sameView) {
    Build(mesh_.Remake(m), m, view);
    builtView_ = view;
  }
  mesh_.AppendTo(context.tessellator.drawList(), m);
}

void LevelBackdrop::Build(Tessellator& t, const Affine2D& m, const Rect& view) {
  DrawSky(t, m, view);
  // Seeds run 17, 7936, 15855 and so on, so two layers of one kind do not line up.
  for (size_t i = 0; i < layers.size(); ++i) DrawLayer(t, m, view, layers[i], static_cast<uint32_t>(i * 7919 + 17));
}

void LevelBackdrop::DrawSky(Tessellator& t, const Affine2D& m, const Rect& view) {
  // Flat bands from the top of the view to the horizon, one colour step apart so no seam shows,
  // eased so the colour turns late; then the horizon colour down to the bottom. Each band is one
  // opaque colour, which the rasteriser fills far faster than a shaded gradient.
  DrawList& list = t.drawList();
  float top = view.yMax(), bottom = view.yMin();
  // A horizon above the view leaves only the horizon colour; one below it stretches the whole
  // gradient over the view.
  float low = std::clamp(horizon, bottom, top);
  auto band = [&](float y0, float y1, Color c) {
    uint32_t a = list.AddVertex(At(m.Apply({view.xMin(), y0}), c));
    uint32_t b = list.AddVertex(At(m.Apply({view.xMax(), y0}), c));
    uint32_t d = list.AddVertex(At(m.Apply({view.xMax(), y1}), c));
    uint32_t e = list.AddVertex(At(m.Apply({view.xMin(), y1}), c));
    list.AddQuad(a, b, d, e);
  };
  auto steps = [](float from, float to) { return std::abs(Color::ToByte(from) - Color::ToByte(to)); };
  // The widest channel difference sets the count: the default colours differ by 90, 34 and 22,
  // giving 90 bands. Equal colours still get one.
  int bands = std::clamp(std::max({steps(skyTop.r, skyHorizon.r), steps(skyTop.g, skyHorizon.g),
                                   steps(skyTop.b, skyHorizon.b)}),
                         1, kMaxSkyBands);
  for (int k = 0; k < bands; ++k) {
    float f0 = static_cast<float>(k) / bands, f1 = static_cast<float>(k + 1) / bands;
    float mid = 0.5f * (f0 + f1);
    // The easing is flat at both ends: a mid of 0.25 gives about 0.16.
    Color c = Color::Lerp(skyTop, skyHorizon, mid * mid * (3.0f - 2.0f * mid)).WithAlpha(1.0f);
    // Each band ends at the fraction where the next begins, so no gap opens between them.
    band(top + (low - top) * f0, top + (low - top) * f1, c);
  }
  if (low > bottom) band(low, bottom, skyHorizon.WithAlpha(1.0f));
}

void LevelBackdrop::DrawLayer(Tessellator& t, const Affine2D& m, const Rect& view, const BackdropLayer& layer,
                              uint32_t seed) {
  float px = std::abs(m.a);  // pixels per world unit across
  auto fill = [&](std::initializer_list<Vector2> world, Color c) {
    points_.clear();
    for (Vector2 p : world) points_.push_back(m.Apply(p));
    t.FillPath(points_, c);
  };
  auto disc = [&](Vector2 centre, float radius, Color c) { t.FillCircle(m.Apply(centre), radius * px, c); };
  switch (layer.kind) {
    case BackdropKind::Hills: {
      // Two waves of different lengths make a ridge that never repeats on screen.
      float wave = std::max(layer.spacing, 0.5f);
      // With height 0, size 1, depth 2 and a view bottom of -10, the hill ends at -3; with depth 0
      // it runs to -11, out of sight.
      float floor = layer.depth > 0.0f ? std::max(layer.height - layer.size - layer.depth, view.yMin() - 1.0f)
                                       : view.yMin() - 1.0f;
      points_.clear();
      points_.push_back(m.Apply({view.xMin() - 1.0f, floor}));
      for (float x = view.xMin() - 1.0f; x <= view.xMax() + 1.0f; x += kHillStep) {
        // The weights add up to 1, so the ridge stays within size of height.
        float y = layer.height + layer.size * (0.6f * std::sin(kTau * x / wave + layer.phase) +
                                               0.4f * std::sin(kTau * x / (wave * 0.43f) + 2.0f * layer.phase));
        points_.push_back(m.Apply({x, y}));
      }
      points_.push_back(m.Apply({view.xMax() + 1.0f, floor}));
      t.FillPath(points_, layer.color);
      break;
    }
    case BackdropKind::Pines:
      Scatter(view, layer, seed, [&](int, float x, float s) {
        float h = layer.size * s, w = h * 0.42f, y = layer.height;
        fill({{x - w * 0.08f, y}, {x + w * 0.08f, y}, {x + w * 0.08f, y + h * 0.2f}, {x - w * 0.08f, y + h * 0.2f}},
             layer.accent.a > 0 ? layer.accent : layer.color);
        // Tiers start at 0.15, 0.4 and 0.65 of h and are 0.45 tall, so each overlaps the one below
        // and the tip reaches 1.1 h.
        for (int tier = 0; tier < 3; ++tier) {
          float base = y + h * (0.15f + 0.25f * tier), half = w * (1.0f - 0.25f * tier);
          fill({{x - half, base}, {x + half, base}, {x, base + h * 0.45f}}, layer.color);
        }
      });
      break;
    case BackdropKind::Trees:
      Scatter(view, layer, seed, [&](int, float x, float s) {
        float h = layer.size * s, y = layer.height;
        fill({{x - h * 0.06f, y}, {x + h * 0.06f, y}, {x + h * 0.04f, y + h * 0.6f}, {x - h * 0.04f, y + h * 0.6f}},
             layer.accent.a > 0 ? layer.accent : layer.color);
        disc({x, y + h * 0.68f}, h * 0.3f, layer.color);
        disc({x - h * 0.2f, y + h * 0.55f}, h * 0.22f, layer.color);
        disc({x + h * 0.2f, y + h * 0.57f}, h * 0.23f, layer.color);
      });
      break;
    case BackdropKind::Roofs:
      Scatter(view, layer, seed, [&](int i, float x, float s) {
        // Here w is half the width, so a house is one spacing wide; the limit matches Scatter's.
        float h = layer.size * s, w = std::max(layer.spacing, 0.2f) * 0.5f, y = layer.height;
        bool gable = Hash01(seed + 7u, i) < 0.5f;
        fill({{x - w, y}, {x + w, y}, {x + w, y + h}, {x - w, y + h}}, layer.color);
        if (gable) fill({{x - w * 1.1f, y + h}, {x + w * 1.1f, y + h}, {x, y + h + w * 0.8f}}, layer.color);
        if (layer.accent.a <= 0) return;
        // A few lit windows in rows.
        for (float wy = y + h * 0.2f; wy + 0.3f < y + h; wy += 0.6f) {
          for (float wx = x - w + 0.25f; wx + 0.25f < x + w; wx += 0.5f) {
            // About 45 in 100 windows stay dark, chosen by house and position, so the same ones
            // are lit after a rebuild.
            if (Hash01(seed + 13u, i * 97 + static_cast<int>(wx * 10 + wy * 100)) < 0.45f) continue;
            fill({{wx, wy}, {wx + 0.22f, wy}, {wx + 0.22f, wy + 0.28f}, {wx, wy + 0.28f}}, layer.accent);
          }
        }
      });
      break;
    case BackdropKind::Clouds:
      Scatter(view, layer, seed, [&](int i, float x, float s) {
        // Clouds drift up to one size above or below height.
        float r = layer.size * s, y = layer.height + (Hash01(seed + 3u, i) - 0.5f) * layer.size * 2.0f;
        disc({x - r * 0.9f, y}, r * 0.6f, layer.color);
        disc({x + r * 0.9f, y}, r * 0.55f, layer.color);
        disc({x, y + r * 0.25f}, r * 0.85f, layer.color);
        fill({{x - r * 0.9f, y - r * 0.6f}, {x + r * 0.9f, y - r * 0.55f}, {x + r * 0.9f, y}, {x - r * 0.9f, y}},
             layer.color);
      });
      break;
    case BackdropKind::Stars:
      Scatter(view, layer, seed, [&](int i, float x, float s) {
        // Stars spread from height to the top of the view, so their y depends on the view.
        float y = layer.height + Hash01(seed + 5u, i) * (view.yMax() - layer.height);
        disc({x, y}, 0.035f * layer.size * s, layer.color);
      });
      break;
    case BackdropKind::Disc:
      // This kind is not scattered: phase is its world x. The halos go first, widest first, so a
      // size of 2 gives radii 3.2, 2.5 and 2.
      if (layer.accent.a > 0) {
        disc({layer.phase, layer.height}, layer.size * 1.6f, layer.accent.WithAlpha(layer.accent.a * 0.5f));
        disc({layer.phase, layer.height}, layer.size * 1.25f, layer.accent);
      }
      disc({layer.phase, layer.height}, layer.size, layer.color);
      break;
  }
}

INK_REGISTER_COMPONENT(LevelBackdrop)

}  // namespace ink
