/*
 * Show asks Refusal first, then spends the ad, draws for a display failure and opens the shared ad
 * screen. Outcomes are posted to the dispatcher and not called from inside Show.
 */
#include "engine/platform/sdk/AppOpenAd.h"

#include <cmath>

#include "engine/core/Check.h"
#include "engine/core/Log.h"

namespace ink {

AppOpenAd::AppOpenAd(SdkContext& context, std::string adUnitId, ScreenOrientation orientation,
                     std::chrono::system_clock::time_point loadTime)
    : context_(context), adUnitId_(std::move(adUnitId)), orientation_(orientation), loadTime_(loadTime) {}

// The first reason that applies wins. Age must exceed the limit: at the default 14,400 seconds, an
// ad exactly that old still shows.
std::string AppOpenAd::Refusal() const {
  const AdErrorNames& errors = context_.config.errors;
  if (used_) return errors.notReady;
  std::chrono::duration<double> age = context_.utcNow() - loadTime_;
  if (age.count() > context_.config.appOpen.expirySeconds) return errors.expired;
  if (context_.screen.isShowing()) return errors.alreadyShowing;
  return {};
}

void AppOpenAd::Show() {
  INK_CHECK(context_.onMainThread());
  std::string refusal = Refusal();
  if (refusal.empty()) {
    // Spent before the draw, so a failed display uses the ad up, while a refusal above does not.
    used_ = true;
    if (context_.random.Chance(context_.config.appOpen.showFailRate)) refusal = context_.config.errors.displayFailed;
  }
  if (!refusal.empty()) {
    Log::Info("app-open ads: ad {} not shown: {}", adUnitId_, refusal);
    Send(&Events::onFailedToPresent, refusal);
    return;
  }
  TestAdScreen::Hooks hooks;
  // The hook shares ownership, keeping the ad alive to report its closing.
  hooks.onClosed = [self = shared_from_this()] { self->Send(&Events::onClosed); };
  context_.screen.Open(AdFormat::AppOpen, static_cast<float>(context_.config.appOpen.seconds), std::move(hooks));
  Send(&Events::onDisplayed);
  Send(&Events::onImpression);
  // Rounds to whole micros: revenue of 0.0125 becomes 12500.
  auto micros = static_cast<int64_t>(std::llround(context_.config.appOpen.revenue * 1e6));
  Send(&Events::onPaid, AdValue{micros, "USD"});
}

}  // namespace ink
