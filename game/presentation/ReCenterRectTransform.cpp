/*
 * Moves the target to the mean position of the listed rectangles, along the axes the type selects.
 * Positions are read afresh on each call, so the target follows rectangles that move.
 */
#include "game/presentation/ReCenterRectTransform.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace ink {

void ReCenterRectTransform::Reflect(FieldVisitor& v) {
  v.Field("rectTrans", rectTrans);
  v.Field("rectT", rectT);
  v.Field("centerType", centerType);
}

void ReCenterRectTransform::Recenter() {
  if (!rectT) rectT = GetComponent<ui::RectTransform>();
  ui::RectTransform* target = rectT.get();
  Vector3 sum;
  int count = 0;
  for (const Ref<ui::RectTransform>& rect : rectTrans) {
    // References that resolve to nothing stay out of both sum and count, so they do not drag the
    // mean towards the origin.
    if (const ui::RectTransform* r = rect.get()) {
      sum = sum + r->transform().position();
      ++count;
    }
  }
  if (!target || count == 0) {
    // Warns once per component, since this runs every frame.
    if (!warned_) Log::Warning("'{}' has nothing to centre among", gameObject().name());
    warned_ = true;
    return;
  }
  Vector3 mean = sum * (1.0f / static_cast<float>(count));
  Vector3 own = target->transform().position();
  switch (centerType) {
    case CenterType::HORIZONTAL: own = {mean.x, own.y, mean.z}; break;
    case CenterType::VERTICAL: own = {own.x, mean.y, mean.z}; break;
    case CenterType::FREE: own = mean; break;
  }
  target->transform().SetPosition(own);
}

INK_REGISTER_COMPONENT(ReCenterRectTransform)

}  // namespace ink
