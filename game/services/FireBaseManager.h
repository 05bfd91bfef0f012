#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"

namespace ink {

class RemoteConfig;
struct AdInfo;

// The analytics and remote-configuration side of the service facade. It lives for the whole run
// and is reached through Instance(). Events go to the analytics service, which keeps those logged
// before it is ready; the remote values are fetched once after start and written to the saved
// keys the ad rules and the review read.
class FireBaseManager final : public Behaviour {
 public:
  using Params = std::map<std::string, int64_t, std::less<>>;

  // The facade of this run, or null before it is made.
  static FireBaseManager* Instance();

  void LogEvent(std::string_view eventName);
  void LogEvent(std::string_view eventName, const Params& params);
  // Logs the event through this run's facade; nothing before it is made.
  static void Send(std::string_view eventName, const Params& params = {});
  // The level in decimal padded to three digits: 7 gives "007"; 100 and above unchanged.
  static std::string GetLevel(int level);
  // The ad-revenue event of a paid impression.
  void OnPaidEvent(std::string_view adUnitId, const AdInfo& impressionData);

  // Writes the remote values that pass their checks to the saved keys, applies the theme and the
  // app-open permission ("openAd": 1 allows) and has the ad manager reread its pacing; values
  // that break the rules are ignored with a warning and the saved ones stay.
  static void ApplyRemoteConfig(const RemoteConfig& remote);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  int sessionListener_ = 0;
};

}  // namespace ink
