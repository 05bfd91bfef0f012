#include "game/scenes/GameScenes.h"

#include "engine/core/SceneManager.h"
#include "game/scenes/GameSceneLayout.h"
#include "game/scenes/LoadingSceneLayout.h"
#include "game/presentation/ThemeHandleEventManager.h"
#include "game/services/FireBaseManager.h"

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
}

}  // namespace ink
