/*
 * Builds the whole file in memory, a 44-byte header followed by the samples, and hands it to
 * FileWriter in one call. The sizes in the header come from the sample count, so they are known
 * before any sample is converted.
 */
#include "engine/audio/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/FileWriter.h"
#include "engine/core/Log.h"

namespace ink {

namespace {

// Low byte first whatever the host's byte order, as WAV requires.
void Put16(std::string& out, uint16_t v) {
  out.push_back(static_cast<char>(v & 0xff));
  out.push_back(static_cast<char>(v >> 8));
}

void Put32(std::string& out, uint32_t v) {
  Put16(out, static_cast<uint16_t>(v & 0xffff));
  Put16(out, static_cast<uint16_t>(v >> 16));
}

// Copies exactly four characters, which is why "fmt " carries a trailing space.
void PutTag(std::string& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

}  // namespace

bool WavFile::Write(const AudioClip& clip, const std::filesystem::path& path) {
  auto samples = clip.samples();
  const auto channels = static_cast<uint16_t>(clip.channels());
  const auto rate = static_cast<uint32_t>(clip.sampleRate());
  const auto dataBytes = static_cast<uint32_t>(samples.size() * 2);
  std::string out;
  out.reserve(44 + dataBytes);
  PutTag(out, "RIFF");
  // Counts everything after this field: 200 data bytes give 236.
  Put32(out, 36 + dataBytes);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  Put32(out, 16);
  Put16(out, 1);  // PCM
  Put16(out, channels);
  Put32(out, rate);
  Put32(out, rate * channels * 2);
  Put16(out, static_cast<uint16_t>(channels * 2));
  Put16(out, 16);
  PutTag(out, "data");
  Put32(out, dataBytes);
  for (float s : samples) {
    // Clamping first keeps the rounded value within int16_t; -1 becomes -32767.
    auto v = static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
    Put16(out, static_cast<uint16_t>(v));
  }
  std::string error;
  if (FileWriter::Write(path, out, error)) return true;
  Log::Error("audio: {}", error);
  return false;
}

}  // namespace ink
