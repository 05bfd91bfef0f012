/*
 * Builds the services of a run around one shared dispatcher, random source, screen and context,
 * and steps them from the frame. The constructor registers the single instance, Update moves the
 * screen and the clock before draining main-thread work, and the destructor stops the dispatcher
 * first.
 */
#include "engine/platform/sdk/Sdk.h"

#include "engine/core/AssetPaths.h"
#include "engine/core/Check.h"
#include "engine/core/Random.h"
#include "engine/platform/Application.h"
#include "engine/platform/sdk/MainThreadQueue.h"

namespace ink {

namespace {

Sdk* current = nullptr;

SdkContext::UtcClock OrSystemClock(SdkContext::UtcClock clock) {
  if (clock) return clock;
  return [] { return std::chrono::system_clock::now(); };
}

}  // namespace

SdkOptions SdkOptions::ForApplication(AdsMode mode, bool keepEvents) {
  SdkOptions options;
  options.keepEvents = keepEvents;
  options.assetsDir = AssetPaths::root();
  options.dataDir = Application::persistentDataPath();
  options.ads = AdsConfig::Load(options.assetsDir, options.dataDir, mode);
  options.seed = (uint64_t{Random::NextUInt()} << 32u) | Random::NextUInt();
  options.dispatch = Application::isHeadless() ? SdkDispatcher::Mode::Lockstep : SdkDispatcher::Mode::Free;
  return options;
}

// context_ keeps references to the four members before it and reads config_ while being built, so
// their declaration order matters.
Sdk::Sdk(SdkOptions options)
    : config_(std::move(options.ads)),
      dispatcher_(options.dispatch),
      random_(options.seed),
      context_(config_, dispatcher_, random_, screen_, OrSystemClock(std::move(options.utcNow))),
      ads_(context_),
      appOpen_(context_),
      analytics_(dispatcher_, options.dataDir, options.keepEvents),
      remoteConfig_(dispatcher_, options.assetsDir / "config" / RemoteConfig::kFileName,
                    options.dataDir.empty() ? std::filesystem::path() : options.dataDir / RemoteConfig::kFileName),
      review_(dispatcher_) {
  INK_CHECK(current == nullptr);
  current = this;
}

Sdk::~Sdk() {
  // Members are destroyed only after this body, so a task still running during the stop finds its
  // services alive.
  dispatcher_.Stop();
  if (current == this) current = nullptr;
}

Sdk* Sdk::instance() { return current; }

void Sdk::Update(float unscaledDelta) {
  INK_CHECK(context_.onMainThread());
  screen_.Update(unscaledDelta);
  // In lockstep mode, main-thread work posted by callbacks due now is queued before Drain and runs
  // this same frame.
  dispatcher_.Advance(unscaledDelta);
  MainThreadQueue::Drain();
}

bool Sdk::Tap(Vector2 canvasPoint) { return screen_.Tap(canvasPoint) || ads_.TapBanner(canvasPoint); }

std::string Sdk::storeLink() { return StoreReview::StoreLink(Application::identifier()); }

}  // namespace ink
