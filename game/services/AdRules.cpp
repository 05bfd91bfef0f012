/*
 * Decides whether an interstitial may be shown. LoadRule reads four level bands with a play count
 * and a waiting time for each, and IsAllowShowInter finds the player's band and tests its two
 * limits.
 */
#include "game/services/AdRules.h"

#include <chrono>
#include <ctime>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/progress/DateText.h"
#include "game/progress/SLSystem.h"

namespace ink {

namespace {

// The fallback is dereferenced unchecked, so it has to be a valid list itself.
AdRules::Bands ReadList(const char* key, const char* fallback) {
  std::string text = PlayerPrefs::GetString(key, fallback);
  if (auto list = AdRules::ParseList(text)) return *list;
  Log::Warning("ad pacing: \"{}\" = '{}' is not a list of at least four whole numbers; using '{}'", key, text,
               fallback);
  return *AdRules::ParseList(fallback);
}

WallClock::TimePoint NineteenNinety() {
  std::tm start{};
  // tm_year counts from 1900, and tm_isdst of -1 lets mktime work out daylight saving.
  start.tm_year = 90;
  start.tm_mday = 1;
  start.tm_isdst = -1;
  return std::chrono::system_clock::from_time_t(std::mktime(&start));
}

}  // namespace

std::optional<AdRules::Bands> AdRules::ParseList(std::string_view text) {
  auto values = NumberText::ParseIntList(text);
  // Fewer than four values reject the list; extra ones are ignored.
  if (!values || values->size() < 4) return std::nullopt;
  const std::vector<int>& v = *values;
  return Bands{v[0], v[1], v[2], v[3]};
}

void AdRules::LoadRule() {
  levels_ = ReadList(LEVEL_KEY, kDefaultLevels);
  plays_ = ReadList(PLAY_KEY, kDefaultPlays);
  times_ = ReadList(TIME_KEY, kDefaultTimes);
  rewardTime_ = PlayerPrefs::GetInt(REWARD_TIME_KEY, kDefaultRewardTime);
  Log::Info("ADADAD:{},{},{},{}", levels_[0], levels_[1], levels_[2], levels_[3]);
}

// Expects rising levels. With 5, 10, 20, 40, level 4 gives -1, 5 gives 0, 19 gives 1 and 40 gives
// 3.
int AdRules::BandOf(int level) const {
  if (level < levels_[0]) return -1;
  for (int band = 0; band < 3; ++band) {
    if (level < levels_[static_cast<size_t>(band) + 1]) return band;
  }
  return 3;
}

double AdRules::SecondsSinceInterval() const {
  auto start = DateText::ReadKey(TIME_TO_SHOW_KEY, NineteenNinety());
  return std::chrono::duration<double>(WallClock::Now() - start).count();
}

bool AdRules::IsAllowShowInter(int countGame, bool isReward) const {
  int level = SLSystem::GetLevelCurrentMode(GameMode::NORMAL);
  double seconds = SecondsSinceInterval();
  Log::Info("<><><><>LEVEL :{} || TIME AD :{}", level, static_cast<long long>(seconds));
  int band = BandOf(level);
  if (band < 0) return false;
  auto b = static_cast<size_t>(band);
  // A reward lengthens only the wait, not the play count.
  int required = times_[b] + (isReward ? rewardTime_ : 0);
  Log::Info("CHECK TIME : count: {} \ttime: {}", countGame, required);
  // Either limit is enough, so plenty of plays allow an ad before the time is up.
  return countGame >= plays_[b] || seconds >= required;
}

}  // namespace ink
