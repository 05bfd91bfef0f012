#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/CollisionHandler.h"
#include "engine/tween/Tween.h"
#include "game/level_objects/IDead.h"

namespace ink {

class Path;
class Rigidbody2D;
class Seeker;

// Steers one bee. Released by its hive, it flies a short launch path out of the hive, then asks
// the grid graph for paths toward a character and follows them waypoint by waypoint, facing
// where it flies, re-planning at every path's end, at every second bump and when a rescan of the
// graph finds the rest of its path blocked (the line has fallen across it). When the line walls
// every character in, it heads for a reachable teleport, else for a point of the line or
// straight at a character. A bump makes it drift for a moment; spikes, poison and the level's
// bounds kill it, and hazards kill it through IDead.
//
// States: pooled (inactive) -> Init (aimed, not in play) -> Active (launch path asked) ->
// following a path <-> drifting after a bump <-> waiting for a new path; StopMovement ends play
// (late paths are ignored), DeadAction leaves play until the pool hands the bee out again.
class EnemyMovement final : public Behaviour, public IDead, public CollisionHandler {
 public:
  EnemyMovement() = default;
  EnemyMovement(const EnemyMovement&) = delete;
  EnemyMovement& operator=(const EnemyMovement&) = delete;

  Ref<Rigidbody2D> myRb;
  Ref<Seeker> seeker;
  // What the bee was last aimed at (a character or a teleport); the path does the steering.
  Ref<Transform> target;
  // The last path's waypoints, world units.
  std::vector<Vector3> currentPath;
  float speed = 2.0f;  // world units per second
  int currentWaypoint = 0;
  bool canMove = false;
  float currentSpeed = 0.0f;  // world units per second, on the current path
  bool foundNewPath = false;
  bool isStartGame = false;
  Vector2 firstDirection;  // the launch direction, set by the hive
  bool isPushback = false;
  // Bumps toward the next re-plan; counted afresh each time the pool hands the bee out.
  int countingCollideWithObstacle = 0;
  // The bee has passed through a teleport: it no longer looks for one.
  bool isGoHoleBlack = false;
  // The pending end of a drift.
  Tween t;

  // Aims at a random character, with no bumps counted; not in play yet.
  void Init();
  // In play: the launch path is asked for.
  void Active();
  // Out of play: still and kinematic where it is.
  void StopMovement();
  // Sets the launch direction from the vector's x and y.
  void GoStraight(Vector3 direction);
  // Chooses a destination and asks for a path there; on the first time, the launch path out
  // of the hive instead. Nothing while the graph is being scanned or a request is pending.
  void StartFinding(bool firstTime);
  // Takes a finished path unless the bee is out of play or the path failed.
  void OnPathComplete(Path& p);
  // The bee leaves play in a puff of smoke; the last one silences the buzz. Told again, a dead
  // bee stays as it is.
  void DeadAction(DieReason reason) override;
  // The last path taken, for the length of a call; null before the first.
  const Path* path() const { return path_; }

  // File fields: myRb, seeker, speed.
  void Reflect(FieldVisitor& v) override;

 protected:
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnCollisionEnter2D(const Collision2D& collision) override;
  void OnTriggerEnter2D(Collider2D& other) override;

 private:
  // Sets target and returns where the bee should go now.
  Vector2 ChooseDestination();
  // Asks for a path from near the bee to `destination`.
  void RequestPathTo(Vector2 destination);
  // Asks for a path; on refusal the graph is rescanned and the failure logged.
  void Request(Vector2 from, Vector2 to);
  void Move();
  Routine WaitForScanNewPath();
  Vector2 position() const;

  // Whether a rescan since the path was found has blocked the rest of its way.
  bool PathBlockedByRescan();

  // Claimed from the scene's path pool until the next path arrives or the bee goes away.
  Path* path_ = nullptr;
  // The graph's scan the bee last checked its path against.
  int checkedScan_ = 0;
};

}  // namespace ink
