/*
 * Checks that the preferences store keeps its values through reopening, a killed process, a
 * damaged file, a lock held by another connection and a folder that cannot be written. PlayerPrefs
 * is static and keeps its values in a SQLite file, prefs.db, in the folder given to Open; without
 * a usable file it works in memory. Tests therefore close and reopen it to see what reached the
 * disk, or look at the file through a connection of their own. Writes outside a Batch are saved
 * one by one, those inside it together when the outermost one ends.
 */
#include <csignal>
#include <fstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "engine/core/LogCapture.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "tests/support/TempDir.h"

namespace ink {
namespace {

bool AsideKept(const std::filesystem::path& dir) {
  for (auto& entry : std::filesystem::directory_iterator(dir)) {
    if (entry.path().filename().string().starts_with("prefs.db.corrupt-")) return true;
  }
  return false;
}

class PlayerPrefsTest : public ::testing::Test {
 protected:
  // The store is shared by the whole process, so it is closed here, before the temporary folder
  // goes, and the next test starts without it.
  void TearDown() override { PlayerPrefs::Close(); }
  test::TempDir dir;
};

TEST_F(PlayerPrefsTest, ValuesSurviveReopening) {
  PlayerPrefs::Open(dir.path());
  PlayerPrefs::SetInt("LEVEL", 12);
  PlayerPrefs::SetFloat("Condition_skin_2_0", 1.0f);
  // The space at the end belongs to the key; keys are kept character by character.
  PlayerPrefs::SetString("SKIN CURRENT ", "halloween_boo");
  // Quotes and SQL in a value must come back as plain text, which would fail if values were pasted
  // into statements.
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
  // There is no Open in this test: the store also takes values in memory alone.
  PlayerPrefs::SetFloat("f", 2.5f);
  PlayerPrefs::SetInt("i", 3);
  EXPECT_TRUE(PlayerPrefs::HasKey("f"));
  // The key exists but holds a float, so the caller's default comes back instead of a converted
  // number.
  EXPECT_EQ(PlayerPrefs::GetInt("f", -1), -1);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("i", -1.0f), -1.0f);
  EXPECT_EQ(PlayerPrefs::GetString("i", "none"), "none");
  PlayerPrefs::SetString("i", "now text");
  EXPECT_EQ(PlayerPrefs::GetString("i"), "now text");
}

[[noreturn]] void Die() {
  // SIGKILL cannot be caught, so no destructor, exit handler or Close runs; what is found
  // afterwards had reached the file before.
  kill(getpid(), SIGKILL);
  _exit(1);  // never reached
}

// Forks a child that opens the store and runs `writes`, which kill it (Die); then opens the store
// the next run finds.
template <class Writes>
void Killed(const std::filesystem::path& dir, Writes writes) {
  // The store must be closed in the parent here, as a SQLite connection must not be carried across
  // a fork.
  pid_t child = fork();
  if (child == 0) {
    PlayerPrefs::Open(dir);
    writes();
    // An ordinary exit makes WIFSIGNALED false below, so a child that lived on fails the test.
    // _exit also keeps the child from running the test program's own cleanup.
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
    // An EXPECT in the child would not reach the parent's results. Leaving by an exit code instead
    // of the signal does, through the check in Killed.
    if (PlayerPrefs::GetInt("LEVEL_STAR_1") != 3) _exit(2);  // read back at once
    Die();
  });
  EXPECT_EQ(PlayerPrefs::GetInt("COIN"), 10) << "killed inside the batch: none of it";
  EXPECT_FALSE(PlayerPrefs::HasKey("LEVEL"));
  EXPECT_FALSE(PlayerPrefs::HasKey("LEVEL_STAR_1"));
  // Killed opened the store in this process; it has to be closed again before the next fork.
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
    // Close saves what the batch has gathered. The Batch object is destroyed after this, when its
    // store is gone, and must neither fail nor affect the store opened next.
    PlayerPrefs::Close();
  }
  // Written with no store open, so it lives in memory and is dropped by the Open that follows.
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
  // Too little to be a SQLite file and without its header, so there is nothing to rescue and the
  // new store starts empty.
  std::ofstream(dir.path() / "prefs.db") << "this is not a database, just scribbles from a broken disk";
  LogCapture log;
  PlayerPrefs::Open(dir.path());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "moved it to"));
  EXPECT_TRUE(PlayerPrefs::persistent());
  PlayerPrefs::SetInt("LEVEL", 2);
  EXPECT_TRUE(AsideKept(dir.path()));
  PlayerPrefs::Close();
  PlayerPrefs::Open(dir.path());
  EXPECT_EQ(PlayerPrefs::GetInt("LEVEL"), 2);
}

