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
// A file that is not a readable database is moved aside as "<file>.corrupt-<time>" and a fresh
// store starts, with an error in the log. When the file cannot be written at all, the store reads
// what it can, keeps changes in memory for the run and logs an error; nothing is thrown and no
// file is ever deleted. Main thread only.
class PrefsStore {
 public:
  // Opens (or creates) the store at `file`; an empty path keeps everything in memory.
  explicit PrefsStore(std::filesystem::path file);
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
  // Writes between the outermost Begin and its End are one transaction; a write that fails in it
  // rolls all of it back on disk (memory keeps the values for the run). An End without a Begin
  // does nothing.
  void BeginBatch();
  void EndBatch();

 private:
  // SQLite result codes: SQLITE_OK (0) on success.
  int Open();
  int LoadAll(sqlite3* db);
  void ReadOnlyLoad();
  void Close();
  bool MoveAside();
  void WriteFailed(const char* what);
  // Runs a statement without results; whether it succeeded.
  bool Exec(const char* sql);

  std::filesystem::path file_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* remove_ = nullptr;
  std::map<std::string, PrefValue, std::less<>> values_;
  int batchDepth_ = 0;
  bool batchFailed_ = false;
};

}  // namespace ink
