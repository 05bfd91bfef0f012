/*
 * Turns keyframe timelines and a time in seconds into bone and slot values written straight into a
 * Skeleton. For each timeline, SampleAt picks the surrounding keys and an eased weight, Mix blends
 * their numbers, and Apply combines the result with the setup pose. Only local bone values change,
 * so Skeleton::UpdateWorldTransform has to run afterwards to bring the world transforms up to
 * date.
 */
#include "engine/anim/Animation.h"

#include <algorithm>

#include "engine/anim/Skeleton.h"

namespace ink {

namespace {

// The keys on either side of `time` and how far between them it lies, eased by the first's curve.
struct Sample {
  const Animation::Key* a;
  const Animation::Key* b;
  float w;
};

// Needs at least one key. The search finds the first key strictly later than `time`, so a time
// exactly on a key already samples from that key onwards.
Sample SampleAt(const std::vector<Animation::Key>& keys, float time) {
  auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Animation::Key& k) { return t < k.time; });
  if (next == keys.begin()) return {&keys.front(), &keys.front(), 0.0f};
  if (next == keys.end()) return {&keys.back(), &keys.back(), 0.0f};
  const Animation::Key& a = *(next - 1);
  const Animation::Key& b = *next;
  float span = b.time - a.time;
  // Linear keys at 1 s and 3 s sampled at 1.5 s give a weight of 0.5 / 2 = 0.25.
  return {&a, &b, a.curve.Apply(span > 0.0f ? (time - a.time) / span : 1.0f)};
}

float Mix(const Sample& s, int i) {
  float from = s.a->value[static_cast<size_t>(i)];
  return from + (s.b->value[static_cast<size_t>(i)] - from) * s.w;
}

}  // namespace

Animation::Animation(std::string name, std::vector<Timeline> timelines, float duration)
    : name_(std::move(name)), timelines_(std::move(timelines)), duration_(duration) {}

void Animation::Apply(Skeleton& skeleton, float time) const {
  auto& bones = skeleton.bones();
  auto& slots = skeleton.slots();
  for (const Timeline& line : timelines_) {
    if (line.keys.empty()) continue;
    Sample s = SampleAt(line.keys, time);
    auto target = static_cast<size_t>(line.target);
    switch (line.property) {
      // Angles blend as plain numbers: halfway from 350 to 10 degrees is 180. Starting from the
      // setup value rather than the current one keeps repeated calls from adding up.
      case Property::Rotate: bones[target].rotation = bones[target].data->rotation + Mix(s, 0); break;
      case Property::Translate:
        bones[target].x = bones[target].data->x + Mix(s, 0);
        bones[target].y = bones[target].data->y + Mix(s, 1);
        break;
      case Property::Scale:
        bones[target].scaleX = bones[target].data->scaleX * Mix(s, 0);
        bones[target].scaleY = bones[target].data->scaleY * Mix(s, 1);
        break;
      case Property::SlotColor: slots[target].color = Color(Mix(s, 0), Mix(s, 1), Mix(s, 2), Mix(s, 3)); break;
      // Attachments switch at their keys; they cannot be blended.
      case Property::SlotAttachment: slots[target].attachment = s.a->attachment; break;
    }
  }
}

}  // namespace ink
