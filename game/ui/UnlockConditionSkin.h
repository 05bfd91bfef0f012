#pragma once

#include <functional>
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/audio/AudioClip.h"
#include "engine/ui/Text.h"
#include "game/ui/UiMessage.h"

namespace ink {

// Announces, after a win, a skin the reached level has just opened: "later" goes on to the win
// screen, "check it" to the win screen and the shop.
class UnlockConditionSkin final : public UiMessage {
 public:
  Ref<SkeletonAnimation> skeletonGraphic;
  std::function<void()> laterCallback;
  std::function<void()> checkItCallback;
  ClipPtr soundOpen;
  std::string showAnim = "victory";

  using UiMessage::RequestMessage;
  void RequestMessage(std::function<void()> later, std::function<void()> checkIt, const std::string& skinAnim);
  void LaterOnClicked();
  void CheckItOnClicked();

 protected:
  void PlayOpenSound() override;
};

}  // namespace ink
