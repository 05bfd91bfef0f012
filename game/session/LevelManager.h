#pragma once

#include <optional>

#include "engine/core/Behaviour.h"
#include "game/session/GameMode.h"
#include "game/session/PencilLengthSO.h"
#include "game/session/SupportLevel.h"

namespace ink {

class HintLineObj;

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
  bool isStartGame = false;
  std::optional<PencilLengthSO> pencilLengthSO;
  Ref<HintLineObj> hintLineLevel;
  float currentLengthDraw = 0.0f;
  float timeControl = 0.0f;

  void SetGameMode(GameMode mode);
  // Reads the ink data of asset number `level` for the stored mode and gathers the level's parts.
  void Load(int level);
  void StartGame();
  void ShowHintLevel();
  void HideHintLevel();
  void SetCurrentLength(float length) { currentLengthDraw = length; }

  void Reflect(FieldVisitor& v) override;

 protected:
  void Update() override;
};

}  // namespace ink
