#include "game/level_objects/HazardFaults.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "game/level_objects/BombObject.h"
#include "game/level_objects/CongTacObject.h"
#include "game/level_objects/DoorInteract.h"
#include "game/level_objects/LaserButtonObject.h"
#include "game/level_objects/LaserObject.h"
#include "game/level_objects/TeleportObject.h"

namespace ink {

namespace {

std::string PathOf(const GameObject& object) {
  std::string path = object.name();
  for (const Transform* up = object.transform().parent(); up; up = up->parent()) {
    path = up->gameObject().name() + "/" + path;
  }
  return path;
}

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
  if (!(bomb.radiusBomb > 0.0f)) {
    report.Fault(o, "BombObject", "radiusBomb", fmt::format("{} reaches nothing", bomb.radiusBomb));
  } else if (bomb.radiusBomb > HazardFaults::MAX_BLAST_RADIUS) {
    report.Fault(o, "BombObject", "radiusBomb",
                 fmt::format("{} world units, beyond the limit of {}", bomb.radiusBomb, HazardFaults::MAX_BLAST_RADIUS));
  }
  if (bomb.countDown > BombObject::MAX_SHOWN_COUNT) {
    report.Fault(o, "BombObject", "countDown",
                 fmt::format("{} seconds, beyond the {} the bomb's face can show", bomb.countDown,
                             BombObject::MAX_SHOWN_COUNT));
  }
  if (bomb.layerBombInteract == LayerMask::Nothing()) {
    report.Fault(o, "BombObject", "layerBombInteract", "no layer: the blast harms nothing");
  }
}

void CheckLaser(const LaserObject& laser, Report& report) {
  const GameObject& o = laser.gameObject();
  if (!laser.laserLine) report.Fault(o, "LaserObject", "laserLine", "no beam");
  if (laser.laserKillMask == LayerMask::Nothing()) report.Fault(o, "LaserObject", "laserKillMask", "no layer: the beam kills nothing");
}

void CheckButton(const LaserButtonObject& button, Report& report) {
  const GameObject& o = button.gameObject();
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
    bool driven = std::any_of(switches.begin(), switches.end(),
                              [door](const CongTacObject* s) { return s->objectInteractWhenActive.get() == door; });
    if (!driven) report.Fault(door->gameObject(), "DoorInteract", "door", "no switch drives it: it never moves");
  }
}

// An exit-only end is meant to receive: one that no teleport sends to does nothing at all.
void CheckTeleports(Scene& scene, Report& report) {
  std::vector<TeleportObject*> teleports = scene.FindObjectsOfType<TeleportObject>();
  for (const TeleportObject* t : teleports) {
    if (t->nextTeleport.get() == t) {
      report.Fault(t->gameObject(), "TeleportObject", "nextTeleport", "sends travellers to itself");
      continue;
    }
    if (t->nextTeleport) continue;
    bool reached = std::any_of(teleports.begin(), teleports.end(),
                               [t](const TeleportObject* from) { return from != t && from->nextTeleport.get() == t; });
    if (!reached) report.Fault(t->gameObject(), "TeleportObject", "nextTeleport", "none, and no teleport sends here: it does nothing");
  }
}

}  // namespace

std::vector<std::string> HazardFaults::Find(Scene& scene) {
  std::vector<std::string> faults;
  Report report(faults);
  for (BombObject* bomb : scene.FindObjectsOfType<BombObject>()) CheckBomb(*bomb, report);
  for (LaserObject* laser : scene.FindObjectsOfType<LaserObject>()) CheckLaser(*laser, report);
  for (LaserButtonObject* button : scene.FindObjectsOfType<LaserButtonObject>()) CheckButton(*button, report);
  CheckSwitchesAndDoors(scene, report);
  CheckTeleports(scene, report);
  return faults;
}

}  // namespace ink
