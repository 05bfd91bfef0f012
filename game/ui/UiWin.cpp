/*
 * Plays the win screen as a chain of coroutines and tweens, and handles its buttons. Enabling it
 * runs Init, which clears the previous showing and starts StarsAnim: decorations, the earned stars
 * one by one, the star row's endless pulse, then the buttons, with the wheel if there are coins to
 * claim. Next, replay and a granted ad first stop the coroutines and the button pulses. Next and
 * the ad then pass the coins to UiWinClaim when it is set.
 */
#include "game/ui/UiWin.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/WaitFor.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "game/common/SoundManager.h"
#include "game/progress/SLSystem.h"
#include "game/services/FireBaseManager.h"
#include "game/session/GameManager.h"
#include "game/ui/ScreenAds.h"
#include "game/ui/UiController.h"
#include "game/ui/UiPanelController.h"
#include "game/ui/UiSpinWheel.h"
#include "game/ui/UiWinClaim.h"
#include "game/ui/WinContinuation.h"

namespace ink {

namespace {

constexpr float kDecorationPulse = 1.1f;    // scale the laurels, trumpets and character breathe to
constexpr float kDecorationSeconds = 1.0f;  // one way
constexpr float kStarLandSeconds = 0.195f;
constexpr float kStarInterval = 0.26f;
constexpr float kStarPause = 2.0f;          // between the star row's pulses
constexpr float kButtonPulse = 1.15f;
constexpr float kButtonPulsePause = 2.0f;   // real time
constexpr const char* kWinDances[] = {"victory", "victory2"};

// Takes pointers to members, so callers can name a clip and a channel without holding the manager.
// They are applied only when an instance exists; otherwise nothing plays.
void Play(const ClipPtr SoundManager::*clip, const Ref<AudioSource> SoundManager::*channel) {
  if (auto* sound = SoundManager::Instance()) sound->PlaySfx(sound->*channel, sound->*clip);
}

void WinSound(const ClipPtr SoundManager::*clip) { Play(clip, &SoundManager::sfxWinLose); }
void OtherSound(const ClipPtr SoundManager::*clip) { Play(clip, &SoundManager::sfxOther); }

void Fade(const Ref<ui::CanvasGroup>& group, float alpha, float seconds) {
  if (ui::CanvasGroup* g = group.get()) ui::UiTweens::Fade(*g, alpha, seconds);
}

void SetShown(const Ref<ui::CanvasGroup>& group, bool shown) {
  if (ui::CanvasGroup* g = group.get()) g->gameObject().SetActive(shown);
}

// Stops a transform's animations and sets its scale.
void ResetScale(Transform& t, float scale) {
  // A tween left running would overwrite the new scale at its next step.
  Tweens::Kill(t);
  t.SetLocalScale({scale, scale, 1.0f});
}

// Grows from `from` to 1 with a bounce past it, then breathes forever.
void PopAndBreathe(const Ref<ui::RectTransform>& rect, float from, float seconds) {
  ui::RectTransform* r = rect.get();
  if (!r) return;
  ResetScale(r->transform(), from);
  Ref<ui::RectTransform> ref = rect;
  // The breathing waits for OnComplete, since two scale tweens at once would fight. Its -1 loops
  // last until the transform's tweens are killed, as ResetScale does.
  Tweens::Scale(r->transform(), 1.0f, seconds).SetEase(Ease::OutBack).OnComplete([ref] {
    if (ref) Tweens::Scale(ref->transform(), kDecorationPulse, kDecorationSeconds).SetLoops(-1, LoopType::Yoyo);
  });
}

}  // namespace

// Must come before the screen is activated: the reveal reads currentStar and grows the trumpets
// from the zero scale set here. The level argument is ignored, as the level comes from
// GameManager.
void UiWin::LoadWin(int coins, int /*pLevel*/, int claimed, int star, bool skipped) {
  isSkip = skipped;
  currentStar = star;
  if (UiWinClaim* offer = claim.get()) offer->Load(coins, claimed);
  for (auto* trumpet : {kenTrai.get(), kenPhai.get()}) {
    if (trumpet) ResetScale(trumpet->transform(), 0.0f);
  }
}

// Chooses between the two layouts of RevealActions. A missing claim component counts as no coins,
// which gives the replay layout.
bool UiWin::HasClaim() const {
  const UiWinClaim* offer = claim.get();
  return offer && offer->coinClaim > 0;
}

void UiWin::OnEnable() {
  UiPanel::OnEnable();
  WinSound(&SoundManager::winTing);
  Init();
  // Has to follow Init, whose StopAllCoroutines would cancel this delayed laugh.
  StartCoroutine(WaitForAction(0.2f, [] { WinSound(&SoundManager::winAfterLaugh); }));
}

void UiWin::OnDisable() {
  // Kills the endless breathing and leaves the trumpets at zero scale for the next showing.
  for (auto* trumpet : {kenPhai.get(), kenTrai.get()}) {
    if (trumpet) ResetScale(trumpet->transform(), 0.0f);
  }
  StopAllCoroutines();
}

// Stopping the PulseButton coroutine does not stop a scale tween it has started, so that is killed
// here and the size goes back to 1. Callers stop the coroutines first, or the next beat would
// start again.
void UiWin::StopButtonPulses() {
  for (auto* group : {nextBtnCVG.get(), claimSpinCVG.get()}) {
    if (group) ResetScale(group->transform(), 1.0f);
  }
}

void UiWin::Init() {
  StopAllCoroutines();
  StopButtonPulses();
  if (GameManager* game = GameManager::Instance(); game && levelText) {
    levelText->SetText(fmt::format("LEVEL {}", game->pLevelCurrent));
  }
  for (auto* group : {nextBtnCVG.get(), spinWheelCVG.get(), coinPanelCVG.get(), starCVG.get(), replayBtnCVG.get()}) {
    if (group) group->SetAlpha(0.0f);
  }
  for (auto& star : starsImage) {
    if (!star) continue;
    star->SetSprite(starBlack);
    ResetScale(star->transform(), 1.0f);
  }
  auto* next = nextBtnCVG ? nextBtnCVG->GetComponent<ui::RectTransform>() : nullptr;
  auto* replay = replayBtnCVG ? replayBtnCVG->GetComponent<ui::RectTransform>() : nullptr;
  if (next) next->SetAnchoredPosition({0.0f, kNextY});
  if (replay) replay->SetAnchoredPosition({0.0f, kReplayY});
  // The star group is missing from this list on purpose of the reveal: StarsAnim only fades it in,
  // while RevealActions activates the groups it needs from these four.
  for (const auto* group : {&nextBtnCVG, &spinWheelCVG, &coinPanelCVG, &replayBtnCVG}) SetShown(*group, false);
  // Stays off until the fade at the end of RevealActions completes, so Next takes no taps before
  // it is fully visible.
  if (ui::CanvasGroup* group = nextBtnCVG.get()) group->SetInteractable(false);
  Tweens::Kill(*this);  // the star row's endless pulse
  StartCoroutine(StarsAnim());
}

void UiWin::StartDecorations() {
  if (ui::RectTransform* character = wumbleAnims.get()) {
    ResetScale(character->transform(), 1.0f);
    Tweens::Scale(character->transform(), {kDecorationPulse, kDecorationPulse, 1.0f}, kDecorationSeconds)
        .SetLoops(-1, LoopType::Yoyo);
    // The player's own look, in one of the two dances.
    if (auto* skeleton = character->GetComponent<SkeletonAnimation>(); skeleton && skeleton->isValid()) {
      skeleton->SetSkin(SLSystem::GetCurrentSkin());
      // The range covers the two entries of kWinDances and has to grow with that list.
      skeleton->SetAnimation(0, kWinDances[Random::Range(0, 2)], true);
    }
  }
  if (ui::RectTransform* podium = mainBucDungRectt.get()) {
    ResetScale(podium->transform(), 0.0f);
    Tweens::Scale(podium->transform(), 1.0f, 0.3f).SetEase(Ease::OutBack);
  }
  PopAndBreathe(nguyetQuePhai, 0.5f, 0.3f);
  PopAndBreathe(nguyetQueTrai, 0.5f, 0.3f);
}

// The stars must finish landing before StartStarSequence, because both scale the same images. The
// reveal begins at 0.4 s; with three stars it takes 3 * 0.26 + 0.2 = 0.98 s, so the endless pulse
// is set up at about 1.4 s.
Routine UiWin::StarsAnim() {
  StartDecorations();
  co_await WaitFor::Seconds(0.2f);
  Fade(starCVG, 1.0f, 0.3f);
  co_await WaitFor::Seconds(0.2f);
  co_await RevealStars();
  StartStarSequence();
  WinSound(&SoundManager::win_Handshake);
  co_await RevealActions();
}

Routine UiWin::RevealStars() {
  // The trumpets grow from the zero scale LoadWin gave them.
  for (const auto* trumpet : {&kenPhai, &kenTrai}) {
    if (ui::RectTransform* t = trumpet->get()) {
      Ref<ui::RectTransform> ref = *trumpet;
      Tweens::Scale(t->transform(), 1.0f, 0.7f).SetEase(Ease::OutBack).OnComplete([ref] {
        if (ref) Tweens::Scale(ref->transform(), kDecorationPulse, kDecorationSeconds).SetLoops(-1, LoopType::Yoyo);
      });
    }
  }
  GameManager* game = GameManager::Instance();
  int level = game ? game->pLevelCurrent : 0;
  if (level <= kLastLevelWithStarEvent) FireBaseManager::Send(fmt::format("Star_{}_{}", FireBaseManager::GetLevel(level), currentStar));
  // The number of star images caps the count: 5 stars with 3 images light 3.
  int earned = std::min(currentStar, static_cast<int>(starsImage.size()));
  for (int i = 0; i < earned; ++i) {
    ui::Image* star = starsImage[static_cast<size_t>(i)].get();
    if (star) {
      star->SetSprite(starYellow);
      // Each star drops from double size in 0.195 s of its 0.26 s turn, so it has landed, with its
      // burst and sound, before the next one appears.
      ResetScale(star->transform(), 2.0f);
      Ref<ui::ParticleEffect> burst = starParticles[static_cast<size_t>(i)];
      Tweens::Scale(star->transform(), 1.0f, kStarLandSeconds).SetEase(Ease::Linear).OnComplete([burst] {
        if (ui::ParticleEffect* effect = burst.get()) effect->Play();
        WinSound(&SoundManager::win_Star);
      });
    }
    // Outside the null check, so a missing image still takes its turn and the rhythm holds.
    co_await WaitFor::Seconds(kStarInterval);
  }
  co_await WaitFor::Seconds(0.2f);
}

// One round waits 2 s and then swells the earned stars in turn, 0.15 s each: 2.45 s for three
// stars.
void UiWin::StartStarSequence() {
  Sequence pulse = Tweens::MakeSequence();
  // Ties the sequence to this component, which lets Init kill it with one call; ResetScale on a
  // star targets only that star's transform.
  pulse.SetTarget(*this);
  pulse.AppendInterval(kStarPause);
  int earned = std::min(currentStar, static_cast<int>(starsImage.size()));
  for (int i = 0; i < earned; ++i) {
    ui::Image* star = starsImage[static_cast<size_t>(i)].get();
    if (!star) continue;
    Ref<ui::Image> ref(star);
    pulse.Append(Tweens::Scale(star->transform(), 1.2f, 0.15f).SetEase(Ease::Linear).OnComplete([ref] {
      // The shrink is a tween of its own outside the sequence, so it overlaps the next star's
      // swell instead of delaying it.
      if (ref) Tweens::Scale(ref->transform(), 1.0f, 0.1f);
    }));
  }
  pulse.SetLoops(-1);
}

// With a claim, the coins and wheel appear before Next, and the claim button pulses. Without one,
// replay and Next move to their raised positions and Next pulses.
Routine UiWin::RevealActions() {
  Ref<UiWin> self(this);
  if (HasClaim()) {
    SetShown(spinWheelCVG, true);
    SetShown(coinPanelCVG, true);
    Fade(coinPanelCVG, 1.0f, 0.2f);
    co_await WaitFor::Seconds(0.1f);
    if (ui::CanvasGroup* wheel = spinWheelCVG.get()) {
      ui::UiTweens::Fade(*wheel, 1.0f, 0.2f).OnComplete([self] {
        // The fade can end after the screen was closed or destroyed, so both are checked before a
        // coroutine is started on it.
        if (self && self->gameObject().activeInHierarchy()) self->StartCoroutine(self->PulseButton(self->claimSpinCVG));
      });
    }
    co_await WaitFor::Seconds(0.1f);
    SetShown(nextBtnCVG, true);
  } else {
    SetShown(coinPanelCVG, true);
    SetShown(replayBtnCVG, true);
    Fade(coinPanelCVG, 1.0f, 0.2f);
    co_await WaitFor::Seconds(0.1f);
    Fade(replayBtnCVG, 1.0f, 0.2f);
    co_await WaitFor::Seconds(0.1f);
    if (auto* replay = replayBtnCVG ? replayBtnCVG->GetComponent<ui::RectTransform>() : nullptr) {
      ui::UiTweens::AnchorPosY(*replay, kReplayRaisedY, 0.3f);
    }
    SetShown(nextBtnCVG, true);
    if (auto* next = nextBtnCVG ? nextBtnCVG->GetComponent<ui::RectTransform>() : nullptr) {
      ui::UiTweens::AnchorPosY(*next, kNextRaisedY, 0.3f).OnComplete([self] {
        if (self && self->gameObject().activeInHierarchy()) self->StartCoroutine(self->PulseButton(self->nextBtnCVG));
      });
    }
  }
  if (ui::CanvasGroup* next = nextBtnCVG.get()) {
    next->SetAlpha(0.0f);
    Ref<ui::CanvasGroup> ref(next);
    // Serves both layouts. The 0.3 s delay matches the slide in the replay layout, so there Next
    // starts to fade in as it arrives.
    ui::UiTweens::Fade(*next, 1.0f, 0.2f).SetDelay(0.3f).OnComplete([ref] {
      if (ref) ref->SetInteractable(true);
    });
  }
}

// Beats until the coroutine is stopped or the button is gone. The Ref is taken by value, so the
// coroutine keeps its own copy across the waits. At normal speed a beat takes 0.2 s up and 0.1 s
// down, well inside the 2 s pause.
Routine UiWin::PulseButton(Ref<ui::CanvasGroup> button) {
  co_await WaitFor::SecondsRealtime(kButtonPulsePause);
  while (button) {
    Ref<ui::CanvasGroup> ref = button;
    Tweens::Scale(button->transform(), kButtonPulse, 0.2f).OnComplete([ref] {
      if (ref) Tweens::Scale(ref->transform(), 1.0f, 0.1f);
    });
    co_await WaitFor::SecondsRealtime(kButtonPulsePause);
  }
}

// The action is taken by value so that it survives the wait. StopAllCoroutines before the time is
// up cancels it.
Routine UiWin::WaitForAction(float time, std::function<void()> action) {
  co_await WaitFor::Seconds(time);
  if (action) action();
}

void UiWin::NextOnClicked() {
  StopAllCoroutines();
  StopButtonPulses();
  Log::Info("Clicked Next Level !");
  // Keeps a second tap from collecting again while the claim is being handled.
  DisableAllButton();
  OtherSound(&SoundManager::claimCoinEffect);
  if (UiWinClaim* offer = claim.get()) {
    offer->Collect();
  } else {
    WinContinuation::Continue();
  }
}

void UiWin::ClaimCoinOnClicked() {
  OtherSound(&SoundManager::button_Open_Sound);
  // The wheel stops at the press: the multiplier the player aimed at is the one paid.
  UiSpinWheel* wheel = uiSpinWheel.get();
  // Without a wheel the claim is paid once. The callback captures this value, so it does not
  // depend on what claimCurrent holds when the ad ends.
  int multiplier = wheel ? wheel->ClaimClicked() : 1;
  Ref<UiWin> self(this);
  ScreenAds::ShowRewarded([self, multiplier](bool granted) {
    if (self) self->OnClaimAd(granted, multiplier);
  });
}

// A refused ad brings back the buttons and the turning wheel, so the player can try again or go
// on. The press did not stop the coroutines, so the pulses need no restart; they are stopped only
// once the ad is granted.
void UiWin::OnClaimAd(bool granted, int multiplier) {
  if (!granted) {
    EnableAllButton();
    if (UiSpinWheel* wheel = uiSpinWheel.get()) wheel->Spin();
    return;
  }
  Log::Info("Claim Coin Ads !");
  OtherSound(&SoundManager::claimCoinEffect);
  GameManager* game = GameManager::Instance();
  FireBaseManager::Send(fmt::format("Reward_{}", FireBaseManager::GetLevel(game ? game->pLevelCurrent : 0)),
                        {{"pREWARD", multiplier}});
  StopAllCoroutines();
  StopButtonPulses();
  DisableAllButton();
  if (UiWinClaim* offer = claim.get()) offer->Multiply(multiplier);
}

void UiWin::HomeOnClicked() {
  if (auto* sound = SoundManager::Instance()) {
    sound->FadeAudio(sound->bgmMusic, 1.0f);
    sound->Click();
  }
  UiController::GoHome(true);
}

void UiWin::ReplayOnClicked() {
  StopAllCoroutines();
  StopButtonPulses();
  Log::Info("Replay !");
  // Closes the win screen first, so it is already off the stack when Replay runs.
  if (auto* panels = UiPanelController::Instance()) panels->BackPanel();
  if (GameManager* game = GameManager::Instance()) game->Replay();
}

INK_REGISTER_COMPONENT(UiWin)

}  // namespace ink
