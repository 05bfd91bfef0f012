#pragma once

#include <functional>
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/audio/AudioClip.h"
#include "engine/ui/Text.h"
#include "game/ui/UiMessage.h"

namespace ink {

// Presents a skin just obtained (or offered, as the HALLOWEEN mode's own) in its figure, and lets
// the player wear it. Closing it with its back button owns and wears nothing.
class MessageUseSkinUi final : public UiMessage {
 public:
  Ref<SkeletonAnimation> animSkeleton;
  Ref<ui::Text> nameSkinTMP;
  ClipPtr soundOpen;
  std::function<void()> callbackUse;
  std::string animSkin;
  // The animation the figure loops.
  std::string showAnim = "victory2";

  // Shows `animSkin` under the name `animName`; `callback` runs after the skin is worn.
  void RequestUi(const std::string& skin, const std::string& animName, std::function<void()> callback);
  // Owns and wears the skin (every character on screen re-dresses), then runs the callback.
  void UseSkinOnClicked();

 protected:
  void PlayOpenSound() override;
};

}  // namespace ink
