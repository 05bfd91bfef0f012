#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"

namespace ink {

class AudioVoice;

// An audio player on a game object: its own clip, played looping or once, plus any number of
// one-shots that overlap it. Playing state follows the real clock (unaffected by the time scale),
// with or without a sound device, so headless runs can ask what plays and when it ends.
// Disabling or destroying the source stops everything it plays.
class AudioSource final : public Behaviour {
 public:
  AudioSource();
  ~AudioSource() override;

  // What one sounding voice of the source is doing, for tests and run reports.
  struct VoiceInfo {
    std::string clip;
    float volume;    // effective, 0 to 1
    float position;  // seconds into the clip
    bool loop;
    bool oneShot;
    bool paused;
  };

  const ClipPtr& clip() const { return clip_; }
  // Sets the source's own clip; stops it if it was playing (one-shots go on).
  void SetClip(ClipPtr clip);
  // 0 to 1; values outside are clamped. Applies at once to everything the source plays.
  float volume() const { return volume_; }
  void SetVolume(float volume);
  // Whether the source's own clip repeats; takes effect at the next Play.
  bool loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }
  // Plays the clip whenever the source becomes enabled and active.
  bool playOnAwake = false;

  // Starts the clip from the beginning or, when the source is paused, resumes what it paused.
  // Without a clip, or while the source is disabled, logs a warning and does nothing.
  void Play();
  // Pauses everything the source plays, keeping each position.
  void Pause();
  // Resumes what Pause held, from where it was.
  void UnPause();
  // Stops the clip and cuts every one-shot.
  void Stop();
  // Plays `clip` once over whatever plays, at volume() * volumeScale (clamped to 0..1). A missing
  // clip or a disabled source logs a warning and plays nothing.
  void PlayOneShot(const ClipPtr& clip, float volumeScale = 1.0f);

  // Whether anything of the source sounds now: its clip or a one-shot, not paused.
  bool isPlaying() const;
  // Seconds into the source's own clip (0 when it is stopped).
  float time() const;
  // Every voice that has not ended, the source's own clip first.
  std::vector<VoiceInfo> voices() const;

  void Reflect(FieldVisitor& v) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  struct OneShot;
  bool CanPlay(const ClipPtr& clip, const char* what) const;
  // Drops voices that have played to their end.
  void Prune() const;

  ClipPtr clip_;
  float volume_ = 1.0f;
  bool loop_ = false;
  mutable std::unique_ptr<AudioVoice> main_;
  mutable std::vector<OneShot> oneShots_;
};

}  // namespace ink
