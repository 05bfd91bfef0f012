#include "game/session/LevelManager.h"

#include "engine/assets/DataAsset.h"
#include "engine/assets/Resources.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/drawing/HintLineObj.h"
#include "game/session/GameManager.h"
#include "game/session/LevelPaths.h"

namespace ink {

void LevelManager::Reflect(FieldVisitor& v) {
  v.Field("gameMode", gameMode);
  v.Field("supportLevel", supportLevel);
  v.Field("maxLength", maxLength);
  v.Field("maxPercent3Star", maxPercent3Star);
}

void LevelManager::SetGameMode(GameMode mode) { gameMode = mode; }

void LevelManager::Load(int level) {
  std::string path = LevelPaths::DrawData(level, gameMode);
  LoadError error;
  if (Resources::Exists(path)) {
    pencilLengthSO = DataAsset::Load<PencilLengthSO>(path, error);
    if (pencilLengthSO) {
      maxLength = pencilLengthSO->ThreeStarLength;
      maxPercent3Star = static_cast<float>(pencilLengthSO->PercentThreeStarLength);
    } else {
      Log::Error("{}", error.ToString());
    }
  }
  GameManager* game = GameManager::Instance();
  if (game && game->levelEditor) {
    std::string designer = LevelPaths::DesignerDrawData(supportLevel, level);
    if (Resources::Exists(designer)) pencilLengthSO = DataAsset::Load<PencilLengthSO>(designer, error);
  }
  hintLineLevel = GetComponentInChildren<HintLineObj>();
  HideHintLevel();
}

void LevelManager::ShowHintLevel() {
  if (HintLineObj* hint = hintLineLevel.get()) hint->ShowHint();
}

void LevelManager::HideHintLevel() {
  if (HintLineObj* hint = hintLineLevel.get()) hint->DisableHint();
}

void LevelManager::StartGame() { isStartGame = true; }

void LevelManager::Update() {
  GameManager* game = GameManager::Instance();
  if (!isStartGame || !game || game->State() == STATE::ENDGAME) return;
  if (timeControl >= kRescanInterval) {
    timeControl = 0.0f;
    if (game->IsGraphScanning()) return;
    game->RescanGraph();
  }
  timeControl += Time::deltaTime();
}

INK_REGISTER_COMPONENT(LevelManager)

}  // namespace ink