TEST_F(PlayerPrefsTest, ADamagedPageIsFoundOnOpeningMovedAsideAndWhatCanStillBeReadIsCarriedOver) {
  struct Case {
    const char* what;
    int keys;
    size_t textSize;
    long offset;  // the damage: bytes written over the file here
    std::string bytes;
  };
  // SQLite's default page size. The first page holds the file header and schema; the cell count is
  // the two bytes at offset 3 of a table page, hence kPage + 3 for the second page.
  constexpr long kPage = 4096;
  const Case cases[] = {
      // One page of rows whose cell count reads zero: no error from reading, just nothing there.
      {"the only page of rows lost its cell count", 20, 8, kPage + 3, std::string(2, '\0')},
      {"a page amid many rows zeroed", 300, 200, 7 * kPage, std::string(kPage, '\0')},
  };
  for (const Case& c : cases) {
    test::TempDir data;
    std::string text(c.textSize, 'x');
    PlayerPrefs::Open(data.path());
    // The value repeats the key's number, as in "k007" with "007xxx", so a rescued row can be
    // checked from its key alone.
    for (int i = 0; i < c.keys; ++i) PlayerPrefs::SetString(fmt::format("k{:03d}", i), fmt::format("{:03d}{}", i, text));
    // The file must be complete and released before its bytes are overwritten, or the store could
    // write over the damage.
    PlayerPrefs::Close();
    {
      std::fstream file(data.path() / "prefs.db", std::ios::in | std::ios::out | std::ios::binary);
      file.seekp(c.offset);
      file.write(c.bytes.data(), static_cast<std::streamsize>(c.bytes.size()));
    }
    LogCapture log;
    PlayerPrefs::Open(data.path());
    EXPECT_EQ(log.Count(LogLevel::Error), 1) << c.what;
    EXPECT_TRUE(log.Contains(LogLevel::Error, "moved it to")) << c.what;
    EXPECT_TRUE(AsideKept(data.path())) << c.what;
    EXPECT_TRUE(PlayerPrefs::persistent()) << c.what;
    auto carried = PlayerPrefs::All();
    for (const auto& [key, value] : carried) {
      EXPECT_EQ(std::get<std::string>(value), key.substr(1) + text) << c.what << ": " << key;
    }
    // The small case had one page of rows, now unreadable, so a number of survivors can be asked
    // for only here.
    if (c.keys > 100) {
      EXPECT_GT(carried.size(), 200u) << c.what << ": rows on both sides of the damage are kept";
      EXPECT_TRUE(carried.contains("k000") && carried.contains("k299")) << c.what;
    }
    PlayerPrefs::Close();
    log.Clear();
    // A second opening proves that the rescue was written to a sound file and not just held in
    // memory.
    PlayerPrefs::Open(data.path());
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << c.what << ": the fresh file holds together";
    EXPECT_EQ(PlayerPrefs::All(), carried) << c.what << ": what was carried over is saved";
    PlayerPrefs::Close();
  }
}

// Another program holding a write transaction on the file, as long as it lives.
class FileLock {
 public:
  explicit FileLock(const std::filesystem::path& file) {
    sqlite3_open(file.string().c_str(), &db_);
    // IMMEDIATE takes the write lock at once, where a plain BEGIN would wait for the first write.
    // Others can still read but not write.
    EXPECT_EQ(sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  }
  // Closing the connection rolls back the open transaction, so the lock ends with the object.
  ~FileLock() { sqlite3_close(db_); }
  void Release() { sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr); }
  // The value saved in the file under `key`, read past the lock; -1 when absent.
  int Saved(const char* key) {
    // Reads through the connection that holds the lock, so it is not blocked, and sees what is in
    // the file, not what PlayerPrefs keeps in memory.
    sqlite3_stmt* select = nullptr;
    sqlite3_prepare_v2(db_, "SELECT value FROM prefs WHERE key = ?1", -1, &select, nullptr);
    sqlite3_bind_text(select, 1, key, -1, SQLITE_STATIC);
    int value = sqlite3_step(select) == SQLITE_ROW ? sqlite3_column_int(select, 0) : -1;
    sqlite3_finalize(select);
    return value;
  }

 private:
  sqlite3* db_ = nullptr;
};

