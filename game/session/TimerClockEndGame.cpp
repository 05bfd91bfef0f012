/*
 * Counts a level down and settles it as won or lost. RequestTimer resets the display and starts
 * the Countdown coroutine, which calls WinShow when time runs out, while LoseShow can be called
 * from outside before that. Both look at the game's state first, so once it is ENDGAME a later
 * call changes nothing.
 */
#include "game/session/TimerClockEndGame.h"

#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "game/common/SoundManager.h"
#include "game/session/GameManager.h"

namespace ink {

void TimerClockEndGame::HideIcons() {
  for (GameObject* icon : {winIcon.get(), loseIcon.get()}) {
    if (!icon) continue;
    // A pulse may still be running from the last round; it is stopped before the scale is reset,
    // or it would go on changing it.
    Tweens::Kill(icon->transform());
    icon->transform().SetLocalScale(Vector3::one());
    icon->SetActive(false);
  }
}

void TimerClockEndGame::RequestTimer(int seconds, std::function<void()> callback) {
  HideIcons();
  if (ui::Image* dial = filledImage.get()) dial->SetFillAmount(1.0f);
  if (ui::Text* text = timerTM.get()) text->SetText(std::to_string(seconds));
  duration = seconds;
  // The clock must be showing before the coroutine starts, since hiding it stops the count.
  // Stopping older coroutines keeps a second request from running two countdowns at once.
  gameObject().SetActive(true);
  StopAllCoroutines();
  StartCoroutine(Countdown(std::move(callback)));
}

Routine TimerClockEndGame::Countdown(std::function<void()> callback) {
  float timeLeft = static_cast<float>(duration);
  float sinceSecond = 0.0f;
  int shown = duration;
  while (true) {
    timeLeft -= Time::deltaTime();
    sinceSecond += Time::deltaTime();
    if (sinceSecond >= 1.0f) {
      sinceSecond = 0.0f;
      if (shown > 0) {
        --shown;
        if (ui::Animator* anim = clockAnim.get()) anim->SetTrigger("trigger");
        if (ui::Text* text = timerTM.get()) text->SetText(std::to_string(shown));
      }
    }
    // Leaving before the division below also covers a duration of 0, which ends on the first pass.
    // With 1.5 of 6 seconds left the dial is filled to 0.25.
    if (timeLeft <= 0.0f) break;
    if (ui::Image* dial = filledImage.get()) dial->SetFillAmount(timeLeft / static_cast<float>(duration));
    co_await NextFrame{};
  }
  if (ui::Image* dial = filledImage.get()) dial->SetFillAmount(0.0f);
  if (ui::Text* text = timerTM.get()) text->SetText("0");
  WinShow();
  if (callback) callback();
}

void TimerClockEndGame::Pulse(GameObject& icon) {
  icon.SetActive(true);
  // The icon may be destroyed while it grows, so the second half of the pulse goes through a Ref.
  Ref<GameObject> ref(&icon);
  Tweens::Scale(icon.transform(), kPulseScale, kPulseSeconds).OnComplete([ref] {
    if (ref) Tweens::Scale(ref->transform(), 1.0f, kPulseSeconds);
  });
}

void TimerClockEndGame::WinShow() {
  GameManager* game = GameManager::Instance();
  if (game && game->State() == STATE::ENDGAME) return;
  if (GameObject* icon = winIcon.get()) Pulse(*icon);
  if (game) game->WinGame();
  StopAllCoroutines();
}

void TimerClockEndGame::LoseShow() {
  GameManager* game = GameManager::Instance();
  if (game && game->State() == STATE::ENDGAME) return;
  if (auto* sound = SoundManager::Instance()) sound->PlaySfx(sound->sfxWinLose, sound->tickLose);
  // The countdown stops before the loss is reported, so it cannot go on to call WinShow.
  StopTimer();
  if (GameObject* icon = loseIcon.get()) Pulse(*icon);
  if (game) game->LoseGame();
}

void TimerClockEndGame::StopTimer() { StopAllCoroutines(); }

INK_REGISTER_COMPONENT(TimerClockEndGame)

}  // namespace ink
