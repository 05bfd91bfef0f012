#pragma once

#include <span>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/LayerMask.h"
#include "game/level_objects/ObjectBase.h"

namespace ink {

class EdgeCollider2D;
class LineRenderer;
class Transform;

// Whether a laser is on.
enum class TypeLaser { IsShoot = 0, IsNotShoot = 1 };
inline constexpr EnumEntry kTypeLaserNames[] = {{0, "IsShoot"}, {1, "IsNotShoot"}};
constexpr std::span<const EnumEntry> EnumNames(TypeLaser) { return kTypeLaserNames; }

// A laser emitter. Its beam leaves the beam object's origin along that object's right axis and
// stops at the first thing on laserEndMask, found again every frame, so a line or a falling body
// put in the way shortens it; with nothing in the way it reaches BEAM_LENGTH. Once play has
// started, whatever crosses the beam on laserKillMask and carries a DeadSimpleImp (on itself or
// an ancestor) dies of Laser with a puff, and a character hit by it vanishes as well. The end of
// play does not stop it. A laser button toggles it on and off.
class LaserObject final : public ObjectBase {
 public:
  // World units the beam reaches when nothing stops it.
  static constexpr float BEAM_LENGTH = 100.0f;
  // The puff over a character the beam kills, and over anything else.
  static constexpr float CHARACTER_SMOKE_SCALE = 2.0f;
  static constexpr float SMOKE_SCALE = 1.0f;

  TypeLaser typeLaser = TypeLaser::IsShoot;
  // Draws the beam; its object is the beam's origin and its right axis the beam's direction.
  // Line renderers on that object's children are its glow and follow the same two positions.
  Ref<LineRenderer> laserLine;
  // The beam object's transform, set on the first frame.
  Ref<Transform> centerLinePoint;
  LayerMask laserEndMask;
  LayerMask laserKillMask;
  // The beam collider's two points, in the beam object's space: the origin and the beam's end.
  std::vector<Vector2> colliderPoints{Vector2::zero(), Vector2::zero()};
  Ref<EdgeCollider2D> laserCollider;
  // Moved to the beam's end every frame (the glow where it strikes); optional.
  Ref<Transform> beamEnd;
  bool isStart = false;
  // The beam's length now, world units.
  float distance = BEAM_LENGTH;

  // Harmless; the beam shows only when the laser is on.
  void Start() override;
  // The beam kills from now on.
  void StartGame() override { isStart = true; }
  // The beam goes on as it is.
  void EndGame() override {}
  // A button was pressed: on becomes off and off becomes on.
  void ButtonPressedInteract();

  // File fields: typeLaser, laserLine, laserEndMask, laserKillMask, laserCollider, beamEnd.
  void Reflect(FieldVisitor& v) override;

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  void ShowBeam(bool shown);
  // Places the beam's end (a point in the beam object's space) on every stroke, the end glow and
  // the collider.
  void Reach(Vector2 end);
  void KillAlong(Vector2 origin, Vector2 direction);

  // The beam's stroke and its glow, found on the first frame.
  std::vector<Ref<LineRenderer>> strokes_;
};

}  // namespace ink
