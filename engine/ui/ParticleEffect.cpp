/*
 * Draws a world-space particle simulation as a canvas graphic. The system on the same object is
 * found or added on first use, and the play controls pass straight to it. Drawing rebuilds a
 * world-to-pixel map, since the particles are not in the object's local space.
 */
#include "engine/ui/ParticleEffect.h"

#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"

namespace ink::ui {

INK_REGISTER_COMPONENT(ParticleEffect)

ParticleEffect::ParticleEffect() { SetRaycastTarget(false); }

void ParticleEffect::Awake() {
  Graphic::Awake();
  particles();
}

ParticleSystem& ParticleEffect::particles() const {
  if (!particles_) {
    particles_ = GetComponent<ParticleSystem>();
    if (!particles_) particles_ = &gameObject().AddComponent<ParticleSystem>();
    // Set when the system is picked up: world space matches the map DrawGraphic builds, and the
    // flag leaves the drawing to this graphic.
    particles_->space = ParticleSpace::World;
    particles_->drawnByRenderSystem = false;
  }
  return *particles_;
}

void ParticleEffect::Play() { particles().Play(); }
void ParticleEffect::Stop() { particles().Stop(); }
void ParticleEffect::Clear() { particles().Clear(); }
bool ParticleEffect::IsPlaying() const { return particles().IsPlaying(); }

void ParticleEffect::DrawGraphic(GraphicContext& context) {
  const Affine2D& local = transform().localToWorldMatrix();
  if (std::fabs(local.Determinant()) < 1e-12f) return;
  // The graphic's map, without the object's own placement: world units to target pixels.
  Affine2D worldToScreen = context.toScreen * local.Inverse();
  // The determinant is an area factor, so its root is a length: 4 means 2 pixels per world unit.
  float perUnit = std::sqrt(std::fabs(worldToScreen.Determinant()));
  Color tint = DrawColor(context);
  particles().DrawParticles(context.tessellator, worldToScreen, perUnit, tint);
}

}  // namespace ink::ui
