#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace ink {

class AudioSource;

// The sound of a lava pool: when it appears, lavaAppear once, then the pool's own loop (the clip
// of mainSource). Both obey the sound setting, and the loop follows the sound service's
// UpdateSound announcement: it stops on false (sound switched off, the level won) and starts
// again on true while sound is on.
class LavaSound final : public Behaviour {
 public:
  // The pool's own player; its clip is the loop.
  Ref<AudioSource> mainSource;
  ClipPtr lavaAppear;

  // File fields: mainSource, lavaAppear.
  void Reflect(FieldVisitor& v) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Routine Appear();
  void UpdateSound(bool on);
  void PlayLoop();

  int subscription_ = -1;
};

}  // namespace ink
