#include <csignal>
#include <fstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/core/LogCapture.h"
#include "engine/storage/PlayerPrefs.h"
#include "tests/support/TempDir.h"

namespace ink {
namespace {

class PlayerPrefsTest : public ::testing::Test {
 protected:
  void TearDown() override { PlayerPrefs::Close(); }
  test::TempDir dir;
};

TEST_F(PlayerPrefsTest, ValuesSurviveReopening) {
  PlayerPrefs::Open(dir.path());
  PlayerPrefs::SetInt("LEVEL", 12);
  PlayerPrefs::SetFloat("Condition_skin_2_0", 1.0f);
  PlayerPrefs::SetString("SKIN CURRENT ", "halloween_boo");
  PlayerPrefs::SetString("quote", "it's \"odd\"; DROP TABLE prefs; --");
  PlayerPrefs::SetInt("gone", 1);
  PlayerPrefs::DeleteKey("gone");
  PlayerPrefs::Close();

  PlayerPrefs::Open(dir.path());
  EXPECT_TRUE(PlayerPrefs::persistent());
  EXPECT_EQ(PlayerPrefs::GetInt("LEVEL"), 12);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("Condition_skin_2_0"), 1.0f);
  EXPECT_EQ(PlayerPrefs::GetString("SKIN CURRENT "), "halloween_boo");
  EXPECT_EQ(PlayerPrefs::GetString("quote"), "it's \"odd\"; DROP TABLE prefs; --");
  EXPECT_FALSE(PlayerPrefs::HasKey("gone"));
  EXPECT_EQ(PlayerPrefs::GetInt("absent", 5), 5);
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "prefs.db"));

  PlayerPrefs::DeleteAll();
  PlayerPrefs::Close();
  PlayerPrefs::Open(dir.path());
  EXPECT_TRUE(PlayerPrefs::All().empty());
}

TEST_F(PlayerPrefsTest, AValueReadsBackOnlyAsTheTypeItWasWrittenWith) {
  PlayerPrefs::SetFloat("f", 2.5f);
  PlayerPrefs::SetInt("i", 3);
  EXPECT_TRUE(PlayerPrefs::HasKey("f"));
  EXPECT_EQ(PlayerPrefs::GetInt("f", -1), -1);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("i", -1.0f), -1.0f);
  EXPECT_EQ(PlayerPrefs::GetString("i", "none"), "none");
  PlayerPrefs::SetString("i", "now text");
  EXPECT_EQ(PlayerPrefs::GetString("i"), "now text");
}

[[noreturn]] void Die() {
  kill(getpid(), SIGKILL);
  _exit(1);  // never reached
}

// Forks a child that opens the store and runs `writes`, which kill it (Die); then opens the store
// the next run finds.
template <class Writes>
void Killed(const std::filesystem::path& dir, Writes writes) {
  pid_t child = fork();
  if (child == 0) {
    PlayerPrefs::Open(dir);
    writes();
    _exit(1);  // `writes` did not die
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status));
  PlayerPrefs::Open(dir);
}

TEST_F(PlayerPrefsTest, AWriteSurvivesTheProcessBeingKilledRightAfter) {
  Killed(dir.path(), [] {
    PlayerPrefs::SetInt("COIN", 345);
    Die();
  });
  EXPECT_EQ(PlayerPrefs::GetInt("COIN"), 345);
}

