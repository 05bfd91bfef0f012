#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace ink {

// The interstitial pacing: the player's reached level picks a band, and an interstitial may
// show once enough levels were started or enough time has passed in that band. The lists come
// from saved keys that the remote configuration rewrites; a list that is not at least four whole
// numbers is ignored with a warning and its default stays.
class AdRules {
 public:
  static constexpr const char* LEVEL_KEY = "AdSetting_level";
  static constexpr const char* PLAY_KEY = "AdSetting_play";
  static constexpr const char* TIME_KEY = "AdSetting_time_normal";
  static constexpr const char* REWARD_TIME_KEY = "AdSetting_time_reward";
  static constexpr const char* TIME_TO_SHOW_KEY = "TimeToShowAds";
  static constexpr const char* kDefaultLevels = "2,15,35,60,100";
  static constexpr const char* kDefaultPlays = "2,2,2,2,2";
  static constexpr const char* kDefaultTimes = "120,55,50,48,45";
  static constexpr int kDefaultRewardTime = 15;

  using Bands = std::array<int, 4>;

  // Reads the pacing lists from the saved keys.
  void LoadRule();
  // Whether an interstitial may show now, with `countGame` levels started since the last one and
  // `isReward` when a rewarded ad was shown since then.
  bool IsAllowShowInter(int countGame, bool isReward) const;
  // The band of a reached level: -1 below the first threshold, else 0 to 3.
  int BandOf(int level) const;
  // Seconds since the saved start of the interval (from 1 January 1990 when there is none).
  double SecondsSinceInterval() const;

  // The first four numbers of a list like "2,15,35,60,100", or empty when it is not such a list.
  static std::optional<Bands> ParseList(std::string_view text);

  const Bands& levels() const { return levels_; }
  const Bands& plays() const { return plays_; }
  const Bands& times() const { return times_; }
  int rewardTime() const { return rewardTime_; }

 private:
  Bands levels_ = *ParseList(kDefaultLevels);
  Bands plays_ = *ParseList(kDefaultPlays);
  Bands times_ = *ParseList(kDefaultTimes);
  int rewardTime_ = kDefaultRewardTime;
};

}  // namespace ink
