/*
 * Keeps the player's progress, settings, coins and skins in the player prefs, under keys made from
 * a prefix and a level, mode or name. The values used most directly also live in static fields;
 * their setters change field and pref together, and LoadData has to run before the fields reflect
 * the save. Several yes-or-no answers depend only on whether a key exists, not on its value.
 */
#include "game/progress/SLSystem.h"

#include <limits>

#include <fmt/format.h>

#include "engine/core/WallClock.h"
#include "engine/platform/Application.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/progress/DateText.h"
#include "game/session/GameConfig.h"

namespace ink {

namespace {

std::string Key(std::string_view prefix, int number) { return fmt::format("{}{}", prefix, number); }
std::string Key(std::string_view prefix, std::string_view text) { return fmt::format("{}{}", prefix, text); }
void SetBool(const char* key, bool on) { PlayerPrefs::SetInt(key, on ? 1 : 0); }

}  // namespace

void SLSystem::SetPLevel(int value) {
  level = value;
  PlayerPrefs::SetInt(LEVEL, value);
}

void SLSystem::SetPLevelCurrent(int value) {
  level_current = value;
  PlayerPrefs::SetInt(LEVELCURRENT, value);
}

void SLSystem::SetSound(bool on) {
  sound = on;
  SetBool(SOUND, on);
}

void SLSystem::SetMusic(bool on) {
  music = on;
  SetBool(MUSIC, on);
}

void SLSystem::SetVibrate(bool on) {
  vibrate = on;
  SetBool(VIBRATION, on);
}

void SLSystem::SetPCoin(int value) {
  coin = value;
  PlayerPrefs::SetInt(COIN, value);
}

int SLSystem::CoinSum(int balance, int coins) {
  // Stops at the limits of int instead of overflowing. Two numbers overflow only when their signs
  // match, so the sign of coins tells which limit was passed: the largest int plus 5 stays the
  // largest int.
  int sum = 0;
  if (!__builtin_add_overflow(balance, coins, &sum)) return sum;
  return coins > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

void SLSystem::AddCoins(int coins) { SetPCoin(CoinSum(coin, coins)); }

void SLSystem::SaveWin(GameMode mode, int pLevel, int star, int coins, bool advance) {
  // Lives until the method returns, so it spans all the writes below.
  PlayerPrefs::Batch batch;
  // Only a win on the level reached moves progress: with 12 reached, winning 12 makes it 13, while
  // replaying 5 leaves it at 12.
  if (advance && pLevel == GetLevelCurrentMode(mode)) SetLevelCurrentMode(mode, pLevel + 1);
  // A worse replay never lowers the stars. A level without a key reads as 0, so a first win with 0
  // stars writes no key, and IsPassLevel goes by that key.
  if (star > GetStarInLevel(pLevel, mode)) SetStarInLevel(pLevel, star, mode);
  if (coins != 0) AddCoins(coins);
}

int SLSystem::GetLevelCurrentMode(GameMode mode) {
  if (mode == GameMode::NORMAL) return level;
  return PlayerPrefs::GetInt(Key(LEVEL_MODE, ToInt(mode)), 1);
}

void SLSystem::SetLevelCurrentMode(GameMode mode, int pLevel) {
  if (mode == GameMode::NORMAL) {
    SetPLevel(pLevel);
  } else {
    PlayerPrefs::SetInt(Key(LEVEL_MODE, ToInt(mode)), pLevel);
  }
}

std::string SLSystem::StarKey(int pLevel, GameMode mode) {
  if (mode == GameMode::NORMAL) return Key(LEVEL_STAR, pLevel);
  // The underscore separates mode from level: mode 1, level 23 ends in 1_23, where bare digits
  // would give the key of NORMAL level 123.
  return fmt::format("{}{}_{}", LEVEL_STAR, ToInt(mode), pLevel);
}

int SLSystem::GetStarInLevel(int pLevel, GameMode mode) { return PlayerPrefs::GetInt(StarKey(pLevel, mode), 0); }

void SLSystem::SetStarInLevel(int pLevel, int star, GameMode mode) { PlayerPrefs::SetInt(StarKey(pLevel, mode), star); }

bool SLSystem::IsPassLevel(int level, GameMode mode) { return IsPassLevelMode(mode, level); }

bool SLSystem::IsPassLevelMode(GameMode mode, int level) { return PlayerPrefs::HasKey(StarKey(level, mode)); }

void SLSystem::SetHintLevel(int pLevel) { PlayerPrefs::SetInt(Key(HINT, pLevel), 1); }

bool SLSystem::IsShowHintLevel(int pLevel) { return PlayerPrefs::HasKey(Key(HINT, pLevel)); }

bool SLSystem::IsFirstPlayLevel(int level) {
  // Asking also marks the level as played, so the next call for it answers false; a caller that
  // needs the answer twice has to keep it.
  std::string key = Key(FIRSTTIMEPLAYLEVEL, level);
  bool first = !PlayerPrefs::HasKey(key);
  PlayerPrefs::SetInt(key, 1);
  return first;
}

bool SLSystem::IsShowUnlockAllLevel(GameMode mode) {
  // With the version in the key, the answer is true once for each mode and version, and so again
  // after an update.
  std::string key = mode == GameMode::NORMAL ? Key(UNLOCK_ALL, Application::version())
                                             : fmt::format("{}{}{}", UNLOCK_ALL, ToInt(mode), Application::version());
  bool first = !PlayerPrefs::HasKey(key);
  PlayerPrefs::SetInt(key, 1);
  return first;
}

bool SLSystem::IsUnlockSkin(std::string_view nameSkin) { return PlayerPrefs::HasKey(Key(SKIN_UNLOCK, nameSkin)); }

void SLSystem::SetUnlockSkin(std::string_view nameSkin) { PlayerPrefs::SetInt(Key(SKIN_UNLOCK, nameSkin), 1); }

std::string SLSystem::GetCurrentSkin() { return PlayerPrefs::GetString(CURRENT_SKIN, DEFAULT_SKIN); }

void SLSystem::SetSkin(std::string_view nameSkin) { PlayerPrefs::SetString(CURRENT_SKIN, nameSkin); }

bool SLSystem::IsCurrentSkin(std::string_view nameSkin) { return GetCurrentSkin() == nameSkin; }

int SLSystem::GetWatchedAdsSkinCount(std::string_view nameSkin) {
  return PlayerPrefs::GetInt(Key(WATCHADS_COUNT_SKIN, nameSkin), 0);
}

void SLSystem::SetWatchedAdsSkinCount(std::string_view nameSkin, int count) {
  PlayerPrefs::SetInt(Key(WATCHADS_COUNT_SKIN, nameSkin), count);
}

void SLSystem::OpenGame() { PlayerPrefs::SetInt(GAME_OPEN_COUNT, GetGameOpenCount() + 1); }

int SLSystem::GetGameOpenCount() { return PlayerPrefs::GetInt(GAME_OPEN_COUNT, 0); }

bool SLSystem::IsShowRate() { return PlayerPrefs::HasKey(RATE); }

void SLSystem::SetRated() { PlayerPrefs::SetInt(RATE, 1); }

int SLSystem::GetDayFromFirstDay() {
  auto now = WallClock::Now();
  auto first = DateText::ReadKey(FIRSTDAY, now);
  // Counts full periods of 24 hours, not calendar days: 47 hours give 1. With no first day stored,
  // both times are the same and the result is 0.
  auto days = std::chrono::duration_cast<std::chrono::hours>(now - first).count() / 24;
  return static_cast<int>(days);
}

void SLSystem::LoadData() {
  // The GAME key marks an existing save, so these defaults are written only when there is none.
  if (!PlayerPrefs::HasKey(GAME)) {
    PlayerPrefs::SetInt(GAME, 1);
    SetVibrate(true);
    SetSound(true);
    SetMusic(true);
    SetPLevel(1);
    SetPCoin(GameConfig::COIN_STARTGAME);
    SetPLevelCurrent(1);
    SetUnlockSkin(DEFAULT_SKIN);
    SetSkin(DEFAULT_SKIN);
    for (int mode = 1; mode <= 3; ++mode) PlayerPrefs::SetInt(Key(LEVEL_MODE, mode), 1);
    DateText::WriteKey(FIRSTDAY, WallClock::Now());
  }
  // Runs on a first start too, reading back what was just written. The setters fill the static
  // fields and store the same values again. A key absent from an existing save ends up as 0 or
  // off, not as the first-start default.
  SetPLevelCurrent(PlayerPrefs::GetInt(LEVELCURRENT, 0));
  SetMusic(PlayerPrefs::GetInt(MUSIC, 0) == 1);
  SetSound(PlayerPrefs::GetInt(SOUND, 0) == 1);
  SetVibrate(PlayerPrefs::GetInt(VIBRATION, 0) == 1);
  SetPLevel(PlayerPrefs::GetInt(LEVEL, 0));
  SetPCoin(PlayerPrefs::GetInt(COIN, 0));
}

}  // namespace ink
