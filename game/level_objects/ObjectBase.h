#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"

namespace ink {

// Base of every scripted level object that changes when play starts (the moment the player lifts
// the finger after drawing). The level gathers every active one when it is loaded and calls
// StartGame when play starts and EndGame when it ends; until then the object holds still, so the
// player draws against a frozen scene.
//
// States: pre-play (after Start: frozen, kinematic or static, motors off, not turning), playing
// (after StartGame) and stopped (after EndGame). A level is loaded afresh for each attempt, so
// only pooled objects go back to pre-play, through a second call of Start.
class ObjectBase : public Behaviour {
 public:
  // The object's own set-up, run by the engine on its first frame: brings the object to its
  // pre-play state. Must be safe to call again at any time (a pool that reuses the object does,
  // after reactivating it).
  void Start() override = 0;
  // Play has started: the object becomes active (falls, moves, turns, fires). Called once per
  // play, also on an object that has been deactivated since the level was loaded.
  virtual void StartGame() = 0;
  // Play has ended, won or lost: the object stops. Also called on deactivated objects.
  virtual void EndGame() = 0;
  // A hook kept for hazards that keep a beam; nothing calls it and no object needs it.
  virtual void ClearLaser() {}
  // Adds `force` (world units per second) to the velocity of the Rigidbody2D on this object at
  // once: a change of velocity, not a push over a step. Nothing happens without a body.
  virtual void AddForce(Vector2 force);

 protected:
  ObjectBase() = default;
};

}  // namespace ink
