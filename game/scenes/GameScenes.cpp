#include "game/scenes/GameScenes.h"

#include "engine/core/SceneManager.h"
#include "game/common/ThemeHandleEventManager.h"
#include "game/presentation/TestAdOverlay.h"
#include "game/scenes/GameSceneLayout.h"
#include "game/scenes/LoadingSceneLayout.h"
#include "game/services/FireBaseManager.h"
#include "game/services/InAppReview.h"
#include "game/services/MasterAdsController.h"
#include "game/services/MasterControl.h"
#include "game/services/MaxAdController.h"

namespace ink {

void GameScenes::Register(const SceneOptions& options) {
  SceneManager::RegisterScene(kLoading, "Loading", [](Scene& scene) { LoadingSceneLayout::Build(scene); });
  SceneManager::RegisterScene(kGame, "Game", [options](Scene& scene) { GameSceneLayout::Build(scene, options); });
  BuildServices(SceneManager::persistentScene());
}

void GameScenes::BuildServices(Scene& scene) {
  GameObject& services = scene.CreateGameObject("Services");
  services.AddComponent<ThemeHandleEventManager>();
  services.AddComponent<FireBaseManager>();
  services.AddComponent<InAppReview>();
  // The ad manager walks its children for adapters when the facade starts it.
  GameObject& master = scene.CreateGameObject("MasterControl");
  GameObject& ads = scene.CreateGameObject("MasterAdsController", &master.transform());
  scene.CreateGameObject("MaxAdController", &ads.transform()).AddComponent<MaxAdController>();
  ads.AddComponent<MasterAdsController>();
  master.AddComponent<MasterControl>();
  // The test ads of the local network are drawn over every scene and take the pointer first.
  TestAdOverlay::Install();
}

}  // namespace ink
