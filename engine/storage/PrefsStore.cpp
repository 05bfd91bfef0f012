/*
 * Keeps preferences in a map that answers reads and carries changes to SQLite through a queue,
 * pending_ plus clearPending_. Set, Delete and DeleteAll change the map first, queue the change if
 * a database is open, then call Flush, which has WritePending commit the whole queue in one
 * transaction. The constructor tries Open and falls back to Recover for a damaged file or
 * ReadOnlyLoad for other failures. A null db_ after that means the run lives in memory: nothing is
 * queued and Flush reports success.
 */
#include "engine/storage/PrefsStore.h"

#include <chrono>
#include <ctime>
#include <system_error>

#include <fmt/chrono.h>
#include <sqlite3.h>

#include "engine/core/Log.h"
#include "engine/storage/FileSystemSync.h"

namespace ink {

namespace {

// These numbers are written to the type column, so changing one would make rows already on disk
// read as another type.
enum class StoredType { Int = 0, Float = 1, String = 2 };

// The value column has no declared type, so SQLite keeps each integer, real or text as it was
// bound instead of converting it.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " type INTEGER NOT NULL,"
    " value) WITHOUT ROWID";
constexpr const char* kSelectAll = "SELECT key, type, value FROM prefs";
// A damaged page stops a scan; reading from the other end as well keeps the rows beyond it.
constexpr const char* kSelectBackwards = "SELECT key, type, value FROM prefs ORDER BY key DESC";

// Adds the rows `sql` selects to `into` (the first read of a key wins); SQLITE_OK when the scan
// reached its end. `warn`: report rows of an unknown type.
int ReadRows(sqlite3* db, const char* sql, std::map<std::string, PrefValue, std::less<>>& into, bool warn) {
  sqlite3_stmt* select = nullptr;
  if (sqlite3_prepare_v2(db, sql, -1, &select, nullptr) != SQLITE_OK) return sqlite3_errcode(db);
  int rc;
  while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
    const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
    // Skipping known keys lets Recover run a second scan into the same map without replacing what
    // the first one found.
    if (!key || into.contains(key)) continue;
    switch (static_cast<StoredType>(sqlite3_column_int(select, 1))) {
      case StoredType::Int: into[key] = sqlite3_column_int(select, 2); break;
      case StoredType::Float: into[key] = static_cast<float>(sqlite3_column_double(select, 2)); break;
      case StoredType::String: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select, 2));
        // A NULL column comes back as a null pointer, which std::string cannot be built from, so
        // it reads as an empty string.
        into[key] = std::string(text ? text : "");
        break;
      }
      default:
        if (warn) Log::Warning("saved data: key '{}' has an unknown type and is skipped", key);
    }
  }
  sqlite3_finalize(select);
  // Rows read before an error stay in the map; Recover depends on that and ignores this code.
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// SQLITE_CORRUPT unless the file's pages and indexes hold together.
int QuickCheck(sqlite3* db) {
  sqlite3_stmt* check = nullptr;
  // A sound file gives one row reading "ok"; otherwise the row describes a problem, and the
  // argument 1 stops the check at the first.
  if (sqlite3_prepare_v2(db, "PRAGMA quick_check(1)", -1, &check, nullptr) != SQLITE_OK) return sqlite3_errcode(db);
  int rc = sqlite3_step(check);
  bool ok = rc == SQLITE_ROW && std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok";
  sqlite3_finalize(check);
  // A step that failed outright keeps its own code, so a busy file is not taken for a damaged one
  // and moved aside.
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) return rc;
  return ok ? SQLITE_OK : SQLITE_CORRUPT;
}

// These two codes alone send the constructor to Recover. With other errors, such as a lock or
// missing permission, the file stays where it is.
bool Damaged(int rc) { return rc == SQLITE_NOTADB || rc == SQLITE_CORRUPT; }

}  // namespace

PrefsStore::PrefsStore(std::filesystem::path file) : file_(std::move(file)) {
  if (file_.empty()) return;
  int rc = Open();
  if (rc == SQLITE_OK) return;
  // SQLite can hand back a handle even when opening fails, and Open may stop halfway. Closing
  // resets db_ to null, which is how the rest of the class knows that it cannot write.
  Close();
  if (Damaged(rc)) {
    Recover();
    if (db_) return;
  } else {
    ReadOnlyLoad();
  }
  Log::Error("saved data: cannot write {} ({}); progress is kept in memory for this run only", file_.string(),
             sqlite3_errstr(rc));
}

