/*
 * Merges up to two JSON files into one map of plain values and answers typed lookups from it. A
 * fetch reads the files in a dispatcher task without holding the lock, then hands the result to
 * the main thread, which replaces the active map under the mutex and finishes the task. Getters
 * copy a value out under the same mutex and convert the copy afterwards, so conversion needs no
 * lock.
 */
#include "engine/platform/sdk/RemoteConfig.h"

#include <cmath>
#include <limits>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/platform/sdk/JsonDepth.h"
#include "engine/platform/sdk/SdkTuning.h"

namespace ink {

namespace {

using nlohmann::json;

// Adds the file's values to `values`; false when the file could not be used at all.
bool ReadFile(const std::filesystem::path& file, std::map<std::string, json, std::less<>>& values) {
  std::string error;
  auto doc = Resources::LoadJsonFile(file, error);
  if (!doc) {
    Log::Warning("remote config: {}", error);
    return false;
  }
  if (!doc->is_object()) {
    Log::Warning("remote config: {} is not a JSON object of values; it is ignored", file.string());
    return false;
  }
  if (!NestsWithin(*doc, sdk_tuning::kMaxConfigDepth)) {
    Log::Warning("remote config: {} nests deeper than {} levels; it is ignored", file.string(),
                 sdk_tuning::kMaxConfigDepth);
    return false;
  }
  for (const auto& [key, value] : doc->items()) {
    if (value.is_primitive() && !value.is_null()) {
      // Replaces what an earlier file put under the same key; a null or nested value is skipped,
      // so the earlier one stays.
      values[key] = value;
    } else {
      Log::Warning("remote config: {}: '{}' is not a text, number or true/false; it is ignored", file.string(), key);
    }
  }
  return true;
}

std::optional<int> ToInt(const json& v) {
  if (v.is_number_integer()) {
    // Unsigned values beyond int64 wrap in get<int64_t>, so compare them as unsigned.
    if (v.is_number_unsigned() && v.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int>::max())) {
      return std::nullopt;
    }
    auto n = v.get<int64_t>();
    if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(n);
  }
  if (v.is_number_float()) {
    double d = v.get<double>();
    // 5.0 gives 5 and 2.5 gives nothing. The range test must come before the cast, because
    // converting an out-of-range double to int is undefined.
    if (!std::isfinite(d) || d != std::trunc(d) || d < std::numeric_limits<int>::min() ||
        d > std::numeric_limits<int>::max()) {
      return std::nullopt;
    }
    return static_cast<int>(d);
  }
  if (v.is_string()) {
    return NumberText::Parse<int>(v.get_ref<const std::string&>());
  }
  return std::nullopt;
}

}  // namespace

RemoteConfig::RemoteConfig(SdkDispatcher& dispatcher, std::filesystem::path defaultsFile,
                           std::filesystem::path overrideFile)
    : dispatcher_(dispatcher), defaultsFile_(std::move(defaultsFile)), overrideFile_(std::move(overrideFile)) {}

std::shared_ptr<SdkTask<bool>> RemoteConfig::FetchAndActivate() {
  std::lock_guard lock(mutex_);
  // A second caller shares the running fetch, so both wait on the same task and the files are read
  // once.
  if (fetching_) return fetching_;
  auto task = SdkTask<bool>::Make();
  fetching_ = task;
  dispatcher_.Post(sdk_tuning::kRemoteFetchSeconds, [this, task] {
    std::optional<Values> values = Read();
    dispatcher_.PostToMain([this, task, values = std::move(values)] {
      {
        std::lock_guard activateLock(mutex_);
        // A fetch that read nothing leaves the previous values active. Clearing fetching_ under
        // the same lock lets the next call start a new fetch.
        if (values) active_ = *values;
        fetching_.reset();
      }
      if (values) {
        Log::Info("remote config: {} values active", values->size());
        // The values are already active here, so code that sees the task done can read them at
        // once.
        task->Succeed(true);
      } else {
        task->Fail("NO_REMOTE_CONFIG");
      }
    });
  });
  return task;
}

std::optional<RemoteConfig::Values> RemoteConfig::Read() const {
  Values values;
  bool any = ReadFile(defaultsFile_, values);
  std::error_code ec;
  // An empty path or a missing file is passed over without a warning; the error_code overload
  // keeps a failed file check from throwing.
  if (!overrideFile_.empty() && std::filesystem::is_regular_file(overrideFile_, ec)) {
    // ReadFile stands before `any`, otherwise short-circuiting would skip the override whenever
    // the defaults had been read.
    any = ReadFile(overrideFile_, values) || any;
  }
  if (!any) return std::nullopt;
  return values;
}

std::optional<nlohmann::json> RemoteConfig::Value(std::string_view key) const {
  std::lock_guard lock(mutex_);
  auto it = active_.find(key);
  if (it == active_.end()) return std::nullopt;
  return it->second;
}

bool RemoteConfig::Has(std::string_view key) const { return Value(key).has_value(); }

std::optional<int> RemoteConfig::GetInt(std::string_view key) const {
  auto v = Value(key);
  return v ? ToInt(*v) : std::nullopt;
}

std::optional<std::string> RemoteConfig::GetString(std::string_view key) const {
  auto v = Value(key);
  if (!v) return std::nullopt;
  if (v->is_string()) return v->get<std::string>();
  // dump writes JSON text, so 5 becomes "5"; texts return above because dump would add quotes
  // around them.
  return v->dump();
}

std::optional<bool> RemoteConfig::GetBool(std::string_view key) const {
  auto v = Value(key);
  if (!v) return std::nullopt;
  if (v->is_boolean()) return v->get<bool>();
  if (v->is_string()) {
    const auto& text = v->get_ref<const std::string&>();
    if (text == "true" || text == "1") return true;
    if (text == "false" || text == "0") return false;
    return std::nullopt;
  }
  auto n = ToInt(*v);
  // An empty n equals neither number, so it is not dereferenced. 1.0 counts as true and 2 gives
  // nothing.
  if (n == 0 || n == 1) return *n == 1;
  return std::nullopt;
}

std::vector<std::string> RemoteConfig::keys() const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> out;
  for (const auto& [key, value] : active_) out.push_back(key);
  return out;
}

}  // namespace ink
