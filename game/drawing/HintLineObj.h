#pragma once

#include "engine/core/Behaviour.h"

namespace ink {

// A level's hint: a drawing of a good line, hidden while the level is played until it is shown
// (bought, or on the levels that open with it).
class HintLineObj final : public Behaviour {
 public:
  // The drawing; the holder's first child when not set.
  Ref<GameObject> line;

  void ShowHint();
  void DisableHint();

  void Reflect(FieldVisitor& v) override { v.Field("line", line); }

 protected:
  void Awake() override;
};

}  // namespace ink
