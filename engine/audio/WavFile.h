#pragma once

#include <filesystem>

namespace ink {

class AudioClip;

// Writes clips as 16-bit PCM WAV files, so every synthesised sound can be listened to and checked
// with ordinary tools.
class WavFile {
 public:
  // Writes `clip` to `path`, replacing any file there. On failure logs an error and returns false.
  static bool Write(const AudioClip& clip, const std::filesystem::path& path);
};

}  // namespace ink
