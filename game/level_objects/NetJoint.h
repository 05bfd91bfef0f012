#pragma once

#include "engine/core/Behaviour.h"

namespace ink {

// Marks the tip of a spider's web: the small body that flies out, sticks to the line and pulls
// it back to the spider.
class NetJoint final : public Behaviour {
 public:
  NetJoint() = default;
};

}  // namespace ink
