#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldRef.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/DrawList.h"
#include "engine/render/Drawable.h"
#include "engine/render/SpriteLookup.h"
#include "engine/render/Tessellator.h"

namespace ink {

struct Sprite;

// Where particles live: in the world (world units, y up, seen through the camera) or on the
// screen's reference canvas (canvas pixels, y down, drawn over the world), for effects on menus.
enum class ParticleSpace { World = 0, Screen = 1 };

inline constexpr EnumEntry kParticleSpaceNames[] = {{0, "World"}, {1, "Screen"}};
constexpr std::span<const EnumEntry> EnumNames(ParticleSpace) { return kParticleSpaceNames; }

// A number of particles released at a moment of each cycle.
struct ParticleBurst {
  float time = 0.0f;  // seconds from the start of the cycle
  int count = 10;
  void Reflect(FieldVisitor& v) {
    v.Field("time", time);
    v.Field("count", count);
  }
};

// Emits round (or sprite) particles from its object's position: bursts and a steady rate over a
// cycle of `duration` seconds, played once or looped. Each particle flies out within `spread`
// degrees of the object's up axis, falls with `gravity`, and grows and changes colour from its
// start values to its end values over its life. Simulated in Update on scaled time (or unscaled
// time for menus); random values come from the game's seeded Random, so runs repeat.
class ParticleSystem final : public Behaviour, public Drawable {
 public:
  ParticleSystem() = default;

  // Starts a new cycle (emission from time 0). Particles already flying go on.
  void Play();
  // Stops emitting; particles already flying live out their lives.
  void Stop();
  // Removes every particle at once.
  void Clear();
  // Emitting, or particles still alive.
  bool IsPlaying() const { return emitting_ || !particles_.empty(); }
  bool isEmitting() const { return emitting_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  // Releases `count` particles now.
  void Emit(int count);

  // Settings; spans are (min, max) picked at random per particle.
  float duration = 1.0f;       // seconds of one cycle
  bool loop = false;
  bool playOnAwake = true;
  bool useUnscaledTime = false;
  Vector2 startLifetime{1.0f, 1.0f};  // seconds
  Vector2 startSpeed{2.0f, 4.0f};     // units per second
  Vector2 startSize{0.2f, 0.3f};      // diameter in units
  float endSizeScale = 1.0f;          // size at the end of life over the start size
  float spread = 360.0f;              // degrees, centred on the up axis
  float emitRadius = 0.0f;            // particles start anywhere within this radius
  Vector2 gravity{0.0f, 0.0f};        // units per second squared
  Color startColor = Color::white();
  Color endColor = Color::white().WithAlpha(0.0f);
  float rateOverTime = 0.0f;          // particles per second while emitting
  std::vector<ParticleBurst> bursts;
  int maxParticles = 500;
  ParticleSpace space = ParticleSpace::World;
  // Drawn with this sprite when named, else as a disc. Mutable: drawing looks it up.
  mutable SpriteLookup sprite;
  int order = 0;
  // Whether the scene's RenderSystem draws it. A UI effect clears it and draws the particles
  // itself, in its canvas's order, through DrawParticles.
  bool drawnByRenderSystem = true;

  DrawSpace drawSpace() const override { return space == ParticleSpace::Screen ? DrawSpace::Canvas : DrawSpace::World; }
  int sortingOrder() const override { return order; }
  void Draw(DrawContext& context) override;
  // Draws the particles through `toScreen` (from their space's units to target pixels), with
  // `pixelsPerUnit` target pixels per unit for their sizes and colours multiplied by `tint`.
  void DrawParticles(Tessellator& tessellator, const Affine2D& toScreen, float pixelsPerUnit, Color tint) const;
  void Reflect(FieldVisitor& v) override;

 protected:
  void Start() override;
  void Update() override;

 private:
  struct Particle {
    Vector2 position, velocity;
    float age, lifetime, size;
  };

  // A disc particle's triangles, made around the origin and moved along with it, kept while its
  // radius and colour on screen stay the same.
  struct Disc {
    float radius = 0.0f;
    Color color;
    bool made = false;
    DrawList mesh;
  };

  void Step(float dt);
  void EmitBursts(float from, float to);
  // Appends the disc of particle `index` at `at` (target pixels).
  void DrawDisc(size_t index, Vector2 at, float radius, Color color, DrawList& out) const;

  std::vector<Particle> particles_;
  // By particle index; past the live particles, lists kept for the next ones to take.
  mutable std::vector<Disc> discs_;
  mutable DrawList scratch_;
  mutable Tessellator discTessellator_{scratch_};
  float time_ = 0.0f;
  float rateCarry_ = 0.0f;
  bool emitting_ = false;
  bool started_ = false;
};

}  // namespace ink
