#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Singleton.h"
#include "engine/math/Vector2.h"
#include "game/session/DataLevelSO.h"
#include "game/session/DieReason.h"
#include "game/session/GameMode.h"
#include "game/session/GameState.h"

namespace ink {

class GridGraph;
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

  GameMode gameMode = GameMode::NORMAL;
  DataLevelSO dataLevel;
  Ref<LevelManager> current;
  STATE state = STATE::INGAME;
  // The bees' path graph; the scene's active one when not set.
  Ref<GridGraph> astarPath;
  int pLevelCurrent = 1;
  bool isStartedGame = false;
  // Designers' mode: play the level file placed in the scene instead of loading one by number.
  bool levelEditor = false;
  std::filesystem::path levelEditorFile;
  Ref<LevelManager> levelManagerEditor;
  bool isMarketingTest = false;
  std::string massPerUnit = "3.5";
  std::string lineMassChanged = "0.25";
  int playCount = 0;
  Ref<GameObject> mapHeplerForTablet;
  bool isScreenShot = false;
  int popupAddedGame = 0;
  bool isFinishWin = false;
  bool isFinishGame = false;
  // Until the home screen exists, start-up goes straight into the reached level.
  bool startAtReachedLevel = true;

  // Raised after the current skin changed; character views re-dress.
  static inline Event<> eventChanged;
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
  // The clock's end with every character alive: the level is won.
  void OnClockEnd();
  void ShowHint();
  void LogEventDie(DieReason reason);
  // The stars the ink left is worth now, 1 to 3.
  int GetStarCurrent() const;
  // What the last win saved and paid, for the win screens.
  int lastCoinClaim() const { return lastCoinClaim_; }
  // Whether the level of that number has a file to load in the current mode.
  bool LevelExists(int pLevel) const;

  // Which asset a level number plays, after the level-order table (NORMAL only).
  int AssetNumberFor(int pLevel) const;
  // The three-star length the ink meter gets for the level just loaded.
  float ThreeStarLengthFor(int pLevel) const;
  // The bees' path graph: the one set on the session, else the scene's; null without one.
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
  // Saves the win whole: the reached level, the stars and the coins they pay.
  void SaveWin();
  void SettleWin();
  // Empties the popup stack and shows the play screen, for a level (re)started from a popup.
  void ShowPlayScreenAlone();
  void DestroyCurrentLevel();
  LevelManager* InstantiateLevel(int assetNumber);

  int coinsAtStart_ = 0;
  int lastStar_ = 3;
  int lastCoinClaim_ = 0;
};

}  // namespace ink
