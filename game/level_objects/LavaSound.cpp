/*
 * Plays an entry sound and then a loop through one source: OnEnable starts Appear and subscribes
 * to the sound event, whose handler stops or restarts the loop.
 */
#include "game/level_objects/LavaSound.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/WaitFor.h"
#include "game/common/SoundManager.h"
#include "game/progress/SLSystem.h"

namespace ink {

void LavaSound::OnEnable() {
  StartCoroutine(Appear());
  subscription_ = SoundManager::updateSoundEvent.Subscribe([this](bool on) { UpdateSound(on); });
}

void LavaSound::OnDisable() {
  // The handler captures this, so it must not outlive the enabled component.
  SoundManager::updateSoundEvent.Unsubscribe(subscription_);
  subscription_ = -1;
}

Routine LavaSound::Appear() {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySfx(mainSource, lavaAppear);
  // Without a clip the wait is zero seconds.
  co_await WaitFor::Seconds(lavaAppear ? lavaAppear->length() : 0.0f);
  PlayLoop();
}

void LavaSound::UpdateSound(bool on) {
  if (!on) {
    if (AudioSource* source = mainSource.get()) source->Stop();
    return;
  }
  PlayLoop();
}

void LavaSound::PlayLoop() {
  AudioSource* source = mainSource.get();
  // The setting is read at each start, so a true announcement alone cannot start the loop.
  if (source && SLSystem::Sound()) source->Play();
}

void LavaSound::Reflect(FieldVisitor& v) {
  v.Field("mainSource", mainSource);
  v.Field("lavaAppear", lavaAppear);
}

INK_REGISTER_COMPONENT(LavaSound)

}  // namespace ink
