#pragma once

#include "engine/math/Affine2D.h"

namespace ink {

class Camera;
class Tessellator;

// Where a drawable lives: in the world, seen through the scene's camera, or on the reference
// canvas (1080 x 1920, origin top left), drawn after the whole world of its scene.
enum class DrawSpace { World, Canvas };

// What a drawable gets for the length of its Draw call.
struct DrawContext {
  // Appends triangles to the frame; everything it takes is in target pixels.
  Tessellator& tessellator;
  // The scene camera's map from world units to target pixels (identity when the scene has none).
  Affine2D worldToScreen;
  // The map from canvas pixels to target pixels.
  Affine2D canvasToScreen;
  // Target pixels per world unit, and per canvas pixel.
  float pixelsPerUnit;
  float pixelsPerCanvasPixel;
  // The scene's camera, or null: then only canvas drawables are drawn.
  const Camera* camera;
};

// Anything a scene draws. A component that implements it is drawn by the scene's RenderSystem
// every frame while it is active and enabled, in order of space (world first, then canvas), then
// sortingOrder (lower first), then creation (older first). Sprites, lines, particles and spline
// shapes implement it here; the UI canvas and the skeleton renderers implement it in their own
// modules, drawing through the tessellator (and SpriteLibrary sprites, Text) without any change
// to this one.
class Drawable {
 public:
  virtual ~Drawable() = default;

  virtual DrawSpace drawSpace() const { return DrawSpace::World; }
  // Lower orders are drawn first (further back).
  virtual int sortingOrder() const = 0;
  // Appends this frame's triangles. Called on the main thread after every LateUpdate; must not
  // create or destroy scene objects.
  virtual void Draw(DrawContext& context) = 0;
};

}  // namespace ink
