#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace ink {

// The first scene: loads the saved data and shows a four-second bar, with the bee chasing the
// character along it, while the game scene is built in the background; the game scene appears
// once the bar is full.
class LoadingScene final : public Behaviour {
 public:
  static constexpr float kSeconds = 4.0f;
  static constexpr int kGameSceneIndex = 1;

  Ref<ui::Image> filled;
  Ref<ui::RectTransform> groupBeeWumble;
  float sizeX = 0.0f;

  // The game scene may show: the bar is full.
  static inline bool isLoadingCompleted = false;

 protected:
  void Start() override;

 private:
  Routine Loading();
};

}  // namespace ink
