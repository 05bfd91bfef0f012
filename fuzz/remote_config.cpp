// remote_config.json overrides: the input is the data folder's remote_config.json; the fetch
// reads it over the shipped defaults, the game stores what it takes, and the ad pacing is read
// back from the saved keys as the next interstitial would.
#include <cstddef>
#include <cstdint>

#include "engine/core/AssetPaths.h"
#include "engine/platform/sdk/MainThreadQueue.h"
#include "engine/platform/sdk/RemoteConfig.h"
#include "engine/platform/sdk/SdkTuning.h"
#include "engine/storage/PlayerPrefs.h"
#include "fuzz/support/FuzzDataDir.h"
#include "fuzz/support/JsonMutator.h"
#include "game/services/AdRules.h"
#include "game/services/FireBaseManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace ink;
  const fuzz::FuzzDataDir& dataDir = fuzz::FuzzDataDir::Shared();
  auto overrideFile = dataDir.Write(RemoteConfig::kFileName, data, size);
  PlayerPrefs::Close();
  MainThreadQueue::Clear();
  SdkDispatcher dispatcher(SdkDispatcher::Mode::Lockstep);
  RemoteConfig remote(dispatcher, AssetPaths::Resolve("config") / RemoteConfig::kFileName, overrideFile);
  auto fetch = remote.FetchAndActivate();
  dispatcher.Advance(sdk_tuning::kRemoteFetchSeconds);
  MainThreadQueue::Drain();
  if (fetch->succeeded()) {
    for (const std::string& key : remote.keys()) {
      (void)remote.GetInt(key);
      (void)remote.GetBool(key);
    }
    FireBaseManager::ApplyRemoteConfig(remote);
    AdRules rules;
    rules.LoadRule();
    (void)rules.IsAllowShowInter(3, false);
  }
  dispatcher.Stop();
  return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
  return ink::fuzz::JsonMutator::Mutate(data, size, maxSize, seed);
}
