#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace ink {

// Remembers, on its first frame, the parent its object had, for platforms that carry it and must
// give it back.
class StandOnPlatform final : public Behaviour {
 public:
  StandOnPlatform() = default;

  // The parent on the first frame; empty for an object at the root.
  Ref<Transform> oldParent;

  // File fields: oldParent.
  void Reflect(FieldVisitor& v) override { v.Field("oldParent", oldParent); }

 protected:
  void Start() override;
};

}  // namespace ink
