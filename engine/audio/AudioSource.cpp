/*
 * Turns play, pause and stop requests into AudioVoice objects, where making a voice starts its
 * sound and destroying it gives the sound up. The source's own clip lives in main_ and the
 * overlapping sounds in oneShots_. Ended voices stay in place until Prune drops them, so Pause,
 * PlayOneShot and the state queries call it before they use the voices.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioVoice.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace ink {

INK_REGISTER_COMPONENT(AudioSource)

struct AudioSource::OneShot {
  std::unique_ptr<AudioVoice> voice;
  // Kept beside the voice so that SetVolume can work out the shot's volume again from the source's
  // new one.
  float volumeScale;
};

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

void AudioSource::SetClip(ClipPtr clip) {
  main_.reset();
  clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  if (main_) main_->SetVolume(volume_);
  // Scales from the stored factor and not from the voice's present volume, so repeated changes do
  // not add up: a source at 0.5 with a shot scaled 0.5 gives 0.25 each time.
  for (auto& shot : oneShots_) shot.voice->SetVolume(volume_ * shot.volumeScale);
}

bool AudioSource::CanPlay(const ClipPtr& clip, const char* what) const {
  if (!clip) {
    Log::Warning("audio: \"{}\" was asked to play {} without a clip", gameObject().name(), what);
    return false;
  }
  // A disabled source is silent (disabling stopped it); playing it would sound from nowhere.
  if (!isActiveAndEnabled()) {
    Log::Warning("audio: \"{}\" is disabled and cannot play \"{}\"", gameObject().name(), clip->name());
    return false;
  }
  return true;
}

void AudioSource::Play() {
  if (!CanPlay(clip_, "its clip")) return;
  // UnPause also resumes the one-shots. If only one-shots are paused, this test fails: the clip
  // starts and they stay paused.
  if (main_ && main_->isPaused()) {
    UnPause();
    return;
  }
  main_.reset();  // cut the old sound before the new one takes a channel
  main_ = std::make_unique<AudioVoice>(clip_, loop_, std::clamp(volume_, 0.0f, 1.0f));
}

void AudioSource::Pause() {
  Prune();
  if (main_) main_->Pause();
  for (auto& shot : oneShots_) shot.voice->Pause();
}

void AudioSource::UnPause() {
  if (main_) main_->Resume();
  for (auto& shot : oneShots_) shot.voice->Resume();
}

void AudioSource::Stop() {
  main_.reset();
  oneShots_.clear();
}

void AudioSource::PlayOneShot(const ClipPtr& clip, float volumeScale) {
  if (!CanPlay(clip, "a one-shot")) return;
  Prune();
  float scale = std::clamp(volumeScale, 0.0f, 1.0f);
  // The clamped scale is used twice, for the starting volume and as the factor kept for later
  // volume changes.
  oneShots_.push_back({std::make_unique<AudioVoice>(clip, false, std::clamp(volume_, 0.0f, 1.0f) * scale), scale});
}

bool AudioSource::isPlaying() const {
  Prune();
  if (main_ && !main_->isPaused()) return true;
  return std::any_of(oneShots_.begin(), oneShots_.end(), [](const OneShot& s) { return !s.voice->isPaused(); });
}

float AudioSource::time() const {
  Prune();
  return main_ ? main_->position() : 0.0f;
}

std::vector<AudioSource::VoiceInfo> AudioSource::voices() const {
  Prune();
  std::vector<VoiceInfo> out;
  auto describe = [&out](const AudioVoice& v, bool oneShot) {
    out.push_back({v.clip().name(), v.volume(), v.position(), v.loop(), oneShot, v.isPaused()});
  };
  if (main_) describe(*main_, false);
  for (const auto& shot : oneShots_) describe(*shot.voice, true);
  return out;
}

// Const because the queries call it; main_ and oneShots_ are mutable for this reason. Destroying
// an ended voice releases its channel without cutting the last of its sound.
void AudioSource::Prune() const {
  if (main_ && main_->hasEnded()) main_.reset();
  std::erase_if(oneShots_, [](const OneShot& s) { return s.voice->hasEnded(); });
}

void AudioSource::Reflect(FieldVisitor& v) {
  v.Field("clip", clip_);
  v.Field("volume", volume_);
  v.Field("loop", loop_);
  v.Field("playOnAwake", playOnAwake);
}

// Reflect hands volume_ to the visitor directly, past the clamp in SetVolume, so the range is
// restored here.
void AudioSource::Awake() { volume_ = std::clamp(volume_, 0.0f, 1.0f); }

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }
void AudioSource::OnDestroy() { Stop(); }

}  // namespace ink
