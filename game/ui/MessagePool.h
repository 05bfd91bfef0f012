#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/core/Singleton.h"

namespace ink {

class UiMessage;

// Short notices in reusable message popups: the first popup not on screen shows the text, or a
// new one is made when all are up.
class MessagePool final : public Singleton<MessagePool> {
 public:
  Prefab messagePrefab;

  // Shows `message` with one action for its button and puts the popup on the panel stack.
  void RequestMessage(const std::string& message, std::function<void()> callback);

  const std::vector<Ref<UiMessage>>& popups() const { return uiMessageLists; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  std::vector<Ref<UiMessage>> uiMessageLists;
  int noticeListener_ = 0;
};

}  // namespace ink
