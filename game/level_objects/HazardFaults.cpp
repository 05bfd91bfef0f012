/*
 * Checks the hazards of a scene for settings that leave them useless or out of range, and returns
 * one line of text per fault. Find creates the list and a Report that writes into it, then runs
 * the checks in a fixed order. Most checks look at a single component; those for switches with
 * doors and for teleports take the whole scene, because a fault there depends on which object
 * refers to which. The checks only read the components, and an empty result means that none of
 * them found a fault.
 */
#include "game/level_objects/HazardFaults.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "game/level_objects/BangTruyenObject.h"
#include "game/level_objects/BombObject.h"
#include "game/level_objects/CongTacObject.h"
#include "game/level_objects/DoorInteract.h"
#include "game/level_objects/FanObject.h"
#include "game/level_objects/LaserButtonObject.h"
#include "game/level_objects/LaserObject.h"
#include "game/level_objects/LavaSound.h"
#include "game/level_objects/PlatformPatrol.h"
#include "game/level_objects/PuncherSpringObject.h"
#include "game/level_objects/SpiderObject.h"
#include "game/level_objects/TeleportObject.h"
#include "game/session/GameLayers.h"

namespace ink {

namespace {

// Climbs from the object to its root, putting each ancestor's name in front: a Blade under Saw
// under Level gives Level/Saw/Blade. Siblings that share a name get the same path.
std::string PathOf(const GameObject& object) {
  std::string path = object.name();
  for (const Transform* up = object.transform().parent(); up; up = up->parent()) {
    path = up->gameObject().name() + "/" + path;
  }
  return path;
}

// Gives all the checks one message format. It holds a reference to the caller's list, not a copy,
// so the list must outlive it.
class Report {
 public:
  explicit Report(std::vector<std::string>& out) : out_(out) {}
  void Fault(const GameObject& object, std::string_view component, std::string_view field, std::string_view what) {
    out_.push_back(fmt::format("object '{}', component {}, field {}: {}", PathOf(object), component, field, what));
  }

