/*
 * Polls the pointer each frame, converts its position to world space, and either opens a new line
 * object on the press or extends the one held in `stroke_`.
 */
#include "app/DemoPen.h"

#include "engine/core/Scene.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RenderSettings.h"

namespace ink {

void DemoPen::Update() {
  const Camera* camera = Camera::main();
  if (!camera) return;
  Vector3 at = camera->ScreenToWorldPoint(Input::mousePosition());
  if (Input::GetMouseButtonDown(0)) {
    auto& line = scene().CreateGameObject("Stroke").AddComponent<LineRenderer>();
    line.SetStartWidth(width);
    line.SetColor(render::INK);
    line.SetSortingOrder(10);
    line.SetPositionCount(1);
    line.SetPosition(0, at);
    stroke_ = &line;
  }
  LineRenderer* line = stroke_.get();
  if (!line || !Input::GetMouseButton(0)) return;
  Vector3 last = line->GetPosition(line->positionCount() - 1);
  // On the press frame the last point is `at` itself, so the distance is 0 and the stroke keeps
  // its single point.
  if (Vector3::Distance(last, at) <= minDistance) return;
  line->SetPositionCount(line->positionCount() + 1);
  line->SetPosition(line->positionCount() - 1, at);
}

}  // namespace ink
