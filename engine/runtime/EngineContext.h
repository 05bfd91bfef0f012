#pragma once

#include <cstdint>
#include <filesystem>

namespace ink {

class Sdk;
struct SdkOptions;

// The one owner of the engine-wide services of a run: scenes, time, input, the random source,
// tweens, the UI event system, text and sound caches, main-thread work, saved data, the current
// renderer and the SDK stand-ins. The services keep their static accessors (Time::deltaTime(),
// Input::..., SceneManager::...); what lies behind them is started here and reset here, in one
// call, so a tool, a test or a second run in the same process never sees what an earlier run
// left. Game scene singletons are not services: they go with their scenes. Main thread only.
class EngineContext {
 public:
  struct RunOptions {
    // Seeds the random source.
    uint64_t seed = 1;
    // The data folder (Application::persistentDataPath), where the saved data is kept; empty:
    // saved data in memory only.
    std::filesystem::path dataDir;
    // No window and no sound device.
    bool headless = true;
    // Opens the sound device (never when headless).
    bool sound = false;
  };

  // Starts a run: resets whatever the previous run left (see Reset), then sets the application
  // up as `options` say, opens the saved data and seeds the random source.
  static void Start(const RunOptions& options);
  // Ends the run, in this order: every scene is unloaded while the services it uses still stand,
  // and the global systems go after them (tweens, the UI event system and its press, the ad
  // overlay); then the SDK stand-ins stop (no callback runs after) and the work they handed to the
  // main thread is dropped; then input, the current renderer and screen size, rendered text, the
  // names of missing clips and of unreadable skeletons, the sound device, saved data (written out
  // first), report sections, frame times, the clocks, the application state and the random source
  // go back to their start-up values. What is costly to make again and holds nothing of a run
  // stays: synthesised clips, skeleton data read, sprites and the rasterizer's worker threads
  // (idle between frames). Between frames only, never from inside one.
  static void Reset();

  // Starts the SDK stand-ins of this run, replacing those started before; they outlive every
  // scene of the run and stop at Reset.
  static Sdk& StartSdk(SdkOptions options);
  // The SDK stand-ins of this run, or null.
  static Sdk* sdk();

  // Synthesises the game's clips, once per process: every run shares them and none changes them.
  // It takes seconds under the sanitizers, so runs that play no sound leave it out.
  static void LoadSharedAssets();
};

}  // namespace ink
