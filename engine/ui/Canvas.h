#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Affine2D.h"
#include "engine/render/Drawable.h"

namespace ink {
class Camera;
class Scene;
}  // namespace ink

namespace ink::ui {

class CanvasDrawer;
class RectTransform;

// The root of a UI: lays out the 1080 x 1920 reference canvas over the screen and draws its
// branch after the world, in hierarchy order. Several canvases are drawn by sortingOrder
// (then age), the highest on top.
//
// Fit: the reference size is scaled evenly to fit the screen (matching width on screens as
// narrow as 9:16 or narrower, height on wider ones), and the canvas grows in the other
// direction to cover the whole screen, so anchors reach the screen's edges and the middle
// 1080 x 1920 is exactly the area scripted canvas points use (Screen).
//
// Canvas and world: the canvas sits in the camera's view ("camera space"). Its centre is the
// camera's position, and one canvas pixel is scaleFactor() / camera pixels-per-unit world
// units, so a UI object's Transform position is a real world position: 100 canvas pixels per
// world unit with the game's camera rule (half-height 9.6 at 9:16 and wider, a fixed 10.8 units
// across on narrower screens). A scene without a camera gets a stand-in at the origin with
// half-height 9.6. The canvas follows the screen and the camera every frame.
//
// A canvas below another canvas is drawn as part of the outer one.
class Canvas final : public Behaviour, public Drawable {
 public:
  Canvas();
  ~Canvas() override;

  // A new root object with a Canvas and its RectTransform.
  static Canvas& Create(Scene& scene, std::string name = "Canvas", int sortingOrder = 0);

  // Canvases with higher orders are drawn later, over the others, and get the pointer first.
  int sortingOrder() const override { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  DrawSpace drawSpace() const override { return DrawSpace::Canvas; }
  // Draws the branch (a root canvas only); called by the scene's RenderSystem.
  void Draw(DrawContext& context) override;

  // The canvas's own rectangle: the whole screen, in canvas pixels about its centre.
  RectTransform& rectTransform() const;
  // Target pixels per canvas pixel.
  float scaleFactor() const;
  // Canvas pixels per world unit.
  float canvasPixelsPerUnit() const;
  // The map from world units to target pixels the canvas is seen through.
  Affine2D worldToScreenMatrix() const;
  // Not inside another canvas.
  bool isRootCanvas() const;
  // Brings the canvas's size and placement up to date with the screen and camera.
  void Place();

  // The active root canvases of every loaded scene, from the back to the front.
  static std::vector<Canvas*> RootCanvases();

  void Reflect(FieldVisitor& v) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  const Camera* FindCamera() const;

  int sortingOrder_ = 0;
  mutable Ref<Camera> camera_;
  std::unique_ptr<CanvasDrawer> drawer_;
};

}  // namespace ink::ui
