#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/sdk/AdTypes.h"
#include "engine/platform/sdk/SdkDispatcher.h"

namespace ink {

// The local stand-in for the analytics service. Every event is appended as one JSON line, {"name": ..., "params": {...}, "time": seconds}, to
// analytics.jsonl in the data folder ("time" is SDK-clock seconds since start-up), and kept in
// memory as well when asked (for the run report and tests). The service
// becomes ready on the worker thread a moment after it is made; events logged before that wait
// and are written in order once it is, never lost. Any thread.
class AnalyticsService {
 public:
  using Params = std::map<std::string, int64_t, std::less<>>;

  static constexpr const char* kFileName = "analytics.jsonl";

  // Writes to <dataDir>/analytics.jsonl (with an empty folder, nowhere); `keepEvents` also keeps
  // each event in memory for events(). The dispatcher's worker must stop before the service goes
  // (Sdk sees to it).
  AnalyticsService(SdkDispatcher& dispatcher, std::filesystem::path dataDir, bool keepEvents);
  AnalyticsService(const AnalyticsService&) = delete;
  AnalyticsService& operator=(const AnalyticsService&) = delete;

  // Whether the service takes events straight to the file; before, they wait.
  bool isReady() const;

  // An event with integer parameters. An empty name is logged as a warning and dropped.
  void LogEvent(std::string_view name, const Params& params = {});
  // The ad-revenue event "ad_impression" of a paid impression: "ad_platform" (the mediation
  // platform), "ad_source" (the network), "ad_unit_name" (the ad unit id), "ad_format", "value",
  // "currency".
  void LogAdImpression(std::string_view adPlatform, const AdInfo& revenue);

  // Every event of the run in order, as [{"name": ..., "params": {...}}, ...]; empty unless the
  // service keeps them.
  nlohmann::json events() const;

 private:
  void Record(std::string name, nlohmann::json params);
  // Worker thread: open the file and write what waited.
  void BecomeReady();
  // With the lock held: appends the line; false when the file has just stopped taking lines.
  bool Write(const nlohmann::json& line);

  SdkDispatcher& dispatcher_;
  const std::filesystem::path file_;
  const bool keepEvents_;
  mutable std::mutex mutex_;
  bool ready_ = false;
  bool writable_ = false;
  std::ofstream out_;
  std::vector<nlohmann::json> events_;
  std::vector<nlohmann::json> waiting_;
};

}  // namespace ink
