/*
 * Both logging calls build a parameter object and meet in Record, which sends the line to the file
 * or, until BecomeReady has run on the worker, to a waiting list. One mutex guards the ready flag,
 * the stream and both lists. Failures leave the locked blocks in local flags and are logged
 * afterwards.
 */
#include "engine/platform/sdk/AnalyticsService.h"

#include "engine/core/Log.h"
#include "engine/platform/sdk/SdkTuning.h"

namespace ink {

AnalyticsService::AnalyticsService(SdkDispatcher& dispatcher, std::filesystem::path dataDir, bool keepEvents)
    : dispatcher_(dispatcher),
      file_(dataDir.empty() ? std::filesystem::path() : dataDir / kFileName),
      keepEvents_(keepEvents) {
  dispatcher_.Post(sdk_tuning::kAnalyticsReadySeconds, [this] { BecomeReady(); });
}

bool AnalyticsService::isReady() const {
  std::lock_guard lock(mutex_);
  return ready_;
}

void AnalyticsService::LogEvent(std::string_view name, const Params& params) {
  // Made an object up front, so an event without parameters records {} and not null.
  nlohmann::json values = nlohmann::json::object();
  for (const auto& [key, value] : params) values[key] = value;
  Record(std::string(name), std::move(values));
}

void AnalyticsService::LogAdImpression(std::string_view adPlatform, const AdInfo& revenue) {
  Record("ad_impression", {{"ad_platform", adPlatform},
                           {"ad_source", revenue.networkName},
                           {"ad_unit_name", revenue.adUnitId},
                           {"ad_format", AdFormatName(revenue.format)},
                           {"value", revenue.revenue},
                           {"currency", revenue.currency}});
}

void AnalyticsService::Record(std::string name, nlohmann::json params) {
  if (name.empty()) {
    Log::Warning("analytics: an event without a name is dropped");
    return;
  }
  nlohmann::json event = {{"name", std::move(name)}, {"params", std::move(params)}};
  // Only the file's line gets the time; the copy kept for events() goes without it.
  nlohmann::json line = event;
  line["time"] = dispatcher_.now();
  bool broke = false;
  {
    std::lock_guard lock(mutex_);
    if (keepEvents_) events_.push_back(std::move(event));
    if (ready_) {
      broke = !Write(line);
    } else {
      waiting_.push_back(std::move(line));
    }
  }
  // Logged outside the lock: a log listener may itself log an event.
  if (broke) Log::Error("analytics: writing {} failed; later events are not saved", file_.string());
}

void AnalyticsService::BecomeReady() {
  bool opened = false;
  bool broke = false;
  {
    std::lock_guard lock(mutex_);
    if (!file_.empty()) {
      out_.open(file_, std::ios::app);
      opened = writable_ = out_.good();
    }
    ready_ = true;
    // The waiting lines go out under the same lock that sets `ready_`, so an event logged
    // meanwhile blocks and lands after them.
    for (const auto& line : waiting_) broke = !Write(line) || broke;
    waiting_.clear();
  }
  if (file_.empty()) {
    Log::Warning("analytics: no data folder; events are not saved");
  } else if (!opened || broke) {
    Log::Error("analytics: cannot write {}; events are not saved", file_.string());
  }
}

bool AnalyticsService::Write(const nlohmann::json& line) {
  // A file that never opened or has already failed counts as success here, so a write failure is
  // reported once and not again for each later event.
  if (!writable_) return true;
  // Replace, not throw, should a parameter carry text that is not UTF-8.
  out_ << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
  // Pushes the line out of the stream's buffer, so the state read next reflects this write.
  out_.flush();
  writable_ = out_.good();
  return writable_;
}

nlohmann::json AnalyticsService::events() const {
  std::lock_guard lock(mutex_);
  return nlohmann::json(events_);
}

}  // namespace ink
