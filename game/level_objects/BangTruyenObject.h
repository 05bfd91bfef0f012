#pragma once

#include <span>
#include <vector>

#include "engine/core/FieldRef.h"
#include "engine/core/Ref.h"
#include "game/level_objects/ObjectBase.h"

namespace ink {

class RotateComponent;
class SpriteRenderer;
class SurfaceEffector2D;
class Transform;

// The way a conveyor's top runs.
enum class Direction { LEFT = 0, RIGHT = 1 };
inline constexpr EnumEntry kDirectionNames[] = {{0, "LEFT"}, {1, "RIGHT"}};
constexpr std::span<const EnumEntry> EnumNames(Direction) { return kDirectionNames; }

// A conveyor belt. Its belt sprite's width sets its length: the wheels sit at its two ends and
// both running surfaces are made that long. Once play starts its two surface effectors carry
// what rests on them at `force` world units per second (top one way, bottom the other), the
// wheels turn and the marks on the belt run; after play the marks stop but the belt still
// carries, since the level is cleared soon after.
class BangTruyenObject final : public ObjectBase {
 public:
  BangTruyenObject() = default;

  // Surface speed, world units per second.
  float force = 2.0f;
  Direction direction = Direction::RIGHT;
  Ref<RotateComponent> leftRotate;
  Ref<RotateComponent> rightRotate;
  // The belt; its drawn width is the belt's length.
  Ref<SpriteRenderer> bangTruyenSpr;
  // The two running surfaces, top then bottom; each carries through its object's colliders.
  std::vector<Ref<SurfaceEffector2D>> surfaceEffector;
  // Per surface, the row of marks that runs with it (its children, laid out along the belt).
  std::vector<Ref<Transform>> surfaceMarks;
  // Per surface, how far its marks have run, in mark spacings; filled on the first frame.
  std::vector<float> surfaceOffset;
  // The arrow, mirrored for LEFT.
  Ref<Transform> directionSpr;
  bool isstarted = false;

  // Distance between two marks of a row, world units: one unit of the belt's pattern.
  static constexpr float MARK_SPACING = 0.5f;
  // Thickness of each running surface's collider.
  static constexpr float SURFACE_THICKNESS = 0.12f;

  // 1 for RIGHT, -1 for LEFT.
  float Sign() const { return direction == Direction::RIGHT ? 1.0f : -1.0f; }
  // The belt's length: the belt sprite's width as drawn.
  float Width() const;

  void Start() override;
  void StartGame() override;
  void EndGame() override { isstarted = false; }

  // File fields: force, direction, leftRotate, rightRotate, bangTruyenSpr, surfaceEffector,
  // surfaceMarks, directionSpr.
  void Reflect(FieldVisitor& v) override;

 protected:
  void Update() override;

 private:
  // Wheels to the ends, surfaces to the belt's length, the arrow to the direction.
  void Layout();
  void PlaceMarks();
};

}  // namespace ink