PrefsStore::~PrefsStore() {
  // Closed inside a batch: what it wrote so far is kept, as the values in memory say.
  batchDepth_ = 0;
  if (db_ && (!pending_.empty() || clearPending_)) {
    // Open left the timeout at 0 for frame-time writes; this last write may wait, because no later
    // Flush will retry it.
    sqlite3_busy_timeout(db_, kShutdownWaitMs);
    size_t waiting = pending_.size();
    if (!Flush()) Log::Error("saved data: {} changes could not be written to {}", waiting, file_.string());
  }
  Close();
}

// On failure this leaves the handle and any prepared statements in place, so the caller must run
// Close.
int PrefsStore::Open() {
  std::error_code ec;
  // An error here is not checked, because the open that follows fails and reports it if the
  // directory is missing.
  if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
  int rc = sqlite3_open_v2(file_.string().c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) return rc;
  sqlite3_busy_timeout(db_, kOpenWaitMs);
  // The first statement fails with SQLITE_NOTADB on a file that is not a database.
  const char* setup[] = {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL", kSchema};
  for (const char* sql : setup) {
    if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) return sqlite3_errcode(db_);
  }
  const char* upsert =
      "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3)"
      " ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value";
  // Prepared after the schema has run, since SQLite cannot compile a statement against a table
  // that does not exist yet.
  if (sqlite3_prepare_v2(db_, upsert, -1, &upsert_, nullptr) != SQLITE_OK ||
      sqlite3_prepare_v2(db_, "DELETE FROM prefs WHERE key = ?1", -1, &remove_, nullptr) != SQLITE_OK) {
    return sqlite3_errcode(db_);
  }
  // A damaged page may read as no rows at all rather than as an error.
  if (rc = QuickCheck(db_); rc != SQLITE_OK) return rc;
  values_.clear();
  if (rc = ReadRows(db_, kSelectAll, values_, true); rc != SQLITE_OK) return rc;
  // From here on a lock held by another program makes a write wait in memory, never the frame.
  sqlite3_busy_timeout(db_, 0);
  return SQLITE_OK;
}

// Uses a local handle and leaves db_ null, so later changes stay in memory. If the scan breaks
// off, the rows read so far are kept and just the message is left out.
void PrefsStore::ReadOnlyLoad() {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(file_.string().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    values_.clear();
    if (ReadRows(db, kSelectAll, values_, true) == SQLITE_OK) {
      Log::Warning("saved data: read {} without write access", file_.string());
    }
  }
  sqlite3_close_v2(db);
}

