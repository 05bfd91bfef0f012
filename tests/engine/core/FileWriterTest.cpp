/*
 * Checks that a file write either replaces the target completely or leaves it as it was, with an
 * error text naming the file and the system's cause. Each test works in its own temporary folder
 * and counts the entries afterwards, which exposes any leftover working file. Failures are real
 * ones from the operating system, brought about by a size limit, a full device and unusable paths.
 */
#include <sys/resource.h>

#include <csignal>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/FileWriter.h"
#include "tests/support/TempDir.h"

namespace ink {
namespace {

std::string Read(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The empty braces become a default-constructed directory iterator, which is the end of the range.
size_t EntriesIn(const std::filesystem::path& folder) {
  return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

// Caps the size of any file this process writes, as a full disk would; writes past it fail with
// EFBIG instead of raising SIGXFSZ.
class FileSizeCap {
 public:
  // The signal is ignored before the limit drops, as its default action would end the process.
  // Only the soft limit is lowered, so the destructor can raise it again without privileges.
  explicit FileSizeCap(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    previous_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit cap = saved_;
    cap.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &cap);
  }
  ~FileSizeCap() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, previous_);
  }

 private:
  rlimit saved_{};
  void (*previous_)(int) = nullptr;
};

// The second text is shorter than the first, so overwriting in place without truncating would
// leave a tail of the old one.
TEST(FileWriterTest, ReplacesAFileWholeAndLeavesNothingElseBeside) {
  test::TempDir dir;
  std::string error;
  ASSERT_TRUE(FileWriter::Write(dir.path() / "a.txt", "first, and longer", error)) << error;
  ASSERT_TRUE(FileWriter::Write(dir.path() / "a.txt", "second", error)) << error;
  EXPECT_EQ(Read(dir.path() / "a.txt"), "second");
  EXPECT_EQ(EntriesIn(dir.path()), 1u);

  // A link is written through, and stays a link.
  std::filesystem::create_symlink(dir.path() / "a.txt", dir.path() / "link.txt");
  ASSERT_TRUE(FileWriter::Write(dir.path() / "link.txt", "third", error)) << error;
  EXPECT_TRUE(std::filesystem::is_symlink(dir.path() / "link.txt"));
  EXPECT_EQ(Read(dir.path() / "a.txt"), "third");
}

TEST(FileWriterTest, AWriteCutShortKeepsTheOldFileAndLeavesNoTemporary) {
  test::TempDir dir;
  std::string error;
  ASSERT_TRUE(FileWriter::Write(dir.path() / "a.png", "old picture", error)) << error;
  {
    // The limit covers the whole process, so it is held just for these two writes. 4096 bytes pass
    // the 64-byte cap partway, once over an existing file and once for a new name.
    FileSizeCap cap(64);
    EXPECT_FALSE(FileWriter::Write(dir.path() / "a.png", std::string(4096, 'x'), error));
    EXPECT_FALSE(FileWriter::Write(dir.path() / "new.png", std::string(4096, 'x'), error));
  }
  EXPECT_NE(error.find("cannot write " + (dir.path() / "new.png").string() + ": File too large"), std::string::npos)
      << error;
  EXPECT_EQ(Read(dir.path() / "a.png"), "old picture");
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "new.png")) << "no cut or empty file is left";
  EXPECT_EQ(EntriesIn(dir.path()), 1u);
}

TEST(FileWriterTest, FailuresNameTheFileAndTheCause) {
  test::TempDir dir;
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // cases use it as a parent folder.
  std::ofstream(dir.path() / "plain") << "a file, not a folder";
  struct Case {
    std::filesystem::path file;
    const char* cause;
  };
  const Case cases[] = {
      {"/dev/full", "No space left on device"},  // a device is written in place, and its failure seen
      {dir.path() / "missing" / "a.png", "No such file or directory"},
      {dir.path() / "plain" / "a.png", "Not a directory"},
      {dir.path(), "Is a directory"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(FileWriter::Write(c.file, "bytes", error)) << c.file;
    EXPECT_EQ(error, "cannot write " + c.file.string() + ": " + c.cause);
  }
  // The one entry is "plain", so no failed case left anything behind.
  EXPECT_EQ(EntriesIn(dir.path()), 1u);
}

}  // namespace
}  // namespace ink
