/*
 * Turns the scene's enabled drawables into one sorted triangle list and hands it to the current
 * renderer. Render looks the camera up once, clears with its colour, then passes it to BuildFrame,
 * which gathers, sorts and draws. The tessellator was built over list_, so what the drawables draw
 * through the context ends up in the list submitted.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/core/FrameTimes.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"

namespace ink {

int RenderSystem::BuildFrame() { return BuildFrame(scene_.FindObjectOfType<Camera>()); }

int RenderSystem::BuildFrame(const Camera* camera) {
  list_.Clear();
  entries_.clear();
  scene_.FindObjectsOfType(drawables_);
  for (Drawable* d : drawables_) {
    auto* component = dynamic_cast<Component*>(d);
    if (!component || !component->isActiveAndEnabled()) continue;
    // Without a camera there is no world transform, so world drawables are left out; the identity
    // matrix and scale of 1 below only fill the context.
    if (!camera && d->drawSpace() == DrawSpace::World) continue;
    entries_.push_back({d, static_cast<int>(d->drawSpace()), d->sortingOrder(), component->GetInstanceID()});
  }
  // The instance id breaks ties, since std::sort may reorder equals: (space 0, order 5, id 12) and
  // (0, 5, 9) draw as 9, then 12.
  std::sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
    if (a.space != b.space) return a.space < b.space;
    if (a.order != b.order) return a.order < b.order;
    return a.id < b.id;
  });
  DrawContext context{tessellator_,
                      camera ? camera->worldToScreenMatrix() : Affine2D::Identity(),
                      Screen::canvasToScreenMatrix(),
                      camera ? camera->pixelsPerUnit() : 1.0f,
                      Screen::canvasScale(),
                      camera};
  for (const Entry& e : entries_) e.drawable->Draw(context);
  return static_cast<int>(entries_.size());
}

void RenderSystem::Render() {
  Renderer* renderer = Renderer::current();
  // A frame nobody sees builds nothing: drawing changes no state that play or the UI reads.
  if (!renderer || !renderer->drawing()) return;
  FrameTimes::Probe probe(FramePart::Build);
  const Camera* camera = scene_.FindObjectOfType<Camera>();
  if (camera) renderer->Clear(camera->backgroundColor());
  BuildFrame(camera);
  renderer->Submit(list_);
}

}  // namespace ink
