/*
 * Writes far more log text than the size limit allows and checks that it ends up in the current
 * file and two older ones, none over the limit, with the newest line in the current file.
 */
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/support/TempDir.h"

namespace ink {
namespace {

TEST(LogTest, TheFileIsRotatedIntoAFewFilesOfBoundedSize) {
  test::TempDir dir;
  constexpr size_t kMax = 4096;
  Log::SetFile(dir.path() / "inkguard.log", kMax, 2);
  Log::SetConsoleLevel(LogLevel::Error);
  // Each message has at least 78 characters, so 300 of them exceed 23,000 bytes, while three files
  // hold at most 12,288. The oldest lines must therefore be dropped.
  for (int i = 0; i < 300; ++i) Log::Info("level {:03d} loaded, {}", i, std::string(60, '.'));
  Log::SetConsoleLevel(LogLevel::Info);
  Log::SetFile({});

  for (const char* name : {"inkguard.log", "inkguard.1.log", "inkguard.2.log"}) {
    ASSERT_TRUE(std::filesystem::exists(dir.path() / name)) << name;
    EXPECT_LE(std::filesystem::file_size(dir.path() / name), kMax) << name;
  }
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "inkguard.3.log")) << "only two older files are kept";
  std::ifstream newest(dir.path() / "inkguard.log");
  std::string text((std::istreambuf_iterator<char>(newest)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("level 299 loaded"), std::string::npos) << "the newest lines are in the current file";
}

}  // namespace
}  // namespace ink
