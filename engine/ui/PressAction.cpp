/*
 * Resolves an object's name to a point a script can tap. Find gathers every match under the root
 * canvases, takes the first that Hidden gives no reason against, and converts its centre from
 * target pixels to canvas pixels. A raycast at that centre only adds warnings and does not change
 * the result.
 */
#include "engine/ui/PressAction.h"

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/platform/Automation.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Raycaster.h"
#include "engine/ui/RectTransform.h"

namespace ink::ui {

namespace {

// Walks parents before children and does not skip inactive objects, so Find can report a hidden
// match instead of a missing one. Objects without a RectTransform are passed over, but their
// children are still searched.
void Collect(Transform& t, const std::string& name, std::vector<RectTransform*>& out) {
  if (t.gameObject().name() == name) {
    if (auto* rect = t.gameObject().GetComponent<RectTransform>()) out.push_back(rect);
  }
  for (Transform* child : t.children()) Collect(*child, name, out);
}

// Why the object cannot be pressed, or empty when it can; `screen` gets its centre.
std::string Hidden(const RectTransform& rect, Vector2& screen) {
  const GameObject& object = rect.gameObject();
  if (!object.activeInHierarchy()) return "it is inactive";
  if (CanvasGroup::StateOf(object).alpha <= 0.0f) return "it is fully transparent (canvas group alpha 0)";
  Affine2D m = rect.localToScreenMatrix();
  Rect r = rect.rect();
  // Tested before the centre is mapped, so `screen` is written only for an object with a real
  // area.
  if (std::fabs(m.Determinant()) < 1e-9f || r.width <= 0.0f || r.height <= 0.0f) return "it is scaled to nothing";
  screen = m.Apply(r.center());
  if (screen.x < 0.0f || screen.y < 0.0f || screen.x >= static_cast<float>(Screen::width()) ||
      screen.y >= static_cast<float>(Screen::height())) {
    return "its centre is off the screen";
  }
  return {};
}

}  // namespace

void PressAction::Install() { Automation::SetPressHandler(&PressAction::Find); }

bool PressAction::Find(const std::string& name, Vector2& canvasPoint, std::string& error) {
  std::vector<RectTransform*> found;
  for (Canvas* canvas : Canvas::RootCanvases()) Collect(canvas->transform(), name, found);
  if (found.empty()) {
    error = "there is no UI object named '" + name + "' on an active canvas";
    return false;
  }
  std::string why;
  for (RectTransform* rect : found) {
    Vector2 screen;
    std::string reason = Hidden(*rect, screen);
    if (!reason.empty()) {
      // With several hidden matches, the error gives the reason for the first.
      if (why.empty()) why = reason;
      continue;
    }
    Graphic* hit = Raycaster::Raycast(screen);
    if (!hit) {
      Log::Warning("press '{}': nothing at its centre takes the pointer", name);
    } else if (!hit->transform().IsChildOf(rect->transform())) {
      Log::Warning("press '{}': its centre is covered by '{}'", name, hit->gameObject().name());
    }
    canvasPoint = Screen::ScreenToCanvas(screen);
    return true;
  }
  error = "the UI object '" + name + "' is hidden: " + why;
  return false;
}

}  // namespace ink::ui
