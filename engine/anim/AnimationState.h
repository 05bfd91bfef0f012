#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/TrackEntry.h"

namespace ink {

class Skeleton;
class SkeletonData;

// Plays animations of one SkeletonData on numbered tracks. Tracks are layered: applied from
// track 0 up, a higher track overrides a lower one where both key the same property and leaves
// the rest to it. An animation played once stays on its track holding its last pose until it is
// replaced or the track is cleared.
//
// Completion callbacks run at the end of Update, after every track has advanced, so they may set,
// add or clear animations on any track.
class AnimationState {
 public:
  // Tracks 0 to MAX_TRACKS - 1.
  static constexpr int MAX_TRACKS = 16;

  explicit AnimationState(std::shared_ptr<const SkeletonData> data);

  // Plays the animation of that name on `track` from its start, looping or once, replacing what
  // the track plays and has queued. An unknown name or track logs a warning and changes nothing
  // (returns null).
  TrackEntry* SetAnimation(int track, std::string_view name, bool loop);
  // Queues the animation after the track's last entry: when that one has played through (or, for
  // a loop, at the end of its current loop) plus `delay` seconds, or `delay` seconds after it
  // started when `delay` is positive. On an empty track it starts after `delay`.
  TrackEntry* AddAnimation(int track, std::string_view name, bool loop, float delay = 0.0f);
  void ClearTrack(int track);
  void ClearTracks();
  // What the track plays now, or null.
  TrackEntry* GetCurrent(int track) const;

  // Advances every track by `deltaSeconds` (times timeScale), moves on to queued entries and then
  // runs the completion callbacks.
  void Update(float deltaSeconds);
  // Poses the keyed properties of `skeleton` from every track, lowest first.
  void Apply(Skeleton& skeleton) const;

  // Multiplies the time of every track.
  float timeScale = 1.0f;
  // Called after each entry's own callback, for any entry that plays through.
  std::function<void(TrackEntry&)> onComplete;

 private:
  std::shared_ptr<TrackEntry> Make(int track, std::string_view name, bool loop, const char* call) const;
  void Advance(std::shared_ptr<TrackEntry>& slot, float delta, std::vector<std::shared_ptr<TrackEntry>>& completed);

  std::shared_ptr<const SkeletonData> data_;
  std::vector<std::shared_ptr<TrackEntry>> tracks_;
};

}  // namespace ink
