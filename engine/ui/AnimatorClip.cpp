/*
 * Builds clips in code and lists their fields for reflection. Tracks, keys and events are plain
 * vectors appended in call order; nothing is sorted here, as the Animator orders the keys itself.
 */
#include "engine/ui/AnimatorClip.h"

#include <algorithm>

namespace ink::ui {

void AnimatorKey::Reflect(FieldVisitor& v) {
  v.Field("time", time);
  v.Field("value", value);
  v.Field("ease", ease);
}

AnimatorTrack& AnimatorTrack::Key(float time, Vector3 value, Ease ease) {
  keys.push_back({time, value, ease});
  return *this;
}

void AnimatorTrack::Reflect(FieldVisitor& v) {
  v.Field("path", path);
  v.Field("property", property);
  v.Field("keys", keys);
}

void AnimatorEvent::Reflect(FieldVisitor& v) {
  v.Field("time", time);
  v.Field("name", name);
  v.Field("value", value);
}

// The new track starts without keys, and the Animator skips a track that still has none when the
// clip plays.
AnimatorTrack& AnimatorClip::Track(AnimatorProperty property, std::string path) {
  tracks.push_back({std::move(path), property, {}});
  return tracks.back();
}

AnimatorClip& AnimatorClip::Event(float time, std::string eventName, int value) {
  events.push_back({time, std::move(eventName), value});
  return *this;
}

// Scans everything because keys may not be sorted yet: keys at 0 and 0.3 with an event at 0.5 give
// 0.5, and an empty clip gives 0. Loops are not counted.
float AnimatorClip::length() const {
  float end = 0.0f;
  for (const AnimatorTrack& t : tracks) {
    for (const AnimatorKey& k : t.keys) end = std::max(end, k.time);
  }
  for (const AnimatorEvent& e : events) end = std::max(end, e.time);
  return end;
}

void AnimatorClip::Reflect(FieldVisitor& v) {
  v.Field("name", name);
  v.Field("parameter", parameter);
  v.Field("whenTrue", whenTrue);
  v.Field("loops", loops);
  v.Field("loopType", loopType);
  v.Field("deactivateAtEnd", deactivateAtEnd);
  v.Field("tracks", tracks);
  v.Field("events", events);
}

}  // namespace ink::ui
