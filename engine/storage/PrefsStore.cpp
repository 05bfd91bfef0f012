#include "engine/storage/PrefsStore.h"

#include <chrono>
#include <ctime>
#include <system_error>

#include <fmt/chrono.h>
#include <sqlite3.h>

#include "engine/core/Log.h"

namespace ink {

namespace {

enum class StoredType { Int = 0, Float = 1, String = 2 };

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " type INTEGER NOT NULL,"
    " value) WITHOUT ROWID";

}  // namespace

PrefsStore::PrefsStore(std::filesystem::path file) : file_(std::move(file)) {
  if (file_.empty()) return;
  int rc = Open();
  if (rc == SQLITE_OK) return;
  Close();
  if (rc == SQLITE_NOTADB || rc == SQLITE_CORRUPT) {
    if (MoveAside()) {
      rc = Open();
      if (rc == SQLITE_OK) return;
      Close();
    }
  } else {
    ReadOnlyLoad();
  }
  Log::Error("saved data: cannot write {} ({}); progress is kept in memory for this run only", file_.string(),
             sqlite3_errstr(rc));
}

PrefsStore::~PrefsStore() { Close(); }

int PrefsStore::Open() {
  std::error_code ec;
  if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
  int rc = sqlite3_open_v2(file_.string().c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) return rc;
  sqlite3_busy_timeout(db_, 2000);
  // The first statement fails with SQLITE_NOTADB on a file that is not a database.
  const char* setup[] = {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL", kSchema};
  for (const char* sql : setup) {
    if (!Exec(sql)) return sqlite3_errcode(db_);
  }
  const char* upsert =
      "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3)"
      " ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value";
  if (sqlite3_prepare_v2(db_, upsert, -1, &upsert_, nullptr) != SQLITE_OK ||
      sqlite3_prepare_v2(db_, "DELETE FROM prefs WHERE key = ?1", -1, &remove_, nullptr) != SQLITE_OK) {
    return sqlite3_errcode(db_);
  }
  return LoadAll(db_);
}

void PrefsStore::ReadOnlyLoad() {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(file_.string().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    if (LoadAll(db) == SQLITE_OK) Log::Warning("saved data: read {} without write access", file_.string());
  }
  sqlite3_close_v2(db);
}

int PrefsStore::LoadAll(sqlite3* db) {
  sqlite3_stmt* select = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT key, type, value FROM prefs", -1, &select, nullptr) != SQLITE_OK) {
    return sqlite3_errcode(db);
  }
  values_.clear();
  int rc;
  while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
    const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
    if (!key) continue;
    switch (static_cast<StoredType>(sqlite3_column_int(select, 1))) {
      case StoredType::Int: values_[key] = sqlite3_column_int(select, 2); break;
      case StoredType::Float: values_[key] = static_cast<float>(sqlite3_column_double(select, 2)); break;
      case StoredType::String: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select, 2));
        values_[key] = std::string(text ? text : "");
        break;
      }
      default: Log::Warning("saved data: key '{}' has an unknown type and is skipped", key);
    }
  }
  sqlite3_finalize(select);
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

void PrefsStore::Close() {
  if (batchDepth_ > 0) {
    // Closed inside a batch: what it wrote so far is kept, as the values in memory say.
    batchDepth_ = 1;
    EndBatch();
  }
  sqlite3_finalize(upsert_);
  sqlite3_finalize(remove_);
  upsert_ = remove_ = nullptr;
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
}

bool PrefsStore::MoveAside() {
  auto stamp = fmt::format("{:%Y%m%d-%H%M%S}", fmt::localtime(std::time(nullptr)));
  std::filesystem::path aside = file_;
  aside += ".corrupt-" + stamp;
  std::error_code ec;
  std::filesystem::rename(file_, aside, ec);
  if (ec) {
    // Never delete it: whatever is in it may still be recovered by hand.
    Log::Error("saved data: {} is unreadable and could not be moved aside ({})", file_.string(), ec.message());
    return false;
  }
  for (const char* suffix : {"-wal", "-shm"}) {
    std::filesystem::path side = file_;
    side += suffix;
    std::filesystem::path sideAside = aside;
    sideAside += suffix;
    std::error_code ignored;
    if (std::filesystem::exists(side, ignored)) std::filesystem::rename(side, sideAside, ignored);
  }
  Log::Error("saved data: {} was unreadable; moved it to {} and started afresh", file_.string(), aside.string());
  return true;
}

void PrefsStore::WriteFailed(const char* what) {
  if (batchDepth_ > 0) batchFailed_ = true;
  Log::Error("saved data: {} failed ({}); the value is kept for this run only", what, sqlite3_errmsg(db_));
}

bool PrefsStore::Exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

void PrefsStore::BeginBatch() {
  if (batchDepth_++ > 0 || !db_) return;
  batchFailed_ = false;
  if (!Exec("BEGIN IMMEDIATE")) WriteFailed("starting a batch of changes");
}

void PrefsStore::EndBatch() {
  if (batchDepth_ == 0 || --batchDepth_ > 0 || !db_) return;
  if (sqlite3_get_autocommit(db_)) return;  // the batch never started, or SQLite ended it after a failure
  if (batchFailed_ || !Exec("COMMIT")) {
    // All or nothing on disk: a change that did not reach the file takes its companions back.
    Log::Error("saved data: a batch of changes was not saved ({}); it is kept for this run only", sqlite3_errmsg(db_));
    Exec("ROLLBACK");
  }
}

std::optional<PrefValue> PrefsStore::Get(std::string_view key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

bool PrefsStore::Has(std::string_view key) const { return values_.find(key) != values_.end(); }

void PrefsStore::Set(std::string_view key, PrefValue value) {
  auto it = values_.find(key);
  if (it == values_.end()) {
    values_.emplace(std::string(key), value);
  } else {
    it->second = value;
  }
  if (!db_) return;
  sqlite3_reset(upsert_);
  sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  if (auto* i = std::get_if<int>(&value)) {
    sqlite3_bind_int(upsert_, 2, static_cast<int>(StoredType::Int));
    sqlite3_bind_int(upsert_, 3, *i);
  } else if (auto* f = std::get_if<float>(&value)) {
    sqlite3_bind_int(upsert_, 2, static_cast<int>(StoredType::Float));
    sqlite3_bind_double(upsert_, 3, *f);
  } else {
    const auto& s = std::get<std::string>(value);
    sqlite3_bind_int(upsert_, 2, static_cast<int>(StoredType::String));
    sqlite3_bind_text(upsert_, 3, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
  }
  if (sqlite3_step(upsert_) != SQLITE_DONE) WriteFailed("saving a key");
  sqlite3_reset(upsert_);
}

void PrefsStore::Delete(std::string_view key) {
  auto it = values_.find(key);
  if (it != values_.end()) values_.erase(it);
  if (!db_) return;
  sqlite3_reset(remove_);
  sqlite3_bind_text(remove_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  if (sqlite3_step(remove_) != SQLITE_DONE) WriteFailed("deleting a key");
  sqlite3_reset(remove_);
}

void PrefsStore::DeleteAll() {
  values_.clear();
  if (db_ && !Exec("DELETE FROM prefs")) {
    WriteFailed("deleting every key");
  }
}

}  // namespace ink
