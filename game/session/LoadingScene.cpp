/*
 * Runs one coroutine from Start that loads the game scene and the saved data behind a timed bar.
 * The scene is held back until the bar loop ends, so the bar's length is the shortest wait however
 * fast the loading is.
 */
#include "game/session/LoadingScene.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "game/progress/SLSystem.h"

namespace ink {

void LoadingScene::Start() { StartCoroutine(Loading()); }

Routine LoadingScene::Loading() {
  co_await NextFrame{};
  auto load = SceneManager::LoadSceneAsync(kGameSceneIndex);
  // Without this the game scene could replace this one as soon as it is loaded, cutting the bar
  // short.
  load->SetAllowSceneActivation(false);
  SLSystem::LoadData();
  sizeX = filled ? filled->rectTransform().size().x : 0.0f;
  float elapsed = 0.0f;
  while (elapsed < kSeconds) {
    elapsed += Time::deltaTime();
    float p = Mathf::Lerp(0.0f, 1.0f, elapsed / kSeconds);
    if (ui::Image* bar = filled.get()) bar->SetFillAmount(p);
    // The group moves with the fill's edge: after 1 of 4 seconds p is 0.25, so a bar 800 wide puts
    // it at x 200.
    if (ui::RectTransform* group = groupBeeWumble.get()) group->SetAnchoredPositionX(p * sizeX);
    co_await NextFrame{};
  }
  load->SetAllowSceneActivation(true);
  isLoadingCompleted = true;
}

INK_REGISTER_COMPONENT(LoadingScene)

}  // namespace ink
