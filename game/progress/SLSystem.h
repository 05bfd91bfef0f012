#pragma once

#include <string>
#include <string_view>

#include "game/session/GameMode.h"

namespace ink {

// The game's saved progress: every key it keeps in the preference store, the most used ones
// mirrored in memory, and typed accessors. Every change is written to the store at once.
class SLSystem {
 public:
  // Key texts (some end with a blank, which is part of the key).
  static constexpr const char* GAME = "BRAMBLETON";
  static constexpr const char* LEVEL = "LEVEL";
  static constexpr const char* LEVELCURRENT = "LEVEL_CURRENT";
  static constexpr const char* LEVEL_STAR = "LEVEL_STAR_";
  static constexpr const char* SOUND = "SOUND";
  static constexpr const char* MUSIC = "MUSIC";
  static constexpr const char* VIBRATION = "VIBRATION";
  static constexpr const char* COIN = "COIN";
  static constexpr const char* HINT = "HINT_";
  static constexpr const char* SKIN_UNLOCK = "SKIN UNLOCK ";
  static constexpr const char* WATCHADS_COUNT_SKIN = "SKIN WATCH COUNT SKIN ";
  static constexpr const char* CURRENT_SKIN = "SKIN CURRENT ";
  static constexpr const char* FIRSTDAY = "FIRSTDAY";
  static constexpr const char* FIRSTTIMEPLAYLEVEL = "FIRSTTIMEPLAYLEVEL";
  static constexpr const char* LEVEL_MODE = "pLevelMode_";
  static constexpr const char* GAME_OPEN_COUNT = "GameOpenCount";
  static constexpr const char* RATE = "Rate!";
  static constexpr const char* UNLOCK_ALL = "unlock_";
  static constexpr const char* DEFAULT_SKIN = "skin_1";

  // The reached level of NORMAL: the highest level that may be played.
  static int pLevel() { return level; }
  static void SetPLevel(int value);
  static int pLevelCurrent() { return level_current; }
  static void SetPLevelCurrent(int value);
  static bool Sound() { return sound; }
  static void SetSound(bool on);
  static bool Music() { return music; }
  static void SetMusic(bool on);
  static bool Vibrate() { return vibrate; }
  static void SetVibrate(bool on);
  // The coin balance.
  static int pCoin() { return coin; }
  static void SetPCoin(int value);
  // Adds `coins` (negative takes them away) to the balance; the sum saturates at the int range.
  static void AddCoins(int coins);
  // `balance` + `coins`, saturating at the int range: every coin sum goes through it.
  static int CoinSum(int balance, int coins);

  static int GetLevelCurrentMode(GameMode mode);
  static void SetLevelCurrentMode(GameMode mode, int pLevel);
  static int GetStarInLevel(int pLevel, GameMode mode);
  // Writes the stars as given; callers decide whether they improve.
  static void SetStarInLevel(int pLevel, int star, GameMode mode);
  // A won or skipped level, in one transaction so that a kill keeps all of it or none: the reached
  // level of `mode` moves past `pLevel` when `advance` and `pLevel` is the frontier; the level's
  // stars rise to `star` (a saved count never goes down); `coins` are added.
  static void SaveWin(GameMode mode, int pLevel, int star, int coins, bool advance);
  static bool IsPassLevel(int level, GameMode mode);
  static bool IsPassLevelMode(GameMode mode, int level);
  // The hint mark is shared by both modes.
  static void SetHintLevel(int pLevel);
  static bool IsShowHintLevel(int pLevel);
  // True only the first time it is asked for a level.
  static bool IsFirstPlayLevel(int level);
  // True once per application version and mode.
  static bool IsShowUnlockAllLevel(GameMode mode);

  static bool IsUnlockSkin(std::string_view nameSkin);
  static void SetUnlockSkin(std::string_view nameSkin);
  static std::string GetCurrentSkin();
  static void SetSkin(std::string_view nameSkin);
  static bool IsCurrentSkin(std::string_view nameSkin);
  static int GetWatchedAdsSkinCount(std::string_view nameSkin);
  static void SetWatchedAdsSkinCount(std::string_view nameSkin, int count);

  // Counts one opening of the game.
  static void OpenGame();
  static int GetGameOpenCount();
  static bool IsShowRate();
  static void SetRated();
  // Whole days since the first run (0 when it has not been recorded).
  static int GetDayFromFirstDay();

  // Initialises the keys on the first run, then reads the mirrored values back (writing each).
  static void LoadData();

  static std::string StarKey(int pLevel, GameMode mode);

 private:
  static inline int level = 1;
  static inline int level_current = 1;
  static inline bool sound = true;
  static inline bool music = true;
  static inline bool vibrate = true;
  static inline int coin = 0;
};

}  // namespace ink
