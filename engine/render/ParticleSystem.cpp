/*
 * Simulates particles in one packed vector and draws each as a sprite or a disc. Update picks the
 * clock and hands its delta to Step, which moves the particles, closes the gaps left by dead ones
 * and then emits from the bursts and the steady rate. Step emits only after Play has started a
 * cycle, while Emit works at any time. Drawing is const yet fills discs_, a cache that goes by
 * particle index, so the two vectors have to be reordered together.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Sprite.h"
#include "engine/render/Tessellator.h"

namespace ink {

INK_REGISTER_COMPONENT(ParticleSystem)

namespace {
// Accepts the ends in either order: (4, 2) picks between 2 and 4.
float Pick(Vector2 range) { return Random::Range(std::min(range.x, range.y), std::max(range.x, range.y)); }
}  // namespace

void ParticleSystem::Start() {
  // A Play called before Start has already released the bursts at time 0; the started_ check
  // avoids restarting that cycle.
  if (playOnAwake && !started_) Play();
}

void ParticleSystem::Play() {
  started_ = true;
  emitting_ = true;
  time_ = 0.0f;
  rateCarry_ = 0.0f;
  // EmitBursts leaves out its lower bound, so the window starts at -1 to let a burst at time 0
  // through.
  EmitBursts(-1.0f, 0.0f);
}

void ParticleSystem::Stop() { emitting_ = false; }
void ParticleSystem::Clear() { particles_.clear(); }

void ParticleSystem::Emit(int count) {
  Vector3 origin = transform().position();
  float up = transform().rotation() + 90.0f;
  // On the canvas y points down, so "up" is the negative y axis there.
  float ySign = space == ParticleSpace::Screen ? -1.0f : 1.0f;
  // A scaled emitter makes a bigger burst: wider, faster and with bigger particles.
  Vector3 lossy = transform().lossyScale();
  float scale = std::max(std::abs(lossy.x), std::abs(lossy.y));
  // Particles beyond maxParticles are dropped, not held for later, and a count of 0 or less emits
  // nothing.
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
    // Half the spread falls on either side: 60 degrees gives up to 30 each way.
    float angle = (up + Random::Range(-0.5f, 0.5f) * spread) * Mathf::Deg2Rad;
    Vector2 dir{std::cos(angle), std::sin(angle) * ySign};
    Vector2 offset = emitRadius > 0.0f ? Random::insideUnitCircle() * (emitRadius * scale) : Vector2{};
    // The floor keeps the division by lifetime in DrawParticles away from zero.
    float lifetime = std::max(Pick(startLifetime), 1e-3f);
    particles_.push_back({Vector2(origin.x, origin.y) + offset, dir * (Pick(startSpeed) * scale), 0.0f, lifetime,
                          Pick(startSize) * scale});
  }
}

void ParticleSystem::EmitBursts(float from, float to) {
  for (const ParticleBurst& b : bursts) {
    // Open below and closed above, so back-to-back windows release a burst on their shared
    // boundary once.
    if (b.time > from && b.time <= to) Emit(b.count);
  }
}

void ParticleSystem::Update() { Step(useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()); }

void ParticleSystem::Step(float dt) {
  if (dt <= 0.0f) return;
  // Gravity is set with y up in both spaces and flipped here for the canvas, where y points down.
  Vector2 g = space == ParticleSpace::Screen ? Vector2(gravity.x, -gravity.y) : gravity;
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity += g * dt;
    p.position += p.velocity * dt;
  }
  // The dead leave in order; their discs move past the live ones with their buffers, for reuse.
  size_t alive = 0;
  for (size_t i = 0; i < particles_.size(); ++i) {
    if (particles_[i].age >= particles_[i].lifetime) continue;
    // With A, B, C and B dead, C moves to slot 1 and trades discs with it, so C keeps its
    // triangles and B's buffers wait in slot 2.
    if (alive != i) {
      particles_[alive] = particles_[i];
      if (i < discs_.size()) std::swap(discs_[alive], discs_[i]);
    }
    ++alive;
  }
  particles_.resize(alive);
  if (!emitting_) return;
  float cycle = std::max(duration, 1e-3f);
  float next = time_ + dt;
  if (next >= cycle && !loop) {
    EmitBursts(time_, cycle);
    emitting_ = false;
    return;
  }
  EmitBursts(time_, std::min(next, cycle));
  // The fraction left over is carried to the next step: 10 per second at 0.016 s adds 0.16, so the
  // seventh step reaches 1.12, emits one and keeps 0.12.
  rateCarry_ += rateOverTime * dt;
  int count = static_cast<int>(rateCarry_);
  rateCarry_ -= static_cast<float>(count);
  Emit(count);
  // The overshoot opens the next cycle: from 0.95 a step of 0.1 in a 1 s cycle leaves 0.05, and
  // bursts from 0 to 0.05 go out in this same step.
  if (next >= cycle) {
    next -= cycle;
    EmitBursts(-1.0f, next);
  }
  time_ = next;
}

void ParticleSystem::Draw(DrawContext& context) {
  if (!drawnByRenderSystem) return;
  bool onCanvas = space == ParticleSpace::Screen;
  DrawParticles(context.tessellator, onCanvas ? context.canvasToScreen : context.worldToScreen,
                onCanvas ? context.pixelsPerCanvasPixel : context.pixelsPerUnit, Color::white());
}

void ParticleSystem::DrawParticles(Tessellator& tessellator, const Affine2D& m, float scale, Color tint) const {
  if (particles_.empty()) return;
  const Sprite* look = sprite.Get();
  for (const Particle& p : particles_) {
    float t = p.age / p.lifetime;
    float size = p.size * Mathf::LerpUnclamped(1.0f, endSizeScale, t);
    Color c = Color::Lerp(startColor, endColor, t) * tint;
    if (size <= 0.0f || c.a <= 0.0f) continue;
    Vector2 at = m.Apply(p.position);
    if (look) {
      // Fits the sprite's longer side to the particle's size: a 2 x 1 sprite at 40 pixels gets k =
      // 20 and covers 40 x 20. The negative k flips its y axis.
      float k = size * scale / std::max(look->size.x, look->size.y);
      look->Draw(tessellator, Affine2D{k, 0, 0, -k, at.x, at.y}, c);
    } else {
      DrawDisc(static_cast<size_t>(&p - particles_.data()), at, 0.5f * size * scale, c, tessellator.drawList());
    }
  }
}

void ParticleSystem::DrawDisc(size_t index, Vector2 at, float radius, Color color, DrawList& out) const {
  if (index >= discs_.size()) discs_.resize(index + 1);
  Disc& disc = discs_[index];
  // Exact comparison: a particle whose size or colour changes with age gets new triangles at each
  // draw, while a constant one only has them moved.
  if (!disc.made || !(disc.radius == radius) || !(disc.color == color)) {
    scratch_.Clear();
    discTessellator_.FillCircle(Vector2::zero(), radius, color);
    // discTessellator_ writes only into scratch_, so the result is swapped out, and the disc's old
    // list becomes the next scratch.
    std::swap(disc.mesh, scratch_);
    disc.radius = radius;
    disc.color = color;
    disc.made = true;
  }
  out.AppendMesh(disc.mesh, Affine2D{1.0f, 0.0f, 0.0f, 1.0f, at.x, at.y}, Color::white());
}

void ParticleSystem::Reflect(FieldVisitor& v) {
  v.Field("duration", duration);
  v.Field("loop", loop);
  v.Field("playOnAwake", playOnAwake);
  v.Field("useUnscaledTime", useUnscaledTime);
  v.Field("startLifetime", startLifetime);
  v.Field("startSpeed", startSpeed);
  v.Field("startSize", startSize);
  v.Field("endSizeScale", endSizeScale);
  v.Field("spread", spread);
  v.Field("emitRadius", emitRadius);
  v.Field("gravity", gravity);
  v.Field("startColor", startColor);
  v.Field("endColor", endColor);
  v.Field("rateOverTime", rateOverTime);
  v.Field("bursts", bursts);
  v.Field("maxParticles", maxParticles);
  v.Field("space", space);
  v.Field("sprite", sprite.name);
  v.Field("sortingOrder", order);
}

}  // namespace ink
