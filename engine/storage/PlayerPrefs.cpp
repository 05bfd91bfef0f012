/*
 * Forwards the static preference calls to one current PrefsStore, which Open and Close replace.
 * There is always a store to talk to outside those swaps, because an in-memory one is made on
 * first use. Reads share one typed lookup, and writes go straight to the store.
 */
#include "engine/storage/PlayerPrefs.h"

#include <memory>

#include "engine/storage/PrefsFlushSystem.h"
#include "engine/storage/PrefsStore.h"

namespace ink {

namespace {

std::unique_ptr<PrefsStore>& Current() {
  static std::unique_ptr<PrefsStore> store = std::make_unique<PrefsStore>(std::filesystem::path{});
  return store;
}

// get_if matches the stored type exactly and converts nothing: after SetInt("level", 3),
// GetFloat("level", 1.5f) returns 1.5.
template <class T>
T Read(std::string_view key, T defaultValue) {
  auto value = Current()->Get(key);
  if (!value) return defaultValue;
  if (const T* v = std::get_if<T>(&*value)) return *v;
  return defaultValue;
}

}  // namespace

PrefsStore& PlayerPrefs::Store() { return *Current(); }

// A Batch holds no store of its own; its start and end each act on whichever store is current at
// that moment.
PlayerPrefs::Batch::Batch() { Store().BeginBatch(); }

PlayerPrefs::Batch::~Batch() { Store().EndBatch(); }

void PlayerPrefs::Open(const std::filesystem::path& dataDir) {
  Current().reset();  // close the old file before the new one opens (it may be the same)
  Current() = std::make_unique<PrefsStore>(dataDir / kFileName);
  PrefsFlushSystem::Install();
}

void PlayerPrefs::Flush() { Store().Flush(); }

void PlayerPrefs::Close() { Current() = std::make_unique<PrefsStore>(std::filesystem::path{}); }

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) { return Read<int>(key, defaultValue); }

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) { return Read<float>(key, defaultValue); }

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
  return Read<std::string>(key, std::string(defaultValue));
}

void PlayerPrefs::SetInt(std::string_view key, int value) { Store().Set(key, value); }

void PlayerPrefs::SetFloat(std::string_view key, float value) { Store().Set(key, value); }

// Copied into a std::string, the type GetString asks for when reading back.
void PlayerPrefs::SetString(std::string_view key, std::string_view value) { Store().Set(key, std::string(value)); }

bool PlayerPrefs::HasKey(std::string_view key) { return Store().Has(key); }

void PlayerPrefs::DeleteKey(std::string_view key) { Store().Delete(key); }

void PlayerPrefs::DeleteAll() { Store().DeleteAll(); }

// The map belongs to the current store, so don't hold the reference across Open or Close.
const std::map<std::string, PrefValue, std::less<>>& PlayerPrefs::All() { return Store().values(); }

bool PlayerPrefs::persistent() { return Store().persistent(); }

}  // namespace ink
