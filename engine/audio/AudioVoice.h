#pragma once

#include <cstdint>

#include "engine/audio/AudioClip.h"

namespace ink {

// One sounding clip of a source: the source's own clip or one of its one-shots. Its position
// follows the real (unscaled) clock, so it runs the same with or without a sound device; when a
// device is open it also holds a mixer channel. Made and owned by AudioSource; main thread only.
class AudioVoice {
 public:
  // Starts `clip` now at `volume` (0 to 1).
  AudioVoice(ClipPtr clip, bool loop, float volume);
  // Cuts the sound if it still plays.
  ~AudioVoice();
  AudioVoice(const AudioVoice&) = delete;
  AudioVoice& operator=(const AudioVoice&) = delete;

  const AudioClip& clip() const { return *clip_; }
  bool loop() const { return loop_; }
  float volume() const { return volume_; }
  bool isPaused() const { return pausedAt_ >= 0.0; }
  // A clip played once has reached its end (a looping one never ends).
  bool hasEnded() const;
  // Seconds into the clip, 0 to its length (wrapped for a loop).
  float position() const;

  void Pause();
  void Resume();
  // 0 to 1.
  void SetVolume(float volume);

 private:
  double elapsed() const;

  ClipPtr clip_;
  bool loop_;
  float volume_;
  double startedAt_;      // unscaled time at which position 0 played (moved on by pauses)
  double pausedAt_ = -1;  // elapsed seconds when paused, -1 while running
  uint64_t id_;
  int channel_ = -1;
};

}  // namespace ink
