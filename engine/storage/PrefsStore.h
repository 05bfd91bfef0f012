#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/PrefValue.h"

struct sqlite3;
struct sqlite3_stmt;

namespace ink {

// The saved key-value store: one SQLite file (WAL journal, synchronous NORMAL), one row per key,
// mirrored in memory for reads. Every write outside a batch is committed before it returns, so a
// process killed right after a write keeps it; the writes of a batch are committed together when
// it ends. Keys and values are always bound as parameters.
//
// A write never waits for the file: while another program holds it locked (or a write fails),
// the changes wait in memory, reads see them, one warning is logged, and they are written
// together in one transaction (a batch whole, or not at all) at the next write, at the next Flush
// (once a frame) or, waiting up to kShutdownWaitMs, when the store closes.
//
// On opening, the file is checked (quick_check). A file that is not a readable database, or is
// damaged, is moved aside as "<file>.corrupt-<time>" and a fresh store starts with every row that
// could still be read, with one error in the log. When the file cannot be written at all, the
// store reads what it can, keeps changes in memory for the run and logs an error; nothing is
// thrown and no file is ever deleted. Main thread only.
class PrefsStore {
 public:
  // Milliseconds opening may wait for another program's lock; start-up is not a frame.
  static constexpr int kOpenWaitMs = 2000;
  // Milliseconds closing may wait to write what still waits.
  static constexpr int kShutdownWaitMs = 2000;

  // Opens (or creates) the store at `file`; an empty path keeps everything in memory.
  explicit PrefsStore(std::filesystem::path file);
  // Writes what still waits first.
  ~PrefsStore();
  PrefsStore(const PrefsStore&) = delete;
  PrefsStore& operator=(const PrefsStore&) = delete;

  // Whether writes reach the file.
  bool persistent() const { return db_ != nullptr; }

  std::optional<PrefValue> Get(std::string_view key) const;
  void Set(std::string_view key, PrefValue value);
  bool Has(std::string_view key) const;
  void Delete(std::string_view key);
  void DeleteAll();
  const std::map<std::string, PrefValue, std::less<>>& values() const { return values_; }

  // Writes between the outermost Begin and its End wait in memory and are then written in one
  // transaction with whatever else waits. An End without a Begin does nothing.
  void BeginBatch();
  void EndBatch();
  // Writes the changes that wait, without waiting for a lock, unless a batch is open; whether
  // none waits any more.
  bool Flush();

 private:
  using Rows = std::map<std::string, PrefValue, std::less<>>;

  // SQLite result codes: SQLITE_OK (0) on success.
  int Open();
  void ReadOnlyLoad();
  void Recover();
  void Close();
  std::optional<std::filesystem::path> MoveAside();
  // Every pending change in one transaction; the pending changes stay unless it commits.
  int WritePending();
  int WriteRow(const std::string& key, const std::optional<PrefValue>& value);

  std::filesystem::path file_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* remove_ = nullptr;
  Rows values_;
  // Changes not yet in the file, by key: the value to write, or none to delete the key. A
  // DeleteAll that has not reached the file clears the table first.
  std::map<std::string, std::optional<PrefValue>, std::less<>> pending_;
  bool clearPending_ = false;
  int batchDepth_ = 0;
  // A flush failed and was reported; cleared by the next one that succeeds.
  bool stalled_ = false;
};

}  // namespace ink
