/*
 * Animates one star between two states, earned and lost, with isDone marking the lost one.
 * SetPosition stores the resting place, which AnimOnStart bobs from and AnimDisable returns to, so
 * it has to come before AnimOnStart. Both animations stop the running tweens before they start
 * their own.
 */
#include "game/drawing/StarCheckPointPencil.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "game/common/SoundManager.h"
#include "game/drawing/PencilEnergyUi.h"

namespace ink {

void StarCheckPointPencil::SetPosition(Vector2 anchorPos) {
  isDone = false;
  if (ui::RectTransform* image = mainImg.get()) image->SetAnchoredPosition(anchorPos);
  startAnchorPos = anchorPos;
}

void StarCheckPointPencil::StopTweens() {
  if (ui::RectTransform* highlight = starHighlight.get()) Tweens::Kill(highlight->transform());
  if (ui::RectTransform* image = mainImg.get()) ui::UiTweens::KillPlacement(*image);
}

void StarCheckPointPencil::AnimOnStart() {
  isDone = false;
  // A shrink still running from an earlier loss would otherwise work against the full scale set
  // below.
  StopTweens();
  if (ui::RectTransform* highlight = starHighlight.get()) {
    highlight->transform().SetLocalScale(Vector3::one());
    highlight->gameObject().SetActive(true);
  }
  ui::RectTransform* image = mainImg.get();
  if (!image) return;
  image->gameObject().SetActive(true);
  image->SetAnchoredPosition(startAnchorPos);
  // Rises 8 pixels in one second and sinks back in the next, without end, until StopTweens kills
  // it.
  ui::UiTweens::AnchorPosY(*image, startAnchorPos.y + kBobHeight, kBobSeconds).SetLoops(-1, LoopType::Yoyo);
}

void StarCheckPointPencil::AnimDisable() {
  if (isDone) return;
  auto* meter = PencilEnergyUi::Instance();
  auto* sound = SoundManager::Instance();
  if (meter && sound) sound->PlaySfx(sound->sfxGameplay, meter->runOutOfStarAudio);
  isDone = true;
  StopTweens();
  // The bob may have been stopped anywhere on its way, so the image is put back at rest.
  if (ui::RectTransform* image = mainImg.get()) image->SetAnchoredPosition(startAnchorPos);
  if (ui::RectTransform* highlight = starHighlight.get()) {
    // The callback runs later, so it holds a Ref and tests it before use.
    Ref<ui::RectTransform> lit(highlight);
    Tweens::Scale(highlight->transform(), 0.0f, kLoseSeconds).SetEase(Ease::InBounce).OnComplete([lit] {
      if (lit) lit->gameObject().SetActive(false);
    });
  }
}

// Enabling the star again does not resume the bob; that takes another AnimOnStart.
void StarCheckPointPencil::OnDisable() { StopTweens(); }

INK_REGISTER_COMPONENT(StarCheckPointPencil)

}  // namespace ink
