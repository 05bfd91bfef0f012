#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace ink {

class Transform;

// Keeps its object on another one every physics step: the puncher's head rides the end of its
// spring as the spring stretches.
class PuncherSpringFollow final : public Behaviour {
 public:
  PuncherSpringFollow() = default;

  Ref<Transform> followObject;

  // File fields: followObject.
  void Reflect(FieldVisitor& v) override;

 protected:
  void FixedUpdate() override;
};

}  // namespace ink