TEST_F(PlayerPrefsTest, WritesToALockedFileWaitInMemoryWithoutStallingAndLandOnceItIsFree) {
  PlayerPrefs::Open(dir.path());
  PlayerPrefs::SetInt("LEVEL", 4);
  PlayerPrefs::SetInt("gone", 1);
  FileLock other(dir.path() / "prefs.db");
  LogCapture log;
  auto start = std::chrono::steady_clock::now();
  {
    PlayerPrefs::Batch win;  // waits whole
    PlayerPrefs::SetInt("LEVEL", 5);
    PlayerPrefs::SetInt("COIN", 30);
  }
  PlayerPrefs::DeleteKey("gone");
  // Even an explicit flush must give up at once and keep the changes, not wait for the lock.
  PlayerPrefs::Flush();
  // Each write used to wait out a 2-s busy timeout.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
  EXPECT_EQ(PlayerPrefs::GetInt("LEVEL"), 5) << "reads see the waiting writes";
  EXPECT_FALSE(PlayerPrefs::HasKey("gone"));
  EXPECT_EQ(log.Count(LogLevel::Warning), 1) << "warned once";
  // The file still has the old value while PlayerPrefs already answers 5.
  EXPECT_EQ(other.Saved("LEVEL"), 4);

  other.Release();
  SceneManager::Frame(1.0f / 60.0f);  // the next frame writes them
  EXPECT_EQ(other.Saved("LEVEL"), 5);
  EXPECT_EQ(other.Saved("COIN"), 30);
  EXPECT_EQ(other.Saved("gone"), -1);
  // The three changes are LEVEL, COIN and the deletion of "gone"; a waiting deletion counts like a
  // write.
  EXPECT_TRUE(log.Contains(LogLevel::Info, "wrote the changes that waited (3)"));
  // The one is the warning from before the release; writing the changes adds no other.
  EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 1);
}

TEST_F(PlayerPrefsTest, WritesThatWaitedForALockAreWrittenWhenTheStoreCloses) {
  PlayerPrefs::Open(dir.path());
  {
    // The lock ends with this block and no frame runs before Close, which leaves Close as the one
    // to write what waited.
    FileLock other(dir.path() / "prefs.db");
    PlayerPrefs::SetInt("LEVEL_STAR_4", 3);
    // The order must survive the wait: this removes the value set just before it but not COIN,
    // which is set after it.
    PlayerPrefs::DeleteAll();
    PlayerPrefs::SetInt("COIN", 45);
  }
  PlayerPrefs::Close();
  PlayerPrefs::Open(dir.path());
  EXPECT_EQ(PlayerPrefs::GetInt("COIN"), 45);
  EXPECT_FALSE(PlayerPrefs::HasKey("LEVEL_STAR_4"));
}

TEST_F(PlayerPrefsTest, AStoreThatCannotBeCreatedKeepsValuesInMemory) {
  // A plain file stands in the way, so the folder cannot be made and no database can be opened in
  // it.
  std::ofstream(dir.path() / "not-a-folder") << "a file where the data folder should be";
  LogCapture log;
  PlayerPrefs::Open(dir.path() / "not-a-folder");
  EXPECT_FALSE(PlayerPrefs::persistent());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "in memory"));
  PlayerPrefs::SetInt("COIN", 5);
  EXPECT_EQ(PlayerPrefs::GetInt("COIN"), 5);
}

TEST_F(PlayerPrefsTest, AnUnwritableFolderKeepsValuesInMemoryAndKeepsTheFile) {
  // File permissions do not hold root back, so the folder would still be writable and the test
  // would prove nothing.
  if (geteuid() == 0) GTEST_SKIP() << "root writes anywhere";
  PlayerPrefs::Open(dir.path());
  PlayerPrefs::SetInt("LEVEL", 9);
  PlayerPrefs::Close();
  // 0500 lets the folder be read and entered but not added to, so SQLite can make no journal
  // beside the file; 0400 makes the database itself read-only.
  chmod(dir.path().c_str(), 0500);
  chmod((dir.path() / "prefs.db").c_str(), 0400);
  LogCapture log;
  PlayerPrefs::Open(dir.path());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "in memory"));
  EXPECT_EQ(PlayerPrefs::GetInt("LEVEL"), 9) << "what was saved is still read";
  PlayerPrefs::SetInt("LEVEL", 10);
  EXPECT_EQ(PlayerPrefs::GetInt("LEVEL"), 10);
  PlayerPrefs::Close();
  // Files can be removed only from a writable folder, so the right is given back for the cleanup
  // of the temporary folder.
  chmod(dir.path().c_str(), 0700);
  // A file that merely cannot be written is not treated as corrupt: it keeps its name and is not
  // moved aside.
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "prefs.db"));
}

}  // namespace
}  // namespace ink
