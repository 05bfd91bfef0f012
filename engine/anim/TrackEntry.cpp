/*
 * Turns the time run on a track into a time within the animation.
 */
#include "engine/anim/TrackEntry.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animation.h"

namespace ink {

float TrackEntry::animationTime() const {
  float duration = animation_->duration();
  float t = std::max(0.0f, trackTime_);
  // Must come before fmod, which gives NaN for a zero duration.
  if (duration <= 0.0f) return 0.0f;
  // At 2.5 s into a 2 s animation, a loop gives 0.5 and a single play 2.
  return loop_ ? std::fmod(t, duration) : std::min(t, duration);
}

}  // namespace ink
