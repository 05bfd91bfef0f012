/*
 * Keeps a set of hinge motors still outside play: SetMotors switches them off in Start, to
 * isUseMotor in StartGame and off again in EndGame, while Start also sets the optional pivot
 * marker on the first joint.
 */
#include "game/level_objects/HingeJointObject.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/physics/HingeJoint2D.h"

namespace ink {

void HingeJointObject::Start() {
  SetMotors(false);
  PlacePivot();
}

void HingeJointObject::StartGame() { SetMotors(isUseMotor); }

void HingeJointObject::EndGame() { SetMotors(false); }

void HingeJointObject::DeadAction(DieReason) { gameObject().SetActive(false); }

void HingeJointObject::SetMotors(bool on) {
  for (const Ref<HingeJoint2D>& joint : hingeJoint2Ds) {
    // Empty entries in the list are skipped.
    if (joint) joint->SetUseMotor(on);
  }
}

void HingeJointObject::PlacePivot() {
  Transform* pivot = pivotTrans.get();
  if (!pivot) return;
  HingeJoint2D* first = hingeJoint2Ds.empty() ? nullptr : hingeJoint2Ds.front().get();
  if (!first) {
    Log::Warning("HingeJointObject '{}': pivotTrans is set but there is no first joint to place it on",
                 gameObject().name());
    return;
  }
  Vector2 anchor = first->anchor();
  // The anchor is written as a local position, so marker and pin meet only if the marker's parent
  // shares the anchor's space.
  pivot->SetLocalPosition({anchor.x, anchor.y, 0.0f});
  Transform* arrow = pivot->childCount() > 0 ? pivot->GetChild(0) : nullptr;
  if (!arrow) {
    Log::Warning("HingeJointObject '{}': the pivot '{}' has no arrow child", gameObject().name(),
                 pivot->gameObject().name());
  } else {
    // Set both ways, so a repeated Start also corrects an arrow left in the wrong state.
    arrow->gameObject().SetActive(isUseMotor);
  }
  // The arrow is drawn turning counter-clockwise; a negative speed mirrors it.
  if (isUseMotor) pivot->SetLocalScale({first->motorSpeed() >= 0.0f ? 1.0f : -1.0f, 1.0f, 1.0f});
}

void HingeJointObject::Reflect(FieldVisitor& v) {
  v.Field("hingeJoint2Ds", hingeJoint2Ds);
  v.Field("isUseMotor", isUseMotor);
  v.Field("pivotTrans", pivotTrans);
}

INK_REGISTER_COMPONENT(HingeJointObject)

}  // namespace ink