void PrefsStore::Recover() {
  Rows kept;
  sqlite3* damaged = nullptr;
  if (sqlite3_open_v2(file_.string().c_str(), &damaged, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    // The table is stored in key order, so the two scans close in on the damage from both sides.
    // With keys a to z and a bad page near m, the first might give a to k and the second z to p.
    ReadRows(damaged, kSelectAll, kept, false);
    ReadRows(damaged, kSelectBackwards, kept, false);
  }
  // Closed before the move because some platforms refuse to rename an open file.
  sqlite3_close_v2(damaged);
  std::optional<std::filesystem::path> aside = MoveAside();
  // If the move failed, Open is not tried, as it would meet the same damaged file again.
  if (aside && Open() != SQLITE_OK) Close();
  // Without a fresh file what could be read still serves this run.
  values_ = kept;
  // An open db_ implies that aside holds a path, which the messages below dereference.
  if (!db_) return;
  for (auto& [key, value] : kept) pending_.insert_or_assign(key, std::move(value));
  // If this write fails, the rows stay in pending_ and go out with a later Flush.
  Flush();
  if (values_.empty()) {
    Log::Error("saved data: {} was unreadable; moved it to {} and started afresh", file_.string(), aside->string());
  } else {
    Log::Error("saved data: {} was damaged; moved it to {} and carried over the {} keys that could still be read",
               file_.string(), aside->string(), values_.size());
  }
}

void PrefsStore::Close() {
  // Statements go first, because sqlite3_close_v2 keeps a connection alive while any of them
  // remains. Finalizing null does nothing, so this also works after a partial Open.
  sqlite3_finalize(upsert_);
  sqlite3_finalize(remove_);
  upsert_ = remove_ = nullptr;
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
}

std::optional<std::filesystem::path> PrefsStore::MoveAside() {
  auto stamp = fmt::format("{:%Y%m%d-%H%M%S}", fmt::localtime(std::time(nullptr)));
  std::filesystem::path aside = file_;
  aside += ".corrupt-" + stamp;
  std::error_code ec;
  std::filesystem::rename(file_, aside, ec);
  if (ec) {
    // Never delete it: whatever is in it may still be recovered by hand.
    Log::Error("saved data: {} is unreadable and could not be moved aside ({})", file_.string(), ec.message());
    return std::nullopt;
  }
  // The journal can hold committed rows that are not in the main file yet, and left behind it
  // would sit beside the new database. Adding the suffix after the new name keeps the set
  // together, as SQLite looks for the file name plus "-wal".
  for (const char* suffix : {"-wal", "-shm"}) {
    std::filesystem::path side = file_;
    side += suffix;
    std::filesystem::path sideAside = aside;
    sideAside += suffix;
    std::error_code ignored;
    if (std::filesystem::exists(side, ignored)) std::filesystem::rename(side, sideAside, ignored);
  }
  return aside;
}

std::optional<PrefValue> PrefsStore::Get(std::string_view key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

bool PrefsStore::Has(std::string_view key) const { return values_.find(key) != values_.end(); }

void PrefsStore::Set(std::string_view key, PrefValue value) {
  values_.insert_or_assign(std::string(key), value);
  if (!db_) return;
  // One entry per key: setting a key three times within a batch writes a single row with the last
  // value.
  pending_.insert_or_assign(std::string(key), std::move(value));
  Flush();
}

void PrefsStore::Delete(std::string_view key) {
  auto it = values_.find(key);
  if (it != values_.end()) values_.erase(it);
  if (!db_) return;
  // Queued even if the key is not in memory; the empty value replaces any write still waiting for
  // that key.
  pending_.insert_or_assign(std::string(key), std::nullopt);
  Flush();
}

void PrefsStore::DeleteAll() {
  values_.clear();
  if (!db_) return;
  // Earlier waiting changes are dropped because the clear would undo them. Changes made afterwards
  // queue up again and are written after the clear.
  pending_.clear();
  clearPending_ = true;
  Flush();
}

void PrefsStore::BeginBatch() { ++batchDepth_; }

void PrefsStore::EndBatch() {
  // With two nested Begins the first End takes the depth from 2 to 1 and returns; the second
  // reaches 0 and flushes.
  if (batchDepth_ == 0 || --batchDepth_ > 0) return;
  Flush();
}

bool PrefsStore::Flush() {
  if (!db_ || (pending_.empty() && !clearPending_)) return true;
  if (batchDepth_ > 0) return false;
  // Counted now because a successful WritePending empties the queue before the message is logged.
  size_t waiting = pending_.size();
  int rc = WritePending();
  if (rc == SQLITE_OK) {
    if (stalled_) Log::Info("saved data: wrote the changes that waited ({}) to {}", waiting, file_.string());
    stalled_ = false;
    return true;
  }
  // Flush is retried each frame, so just the first failure of a stall is logged; stalled_ is
  // cleared by the next success.
  if (!stalled_) {
    if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED) {
      Log::Warning("saved data: {} is locked by another program; changes wait in memory until it is free",
                   file_.string());
    } else {
      Log::Error("saved data: writing {} failed ({}); changes wait in memory and are tried again", file_.string(),
                 sqlite3_errstr(rc));
    }
  }
  stalled_ = true;
  return false;
}

int PrefsStore::WritePending() {
  // IMMEDIATE takes the write lock up front, so another program's lock shows here, before any row
  // has been touched.
  int rc = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return rc;
  if (clearPending_) rc = sqlite3_exec(db_, "DELETE FROM prefs", nullptr, nullptr, nullptr);
  for (auto it = pending_.begin(); rc == SQLITE_OK && it != pending_.end(); ++it) rc = WriteRow(it->first, it->second);
  if (rc == SQLITE_OK) rc = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) {
    // Without this the connection could stay inside the failed transaction, and the next BEGIN
    // would be refused.
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return rc;
  }
  pending_.clear();
  clearPending_ = false;
  FileSystemSync::Flush();
  return SQLITE_OK;
}

int PrefsStore::WriteRow(const std::string& key, const std::optional<PrefValue>& value) {
  sqlite3_stmt* statement = value ? upsert_ : remove_;
  // SQLite rejects new bindings on a statement that has been stepped and not reset.
  sqlite3_reset(statement);
  sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  if (value) {
    if (auto* i = std::get_if<int>(&*value)) {
      sqlite3_bind_int(statement, 2, static_cast<int>(StoredType::Int));
      sqlite3_bind_int(statement, 3, *i);
    } else if (auto* f = std::get_if<float>(&*value)) {
      sqlite3_bind_int(statement, 2, static_cast<int>(StoredType::Float));
      // Every finite float fits a double exactly, so the narrowing in ReadRows gives back the same
      // value.
      sqlite3_bind_double(statement, 3, *f);
    } else {
      const auto& s = std::get<std::string>(*value);
      sqlite3_bind_int(statement, 2, static_cast<int>(StoredType::String));
      sqlite3_bind_text(statement, 3, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
    }
  }
  int rc = sqlite3_step(statement);
  sqlite3_reset(statement);
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

}  // namespace ink
