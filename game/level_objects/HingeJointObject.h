#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/level_objects/IDead.h"
#include "game/level_objects/ObjectBase.h"

namespace ink {

class HingeJoint2D;
class Transform;

// Hinged parts whose motors turn only during play, and only when isUseMotor is set. An optional
// pivot marker sits on the first joint's pin; its first child, an arrow, shows which way the
// motor will turn (hidden when there is no motor). Killed, the object disappears.
class HingeJointObject final : public ObjectBase, public IDead {
 public:
  HingeJointObject() = default;

  // Every hinge of the object and its children.
  std::vector<Ref<HingeJoint2D>> hingeJoint2Ds;
  bool isUseMotor = false;
  // The pin marker, with the arrow as its first child; needs at least one joint.
  Ref<Transform> pivotTrans;

  // Motors off; places the pivot and shows or hides its arrow.
  void Start() override;
  // Motors on when isUseMotor is set, off otherwise.
  void StartGame() override;
  // Motors off.
  void EndGame() override;
  // Deactivates the object, whatever the reason.
  void DeadAction(DieReason dieReason) override;

  // File fields: hingeJoint2Ds, isUseMotor, pivotTrans.
  void Reflect(FieldVisitor& v) override;

 private:
  void SetMotors(bool on);
  void PlacePivot();
};

}  // namespace ink
