/*
 * Runs a coin burst as a coroutine that starts tweens in two waves and then waits out their
 * longest time. CoinMoving builds the pool if it is empty and replaces any waiting coroutine,
 * while tweens already started carry on by themselves. Each coin's landing is reported from its
 * own tween, whereas the end callback depends on the clock alone and does not count landings.
 */
#include "game/ui/CoinMoveController.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/WaitFor.h"
#include "engine/tween/Tweens.h"
#include "game/common/SoundManager.h"

namespace ink {

namespace {

// Plays the sound and reports the landing before hiding the coin, which keeps it in the pool for
// the next flight.
void Land(ui::RectTransform& coin, const std::function<void()>& stepCallback) {
  if (auto* sound = SoundManager::Instance()) sound->PlaySfx(sound->sfxOther, sound->coinFly);
  if (stepCallback) stepCallback();
  coin.gameObject().SetActive(false);
}

}  // namespace

void CoinMoveController::BuildPool() {
  for (int i = 0; i < kPoolSize; ++i) {
    GameObject* coin = coinPrefab.Instantiate(scene(), &transform());
    auto* rect = coin ? coin->GetComponent<ui::RectTransform>() : nullptr;
    if (!rect) {
      Log::Error("coin flight: the coin template makes no UI object");
      if (coin) scene().Destroy(*coin);
      // Coins made so far stay in use as a smaller pool. If the first one fails, the list stays
      // empty and the next flight tries to build it again.
      return;
    }
    coin->SetActive(false);
    listCoins.emplace_back(rect);
  }
}

void CoinMoveController::CoinMoving(ui::RectTransform& from, ui::RectTransform& to, float durationStep1,
                                    float durationStep2, std::function<void()> stepCallback,
                                    std::function<void()> endCallback) {
  StopAllCoroutines();
  if (listCoins.empty()) BuildPool();
  // The coins fly over every screen, however recently it was opened.
  transform().SetAsLastSibling();
  StartCoroutine(Flight(Ref<ui::RectTransform>(&from), Ref<ui::RectTransform>(&to), durationStep1, durationStep2,
                        std::move(stepCallback), std::move(endCallback)));
}

Routine CoinMoveController::Flight(Ref<ui::RectTransform> from, Ref<ui::RectTransform> to, float durationStep1,
                                   float durationStep2, std::function<void()> stepCallback,
                                   std::function<void()> endCallback) {
  if (ui::RectTransform* start = from.get()) {
    Vector3 origin = start->position();
    for (auto& ref : listCoins) {
      ui::RectTransform* coin = ref.get();
      if (!coin) continue;
      coin->SetPosition(origin);
      coin->gameObject().SetActive(true);
      // The point lies inside the unit circle, so the factor only limits the spread: a point 0.5
      // from the centre and a factor of 2 put the coin 1 unit away.
      Vector2 offset = Random::insideUnitCircle() * Random::Range(kBurstRadiusMin, kBurstRadiusMax);
      Tweens::Move(coin->transform(), origin + Vector3(offset.x, offset.y, 0.0f), durationStep1).SetUpdate(true);
    }
  }
  co_await WaitFor::SecondsRealtime(kBurstPause);
  // Checked only after the pause, since the target may have been destroyed meanwhile; then no coin
  // flies, but endCallback still runs.
  if (ui::RectTransform* target = to.get()) {
    Vector3 end = target->position();
    for (auto& ref : listCoins) {
      ui::RectTransform* coin = ref.get();
      if (!coin) continue;
      float seconds = Random::Range(kShortestFlight * durationStep2, durationStep2);
      // The tween outlives this loop, so its callback holds its own Ref instead of the loop's
      // reference.
      Ref<ui::RectTransform> landing = ref;
      Tweens::Move(coin->transform(), end, seconds)
          .SetEase(Ease::Linear)
          .SetDelay(Random::Range(0.0f, kMaxFlightDelay))
          .SetUpdate(true)
          .OnComplete([landing, stepCallback] {
            if (landing) Land(*landing, stepCallback);
          });
    }
  }
  // With steps of 0.5 and 1 second this waits 2.1 seconds, while the last coin lands at most 1.2
  // seconds after the flights begin (0.2 delay plus 1 of flight).
  co_await WaitFor::SecondsRealtime(durationStep1 + durationStep2 + kEndMargin);
  if (endCallback) endCallback();
}

void CoinMoveController::ResetPool() {
  for (auto& ref : listCoins) {
    if (ui::RectTransform* coin = ref.get()) {
      Tweens::Kill(coin->transform());
      coin->gameObject().SetActive(false);
    }
  }
}

INK_REGISTER_COMPONENT(CoinMoveController)

}  // namespace ink
