/*
 * Checks the WAV writer byte by byte, reading the file back raw so that a mistake shared by a
 * writer and a reader could not hide. A second test makes the write fail and expects both a false
 * result and a logged error naming the path.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/WavFile.h"
#include "engine/core/LogCapture.h"
#include "tests/support/TempDir.h"

namespace ink {
namespace {

uint32_t U32(const std::vector<char>& b, size_t at) {
  uint32_t v;
  std::memcpy(&v, b.data() + at, 4);
  return v;
}
int16_t I16(const std::vector<char>& b, size_t at) {
  int16_t v;
  std::memcpy(&v, b.data() + at, 2);
  return v;
}

TEST(WavFileTest, WritesSixteenBitPcmThatReadsBack) {
  test::TempDir dir;
  AudioClip clip("pair", {0.0f, 0.5f, -1.0f, 1.5f, 0.25f, -0.25f}, 22050, 2);
  ASSERT_TRUE(WavFile::Write(clip, dir.path() / "pair.wav"));
  std::ifstream in(dir.path() / "pair.wav", std::ios::binary);
  std::vector<char> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Six samples of two bytes follow the 44-byte header. Stopping here on a wrong size keeps the
  // fixed offsets below inside the buffer.
  ASSERT_EQ(b.size(), 44u + 12u);
  EXPECT_EQ(std::string(b.data(), 4), "RIFF");
  EXPECT_EQ(std::string(b.data() + 8, 8), "WAVEfmt ");
  EXPECT_EQ(U32(b, 4), 36u + 12u);
  EXPECT_EQ(I16(b, 22), 2);  // channels
  EXPECT_EQ(U32(b, 24), 22050u);
  EXPECT_EQ(U32(b, 28), 22050u * 4u);  // bytes per second
  EXPECT_EQ(I16(b, 34), 16);
  EXPECT_EQ(U32(b, 40), 12u);
  // Samples scale by 32767 and round: 0.5 gives 16383.5, stored as 16384, and 1.5 is held at
  // 32767.
  const int16_t expected[] = {0, 16384, -32767, 32767, 8192, -8192};  // out-of-range samples clamp
  for (size_t i = 0; i < 6; ++i) EXPECT_EQ(I16(b, 44 + 2 * i), expected[i]) << i;
}

TEST(WavFileTest, AFolderThatDoesNotExistOrAFullDiskIsReported) {
  // The device opens normally and fails only when bytes are written, so it covers errors after a
  // successful open.
  for (const char* path : {"/no/such/folder/x.wav", "/dev/full"}) {
    LogCapture log;
    EXPECT_FALSE(WavFile::Write(*AudioClip::Silent("x", 0.01f), path)) << path;
    EXPECT_TRUE(log.Contains(LogLevel::Error, path)) << path;
  }
}

}  // namespace
}  // namespace ink