TEST_F(PlayerPrefsTest, ABatchReachesTheDiskWholeWhenItEndsAndNotAtAllBefore) {
  Killed(dir.path(), [] {
    PlayerPrefs::SetInt("COIN", 10);
    PlayerPrefs::Batch batch;
    PlayerPrefs::SetInt("LEVEL", 2);
    {
      PlayerPrefs::Batch inner;  // nested: it ends with the outer one
      PlayerPrefs::SetInt("LEVEL_STAR_1", 3);
    }
    PlayerPrefs::SetInt("COIN", 40);
    if (PlayerPrefs::GetInt("LEVEL_STAR_1") != 3) _exit(2);  // read back at once
    Die();
  });
  EXPECT_EQ(PlayerPrefs::GetInt("COIN"), 10) << "killed inside the batch: none of it";
  EXPECT_FALSE(PlayerPrefs::HasKey("LEVEL"));
  EXPECT_FALSE(PlayerPrefs::HasKey("LEVEL_STAR_1"));
  PlayerPrefs::Close();

  Killed(dir.path(), [] {
    {
      PlayerPrefs::Batch batch;
      PlayerPrefs::SetInt("LEVEL", 2);
      PlayerPrefs::SetInt("LEVEL_STAR_1", 3);
      PlayerPrefs::SetInt("COIN", 40);
    }
    Die();
  });
  EXPECT_EQ(PlayerPrefs::GetInt("LEVEL"), 2) << "killed after the batch ended: all of it";
  EXPECT_EQ(PlayerPrefs::GetInt("LEVEL_STAR_1"), 3);
  EXPECT_EQ(PlayerPrefs::GetInt("COIN"), 40);
}

TEST_F(PlayerPrefsTest, ClosingTheStoreInsideABatchSavesItAndTheBatchEndsHarmlessly) {
  PlayerPrefs::Open(dir.path());
  {
    PlayerPrefs::Batch batch;
    PlayerPrefs::SetInt("LEVEL", 7);
    PlayerPrefs::Close();
  }
  PlayerPrefs::SetInt("in memory", 1);
  PlayerPrefs::Open(dir.path());
  EXPECT_EQ(PlayerPrefs::GetInt("LEVEL"), 7);
  EXPECT_FALSE(PlayerPrefs::HasKey("in memory"));
  PlayerPrefs::SetInt("COIN", 3);  // outside any batch again: on disk at once
  PlayerPrefs::Close();
  PlayerPrefs::Open(dir.path());
  EXPECT_EQ(PlayerPrefs::GetInt("COIN"), 3);
}

TEST_F(PlayerPrefsTest, ACorruptFileIsMovedAsideAndAFreshStoreStarts) {
  std::ofstream(dir.path() / "prefs.db") << "this is not a database, just scribbles from a broken disk";
  LogCapture log;
  PlayerPrefs::Open(dir.path());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "moved it to"));
  EXPECT_TRUE(PlayerPrefs::persistent());
  PlayerPrefs::SetInt("LEVEL", 2);
  bool asideKept = false;
  for (auto& entry : std::filesystem::directory_iterator(dir.path())) {
    if (entry.path().filename().string().starts_with("prefs.db.corrupt-")) asideKept = true;
  }
  EXPECT_TRUE(asideKept);
  PlayerPrefs::Close();
  PlayerPrefs::Open(dir.path());
  EXPECT_EQ(PlayerPrefs::GetInt("LEVEL"), 2);
}

TEST_F(PlayerPrefsTest, AStoreThatCannotBeCreatedKeepsValuesInMemory) {
  std::ofstream(dir.path() / "not-a-folder") << "a file where the data folder should be";
  LogCapture log;
  PlayerPrefs::Open(dir.path() / "not-a-folder");
  EXPECT_FALSE(PlayerPrefs::persistent());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "in memory"));
  PlayerPrefs::SetInt("COIN", 5);
  EXPECT_EQ(PlayerPrefs::GetInt("COIN"), 5);
}

TEST_F(PlayerPrefsTest, AnUnwritableFolderKeepsValuesInMemoryAndKeepsTheFile) {
  if (geteuid() == 0) GTEST_SKIP() << "root writes anywhere";
  PlayerPrefs::Open(dir.path());
  PlayerPrefs::SetInt("LEVEL", 9);
  PlayerPrefs::Close();
  chmod(dir.path().c_str(), 0500);
  chmod((dir.path() / "prefs.db").c_str(), 0400);
  LogCapture log;
  PlayerPrefs::Open(dir.path());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "in memory"));
  EXPECT_EQ(PlayerPrefs::GetInt("LEVEL"), 9) << "what was saved is still read";
  PlayerPrefs::SetInt("LEVEL", 10);
  EXPECT_EQ(PlayerPrefs::GetInt("LEVEL"), 10);
  PlayerPrefs::Close();
  chmod(dir.path().c_str(), 0700);
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "prefs.db"));
}

}  // namespace
}  // namespace ink
