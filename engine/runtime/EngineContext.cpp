#include "engine/runtime/EngineContext.h"

#include <memory>

#include "engine/anim/SkeletonLibrary.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/core/AssetPaths.h"
#include "engine/core/Check.h"
#include "engine/core/FrameTimes.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/platform/RunReport.h"
#include "engine/platform/sdk/MainThreadQueue.h"
#include "engine/platform/sdk/Sdk.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/TextCache.h"
#include "engine/storage/PlayerPrefs.h"

namespace ink {

namespace {

struct Owned {
  std::unique_ptr<Sdk> sdk;
  bool sharedAssetsLoaded = false;
};

Owned& State() {
  static Owned owned;
  return owned;
}

}  // namespace

void EngineContext::Start(const RunOptions& options) {
  Reset();
  Application::SetHeadless(options.headless);
  Application::SetPersistentDataPath(options.dataDir);
  Random::InitState(options.seed);
  if (!options.dataDir.empty()) PlayerPrefs::Open(options.dataDir);
  if (options.sound) AudioMixer::Open();
}

void EngineContext::Reset() {
  INK_CHECK(!SceneManager::inFrame());
  // Scenes first: their objects' teardown still reaches tweens, prefs, sound and the SDK. The
  // global systems go with them (tweens, the UI event system's press, the ad overlay), so the
  // next run makes its own, in its own order.
  SceneManager::Reset();
  State().sdk.reset();
  MainThreadQueue::Clear();
  Input::Reset();
  Renderer::SetCurrent(nullptr);
  Screen::SetSize(render::DEFAULT_TARGET_WIDTH, render::DEFAULT_TARGET_HEIGHT);
  // Rendered text is kept by the frame it was last drawn in, and frames count from 0 again.
  TextCache::Reset();
  // Missing clips and broken skeleton files are reported once per run; what was read stays.
  ClipLibrary::Shared().ForgetMissing();
  SkeletonLibrary::Shared().ForgetFailures();
  SkeletonLibrary::Shared().SetFolder(AssetPaths::Resolve("skeletons"));
  AudioMixer::Close();
  PlayerPrefs::Close();
  RunReport::Clear();
  FrameTimes::Reset();
  Time::Reset();
  WallClock::UseSystem();
  Application::Reset();
  Random::InitState(RunOptions{}.seed);
}

Sdk& EngineContext::StartSdk(SdkOptions options) {
  State().sdk.reset();  // one living Sdk at a time
  State().sdk = std::make_unique<Sdk>(std::move(options));
  return *State().sdk;
}

Sdk* EngineContext::sdk() { return State().sdk.get(); }

void EngineContext::LoadSharedAssets() {
  if (State().sharedAssetsLoaded) return;
  // Without a sound device nothing is heard, so a headless run keeps only the clips' lengths.
  ClipLibrary::Shared().LoadFolder(AssetPaths::Resolve("sounds"), AudioMixer::isOpen()
                                                                       ? ClipLibrary::Synthesis::Now
                                                                       : ClipLibrary::Synthesis::OnFirstRead);
  State().sharedAssetsLoaded = true;
}

}  // namespace ink
