#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Singleton.h"
#include "engine/math/Vector2.h"
#include "engine/platform/sdk/AnalyticsService.h"
#include "game/session/DataLevelSO.h"
#include "game/session/DieReason.h"
#include "game/session/GameMode.h"
#include "game/session/GameState.h"

namespace ink {

class GridGraph;
class HandTutorial;
class LevelManager;
class Transform;

// Plays one level at a time: loads it by number and mode, starts play when the line is drawn,
// decides between the clock's end (a win) and a character's death (a loss), saves the stars and
// tears the level down for a replay, the next level, home or the other mode.
class GameManager final : public Singleton<GameManager> {
 public:
  static constexpr float kWinLaughDelay = 0.2f;   // seconds from the clock's end to the laugh
  static constexpr float kWinSettleDelay = 1.3f;  // seconds from the clock's end to the settlement
  static constexpr float kLoseScreenDelay = 2.0f;
  static constexpr int kInkCapacity = 200;        // ink meter units before the level's own setup
  static constexpr int kEarlyLevelThreeStarLength = 30;  // levels 1 and 2 of either mode
  // The coins a skipped level pays and the stars it counts as.
  static constexpr int kSkipCoins = 5;
  static constexpr int kSkipStars = 1;

  GameMode gameMode = GameMode::NORMAL;
  DataLevelSO dataLevel;
  Ref<LevelManager> current;
  // The hand that traces the hint on the first level; may be absent.
  Ref<HandTutorial> handTutorial;
  STATE state = STATE::INGAME;
  int pLevelCurrent = 1;
  bool isStartedGame = false;
  // Designers' mode: play the level file placed in the scene instead of loading one by number.
  bool levelEditor = false;
  std::filesystem::path levelEditorFile;
  bool isMarketingTest = false;
  std::string massPerUnit = "3.5";
  std::string lineMassChanged = "0.25";
  bool isScreenShot = false;
  bool isFinishWin = false;
  bool isFinishGame = false;
  // Whether start-up goes straight into the reached level (designers' mode: the placed level).
  // Otherwise the home screen decides what the player sees first.
  bool startAtReachedLevel = false;

  // Raised after the current skin changed; character views re-dress.
  static inline Event<> eventChanged;
  // What the rules tell the layers above, in the order play reaches them. Screens and services
  // subscribe while they exist; nothing here waits for an answer.
  // An analytics event of the session (name and parameters), for the analytics service.
  static inline Event<const std::string&, const AnalyticsService::Params&> eventAnalytics;
  // A level started, not a replay: the ad pacing counts it.
  static inline Event<> eventNewLevelStarted;
  // A level is loaded and ready to draw on: its number as shown, its three-star length and the
  // percent of the ink bar that length takes.
  static inline Event<int, float, int> eventLevelReady;
  // The level reached the saved rate level: the store review is due.
  static inline Event<> eventReviewDue;
  // The line became a body and the six-second clock should start; its end is OnClockEnd.
  static inline Event<> eventPlayStarted;
  // The player leaves the level's end (a win settled, or the lose screen due): an interstitial,
  // or the consent prompt where none shows.
  static inline Event<> eventAdBreak;
  // The win is settled: the coins before the level, its number, the coins paid and the stars.
  static inline Event<int, int, int, int> eventWinSettled;
  // The lose screen is due.
  static inline Event<> eventLoseScreen;
  // A level (re)starts from a popup: every popup closes and the play screen shows alone.
  static inline Event<> eventPlayScreenAlone;
  // What the rules ask the screens, set by the screens when they first wake; unset, a full ink bar
  // is worth three stars and nothing covers the play. The stars the ink left is worth, and whether
  // a popup covers the play screen.
  static inline std::function<int()> inkStarsOnScreen;
  static inline std::function<bool()> playScreenCovered;
  // Raised when a level cannot be played (its file is missing or refused), with its number and
  // whether the player asked for it (false when start-up finds the reached level missing). The
  // game stays as it was; the screens decide where the player goes.
  static inline Event<int, bool> eventLevelUnavailable;