 private:
  std::vector<std::string>& out_;
};

void CheckBomb(const BombObject& bomb, Report& report) {
  const GameObject& o = bomb.gameObject();
  if (!bomb.bombRigid) report.Fault(o, "BombObject", "bombRigid", "no body: the bomb never falls");
  // The negated comparison makes NaN a fault along with zero and negative values; the other fields
  // below that must be positive are tested in the same form. The upper limit is an else branch, so
  // a radius gives at most one fault.
  if (!(bomb.radiusBomb > 0.0f)) {
    report.Fault(o, "BombObject", "radiusBomb", fmt::format("{} reaches nothing", bomb.radiusBomb));
  } else if (bomb.radiusBomb > HazardFaults::MAX_BLAST_RADIUS) {
    report.Fault(o, "BombObject", "radiusBomb",
                 fmt::format("{} world units, beyond the limit of {}", bomb.radiusBomb, HazardFaults::MAX_BLAST_RADIUS));
  }
  // A count equal to MAX_SHOWN_COUNT still passes.
  if (bomb.countDown > BombObject::MAX_SHOWN_COUNT) {
    report.Fault(o, "BombObject", "countDown",
                 fmt::format("{} seconds, beyond the {} the bomb's face can show", bomb.countDown,
                             BombObject::MAX_SHOWN_COUNT));
  }
  if (bomb.layerBombInteract == LayerMask::Nothing()) {
    report.Fault(o, "BombObject", "layerBombInteract", "no layer: the blast harms nothing");
  }
}

// The two tests are independent, so a laser with neither a beam nor a layer gives two faults.
void CheckLaser(const LaserObject& laser, Report& report) {
  const GameObject& o = laser.gameObject();
  if (!laser.laserLine) report.Fault(o, "LaserObject", "laserLine", "no beam");
  if (laser.laserKillMask == LayerMask::Nothing()) report.Fault(o, "LaserObject", "laserKillMask", "no layer: the beam kills nothing");
}

void CheckButton(const LaserButtonObject& button, Report& report) {
  const GameObject& o = button.gameObject();
  // An unset slot is named by its index: if only the second entry is unset, the fault names
  // objectInteractWhenActive[1]. An empty list skips this loop and gets the single fault below
  // instead.
  for (size_t i = 0; i < button.objectInteractWhenActive.size(); ++i) {
    if (!button.objectInteractWhenActive[i]) {
      report.Fault(o, "LaserButtonObject", fmt::format("objectInteractWhenActive[{}]", i), "points at no laser");
    }
  }
  if (button.objectInteractWhenActive.empty()) {
    report.Fault(o, "LaserButtonObject", "objectInteractWhenActive", "empty: the button switches no laser");
  }
}

// A switch drives one door; a door that no switch drives never moves.
void CheckSwitchesAndDoors(Scene& scene, Report& report) {
  std::vector<CongTacObject*> switches = scene.FindObjectsOfType<CongTacObject>();
  for (const CongTacObject* s : switches) {
    if (!s->objectInteractWhenActive) {
      report.Fault(s->gameObject(), "CongTacObject", "objectInteractWhenActive", "empty: the switch drives no door");
    }
  }
  for (const DoorInteract* door : scene.FindObjectsOfType<DoorInteract>()) {
    // The link runs from switch to door only, so an undriven door is found by searching the
    // switches for each door: 4 switches and 3 doors take at most 12 comparisons. Several switches
    // may drive the same door without a fault.
    bool driven = std::any_of(switches.begin(), switches.end(),
                              [door](const CongTacObject* s) { return s->objectInteractWhenActive.get() == door; });
    if (!driven) report.Fault(door->gameObject(), "DoorInteract", "door", "no switch drives it: it never moves");
  }
}

void CheckSpider(const SpiderObject& spider, Report& report) {
  const GameObject& o = spider.gameObject();
  if (!spider.netJoint) report.Fault(o, "SpiderObject", "netJoint", "no web: the spider never shoots");
  if (!spider.hitPoint) report.Fault(o, "SpiderObject", "hitPoint", "no mouth: the spider never looks");
  if (!(spider.radiusEffect > 0.0f)) {
    report.Fault(o, "SpiderObject", "radiusEffect", fmt::format("{} sees nothing", spider.radiusEffect));
  }
  // Other layers in the mask are accepted; only the absence of LINE is a fault.
  if (!spider.lineMask.Contains(GameLayers::LINE)) {
    report.Fault(o, "SpiderObject", "lineMask", "without the Line layer: the spider never sees the line");
  }
  if (!(spider.speed > 0.0f)) {
    report.Fault(o, "SpiderObject", "speed", fmt::format("{}: the web never leaves the spider", spider.speed));
  }
}

void CheckLava(const LavaSound& lava, Report& report) {
  const GameObject& o = lava.gameObject();
  const AudioSource* source = lava.mainSource.get();
  if (!source) {
    // The clip is looked at only when there is a source, since the pointer is null otherwise. One
    // lava therefore gives at most one fault.
    report.Fault(o, "LavaSound", "mainSource", "no player: the lava is silent");
  } else if (!source->clip()) {
    report.Fault(o, "LavaSound", "mainSource", "its player has no clip: the lava never loops");
  }
}

void CheckPatrol(const PlatformPatrol& patrol, Report& report) {
  const GameObject& o = patrol.gameObject();
  if (!patrol.contentTrans) report.Fault(o, "PlatformPatrol", "contentTrans", "no body: the platform never moves");
  // Unset entries count here, so a list of two with one unset passes this test and is caught by
  // the loop below.
  if (patrol.patrolPoints.size() < 2) {
    report.Fault(o, "PlatformPatrol", "patrolPoints",
                 fmt::format("{} markers: a patrol needs at least two", patrol.patrolPoints.size()));
  }
  for (size_t i = 0; i < patrol.patrolPoints.size(); ++i) {
    if (!patrol.patrolPoints[i]) {
      report.Fault(o, "PlatformPatrol", fmt::format("patrolPoints[{}]", i), "points at no marker");
    }
  }
  if (!(patrol.speedMove > 0.0f)) {
    report.Fault(o, "PlatformPatrol", "speedMove", fmt::format("{}: the platform never moves", patrol.speedMove));
  }
}

void CheckConveyor(const BangTruyenObject& belt, Report& report) {
  const GameObject& o = belt.gameObject();
  if (!belt.bangTruyenSpr) report.Fault(o, "BangTruyenObject", "bangTruyenSpr", "no belt: the conveyor has no length");
  const auto& surfaces = belt.surfaceEffector;
  // Needs exactly two entries, both set. Without the size test an empty list would pass, because
  // all_of is true when there is nothing to test; a list of three fails even with every entry set.
  bool bothSurfaces =
      surfaces.size() == 2 && std::all_of(surfaces.begin(), surfaces.end(), [](const auto& s) { return bool(s); });
  if (!bothSurfaces) {
    report.Fault(o, "BangTruyenObject", "surfaceEffector", "needs its two running surfaces, top and bottom");
  }
  if (!(belt.force > 0.0f)) {
    report.Fault(o, "BangTruyenObject", "force",
                 fmt::format("{}: the belt carries nothing (turn it round with direction)", belt.force));
  }
}

void CheckFan(const FanObject& fan, Report& report) {
  if (!fan.effector2D) report.Fault(fan.gameObject(), "FanObject", "effector2D", "no stream: the fan pushes nothing");
}

void CheckPuncher(const PuncherSpringObject& puncher, Report& report) {
  const GameObject& o = puncher.gameObject();
  if (!puncher.puncher) report.Fault(o, "PuncherSpringObject", "puncher", "no head: it punches nothing");
  if (!(puncher.force > 0.0f)) {
    report.Fault(o, "PuncherSpringObject", "force", fmt::format("{}: the punch throws nothing", puncher.force));
  }
  // Zero is accepted here, unlike for force: only a negative duration is a fault.
  if (puncher.durationPunch < 0.0f) {
    report.Fault(o, "PuncherSpringObject", "durationPunch", fmt::format("{} seconds, below 0", puncher.durationPunch));
  }
}

// An exit-only end is meant to receive: one that no teleport sends to does nothing at all.
void CheckTeleports(Scene& scene, Report& report) {
  std::vector<TeleportObject*> teleports = scene.FindObjectsOfType<TeleportObject>();
  for (const TeleportObject* t : teleports) {
    // Tested before the check for a set target, because a link to itself is set and would
    // otherwise pass as a normal one.
    if (t->nextTeleport.get() == t) {
      report.Fault(t->gameObject(), "TeleportObject", "nextTeleport", "sends travellers to itself");
      continue;
    }
    if (t->nextTeleport) continue;
    // A teleport without a target is in order as long as another one sends to it. If A sends to B,
    // B passes with no target of its own, while a C that has no target and that nobody sends to is
    // reported.
    bool reached = std::any_of(teleports.begin(), teleports.end(),
                               [t](const TeleportObject* from) { return from != t && from->nextTeleport.get() == t; });
    if (!reached) report.Fault(t->gameObject(), "TeleportObject", "nextTeleport", "none, and no teleport sends here: it does nothing");
  }
}

}  // namespace

// Faults come out grouped by kind, in the order of the calls below, and within a kind in the order
// in which the scene returns the objects. The list is built anew on each call, so nothing carries
// over from an earlier one.
std::vector<std::string> HazardFaults::Find(Scene& scene) {
  std::vector<std::string> faults;
  Report report(faults);
  for (BombObject* bomb : scene.FindObjectsOfType<BombObject>()) CheckBomb(*bomb, report);
  for (LaserObject* laser : scene.FindObjectsOfType<LaserObject>()) CheckLaser(*laser, report);
  for (LaserButtonObject* button : scene.FindObjectsOfType<LaserButtonObject>()) CheckButton(*button, report);
  CheckSwitchesAndDoors(scene, report);
  for (SpiderObject* spider : scene.FindObjectsOfType<SpiderObject>()) CheckSpider(*spider, report);
  for (LavaSound* lava : scene.FindObjectsOfType<LavaSound>()) CheckLava(*lava, report);
  for (PlatformPatrol* patrol : scene.FindObjectsOfType<PlatformPatrol>()) CheckPatrol(*patrol, report);
  for (BangTruyenObject* belt : scene.FindObjectsOfType<BangTruyenObject>()) CheckConveyor(*belt, report);
  for (FanObject* fan : scene.FindObjectsOfType<FanObject>()) CheckFan(*fan, report);
  for (PuncherSpringObject* puncher : scene.FindObjectsOfType<PuncherSpringObject>()) CheckPuncher(*puncher, report);
  CheckTeleports(scene, report);
  return faults;
}

}  // namespace ink
