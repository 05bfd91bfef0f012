#pragma once

#include <cmath>
#include <cstdint>

#include "engine/math/Vector2.h"

namespace ink {

// Every tuning value of the physics layer, with its unit. World units are metres to Box2D.
struct PhysicsSettings {
  // Gravity of a new world, world units per second squared.
  static constexpr Vector2 kGravity{0.0f, -9.81f};
  // Solver passes per step; Box2D's recommended values.
  static constexpr int kVelocityIterations = 8;
  static constexpr int kPositionIterations = 3;
  // Mass per square world unit of every solid collider (triggers weigh nothing).
  static constexpr float kDensity = 1.0f;
  // A fresh collider's material: Coulomb friction and restitution, both unitless.
  static constexpr float kFriction = 0.4f;
  static constexpr float kBounciness = 0.0f;
  // A fresh hinge motor's torque limit, newton metres.
  static constexpr float kMaxMotorTorque = 10000.0f;
  // Rays longer than this (world units) are cut to it, so an "endless" ray keeps float precision.
  static constexpr float kMaxRayDistance = 100000.0f;
  // Convex pieces thinner than this (square world units) are dropped when bodies are built; they
  // cannot stop anything and Box2D refuses them.
  static constexpr float kMinPieceArea = 1e-6f;
  // Edges shorter than this (world units) are dropped when bodies are built.
  static constexpr float kMinEdgeLength = 0.005f;
  // How often, on average per edge, the edges of a polygon collider's outline may cross or touch
  // one another (a crossing counts on both edges). Beyond, the outline is a tangle whose pieces
  // grow with the square of its size; each of its paths is filled to its convex hull instead.
  // Drawn strokes and grounds meet themselves less than twice per edge.
  static constexpr int kMaxCrossingsPerEdge = 8;
  // Layer a raycast ignores unless asked for it by mask.
  static constexpr int kIgnoreRaycastLayer = 2;

  // Limits no level reaches; past them Box2D asserts or its broad phase blows up, so values beyond
  // are refused. Positions and vertices, world units from the origin.
  static constexpr float kMaxCoordinate = 10000.0f;
  // A shape's radius or half-extent after scaling, world units.
  static constexpr float kMaxShapeSize = 1000.0f;
  // The absolute value of any scale factor of a body's transform.
  static constexpr float kMaxScale = 1000.0f;
  // The absolute value of a body's gravity scale.
  static constexpr float kMaxGravityScale = 1000.0f;
  // Outline points of one polygon collider, and points of one edge collider.
  static constexpr int kMaxPolygonVertices = 2048;
  static constexpr int kMaxEdgeVertices = 4096;

  // Whether a position or vertex lies within kMaxCoordinate of the origin on both axes (false for
  // a point that is not a finite number).
  static bool WithinWorld(Vector2 p) {
    return std::fabs(p.x) <= kMaxCoordinate && std::fabs(p.y) <= kMaxCoordinate;
  }
};

}  // namespace ink
