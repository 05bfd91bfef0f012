#pragma once

#include <limits>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/RaycastHit2D.h"

namespace ink {

class Collider2D;

// Queries of the physics world of SceneManager::activeScene() (none when there is no active scene
// or it has no PhysicsWorld), and the engine-wide layer collision matrix. World units, main
// thread, never from inside Box2D. Queries see colliders as they stand after the last step plus
// any added, removed or reshaped since. Queries from beyond PhysicsSettings::kMaxCoordinate, and
// circles larger than kMaxShapeSize, are refused with a warning and find nothing.
class Physics2D {
 public:
  // Every layer but "Ignore Raycast".
  static constexpr LayerMask kDefaultRaycastLayers = ~LayerMask::Layer(PhysicsSettings::kIgnoreRaycastLayer);

  // The nearest collider on `mask` along the ray (direction need not be unit length; a zero one
  // finds nothing). Rays are cut to PhysicsSettings::kMaxRayDistance. A ray that starts inside a
  // collider reports it, at distance 0.
  static RaycastHit2D Raycast(Vector2 origin, Vector2 direction,
                              float distance = std::numeric_limits<float>::infinity(),
                              LayerMask mask = kDefaultRaycastLayers);
  // Every collider on `mask` along the ray, once each at its nearest hit, nearest first.
  static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction,
                                              float distance = std::numeric_limits<float>::infinity(),
                                              LayerMask mask = kDefaultRaycastLayers);
  // A collider on `mask` that overlaps the circle, or null. A radius of 0 asks which colliders
  // contain the point.
  static Collider2D* OverlapCircle(Vector2 point, float radius, LayerMask mask = kDefaultRaycastLayers);
  // Every collider on `mask` that overlaps the circle, once each, in the order the broad phase
  // finds them.
  static std::vector<Collider2D*> OverlapCircleAll(Vector2 point, float radius,
                                                   LayerMask mask = kDefaultRaycastLayers);

  // Whether queries report triggers (default true).
  static bool queriesHitTriggers();
  static void SetQueriesHitTriggers(bool hit);

  // The collision matrix: whether colliders on layers a and b (0..31) ignore each other. All
  // pairs collide until told otherwise; changes apply to every world at its next step.
  static void IgnoreLayerCollision(int a, int b, bool ignore = true);
  static bool GetIgnoreLayerCollision(int a, int b);
  // Grows whenever the matrix changes.
  static unsigned layerMatrixVersion();
};

}  // namespace ink
