/*
 * Plays a character's reactions on its skeleton and sprite, and keeps the skeleton in the player's
 * current skin. Reactions go through Play, which draws one name from a list, while ShowSprite
 * changes the separate sprite for stings and deaths. While enabled, the component listens for skin
 * changes.
 */
#include "game/actors/MainCharacterVisual.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "game/progress/SLSystem.h"
#include "game/session/GameManager.h"

namespace ink {

void MainCharacterVisual::Reflect(FieldVisitor& v) {
  v.Field("mainSpr", mainSpr);
  v.Field("beeDeadSpr", beeDeadSpr);
  v.Field("hurtDeadSpr", hurtDeadSpr);
  // This key and "beeHurted" below differ from the field names and must keep matching the template
  // files.
  v.Field("mainSkelete", mainSkeleton);
  v.Field("startAnims", startAnims);
  v.Field("scareAnims", scareAnims);
  v.Field("winAnims", winAnims);
  v.Field("beeHitAnims", beeHitAnims);
  v.Field("beeHurted", beeHurtAnims);
  v.Field("deathAnims", deathAnims);
}

void MainCharacterVisual::OnEnable() {
  skinSubscription_ = GameManager::eventChanged.Subscribe([this] { ChangeSkin(); });
  // Changes made while the component was disabled were not heard, so the skin is fetched anew each
  // time it is enabled.
  ChangeSkin();
}

void MainCharacterVisual::OnDisable() {
  GameManager::eventChanged.Unsubscribe(skinSubscription_);
  skinSubscription_ = 0;
}

void MainCharacterVisual::Play(const std::vector<std::string>& names, const char* list) {
  SkeletonAnimation* skeleton = mainSkeleton.get();
  if (!skeleton) return;
  if (names.empty()) {
    Log::Warning("character '{}': {} lists no animation", gameObject().name(), list);
    return;
  }
  // The index relies on Range leaving out its upper bound: 3 names give 0, 1 or 2. An empty list
  // has already returned.
  const std::string& name = names[static_cast<size_t>(Random::Range(0, static_cast<int>(names.size())))];
  skeleton->SetAnimation(0, name, true);
}

void MainCharacterVisual::ShowSprite(const std::string& sprite) {
  if (SpriteRenderer* renderer = mainSpr.get()) renderer->SetSprite(sprite);
}

void MainCharacterVisual::DeadBee() {
  // No later animation call here restores the earlier sprite.
  ShowSprite(beeDeadSpr);
  Play(deathAnims, "deathAnims");
}

void MainCharacterVisual::BeeKickAnim() {
  ShowSprite(hurtDeadSpr);
  Play(beeHitAnims, "beeHitAnims");
}

// Leaves the sprite as the first sting set it; the second argument is the file's key, so a warning
// names what to look for there.
void MainCharacterVisual::BeeHurt() { Play(beeHurtAnims, "beeHurted"); }

void MainCharacterVisual::WinAnim() { Play(winAnims, "winAnims"); }

void MainCharacterVisual::ScareAnim() { Play(scareAnims, "scareAnims"); }

void MainCharacterVisual::IdleAnim() { Play(startAnims, "startAnims"); }

void MainCharacterVisual::ChangeSkin() {
  SkeletonAnimation* skeleton = mainSkeleton.get();
  if (!skeleton) return;
  // The name must be set before Initialize, which builds the skeleton from it. No animation is
  // started again here.
  skeleton->initialSkinName = SLSystem::GetCurrentSkin();
  skeleton->Initialize(true);
}

INK_REGISTER_COMPONENT(MainCharacterVisual)

}  // namespace ink
