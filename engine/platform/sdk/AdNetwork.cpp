/*
 * Simulates an ad network: a load is a delayed task that ends in a fill or a failure, a show opens
 * the test screen, and listeners hear of both through event slots. One mutex guards the start-up
 * flags, the units and the banner, and events go out after it is released, so a listener can call
 * back in. Calls from the game post their events to the dispatcher, while the delayed tasks fire
 * the slots directly. Full-screen ads are tracked per format and ad unit; there is one banner at a
 * time.
 */
#include "engine/platform/sdk/AdNetwork.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Check.h"
#include "engine/core/Log.h"
#include "engine/platform/sdk/MaskSecret.h"
#include "engine/platform/sdk/SdkTuning.h"
#include "engine/render/RenderSettings.h"

namespace ink {

namespace {

// The canvas width in points, which caps the banner's width.
constexpr float kScreenWidthPoints = render::CANVAS_WIDTH / sdk_tuning::kCanvasUnitsPerPoint;

bool IsFullScreenFormat(AdFormat format) { return format == AdFormat::Interstitial || format == AdFormat::Rewarded; }

const char* Noun(AdFormat format) {
  switch (format) {
    case AdFormat::Banner: return "banner";
    case AdFormat::Interstitial: return "interstitial";
    case AdFormat::Rewarded: return "rewarded ad";
    case AdFormat::AppOpen: return "app-open ad";
  }
  return "ad";
}

}  // namespace

void AdNetwork::Initialize(std::string_view sdkKey, std::function<void()> onInitialized) {
  const std::string& configured = context_.config.sdkKey;
  if (sdkKey.empty() || (!configured.empty() && sdkKey != configured)) {
    Log::Error("ad network: SDK key {} is {}; the network stays down", MaskSecret(sdkKey),
               sdkKey.empty() ? "missing" : "not the configured one");
    return;
  }
  bool started = false;
  {
    // The check and the claim share one lock, so of two simultaneous calls just one goes on to
    // post the start.
    std::lock_guard lock(mutex_);
    started = initializing_ || initialized_;
    if (!started) initializing_ = true;
  }
  if (started) {
    Log::Info("ad network: already started; Initialize is ignored");
    return;
  }
  // Set before the task is posted, so the listener is in place when the task fires it.
  initEvents_.Set({std::move(onInitialized)});
  Log::Info("ad network: initialising with SDK key {}", MaskSecret(sdkKey));
  // This task, like the others posted here, captures `this`, so the network must outlive any task
  // that still runs.
  context_.dispatcher.Post(context_.config.initSeconds, [this] {
    {
      std::lock_guard lock(mutex_);
      initializing_ = false;
      initialized_ = true;
    }
    Log::Info("ad network: initialised");
    initEvents_.Fire(&InitEvents::onInitialized);
  });
}

bool AdNetwork::isInitialized() const {
  std::lock_guard lock(mutex_);
  return initialized_;
}

void AdNetwork::SetEvents(AdFormat format, AdEvents events) {
  INK_CHECK(format != AdFormat::AppOpen);
  EventsOf(format).Set(std::move(events));
}

void AdNetwork::ClearAllEvents() {
  initEvents_.Clear();
  bannerEvents_.Clear();
  interstitialEvents_.Clear();
  rewardedEvents_.Clear();
}

// Any format other than banner and rewarded lands in the interstitial slot, so callers check the
// format first.
EventSlot<AdEvents>& AdNetwork::EventsOf(AdFormat format) {
  switch (format) {
    case AdFormat::Banner: return bannerEvents_;
    case AdFormat::Rewarded: return rewardedEvents_;
    default: return interstitialEvents_;
  }
}

// Reads only the configuration and its arguments, so it can be called with or without the lock
// held.
AdInfo AdNetwork::InfoFor(AdFormat format, const std::string& adUnitId, const std::string& placement) const {
  return {adUnitId, format, context_.config.networkName, placement, context_.config.settings(format).revenue, "USD"};
}

// A request ends in one of four ways: refused with a posted failure, already loaded and reported
// again, already loading and left to that load's result, or started as a delayed FinishLoad.
void AdNetwork::Load(AdFormat format, const std::string& adUnitId) {
  INK_CHECK(IsFullScreenFormat(format));
  const AdErrorNames& errors = context_.config.errors;
  std::unique_lock lock(mutex_);
  if (!initialized_ || !context_.config.IsKnownAdUnit(format, adUnitId)) {
    // Refers to a name in the configuration, so it stays usable after the unlock, while
    // `initialized_` is read under the lock.
    const std::string& error = initialized_ ? errors.invalidAdUnit : errors.notInitialized;
    lock.unlock();
    Log::Warning("ad network: cannot load {} {}: {}", Noun(format), adUnitId, error);
    Send(format, &AdEvents::onLoadFailed, adUnitId, error);
    return;
  }
  // Creates the entry on a unit's first valid request; IsReady and Show use find, so asking about
  // a unit adds none.
  Unit& unit = units_[{format, adUnitId}];
  if (unit.loaded) {
    lock.unlock();
    Send(format, &AdEvents::onLoaded, InfoFor(format, adUnitId));
    return;
  }
  if (unit.loading) return;
  unit.loading = true;
  lock.unlock();
  Log::Info("ad network: loading {} {}", Noun(format), adUnitId);
  context_.dispatcher.Post(context_.config.settings(format).latency,
                           [this, format, adUnitId] { FinishLoad(format, adUnitId); });
}

void AdNetwork::FinishLoad(AdFormat format, const std::string& adUnitId) {
  // Null means the ad was filled; otherwise this points to the error's name.
  const std::string* failure = context_.LoadFailure(context_.config.settings(format).fillRate);
  bool filled = failure == nullptr;
  {
    std::lock_guard lock(mutex_);
    Unit& unit = units_[{format, adUnitId}];
    // Cleared on failure too, so the unit can be requested again. Unlike the banner, a full-screen
    // ad is not retried from here.
    unit.loading = false;
    unit.loaded = filled;
  }
  if (filled) {
    EventsOf(format).Fire(&AdEvents::onLoaded, InfoFor(format, adUnitId));
    return;
  }
  Log::Info("ad network: {} {} failed to load: {}", Noun(format), adUnitId, *failure);
  EventsOf(format).Fire(&AdEvents::onLoadFailed, adUnitId, *failure);
}

bool AdNetwork::IsReady(AdFormat format, const std::string& adUnitId) const {
  std::lock_guard lock(mutex_);
  auto it = units_.find({format, adUnitId});
  return initialized_ && it != units_.end() && it->second.loaded;
}

// Decides under the lock whether the show may go ahead, then opens the screen and sends the events
// without it. The refusals are tested in order and the first that applies is reported.
void AdNetwork::Show(AdFormat format, const std::string& adUnitId, const std::string& placement) {
  INK_CHECK(IsFullScreenFormat(format));
  INK_CHECK(context_.onMainThread());
  const AdErrorNames& errors = context_.config.errors;
  const AdFormatSettings& settings = context_.config.settings(format);
  AdInfo info = InfoFor(format, adUnitId, placement);
  std::string refusal;
  {
    std::lock_guard lock(mutex_);
    auto it = units_.find({format, adUnitId});
    if (!initialized_) {
      refusal = errors.notInitialized;
    } else if (it == units_.end() || !it->second.loaded) {
      refusal = errors.notReady;
    } else if (context_.screen.isShowing()) {
      refusal = errors.alreadyShowing;
    } else {
      // Used up before the display failure is drawn, so a failed display costs the ad, while a
      // refusal because another ad is showing leaves it loaded.
      it->second.loaded = false;
      if (context_.random.Chance(settings.showFailRate)) refusal = errors.displayFailed;
    }
  }
  if (!refusal.empty()) {
    Log::Info("ad network: {} {} not shown: {}", Noun(format), adUnitId, refusal);
    Send(format, &AdEvents::onDisplayFailed, info, refusal);
    return;
  }
  TestAdScreen::Hooks hooks;
  // The hooks hold their own copy of `info`, so reward, click and close events carry the placement
  // given to this show.
  hooks.onReward = [this, format, info] {
    Send(format, &AdEvents::onRewardReceived, info, AdReward{sdk_tuning::kRewardLabel, sdk_tuning::kRewardAmount});
  };
  hooks.onClosed = [this, format, info] { Send(format, &AdEvents::onHidden, info); };
  hooks.onClicked = [this, format, info] { Send(format, &AdEvents::onClicked, info); };
  context_.screen.Open(format, static_cast<float>(settings.seconds), std::move(hooks));
  Send(format, &AdEvents::onDisplayed, info);
  Send(format, &AdEvents::onRevenuePaid, info);
}

void AdNetwork::CreateBanner(const std::string& adUnitId) {
  INK_CHECK(context_.onMainThread());
  std::unique_lock lock(mutex_);
  if (!initialized_) {
    lock.unlock();
    Log::Warning("ad network: the banner is created once the network is initialised; ignored");
    return;
  }
  // Creating the current banner again changes nothing: its ad, visibility and width stay as they
  // are.
  if (banner_ && banner_->adUnitId == adUnitId) return;
  // Each replacement raises the number, so tasks posted for an earlier banner can tell they are
  // stale. When banner 0 gives way to banner 1, a late FinishBannerLoad(0) finds 1 and returns
  // without an event.
  int generation = banner_ ? banner_->generation + 1 : 0;
  banner_ = Banner{adUnitId, generation, false, false, false, sdk_tuning::kBannerDefaultWidthPoints};
  // An unknown unit still becomes the current banner, so show and hide find it, but no load is
  // posted and so none is retried.
  if (!context_.config.IsKnownAdUnit(AdFormat::Banner, adUnitId)) {
    lock.unlock();
    Log::Warning("ad network: cannot load banner {}: {}", adUnitId, context_.config.errors.invalidAdUnit);
    Send(AdFormat::Banner, &AdEvents::onLoadFailed, adUnitId, context_.config.errors.invalidAdUnit);
    return;
  }
  StartBannerLoad();
}

void AdNetwork::StartBannerLoad() {
  int generation = banner_->generation;
  context_.dispatcher.Post(context_.config.banner.latency, [this, generation] { FinishBannerLoad(generation); });
}

void AdNetwork::FinishBannerLoad(int generation) {
  const std::string* failure = context_.LoadFailure(context_.config.banner.fillRate);
  bool filled = failure == nullptr;
  AdInfo info;
  bool paid = false;
  {
    std::lock_guard lock(mutex_);
    if (!banner_ || banner_->generation != generation) return;
    info = InfoFor(AdFormat::Banner, banner_->adUnitId);
    banner_->loaded = filled;
    // Revenue is paid once per banner, when it is first both loaded and visible. If the load ends
    // while the banner is hidden, nothing is paid here and ShowBanner pays later.
    paid = filled && banner_->visible && !banner_->paid;
    banner_->paid = banner_->paid || paid;
    if (!filled) {
      // The retry runs later as its own task, so it takes the lock that StartBannerLoad needs and
      // checks the generation again, as the banner may have been replaced during the wait.
      context_.dispatcher.Post(context_.config.banner.retrySeconds, [this, generation] {
        std::lock_guard retryLock(mutex_);
        if (banner_ && banner_->generation == generation) StartBannerLoad();
      });
    }
  }
  if (!filled) {
    bannerEvents_.Fire(&AdEvents::onLoadFailed, info.adUnitId, *failure);
    return;
  }
  bannerEvents_.Fire(&AdEvents::onLoaded, info);
  if (paid) bannerEvents_.Fire(&AdEvents::onRevenuePaid, info);
}

bool AdNetwork::IsCurrentBanner(const std::string& adUnitId) const {
  return banner_ && banner_->adUnitId == adUnitId;
}

void AdNetwork::WarnNoBanner(const std::string& adUnitId, std::string_view call) {
  Log::Warning("ad network: {} of banner {}, which was never created; ignored", call, adUnitId);
}

void AdNetwork::ShowBanner(const std::string& adUnitId) {
  INK_CHECK(context_.onMainThread());
  bool found = false;
  bool pay = false;
  {
    std::lock_guard lock(mutex_);
    found = IsCurrentBanner(adUnitId);
    if (found) {
      banner_->visible = true;
      // The other half of the payment rule in FinishBannerLoad: this pays when the ad was there
      // before the banner was shown.
      pay = banner_->loaded && !banner_->paid;
      banner_->paid = banner_->paid || pay;
    }
  }
  if (!found) return WarnNoBanner(adUnitId, "show");
  if (pay) Send(AdFormat::Banner, &AdEvents::onRevenuePaid, InfoFor(AdFormat::Banner, adUnitId));
}

void AdNetwork::HideBanner(const std::string& adUnitId) {
  INK_CHECK(context_.onMainThread());
  bool found = false;
  {
    std::lock_guard lock(mutex_);
    found = IsCurrentBanner(adUnitId);
    // `loaded` and `paid` are left alone, so showing the banner again brings back the same ad
    // without a second payment.
    if (found) banner_->visible = false;
  }
  if (!found) WarnNoBanner(adUnitId, "hide");
}

void AdNetwork::SetBannerWidth(const std::string& adUnitId, float widthPoints) {
  INK_CHECK(context_.onMainThread());
  // NaN compares false with everything, so `<= 0` alone would let it through; the finite test
  // stops it and infinity.
  if (!std::isfinite(widthPoints) || widthPoints <= 0.0f) {
    Log::Warning("ad network: banner width {} is not a width; ignored", widthPoints);
    return;
  }
  if (widthPoints > kScreenWidthPoints) {
    Log::Warning("ad network: banner width {} is wider than the screen; {} is used", widthPoints, kScreenWidthPoints);
  }
  bool found = false;
  {
    std::lock_guard lock(mutex_);
    found = IsCurrentBanner(adUnitId);
    if (found) banner_->widthPoints = std::min(widthPoints, kScreenWidthPoints);
  }
  if (!found) WarnNoBanner(adUnitId, "width");
}

std::optional<Rect> AdNetwork::bannerRect() const {
  std::lock_guard lock(mutex_);
  if (!banner_ || !banner_->loaded || !banner_->visible) return std::nullopt;
  float width = banner_->widthPoints * sdk_tuning::kCanvasUnitsPerPoint;
  float height = sdk_tuning::kBannerHeightPoints * sdk_tuning::kCanvasUnitsPerPoint;
  // Half of the unused width goes on each side: a full-width banner starts at x = 0, and one half
  // as wide starts at a quarter of the canvas.
  return Rect((render::CANVAS_WIDTH - width) * 0.5f, render::CANVAS_HEIGHT - height, width, height);
}

bool AdNetwork::TapBanner(Vector2 canvasPoint) {
  INK_CHECK_OR(context_.onMainThread(), false);
  // bannerRect locks the mutex itself, and std::mutex is not recursive, so it has to be called
  // before the lock below. `banner_` still holds a value after it, since the banner is replaced
  // but not removed.
  std::optional<Rect> rect = bannerRect();
  if (!rect || !rect->Contains(canvasPoint)) return false;
  std::string adUnitId;
  {
    std::lock_guard lock(mutex_);
    adUnitId = banner_->adUnitId;
  }
  Send(AdFormat::Banner, &AdEvents::onClicked, InfoFor(AdFormat::Banner, adUnitId));
  return true;
}

}  // namespace ink
