#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/anim/Curve.h"

namespace ink {

class Skeleton;

// A named, keyframed motion of a skeleton. Bone rotation and translation are added to the setup
// pose, scale multiplies it; slot colour and attachment replace the slot's own. A value is held
// at its first key before it and at its last key after it; properties no key touches are left as
// they are.
class Animation {
 public:
  enum class Property { Rotate, Translate, Scale, SlotColor, SlotAttachment };

  struct Key {
    float time = 0.0f;                      // seconds
    std::array<float, 4> value{};           // degrees; x, y; x, y; r, g, b, a
    int attachment = -1;                    // attachment name id, -1 to hide the slot
    Curve curve;                            // towards the next key
  };
  struct Timeline {
    Property property;
    int target;              // bone index, or slot index for the slot properties
    std::vector<Key> keys;   // by time, ascending
  };

  Animation(std::string name, std::vector<Timeline> timelines, float duration);

  const std::string& name() const { return name_; }
  // Seconds: the last key's time unless the data set a longer one.
  float duration() const { return duration_; }
  const std::vector<Timeline>& timelines() const { return timelines_; }

  // Poses the keyed properties of `skeleton` at `time` seconds (not wrapped: callers loop it).
  void Apply(Skeleton& skeleton, float time) const;

 private:
  std::string name_;
  std::vector<Timeline> timelines_;
  float duration_;
};

}  // namespace ink
