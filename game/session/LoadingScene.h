#pragma once

namespace ink {

// The start-up loading screen. Until it is built, only its flag exists: the scene that shows the
// game sets it when the game may appear.
class LoadingScene {
 public:
  // False until the game scene may show; the ad manager holds the app-open ad back until then.
  static inline bool isLoadingCompleted = false;
};

}  // namespace ink
