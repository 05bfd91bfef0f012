/*
 * Runs the engine headless around a single game scene and drives its GameManager and Drawer
 * directly. The constructor starts the engine and loads progress before building the scene, then
 * looks up the components the other methods use. Start and reset are static calls, so one instance
 * must be gone before the next is made.
 */
#include "fuzz/support/FuzzGame.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/runtime/EngineContext.h"
#include "fuzz/support/QuietLog.h"
#include "game/drawing/Drawer.h"
#include "game/progress/SLSystem.h"
#include "game/scenes/GameSceneLayout.h"
#include "game/session/GameLayers.h"
#include "game/session/GameManager.h"
#include "game/session/LevelManager.h"
#include "game/ui/UiController.h"

namespace ink::fuzz {

namespace {

// The clips are left out (EngineContext::LoadSharedAssets): synthesising them takes seconds under
// the sanitizers, no input reaches them, and a sound without its clip stays silent.
void PrepareProcess() {
  // A static local's initializer runs once, so later games in the process skip this.
  static const bool prepared = [] {
    QuietLog();
    GameLayers::Register();
    return true;
  }();
  (void)prepared;
}

}  // namespace

FuzzGame::FuzzGame() {
  PrepareProcess();
  EngineContext::RunOptions options;
  options.seed = 12345;  // and saved data in memory
  EngineContext::Start(options);
  SLSystem::LoadData();
  scene_ = &SceneManager::CreateScene("Game");
  GameSceneLayout::Build(*scene_, {{}, false, true});
  game_ = scene_->FindObjectOfType<GameManager>();
  // Cleared before the first Step, so no frame runs with it set.
  game_->startAtReachedLevel = false;
  drawer_ = scene_->FindObjectOfType<Drawer>();
  Step(1);
}

FuzzGame::~FuzzGame() { EngineContext::Reset(); }

void FuzzGame::Play(LevelManager& level) {
  game_->current = &level;
  level.SetGameMode(game_->gameMode);
  level.Load(0);
  if (UiController* ui = UiController::Instance()) ui->LoadUi(1, GameManager::kInkCapacity);
  Step(1);
}

void FuzzGame::Draw(const std::vector<Vector2>& points) {
  if (points.empty() || !drawer_) return;
  drawer_->StartDraw(points.front());
  // Drawing can finish the stroke itself; the remaining points are then dropped and EndDraw is
  // skipped.
  for (size_t i = 1; i < points.size() && !drawer_->isFinished; ++i) drawer_->Drawing(points[i]);
  if (!drawer_->isFinished) drawer_->EndDraw();
}

void FuzzGame::Step(int frames) {
  // At 1/60 s a frame, Step(30) plays half a second.
  for (int i = 0; i < frames; ++i) SceneManager::Frame(kFrame);
}

}  // namespace ink::fuzz
