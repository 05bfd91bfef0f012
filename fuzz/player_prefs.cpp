// Saved values read from a damaged prefs.db: the input is the store's file; the game's progress
// is read from it, a win is saved, and after a restart the win must still be there.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "engine/storage/PlayerPrefs.h"
#include "fuzz/support/FuzzDataDir.h"
#include "game/progress/SLSystem.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace ink;
  const fuzz::FuzzDataDir& dataDir = fuzz::FuzzDataDir::Shared();
  dataDir.Write(PlayerPrefs::kFileName, data, size);
  PlayerPrefs::Open(dataDir.path());
  SLSystem::LoadData();
  for (GameMode mode : {GameMode::NORMAL, GameMode::HALLOWEEN}) {
    int reached = SLSystem::GetLevelCurrentMode(mode);
    for (int level = 1; level <= 12; ++level) {
      (void)SLSystem::GetStarInLevel(level, mode);
      (void)SLSystem::IsPassLevelMode(mode, level);
    }
    (void)SLSystem::IsPassLevel(reached, mode);
  }
  SLSystem::SetStarInLevel(7, 3, GameMode::NORMAL);
  SLSystem::SetPCoin(SLSystem::pCoin() + 30);
  const bool persistent = PlayerPrefs::persistent();
  PlayerPrefs::Close();

  // Whatever the file held, a win saved into a store that writes to disk survives a restart.
  PlayerPrefs::Open(dataDir.path());
  if (persistent && SLSystem::GetStarInLevel(7, GameMode::NORMAL) != 3) std::abort();
  PlayerPrefs::Close();
  return 0;
}
