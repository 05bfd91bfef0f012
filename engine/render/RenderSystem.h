#pragma once

#include <vector>

#include "engine/core/SceneSystem.h"
#include "engine/render/DrawList.h"
#include "engine/render/Tessellator.h"

namespace ink {

class Camera;
class Component;
class Drawable;
class Scene;

// Draws one scene each frame (its Render hook, after every LateUpdate): clears to the camera's
// background, then draws the scene's active drawables (see Drawable for the order) into the
// current Renderer. Without a renderer (logic-only runs and tests), or on a frame the renderer
// does not draw (headless frames no screenshot takes), it builds nothing. Add one per
// scene that shows anything: scene.AddSystem<RenderSystem>(scene).
class RenderSystem final : public SceneSystem {
 public:
  explicit RenderSystem(Scene& scene) : scene_(scene), tessellator_(list_) {}

  void Render() override;

  // Builds this frame's triangles as Render does, without a renderer; returns the number of
  // drawables drawn. Render calls it; tests and measurements may call it alone.
  int BuildFrame();
  // The triangles of the last frame built.
  const DrawList& lastFrame() const { return list_; }

 private:
  // BuildFrame with the scene's camera already found (null: none).
  int BuildFrame(const Camera* camera);

  struct Entry {
    Drawable* drawable;
    int space;
    int order;
    int id;
  };

  Scene& scene_;
  DrawList list_;
  Tessellator tessellator_;  // kept with its scratch buffers, so steady frames allocate nothing
  std::vector<Drawable*> drawables_;  // kept with entries_ from frame to frame
  std::vector<Entry> entries_;
};

}  // namespace ink
