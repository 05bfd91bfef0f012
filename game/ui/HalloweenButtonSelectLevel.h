#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace ink {

// Dresses the home screen's HALLOWEEN button: shown only under the HALLOWEEN theme, with a lock
// until NORMAL level 30 is won and a "new" badge from then until the player first taps it.
// Pressing it is the home screen's own handler.
class HalloweenButtonSelectLevel final : public Behaviour {
 public:
  Ref<GameObject> lockGameObject;
  Ref<GameObject> notiHalloween;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void ShowForTheme();
  int themeListener_ = 0;
};

}  // namespace ink
