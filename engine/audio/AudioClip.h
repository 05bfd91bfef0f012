#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/FieldRef.h"

namespace ink {

// A sound held in memory: interleaved PCM samples in [-1, 1] at a sample rate, with one or more
// channels. Immutable once made; sources share it through ClipPtr.
class AudioClip {
 public:
  // `samples` holds frames * channels values. Channels below 1 are read as 1, a rate below 1 as
  // the device rate.
  AudioClip(std::string name, std::vector<float> samples, int sampleRate, int channels = 1);
  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  // A clip of silence, for a sound that could not be made.
  static std::shared_ptr<const AudioClip> Silent(std::string name, float seconds);

  const std::string& name() const { return name_; }
  // Samples per second.
  int sampleRate() const { return sampleRate_; }
  int channels() const { return channels_; }
  // Sample frames (one value per channel each).
  int frames() const { return static_cast<int>(samples_.size()) / channels_; }
  // Length in seconds.
  float length() const { return static_cast<float>(frames()) / static_cast<float>(sampleRate_); }
  // Interleaved samples in [-1, 1].
  std::span<const float> samples() const { return samples_; }

 private:
  friend class AudioMixer;

  std::string name_;
  std::vector<float> samples_;
  int sampleRate_;
  int channels_;
  // The clip converted for the open sound device; made on first play, freed with the clip.
  mutable std::shared_ptr<void> deviceData_;
};

// How scene objects hold a clip. Level files name clips; loaders resolve the name through
// ClipLibrary::Shared().Get(name).
using ClipPtr = std::shared_ptr<const AudioClip>;

template <>
inline constexpr bool kCustomField<ClipPtr> = true;

}  // namespace ink