  STATE State() const { return state; }
  void SetGameMode(GameMode mode) { gameMode = mode; }
  GameMode GetGameMode() const { return gameMode; }
  // The tuning texts as numbers; 3.5 and 0.25 when they cannot be read.
  float MassPerUnit() const;
  float LineMassChanged() const;
  bool IsStartGame() const { return isStartedGame; }

  void LoadLevel(int pLevel, bool canRandom, bool isReplay);
  void JoinGameEditor(int level);
  void StartGame();
  void EndGame();
  void LoseGame();
  void WinGame();
  void NextLevel();
  void Replay();
  void ClearGame();
  void ClearGameToJoinOtherMode();
  // Passes the level being played after a granted skip ad: it counts as won with kSkipStars and
  // pays kSkipCoins, saved at once; the win screens follow from the caller.
  void SkipLevel();
  // The clock's end with every character alive: the level is won.
  void OnClockEnd();
  void ShowHint();
  void LogEventDie(DieReason reason);
  // The stars the ink left is worth now, 1 to 3.
  int GetStarCurrent() const;
  // The three-star offer collected after a win of `pLevel` in `mode`: the level's stars rise to
  // three and it pays what they are worth beyond the saved ones (returned), in one save; the
  // reached level stays.
  static int CollectThreeStars(GameMode mode, int pLevel);
  // A number as the analytics names write it: three digits.
  static std::string ThreeDigits(int n);
  // What the last win saved and paid, for the win screens.
  int lastCoinClaim() const { return lastCoinClaim_; }
  // Whether the level of that number has a file to load in the current mode.
  bool LevelExists(int pLevel) const;

  // Which asset a level number plays, after the level-order table (NORMAL only).
  int AssetNumberFor(int pLevel) const;
  // The three-star length the ink meter gets for the level just loaded.
  float ThreeStarLengthFor(int pLevel) const;
  // The bees' path graph: the scene's active one; null without one.
  GridGraph* Graph() const;
  // Rescans the path graph; whether it is being rescanned now.
  void RescanGraph();
  bool IsGraphScanning() const;
  // Whether the graph connects the nodes nearest the two points (z ignored).
  bool IsPathAvailable(Vector2 from, Vector2 to) const;
  // Whether a path joins `from` with any character of the level.
  bool CheckFindPath(Vector2 from) const;
  // A teleport of the level reachable from `from`, for the length of a call; null when none is.
  Transform* GetTeleportAvailable(Vector2 from) const;
  // A character of the level for a bee to aim at, for the length of a call; null without one.
  Transform* GetTarget() const;
  // Whether every hive of the level has lost all its bees (true without a level).
  bool IsDeadAllBee() const;

  void Reflect(FieldVisitor& v) override;

 protected:
  void Start() override;

 private:
  Routine LoadLevelIE(int pLevel, bool canRandom, bool isReplay);
  Routine WaitForAction(float time, std::function<void()> action);
  // Saves a passed level whole, the moment it is decided: the reached level moves on (outside
  // designers' mode), the stars rise, the coins are paid; what was saved is kept for the screens.
  void SavePassedLevel(int star, int coinClaim);
  // What `star` stars of `pLevel` pay now, after the saved ones.
  static int ClaimFor(GameMode mode, int pLevel, int star);
  static void LogAnalytics(const std::string& name, const AnalyticsService::Params& params = {});
  void SettleWin();
  void DestroyCurrentLevel();
  // The hand traces the level's hint curve, when both are there.
  void StartHandTutorial(LevelManager& level);
  LevelManager* InstantiateLevel(int assetNumber);

  int coinsAtStart_ = 0;
  int lastStar_ = 3;
  int lastCoinClaim_ = 0;
};

}  // namespace ink
