// ads.json overrides: the input is the data folder's ads.json, patched over the shipped one key
// by key, then read with every mode the command line can ask for.
#include <cstddef>
#include <cstdint>

#include "engine/core/AssetPaths.h"
#include "engine/platform/sdk/AdsConfig.h"
#include "fuzz/support/FuzzDataDir.h"
#include "fuzz/support/JsonMutator.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace ink;
  const fuzz::FuzzDataDir& dataDir = fuzz::FuzzDataDir::Shared();
  dataDir.Write(AdsConfig::kFileName, data, size);
  for (AdsMode mode : {AdsMode::AsConfigured, AdsMode::Offline}) (void)AdsConfig::Load(AssetPaths::root(), dataDir.path(), mode);
  return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
  return ink::fuzz::JsonMutator::Mutate(data, size, maxSize, seed);
}
