#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/TextFile.h"
#include "tests/support/TempDir.h"

namespace ink {
namespace {

TEST(TextFileTest, ReadsRegularFilesUpToTheCap) {
  test::TempDir dir;
  std::ofstream(dir.path() / "sixteen.json") << "0123456789abcdef";
  std::string error;
  EXPECT_EQ(TextFile::Read(dir.path() / "sixteen.json", error, 16), "0123456789abcdef");
  EXPECT_EQ(TextFile::Read(dir.path() / "sixteen.json", error, 15), std::nullopt);
  EXPECT_EQ(error, "it is larger than 15 bytes");
  std::ofstream(dir.path() / "empty.json").flush();
  EXPECT_EQ(TextFile::Read(dir.path() / "empty.json", error), "");
}

// A folder aborted the game on an exception, and a FIFO or a device blocked it for ever.
TEST(TextFileTest, RefusesWhatIsNotARegularFileWithoutBlockingOnIt) {
  test::TempDir dir;
  std::filesystem::create_directory(dir.path() / "level.json");
  ASSERT_EQ(::mkfifo((dir.path() / "pipe.json").c_str(), 0600), 0);
  const std::pair<std::filesystem::path, const char*> cases[] = {
      {dir.path() / "level.json", "it is a folder, not a file"},
      {dir.path() / "pipe.json", "it is not a regular file"},
      {"/dev/zero", "it is not a regular file"},
      {dir.path() / "missing.json", "no such file"},
  };
  for (const auto& [file, reason] : cases) {
    std::string error;
    EXPECT_EQ(TextFile::Read(file, error), std::nullopt) << file;
    EXPECT_EQ(error, reason) << file;
  }
}

// Files under /proc report a size of 0 and still hold text: the size is no more than a hint.
TEST(TextFileTest, ReadsFilesThatReportNoSize) {
  if (!std::filesystem::exists("/proc/self/status")) GTEST_SKIP() << "no /proc here";
  std::string error;
  auto text = TextFile::Read("/proc/self/status", error);
  ASSERT_TRUE(text) << error;
  EXPECT_NE(text->find("Name:"), std::string::npos);
  EXPECT_EQ(TextFile::Read("/proc/self/status", error, 8), std::nullopt);
}

}  // namespace
}  // namespace ink
