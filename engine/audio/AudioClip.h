#pragma once

#include <cstddef>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "engine/core/FieldRef.h"

namespace ink {

// A sound held in memory: interleaved PCM samples in [-1, 1] at a sample rate, with one or more
// channels. Immutable once made; sources share it through ClipPtr. A clip may also be made on
// first use: its length is known at once, its samples only when something reads them.
class AudioClip {
 public:
  // `samples` holds frames * channels values. Channels below 1 are read as 1, a rate below 1 as
  // the device rate.
  AudioClip(std::string name, std::vector<float> samples, int sampleRate, int channels = 1);
  // A mono clip of `frames` frames whose samples `make` returns the first time they are read (on
  // whichever thread reads first; the others wait). A result of another size is cut or padded.
  AudioClip(std::string name, size_t frames, int sampleRate, std::function<std::vector<float>()> make);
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
  int frames() const { return static_cast<int>(frames_); }
  // Length in seconds.
  float length() const { return static_cast<float>(frames()) / static_cast<float>(sampleRate_); }
  // Interleaved samples in [-1, 1].
  std::span<const float> samples() const;
  // Whether the samples exist yet (always, for a clip not made on first use).
  bool made() const;

 private:
  friend class AudioMixer;

  std::string name_;
  mutable std::vector<float> samples_;
  size_t frames_;
  int sampleRate_;
  int channels_;
  std::function<std::vector<float>()> make_;  // empty when the samples came with the clip
  mutable std::once_flag madeOnce_;
  mutable std::atomic<bool> made_;
  // The clip converted for the open sound device; made on first play, freed with the clip.
  mutable std::shared_ptr<void> deviceData_;
};

// How scene objects hold a clip. Level files name clips; loaders resolve the name through
// ClipLibrary::Shared().Get(name).
using ClipPtr = std::shared_ptr<const AudioClip>;

template <>
inline constexpr bool kCustomField<ClipPtr> = true;

}  // namespace ink
