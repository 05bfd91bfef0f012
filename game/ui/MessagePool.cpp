/*
 * Turns a text into a popup, from direct requests and from the ads controller's notices, which are
 * heard between Awake and OnDestroy. Popups are kept in one list and reused once their objects are
 * inactive.
 */
#include "game/ui/MessagePool.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "game/services/MasterAdsController.h"
#include "game/ui/UiMessage.h"
#include "game/ui/UiPanelController.h"

namespace ink {

void MessagePool::Awake() {
  Singleton::Awake();
  noticeListener_ = MasterAdsController::eventNotice.Subscribe([this](const std::string& text) { RequestMessage(text, {}); });
}

void MessagePool::OnDestroy() {
  // The listener captures this, so it must not outlive the component.
  MasterAdsController::eventNotice.Unsubscribe(noticeListener_);
  Singleton::OnDestroy();
}

void MessagePool::RequestMessage(const std::string& message, std::function<void()> callback) {
  UiMessage* popup = nullptr;
  for (auto& ref : uiMessageLists) {
    if (ref && !ref->gameObject().activeSelf()) {
      popup = ref.get();
      break;
    }
  }
  if (!popup) {
    GameObject* made = messagePrefab.Instantiate(scene(), &transform());
    popup = made ? made->GetComponent<UiMessage>() : nullptr;
    if (!popup) {
      Log::Error("message '{}' not shown: the message template makes no UiMessage", message);
      return;
    }
    // Listed for reuse: with two popups up, a third request makes a third, and a later one takes
    // whichever went inactive first in list order.
    uiMessageLists.emplace_back(popup);
  }
  // Messages come over every screen.
  transform().SetAsLastSibling();
  popup->RequestMessage(message, std::move(callback), {});
  // Without a panel controller the popup still gets its request but joins no stack.
  if (auto* panels = UiPanelController::Instance()) panels->PushPanel(*popup);
}

INK_REGISTER_COMPONENT(MessagePool)

}  // namespace ink
