#include "engine/audio/AudioVoice.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Time.h"

namespace ink {

namespace {
uint64_t nextVoiceId = 1;
}

AudioVoice::AudioVoice(ClipPtr clip, bool loop, float volume)
    : clip_(std::move(clip)),
      loop_(loop),
      volume_(std::clamp(volume, 0.0f, 1.0f)),
      startedAt_(Time::unscaledTimeAsDouble()),
      id_(nextVoiceId++) {
  channel_ = AudioMixer::Start(id_, *clip_, loop_, volume_);
}

AudioVoice::~AudioVoice() {
  // A voice that ended by itself may still be sounding its last few milliseconds on the device,
  // which runs a buffer behind the frame clock: let it finish rather than cut it.
  if (hasEnded()) {
    AudioMixer::Release(channel_, id_);
  } else {
    AudioMixer::Halt(channel_, id_);
  }
}

double AudioVoice::elapsed() const { return isPaused() ? pausedAt_ : Time::unscaledTimeAsDouble() - startedAt_; }

bool AudioVoice::hasEnded() const { return !loop_ && elapsed() >= static_cast<double>(clip_->length()); }

float AudioVoice::position() const {
  double length = clip_->length();
  if (length <= 0.0) return 0.0f;
  double t = elapsed();
  return static_cast<float>(loop_ ? std::fmod(t, length) : std::min(t, length));
}

void AudioVoice::Pause() {
  if (isPaused()) return;
  pausedAt_ = elapsed();
  AudioMixer::Pause(channel_, id_);
}

void AudioVoice::Resume() {
  if (!isPaused()) return;
  startedAt_ = Time::unscaledTimeAsDouble() - pausedAt_;
  pausedAt_ = -1.0;
  AudioMixer::Resume(channel_, id_);
}

void AudioVoice::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  AudioMixer::SetVolume(channel_, id_, volume_);
}

}  // namespace ink
