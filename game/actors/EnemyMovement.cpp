/*
 * Flies a bee by a cycle of path requests: StartFinding picks a destination and asks the seeker,
 * OnPathComplete stores the answer, and Update steers along it until the path ends or is blocked,
 * which starts the next request. The flags isStartGame, canMove and foundNewPath must all be set
 * before the bee steers, and isPushback suspends steering during a drift. Collisions feed the same
 * cycle by forcing a new request, or end it through DeadAction.
 */
#include "game/actors/EnemyMovement.h"

#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/WaitFor.h"
#include "engine/math/Mathf.h"
#include "engine/pathfinding/GridGraph.h"
#include "engine/pathfinding/Path.h"
#include "engine/pathfinding/Seeker.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Tweens.h"
#include "game/actors/ActorTuning.h"
#include "game/actors/LethalTags.h"
#include "game/common/SoundManager.h"
#include "game/drawing/Drawer.h"
#include "game/session/EffectManager.h"
#include "game/session/GameManager.h"
#include "game/session/GameTags.h"

namespace ink {

namespace {

// Sounds and puffs of the play are skipped while a popup covers the play screen.
bool GameplayOnTop() { return !GameManager::playScreenCovered || !GameManager::playScreenCovered(); }

GridGraph* BeeGraph() {
  GameManager* game = GameManager::Instance();
  return game ? game->Graph() : nullptr;
}

Transform* RandomCharacter() {
  GameManager* game = GameManager::Instance();
  return game ? game->GetTarget() : nullptr;
}

// Taking a pointer to member lets callers name a clip without first checking that the sound
// manager exists.
void PlayGameplaySound(ClipPtr SoundManager::*clip) {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySfx(sound->sfxGameplay, sound->*clip);
}

}  // namespace

void EnemyMovement::Reflect(FieldVisitor& v) {
  v.Field("myRb", myRb);
  v.Field("seeker", seeker);
  v.Field("speed", speed);
}

Vector2 EnemyMovement::position() const { return transform().position().xy(); }

void EnemyMovement::Init() {
  target = RandomCharacter();
  // A reused bee may still hold the path of its last flight; clearing foundNewPath keeps Update
  // from steering along it.
  canMove = foundNewPath = isStartGame = isGoHoleBlack = isPushback = false;
  countingCollideWithObstacle = 0;  // bumps of the bee's last level count for nothing here
}

void EnemyMovement::Active() {
  // isStartGame has to be set before the request, because OnPathComplete drops any path that
  // arrives while it is false.
  isStartGame = canMove = true;
  if (Rigidbody2D* body = myRb.get()) body->SetBodyType(RigidbodyType2D::Dynamic);
  StartFinding(true);
}

void EnemyMovement::StopMovement() {
  isStartGame = false;
  // This ends the launch fallback, which would otherwise make the body dynamic again. A request
  // still pending is not cancelled; its path is ignored on arrival.
  StopAllCoroutines();
  if (Rigidbody2D* body = myRb.get()) {
    body->SetVelocity(Vector2::zero());
    body->SetBodyType(RigidbodyType2D::Kinematic);
  }
}

void EnemyMovement::GoStraight(Vector3 direction) { firstDirection = direction.xy(); }

// Tries the choices in order: a character if the game reports a way, a teleport unless the bee has
// used one, a point on the line, and last a character's position. For a point on the line, target
// still holds a character, so target and the returned position can differ. Returning the bee's own
// position means there is nothing to chase.
Vector2 EnemyMovement::ChooseDestination() {
  GameManager* game = GameManager::Instance();
  Vector2 here = position();
  if (game && game->CheckFindPath(here)) {
    target = RandomCharacter();
    return target ? target->position().xy() : here;
  }
  if (!isGoHoleBlack && game) {
    if (Transform* teleport = game->GetTeleportAvailable(here)) {
      target = teleport;
      return teleport->position().xy();
    }
  }
  target = RandomCharacter();
  if (!target) return here;  // a level without characters: nothing to chase
  if (Drawer* drawer = Drawer::Instance()) return drawer->GetRandomPosInLine();
  return target->position().xy();
}

void EnemyMovement::StartFinding(bool firstTime) {
  GameManager* game = GameManager::Instance();
  Seeker* requester = seeker.get();
  // Returning here changes no state, so a bee at the end of its path comes back through Move on
  // the next frame and tries again.
  if (!requester || (game && game->IsGraphScanning()) || !requester->IsDone()) return;
  Vector2 destination = ChooseDestination();
  if (Rigidbody2D* body = myRb.get()) body->SetBodyType(RigidbodyType2D::Dynamic);
  canMove = foundNewPath = false;
  if (firstTime) {
    currentSpeed = Random::Range(ActorTuning::LAUNCH_SPEED_MIN * speed, ActorTuning::LAUNCH_SPEED_MAX * speed);
    float lift = Random::Range(-ActorTuning::LAUNCH_HEIGHT_SPREAD, ActorTuning::LAUNCH_HEIGHT_SPREAD);
    // The random lift comes before the position is read, so the launch path starts at the shifted
    // height.
    transform().Translate({0.0f, lift, 0.0f});
    Vector2 from = position();
    Request(from, from + firstDirection * ActorTuning::LAUNCH_DISTANCE);
    StartCoroutine(WaitForScanNewPath());
  } else {
    currentSpeed = speed;
    RequestPathTo(destination);
  }
  currentWaypoint = 0;
}

void EnemyMovement::RequestPathTo(Vector2 destination) {
  // The offset is at most REPLAN_START_RADIUS long, so the path may begin slightly beside the bee.
  Request(position() + Random::insideUnitCircle() * ActorTuning::REPLAN_START_RADIUS, destination);
}

void EnemyMovement::Request(Vector2 from, Vector2 to) {
  Seeker* requester = seeker.get();
  // After a refusal foundNewPath stays false and Move does not run; a later bump can still ask for
  // a new path.
  if (requester && requester->StartPath(from, to, [this](Path& p) { OnPathComplete(p); })) return;
  Log::Error("bee '{}': path request from ({}, {}) to ({}, {}) failed; rescanning the graph", gameObject().name(),
             from.x, from.y, to.x, to.y);
  if (GameManager* game = GameManager::Instance()) game->RescanGraph();
}

// Aims at a target when the launch path is late; a launch path that arrives first stops it.
Routine EnemyMovement::WaitForScanNewPath() {
  co_await WaitFor::Seconds(ActorTuning::REAIM_DELAY);
  // The pending request has to go first. StartFinding would turn back at it, which is why this
  // routine makes its own request.
  if (Seeker* requester = seeker.get()) requester->CancelCurrentPathRequest();
  Vector2 destination = ChooseDestination();
  if (Rigidbody2D* body = myRb.get()) body->SetBodyType(RigidbodyType2D::Dynamic);
  canMove = foundNewPath = false;
  RequestPathTo(destination);
  currentWaypoint = 0;
}

void EnemyMovement::OnPathComplete(Path& p) {
  if (!isStartGame || p.error) return;
  // Ends the launch fallback, so that it cannot cancel or replace the path just received.
  StopAllCoroutines();
  canMove = foundNewPath = true;
  // Claims and releases must balance: the old path is given back before the new one is held, and
  // receiving the same path again adds no second claim.
  if (path_ != &p) {
    if (path_) path_->Release(this);
    path_ = &p;
    p.Claim(this);
  }
  currentWaypoint = 0;
  currentPath = p.vectorPath;
  GridGraph* graph = BeeGraph();
  // Remembers the current scan, so only later rescans cause the path to be tested again.
  checkedScan_ = graph ? graph->scanCount() : 0;
}

// The line falls and turns after the path was found: a bee that kept flying a path the line now
// lies across would press against the line until the clock ran out.
bool EnemyMovement::PathBlockedByRescan() {
  GridGraph* graph = BeeGraph();
  if (!graph || graph->scanCount() == checkedScan_) return false;
  // Recorded before the test, so the walk along the path runs once per scan and not every frame.
  checkedScan_ = graph->scanCount();
  Vector2 from = position();
  // Tests the leg from the bee to its next waypoint, then the legs between the remaining ones.
  // With 5 waypoints and currentWaypoint at 3, that is bee to 3, then 3 to 4.
  for (size_t i = static_cast<size_t>(currentWaypoint); i < currentPath.size(); ++i) {
    Vector2 to = currentPath[i].xy();
    if (!graph->IsLineWalkable(from, to)) return true;
    from = to;
  }
  return false;
}

void EnemyMovement::Update() {
  if (isStartGame && canMove && foundNewPath && path_) Move();
}

void EnemyMovement::Move() {
  // Leaving the velocity alone during a drift lets the bump carry the bee.
  if (isPushback) return;
  Vector2 here = position();
  auto count = static_cast<int>(currentPath.size());
  // At most one waypoint is passed per frame. With 4 waypoints, reaching index 3 raises
  // currentWaypoint to 4, which ends the path; an empty path ends at once without being indexed.
  if (currentWaypoint < count &&
      Vector2::Distance(here, currentPath[static_cast<size_t>(currentWaypoint)].xy()) < ActorTuning::WAYPOINT_RADIUS) {
    ++currentWaypoint;
  }
  if (currentWaypoint >= count || PathBlockedByRescan()) {
    StartFinding(false);
    return;
  }
  Vector2 d = currentPath[static_cast<size_t>(currentWaypoint)].xy() - here;
  Rigidbody2D* body = myRb.get();
  if (!body) return;
  body->SetVelocity(d.normalized() * currentSpeed);
  // The angle of flight is measured from the x axis, so straight up gives 90 degrees before the
  // artwork's offset is added.
  body->SetRotation(std::atan2(d.y, d.x) * Mathf::Rad2Deg + ActorTuning::BEE_FACING_OFFSET);
}

void EnemyMovement::OnCollisionEnter2D(const Collision2D& collision) {
  GameObject& other = collision.gameObject();
  // Lethal tags are tested first, so they kill a resting or drifting bee too.
  if (std::optional<DieReason> reason = LethalTagReason(other)) {
    DeadAction(*reason);
    return;
  }
  if (!isStartGame || isPushback) return;
  if (other.CompareTag(GameTags::WUMBLE) && GameplayOnTop()) PlayGameplaySound(&SoundManager::bug_collision);
  // Bumps during a drift never get here. With a limit of 2, the first bump leaves the count at 1,
  // and the second resets it to 0 and re-plans.
  if (++countingCollideWithObstacle >= ActorTuning::BUMPS_PER_REPLAN) {
    countingCollideWithObstacle = 0;
    StartFinding(false);
  }
  isPushback = true;
  t = Tweens::DelayedCall(ActorTuning::PUSHBACK_SECONDS, [this] { isPushback = false; }, true);
  t.SetTarget(gameObject());
}

void EnemyMovement::OnTriggerEnter2D(Collider2D& other) {
  if (std::optional<DieReason> reason = LethalTagReason(other.gameObject())) DeadAction(*reason);
}

void EnemyMovement::DeadAction(DieReason) {
  // Several lethal contacts can arrive for one bee; only the first gets past this test, so there
  // is one bang and one puff.
  if (!gameObject().activeSelf()) return;
  t.Kill();
  StopAllCoroutines();
  // The bee goes inactive before the game is asked about the bees, so that it no longer counts as
  // flying itself.
  gameObject().SetActive(false);
  GameManager* game = GameManager::Instance();
  if (game && game->IsDeadAllBee()) {
    Log::Info("DieAll");
    if (SoundManager* sound = SoundManager::Instance()) sound->ActiveBugSound(false);
  }
  if (GameplayOnTop()) {
    PlayGameplaySound(&SoundManager::explosion_death);
    if (EffectManager* effects = EffectManager::Instance()) {
      effects->SpawnEffect(transform().position(), ActorTuning::BEE_DEATH_SMOKE_SCALE);
    }
  }
}

void EnemyMovement::OnDisable() {
  // Killing the tween can leave isPushback set; Init clears it before the next flight.
  t.Kill();
  StopAllCoroutines();
}

// Disabling keeps the claim on the last path, so a bee that is destroyed has to give it back here.
void EnemyMovement::OnDestroy() {
  if (path_) path_->Release(this);
  path_ = nullptr;
}

INK_REGISTER_COMPONENT(EnemyMovement)

}  // namespace ink
