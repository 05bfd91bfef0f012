/*
 * Switches one drawing object on and off; Awake takes the first child when none is set, and
 * without a drawing both calls do nothing.
 */
#include "game/drawing/HintLineObj.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Transform.h"

namespace ink {

void HintLineObj::Awake() {
  if (!line && transform().childCount() > 0) line = &transform().GetChild(0)->gameObject();
}

void HintLineObj::ShowHint() {
  if (GameObject* drawing = line.get()) drawing->SetActive(true);
}

void HintLineObj::DisableHint() {
  if (GameObject* drawing = line.get()) drawing->SetActive(false);
}

INK_REGISTER_COMPONENT(HintLineObj)

}  // namespace ink
