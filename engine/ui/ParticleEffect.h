#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"

namespace ink {
class ParticleSystem;
}

namespace ink::ui {

// Particles on a canvas (the win screen's star bursts, the celebration): the ParticleSystem on
// the same object (one is added when missing) simulates in world units from the object's world
// position, as any UI object's Transform is in the world, and this draws its particles in the
// canvas's order instead of the world's, faded with the canvas groups above. It does not catch
// the pointer unless raycastTarget is set.
class ParticleEffect final : public Graphic {
 public:
  ParticleEffect();

  // The particle system it draws, for its settings (world units and seconds).
  ParticleSystem& particles() const;
  // Starts a cycle; stops emitting; removes every particle; emitting or particles alive.
  void Play();
  void Stop();
  void Clear();
  bool IsPlaying() const;

  void DrawGraphic(GraphicContext& context) override;

 protected:
  void Awake() override;

 private:
  mutable Ref<ParticleSystem> particles_;
};

}  // namespace ink::ui
