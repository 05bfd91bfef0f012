/*
 * Draws the tapped stars and handles the two answers, which share MarkAsked. The tapped number is
 * not stored, so it has no effect on where "rate now" leads.
 */
#include "game/ui/RateMessage.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/platform/Application.h"
#include "engine/platform/sdk/Sdk.h"
#include "game/common/SoundManager.h"
#include "game/progress/SLSystem.h"
#include "game/ui/MessagePool.h"

namespace ink {

void RateMessage::StarOnClick(int number) {
  for (int i = 0; i < static_cast<int>(starTouch.size()); ++i) {
    // For number 3, indexes 0 to 2 are filled and 3 and 4 emptied.
    if (ui::Image* image = starTouch[static_cast<size_t>(i)].get()) image->SetSprite(i < number ? star : nonStar);
  }
}

void RateMessage::MarkAsked() {
  SoundManager::PlayClick();
  SLSystem::SetRated();
  gameObject().SetActive(false);
}

void RateMessage::LaterRate() { MarkAsked(); }

void RateMessage::RateNow() {
  // The player is marked before the app hands over to the store.
  MarkAsked();
  Application::OpenURL(Sdk::storeLink());
  if (auto* pool = MessagePool::Instance()) pool->RequestMessage("Thanks for your review!", {});
}

INK_REGISTER_COMPONENT(RateMessage)

}  // namespace ink
