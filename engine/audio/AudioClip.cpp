#include "engine/audio/AudioClip.h"

#include <algorithm>

#include "engine/audio/AudioTuning.h"

namespace ink {

AudioClip::AudioClip(std::string name, std::vector<float> samples, int sampleRate, int channels)
    : name_(std::move(name)),
      samples_(std::move(samples)),
      sampleRate_(sampleRate < 1 ? audio::SAMPLE_RATE : sampleRate),
      channels_(std::max(1, channels)) {
  // A trailing partial frame cannot be played; drop it rather than read past the end.
  samples_.resize(samples_.size() - samples_.size() % static_cast<size_t>(channels_));
}

AudioClip::~AudioClip() = default;

std::shared_ptr<const AudioClip> AudioClip::Silent(std::string name, float seconds) {
  auto frames = static_cast<size_t>(std::max(0.0f, seconds) * audio::SAMPLE_RATE);
  return std::make_shared<AudioClip>(std::move(name), std::vector<float>(frames, 0.0f), audio::SAMPLE_RATE);
}

}  // namespace ink
