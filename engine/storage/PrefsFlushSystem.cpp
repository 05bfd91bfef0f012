/*
 * Registers one global system that retries waiting preference writes each frame; Install returns
 * early when an instance is already registered.
 */
#include "engine/storage/PrefsFlushSystem.h"

#include <memory>

#include "engine/core/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"

namespace ink {

void PrefsFlushSystem::Install() {
  if (SceneManager::GetGlobalSystem<PrefsFlushSystem>()) return;
  SceneManager::AddGlobalSystem(std::make_unique<PrefsFlushSystem>());
}

void PrefsFlushSystem::AfterRoutines() { PlayerPrefs::Flush(); }

}  // namespace ink
