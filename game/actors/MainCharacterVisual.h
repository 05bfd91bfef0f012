#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace ink {

class SkeletonAnimation;
class SpriteRenderer;

// A character's look: its animated skeleton, dressed in the player's current skin, and a sprite
// that changes on the first sting and on death. Each animation call plays a name drawn at random
// from its list on track 0, replacing what played there.
class MainCharacterVisual final : public Behaviour {
 public:
  MainCharacterVisual() = default;
  MainCharacterVisual(const MainCharacterVisual&) = delete;
  MainCharacterVisual& operator=(const MainCharacterVisual&) = delete;

  // A sprite on the character (may be absent) and the sprite names it shows on death and sting.
  Ref<SpriteRenderer> mainSpr;
  std::string beeDeadSpr;
  std::string hurtDeadSpr;
  Ref<SkeletonAnimation> mainSkeleton;  // "mainSkelete" in template files
  // Animation names, one drawn at random per call; each list needs at least one.
  std::vector<std::string> startAnims;
  std::vector<std::string> scareAnims;
  std::vector<std::string> winAnims;
  std::vector<std::string> beeHitAnims;
  std::vector<std::string> beeHurtAnims;  // "beeHurted" in template files
  std::vector<std::string> deathAnims;

  // Death: the death sprite, and a death animation (it lies still most of its length, so its
  // loop reads as one fall).
  void DeadBee();
  // The first sting: the sting sprite and a sting reaction.
  void BeeKickAnim();
  void BeeHurt();
  void WinAnim();
  void ScareAnim();
  void IdleAnim();
  // Dresses the skeleton in the current skin at once (the pose starts over).
  void ChangeSkin();

  // File fields: every field above.
  void Reflect(FieldVisitor& v) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Play(const std::vector<std::string>& names, const char* list);
  void ShowSprite(const std::string& sprite);

  int skinSubscription_ = 0;
};

}  // namespace ink
