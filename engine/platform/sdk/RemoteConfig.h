#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/sdk/SdkDispatcher.h"
#include "engine/platform/sdk/SdkTask.h"

namespace ink {

// The local stand-in for the remote-configuration service. A fetch reads a flat JSON object of
// values on the worker thread, the shipped defaults overridden key by key by a data-folder file,
// and activates them on the main thread; until the first fetch completes no value is present.
// Values are texts, numbers or true/false; reading one as another type converts where the
// meaning is plain (see each getter). Any thread.
class RemoteConfig {
 public:
  static constexpr const char* kFileName = "remote_config.json";

  // Reads `defaultsFile` (assets/config/remote_config.json) and `overrideFile` (the data folder's
  // remote_config.json, optional). The dispatcher's worker must stop before this goes.
  RemoteConfig(SdkDispatcher& dispatcher, std::filesystem::path defaultsFile, std::filesystem::path overrideFile);
  RemoteConfig(const RemoteConfig&) = delete;
  RemoteConfig& operator=(const RemoteConfig&) = delete;

  // Fetches the values on the worker thread and activates them on the main thread (at a
  // MainThreadQueue drain); the task is done once they are active, and fails when neither file
  // could be read. Asking again while a fetch runs returns that fetch.
  std::shared_ptr<SdkTask<bool>> FetchAndActivate();

  // Whether the active values hold the key.
  bool Has(std::string_view key) const;
  // A whole number that fits an int, written as a number or as decimal text ("5"); empty for
  // anything else (2.5, "five", absent).
  std::optional<int> GetInt(std::string_view key) const;
  // The value as text: texts as they are, numbers in decimal, true/false as "true"/"false".
  std::optional<std::string> GetString(std::string_view key) const;
  // true/false, the numbers 1/0, or the texts "true"/"false"/"1"/"0"; empty for anything else.
  std::optional<bool> GetBool(std::string_view key) const;
  // The active keys, sorted.
  std::vector<std::string> keys() const;

 private:
  using Values = std::map<std::string, nlohmann::json, std::less<>>;

  // Worker thread: the merged values, or empty when neither file could be read.
  std::optional<Values> Read() const;
  std::optional<nlohmann::json> Value(std::string_view key) const;

  SdkDispatcher& dispatcher_;
  const std::filesystem::path defaultsFile_;
  const std::filesystem::path overrideFile_;
  mutable std::mutex mutex_;
  Values active_;
  std::shared_ptr<SdkTask<bool>> fetching_;
};

}  // namespace ink
