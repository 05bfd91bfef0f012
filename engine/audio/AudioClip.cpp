/*
 * Holds sound samples that either come with the clip or are made on the first call to samples().
 * Both constructors fix the frame count, so the length is known before the samples exist.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>

#include "engine/audio/AudioTuning.h"

namespace ink {

AudioClip::AudioClip(std::string name, std::vector<float> samples, int sampleRate, int channels)
    : name_(std::move(name)),
      samples_(std::move(samples)),
      frames_(0),
      sampleRate_(sampleRate < 1 ? audio::SAMPLE_RATE : sampleRate),
      channels_(std::max(1, channels)) {
  // A trailing partial frame cannot be played; drop it rather than read past the end.
  samples_.resize(samples_.size() - samples_.size() % static_cast<size_t>(channels_));
  frames_ = samples_.size() / static_cast<size_t>(channels_);
  made_ = true;
}

AudioClip::AudioClip(std::string name, size_t frames, int sampleRate, std::function<std::vector<float>()> make)
    : name_(std::move(name)),
      frames_(frames),
      sampleRate_(sampleRate < 1 ? audio::SAMPLE_RATE : sampleRate),
      channels_(1),
      make_(std::move(make)),
      made_(false) {}

std::span<const float> AudioClip::samples() const {
  if (!made_.load(std::memory_order_acquire)) {
    // One thread fills the samples while others wait. The release store comes after the resize, so
    // a thread that sees `made_` true reads a finished vector. If `make_` throws, the next reader
    // tries again.
    std::call_once(madeOnce_, [this] {
      samples_ = make_();
      samples_.resize(frames_, 0.0f);
      made_.store(true, std::memory_order_release);
    });
  }
  return samples_;
}

bool AudioClip::made() const { return made_.load(std::memory_order_acquire); }

AudioClip::~AudioClip() = default;

std::shared_ptr<const AudioClip> AudioClip::Silent(std::string name, float seconds) {
  auto frames = static_cast<size_t>(std::max(0.0f, seconds) * audio::SAMPLE_RATE);
  return std::make_shared<AudioClip>(std::move(name), std::vector<float>(frames, 0.0f), audio::SAMPLE_RATE);
}

}  // namespace ink
