#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "game/session/GameMode.h"
#include "game/session/PencilLengthSO.h"
#include "game/session/SupportLevel.h"

namespace ink {

class EnemiesSpawn;
class MainCharacter;
class ObjectBase;
class HintLineObj;
class TeleportObject;
class ThemeGround;

// The root of a level: gathers the level's parts when it is loaded, forwards the start and end
// of play to them, and keeps the bees' path graph fresh while play runs.
class LevelManager final : public Behaviour {
 public:
  static constexpr float kRescanInterval = 1.0f;  // seconds between path rescans during play

  GameMode gameMode = GameMode::NORMAL;
  SupportLevel supportLevel = SupportLevel::Tutorial;
  // The three-star line length and the share (percent) of ink it may use, from the ink data.
  float maxLength = 20.0f;
  float maxPercent3Star = 35.0f;
  // The level's parts, gathered by Load among the active objects of the level.
  std::vector<Ref<MainCharacter>> mainCharacter;
  std::vector<Ref<EnemiesSpawn>> enemiesHomes;
  std::vector<Ref<ObjectBase>> allObjectsInGame;
  // The level's teleports among its level objects, in their order: bees head for a reachable one
  // when no character is reachable.
  std::vector<Ref<TeleportObject>> teleportObjects;
  bool isStartGame = false;
  std::optional<PencilLengthSO> pencilLengthSO;
  Ref<HintLineObj> hintLineLevel;
  // The ground pieces dressed by the mode, gathered by SetGameMode.
  std::vector<Ref<ThemeGround>> themeGrounds;
  float currentLengthDraw = 0.0f;
  float timeControl = 0.0f;
  // The backdrop template this level shows instead of its chapter's; empty for the chapter's.
  std::string backdrop;

  // Stores the mode and dresses the level's grounds for it.
  void SetGameMode(GameMode mode);
  // Reads the ink data of asset number `level` for the stored mode and gathers the level's parts.
  void Load(int level);
  // Play starts: every hive opens, every character falls, every level object starts.
  void StartGame();
  // Play ends: every level object that still exists stops.
  void EndGame();
  void DeactivateMainCharacter();
  void StopBeesMovement();
  // Every surviving character celebrates.
  void SetWinGame();
  void ChangeAnimScare();
  void MainCharacterLaugh();
  void ShowHintLevel();
  void HideHintLevel();
  void SetCurrentLength(float length) { currentLengthDraw = length; }
  // Puts the level's backdrop behind it: its own, or the one of the chapter of level `pLevel`.
  void ShowBackdrop(int pLevel);

  // A character drawn at random, for the length of a call; null (with one warning) in a level
  // without characters.
  Transform* GetTarget() const;
  // Whether every hive has lost all its bees; true for a level without hives.
  bool IsDeadAllBee() const;
  // Whether the path graph connects `from` with any character.
  bool CheckFindPathWumble(Vector2 from) const;
  // A teleport reachable from `from`, drawn at random, for the length of a call; null when none is.
  Transform* GetTeleportAvailable(Vector2 from) const;

  void Reflect(FieldVisitor& v) override;

 protected:
  void Update() override;

 private:
  void Gather();

  mutable bool warnedNoTarget_ = false;
};

}  // namespace ink
