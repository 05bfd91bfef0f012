#pragma once

#include <functional>
#include <memory>

namespace ink {

class Animation;

// One animation playing (or queued) on a track of an AnimationState. Returned by SetAnimation and
// AddAnimation; the pointer is valid until the entry is replaced or its track cleared, so keep it
// only for the length of a call (set its callback right away).
class TrackEntry {
 public:
  TrackEntry(const Animation& animation, int track, bool loop) : animation_(&animation), track_(track), loop_(loop) {}

  const Animation& animation() const { return *animation_; }
  int trackIndex() const { return track_; }
  bool loop() const { return loop_; }
  // Seconds the entry has run on its track (its own time scale applied); negative while a
  // queued entry waits for its delay.
  float trackTime() const { return trackTime_; }
  // The time the pose is taken at: wrapped for a loop, held at the end for a single play.
  float animationTime() const;
  // Whether it has played through at least once.
  bool isComplete() const { return completions_ > 0; }

  // Multiplies the state's time for this entry alone.
  float timeScale = 1.0f;
  // Called each time the entry plays through: once for a single play, after every loop otherwise.
  std::function<void(TrackEntry&)> onComplete;

 private:
  friend class AnimationState;

  const Animation* animation_;
  int track_;
  bool loop_;
  float trackTime_ = 0.0f;
  int completions_ = 0;
  // The entry queued after this one, and when it starts on this one's track time.
  std::shared_ptr<TrackEntry> next_;
  float nextStart_ = 0.0f;
};

}  // namespace ink
