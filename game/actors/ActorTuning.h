#pragma once

#include "game/session/GameLayers.h"

namespace ink {

// Tuning of the characters, hives and bees, with units. Values a template sets per object (a
// bee's speed, a hive's bee count, collider sizes) live in the templates instead.
struct ActorTuning {
  // Scale of the smoke puff when a character dies on spikes, poison or a bound.
  static constexpr float CHARACTER_DEATH_SMOKE_SCALE = 3.0f;
  // Stings from which a character plays its hurt loop (the first plays the sting reaction).
  static constexpr int HURT_FROM_STING = 3;

  // Bees one hive may release; a level file asking for more is refused. Every bee is a body and a
  // path request, so thousands stall the level; shipped hives hold up to 6.
  static constexpr int MAX_BEES_PER_HIVE = 100;
  // Seconds of game time after the bees leave before the hive is drawn over them.
  static constexpr float HIVE_CLOSE_DELAY = 0.5f;
  // Sorting order of the hive's sprites from then on.
  static constexpr int HIVE_CLOSED_SORTING_ORDER = 2;

  // A bee's launch speed is its speed times a random factor in this range.
  static constexpr float LAUNCH_SPEED_MIN = 0.7f;
  static constexpr float LAUNCH_SPEED_MAX = 1.2f;
  // World units a bee is moved up or down, at most, as it leaves the hive.
  static constexpr float LAUNCH_HEIGHT_SPREAD = 0.5f;
  // World units of the launch path along the hive's facing direction.
  static constexpr float LAUNCH_DISTANCE = 2.0f;
  // Seconds of game time a bee waits for its launch path before it aims at a target instead.
  static constexpr float REAIM_DELAY = 0.1f;
  // A new path starts this far (world units, at most) from the bee, so bees spread out.
  static constexpr float REPLAN_START_RADIUS = 1.5f;
  // World units from a waypoint at which a bee counts it as reached.
  static constexpr float WAYPOINT_RADIUS = 0.3f;
  // Seconds of real time a bee drifts after a bump before it steers again.
  static constexpr float PUSHBACK_SECONDS = 0.1f;
  // Bumps after which a bee plans a new path.
  static constexpr int BUMPS_PER_REPLAN = 2;
  // Degrees added to the flight direction: the bee's artwork faces -x at rotation 0.
  static constexpr float BEE_FACING_OFFSET = -180.0f;
  // Scale of the smoke puff when a bee dies.
  static constexpr float BEE_DEATH_SMOKE_SCALE = 1.0f;

  // The bees' path graph: what walls them in (the ground and fixed geometry, the line, the level
  // objects, and anything left on the default layer; not characters, bees or trigger areas).
  static constexpr int BEE_OBSTACLE_LAYERS =
      1 << 0 | 1 << GameLayers::MAP | 1 << GameLayers::LINE | 1 << GameLayers::OBJECT;
  // World units of clearance the bees' graph asks of a node: it is blocked when a circle this wide
  // at its centre touches an obstacle. An opening a bee flies through with a little room to spare
  // (1.2 bodies of 0.44, 0.53) must keep a row of walkable nodes wherever the 0.25 grid falls on it,
  // so the circle is that opening less one node; wider, a gap under a fallen line closes in the
  // graph while the bee would still fit through it.
  static constexpr float BEE_CLEARANCE = 0.27f;
};

}  // namespace ink
