#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "engine/storage/PrefValue.h"

namespace ink {

class PrefsStore;

// The game's persistent key-value store (integers, floats and strings under string keys), kept in
// "prefs.db" in the data folder. Every Set is on disk when it returns, except inside a Batch or
// while another program holds the file locked: then the changes wait in memory (reads see them)
// and are written once it is free (tried at each write and once a frame) or at Close, never
// stalling a frame.
//
// Type rule: a value is read back only as the type it was written with. Reading it as another
// type answers the default, as if the key were absent, while HasKey still answers true.
// Before Open (and after Close) values live in memory only. Main thread only.
class PlayerPrefs {
 public:
  static constexpr const char* kFileName = "prefs.db";

  // While a Batch lives, writes read back at once but reach the disk together when the outermost
  // Batch ends: a process killed before then keeps none of them, one killed after keeps all.
  // Batches nest; a store opened or closed meanwhile ends the batch of the store it replaces.
  class Batch {
   public:
    Batch();
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
  };

  // Opens the store in `dataDir` (created if missing), replacing any store open before.
  static void Open(const std::filesystem::path& dataDir);
  // Back to a fresh in-memory store, after writing what waits.
  static void Close();
  // Writes the changes that wait for a locked file, if it is free now; returns at once.
  static void Flush();

  static int GetInt(std::string_view key, int defaultValue = 0);
  static float GetFloat(std::string_view key, float defaultValue = 0.0f);
  static std::string GetString(std::string_view key, std::string_view defaultValue = "");
  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();

  // Every key with its value, for the run report.
  static const std::map<std::string, PrefValue, std::less<>>& All();
  // Whether writes reach the disk.
  static bool persistent();

 private:
  static PrefsStore& Store();
};

}  // namespace ink
