#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/physics/CollisionHandler.h"
#include "game/level_objects/ObjectBase.h"

namespace ink {

class ParticleSystem;
class Transform;

// One end of a teleport. Anything but the line that enters its trigger area reappears at the
// linked end (nextTeleport) with its velocity unchanged: a character is moved whole, anything
// else by its collider's own object. An end without a partner is exit-only: it only receives.
// A traveller is listed here for a moment after it leaves, so its arrival at the partner does not
// send it straight back. A bee that goes through stops looking for teleports for the rest of the
// level, and plans afresh from where it comes out. It works before, during and after play: the play hooks do nothing. Disabled, it drops
// its pending removals with its routines.
class TeleportObject final : public ObjectBase, public CollisionHandler {
 public:
  // Seconds of real time a traveller stays listed after leaving through this end.
  static constexpr float JUST_GONE_THROUGH = 0.3f;

  // Where travellers are sent; null for an exit-only end.
  Ref<TeleportObject> nextTeleport;
  // Played on departure and on arrival.
  Ref<ParticleSystem> teleportEffect;
  // Instance ids of the travellers that have just left through this end.
  std::vector<int> listObjJustGoThrough;
  // The portal's swirl, turned every frame by swirlSpeed (degrees a second of game time;
  // negative turns clockwise).
  Ref<Transform> swirl;
  float swirlSpeed = -240.0f;

  void Start() override {}
  void StartGame() override {}
  void EndGame() override {}

  // Lists `id` as just gone through, for JUST_GONE_THROUGH seconds of real time.
  void AddObject(int id);
  bool CheckGOJustGoThrough(int id) const;

  void OnTriggerEnter2D(Collider2D& other) override;

  // File fields: nextTeleport, teleportEffect, swirl, swirlSpeed.
  void Reflect(FieldVisitor& v) override;

 protected:
  void Update() override;

 private:
  Routine removeID(int id);
  void PlayEffect();
};

}  // namespace ink
