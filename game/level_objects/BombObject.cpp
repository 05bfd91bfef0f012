/*
 * Takes a bomb from hanging still to blowing up. Start puts it in its waiting state, StartGame
 * frees the body and starts the CountDownIE coroutine, which shows a digit for each second and
 * then calls Explode. Explode fills a BombBlast from the bomb's fields and deactivates the object,
 * and OnDisable then returns the body to rest for a later Start.
 */
#include "game/level_objects/BombObject.h"

#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/WaitFor.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/level_objects/BombBlast.h"

namespace ink {

void BombObject::Start() {
  Freeze();
  if (SpriteRenderer* face = countDownText.get()) {
    // A beat cut short by a pool's reuse would leave the digit swollen.
    Tweens::Kill(face->transform(), true);
    digitScale_ = face->transform().localScale();
  }
  ShowCount(countDown, false);
  if (ParticleSystem* spark = fuseSpark.get()) spark->Stop();
}

void BombObject::StartGame() {
  if (Rigidbody2D* body = bombRigid.get()) body->SetBodyType(RigidbodyType2D::Dynamic);
  // A bomb that is inactive, by itself or through a parent, lights no fuse and starts no count.
  if (!gameObject().activeInHierarchy()) return;
  if (ParticleSystem* spark = fuseSpark.get()) spark->Play();
  // Told twice, the bomb counts once.
  StopAllCoroutines();
  StartCoroutine(CountDownIE());
}

Routine BombObject::CountDownIE() {
  for (int n = countDown; n > 0; --n) {
    // With countDown 3 the digits 3, 2 and 1 stand for a second each and the blast comes at 3
    // seconds; a countDown of 0 or less skips the loop and goes off without a wait.
    ShowCount(n, true);
    co_await WaitFor::Seconds(1.0f);
  }
  Explode();
}

void BombObject::Explode() {
  BombBlast blast;
  blast.centre = Vector2(transform().position());
  blast.radius = radiusBomb;
  blast.layers = layerBombInteract;
  blast.flash = blastEffect;
  blast.Go(scene());
  gameObject().SetActive(false);
}

void BombObject::ShowCount(int seconds, bool beat) {
  SpriteRenderer* face = countDownText.get();
  if (!face) return;
  face->gameObject().SetActive(seconds > 0);
  if (seconds <= 0) return;
  face->SetSprite("bomb_digit_" + std::to_string(seconds));
  if (!beat) return;
  Transform& digit = face->transform();
  Tweens::Kill(digit);
  // A rest scale of 1 jumps to 1.35 and eases back within 0.25 seconds, so a beat is over before
  // the next digit a second later. The factor applies to digitScale_, not the current scale, so
  // beats cannot build up.
  digit.SetLocalScale(digitScale_ * PULSE_SCALE);
  Tweens::Scale(digit, digitScale_, PULSE_SECONDS).SetEase(Ease::OutBack);
}

void BombObject::OnDisable() {
  Freeze();
  StopAllCoroutines();
}

void BombObject::Freeze() {
  Rigidbody2D* body = bombRigid.get();
  if (!body) return;
  body->SetBodyType(RigidbodyType2D::Kinematic);
  // A kinematic body ignores gravity but still moves at the velocity it holds, so that has to be
  // cleared too.
  body->SetVelocity(Vector2::zero());
}

void BombObject::Reflect(FieldVisitor& v) {
  v.Field("bombRigid", bombRigid);
  v.Field("countDownText", countDownText);
  v.Field("radiusBomb", radiusBomb);
  v.Field("countDown", countDown);
  v.Field("layerBombInteract", layerBombInteract);
  v.Field("fuseSpark", fuseSpark);
  v.Field("blastEffect", blastEffect);
}

INK_REGISTER_COMPONENT(BombObject)

}  // namespace ink
