#pragma once

#include <functional>
#include <string_view>

#include "engine/core/LogCapture.h"
#include "game/services/MasterAdsController.h"
#include "game/services/MasterControl.h"
#include "game/services/MaxAdController.h"
#include "tests/game/GameFixture.h"

namespace ink::test {

// The run-long ad objects as the game assembles them (the facade, its ad manager and the
// network adapter below it, analytics, the message popups), over a clock that follows the
// frames, with the loading screen already done. Build() makes them; the SDK stays as
// GameFixture made it unless a test restarts it first.
class AdsFixture : public GameFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Makes the objects and runs their first frame (the manager's Init).
  void Build();
  // Steps until a new log line containing `text` is written; the unscaled time it was, or -1.
  double StepUntilLogged(std::string_view text, float seconds);
  // Whether a full-screen test ad of the format is on screen.
  bool Showing(AdFormat format);
  // Whether an interstitial has loaded and waits to be shown.
  bool InterstitialReady() { return static_cast<bool>(manager().currentLoadedInterstitialCtr); }

  MasterControl& facade() { return *facade_; }
  MasterAdsController& manager() { return *manager_; }
  MaxAdController& adapter() { return *adapter_; }

  LogCapture log;

 private:
  MasterControl* facade_ = nullptr;
  MasterAdsController* manager_ = nullptr;
  MaxAdController* adapter_ = nullptr;
};

}  // namespace ink::test
