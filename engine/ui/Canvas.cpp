/*
 * Keeps a root canvas stretched over the screen and draws it. Place sizes the RectTransform in
 * canvas pixels, then moves and scales the transform to cover the view; it runs in Awake, in
 * Update and again before drawing. A canvas below another one is left alone: Place and Draw return
 * early for it. Enabled canvases register in a shared list, from which RootCanvases builds its
 * sorted result.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasDrawer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace ink::ui {

INK_REGISTER_COMPONENT(Canvas)

namespace {
std::vector<Ref<Canvas>>& Enabled() {
  static std::vector<Ref<Canvas>> list;
  return list;
}
}  // namespace

Canvas::Canvas() : drawer_(std::make_unique<CanvasDrawer>()) {}
Canvas::~Canvas() = default;

Canvas& Canvas::Create(Scene& scene, std::string name, int sortingOrder) {
  GameObject& object = scene.CreateGameObject(std::move(name));
  object.AddComponent<RectTransform>();
  auto& canvas = object.AddComponent<Canvas>();
  canvas.SetSortingOrder(sortingOrder);
  return canvas;
}

void Canvas::Awake() {
  // rectTransform() dereferences the component without a check, so it must exist before Place
  // runs.
  if (!GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
  EventSystem::Get();  // the pointer reaches the UI from the first canvas on
  Place();
}

void Canvas::OnEnable() {
  auto& list = Enabled();
  std::erase_if(list, [](const Ref<Canvas>& c) { return !c; });
  list.emplace_back(this);
}

void Canvas::OnDisable() {
  std::erase_if(Enabled(), [this](const Ref<Canvas>& c) { return !c || c.get() == this; });
}

void Canvas::Update() { Place(); }

RectTransform& Canvas::rectTransform() const { return *GetComponent<RectTransform>(); }

bool Canvas::isRootCanvas() const {
  for (Transform* t = transform().parent(); t; t = t->parent()) {
    if (t->gameObject().GetComponent<Canvas>()) return false;
  }
  return true;
}

// The cached camera is kept while it is active and enabled; otherwise the canvas's own scene is
// searched before the main camera is tried. The result can be null, which worldToScreenMatrix
// handles.
const Camera* Canvas::FindCamera() const {
  if (camera_ && camera_->isActiveAndEnabled()) return camera_.get();
  camera_ = scene().FindObjectOfType<Camera>();
  if (!camera_) camera_ = Camera::main();
  return camera_.get();
}

Affine2D Canvas::worldToScreenMatrix() const {
  if (const Camera* camera = FindCamera()) return camera->worldToScreenMatrix();
  // Without a camera, world (0, 0) lands on the screen centre, and -k turns y downwards. A screen
  // 1080 pixels high with a half height of 5 would give k = 108 pixels per unit.
  float k = static_cast<float>(Screen::height()) / (2.0f * render::DEFAULT_HALF_HEIGHT);
  return {k, 0.0f, 0.0f, -k, 0.5f * static_cast<float>(Screen::width()), 0.5f * static_cast<float>(Screen::height())};
}

float Canvas::scaleFactor() const { return Screen::canvasScale(); }

float Canvas::canvasPixelsPerUnit() const {
  // The y flip makes the determinant negative, hence fabs: k times -k comes back as k pixels per
  // unit.
  float perUnit = std::sqrt(std::fabs(worldToScreenMatrix().Determinant()));
  return perUnit / scaleFactor();
}

void Canvas::Place() {
  if (!isRootCanvas()) return;
  float s = scaleFactor();
  Vector2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
  RectTransform& rect = rectTransform();
  Vector2 size = screen / s;
  // The centred pivot lets the position set below be the screen centre. Values are compared before
  // each write, so a canvas already in place is not changed every frame.
  if (rect.pivot() != Vector2(0.5f, 0.5f)) rect.SetPivot({0.5f, 0.5f});
  if (rect.sizeDelta() != size) rect.SetSizeDelta(size);
  Affine2D toScreen = worldToScreenMatrix();
  Vector2 centre = toScreen.Inverse().Apply(screen * 0.5f);
  // World units per canvas pixel: with s = 2 and 108 screen pixels per unit, a screen 1920 wide is
  // 960 canvas pixels, and 960 * 2 / 108 is about 17.8 units, which is 1920 pixels again.
  float unit = s / std::sqrt(std::fabs(toScreen.Determinant()));
  Transform& t = transform();
  Vector3 at = t.position();
  if (at.x != centre.x || at.y != centre.y) t.SetPosition({centre.x, centre.y, at.z});
  if (t.localScale() != Vector3(unit, unit, 1.0f)) t.SetLocalScale({unit, unit, 1.0f});
  if (t.localRotation() != 0.0f) t.SetLocalRotation(0.0f);
}

void Canvas::Draw(DrawContext& context) {
  if (!isRootCanvas()) return;
  // The camera may have moved since Update, so the canvas is placed again.
  Place();
  drawer_->Draw(context.tessellator, *this);
}

std::vector<Canvas*> Canvas::RootCanvases() {
  std::vector<Canvas*> out;
  for (const Ref<Canvas>& c : Enabled()) {
    if (c && c->isActiveAndEnabled() && c->isRootCanvas()) out.push_back(c.get());
  }
  // Equal sorting orders fall back to the instance id, since std::sort does not keep the order of
  // equals.
  std::sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
    if (a->sortingOrder() != b->sortingOrder()) return a->sortingOrder() < b->sortingOrder();
    return a->GetInstanceID() < b->GetInstanceID();
  });
  return out;
}

void Canvas::Reflect(FieldVisitor& v) { v.Field("sortingOrder", sortingOrder_); }

}  // namespace ink::ui
