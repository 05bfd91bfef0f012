#pragma once

namespace ink {

class Collider2D;
class Collision2D;

// Contact callbacks. A component that wants them derives from this as well as from Behaviour
// (or Component). After each physics step the world calls, on every active and enabled handler
// of a collider's object (and of its body's object, when the collider sits on a child):
// - OnCollisionEnter2D / OnCollisionExit2D when two solid colliders start or stop touching;
// - OnTriggerEnter2D / OnTriggerExit2D when a collider starts or stops overlapping a trigger
//   (both sides are told; `other` is the other collider).
// Each starts once per pair of colliders, however many pieces of them touch; a pair that parts
// and meets again within one step is not reported. Calls come in the order the contacts began,
// on the main thread, never from inside Box2D: a handler may create, destroy, move, activate and
// deactivate anything. Exits are not reported for a collider that has been destroyed.
class CollisionHandler {
 public:
  virtual ~CollisionHandler() = default;

  virtual void OnCollisionEnter2D(const Collision2D&) {}
  virtual void OnCollisionExit2D(const Collision2D&) {}
  virtual void OnTriggerEnter2D(Collider2D&) {}
  virtual void OnTriggerExit2D(Collider2D&) {}
};

}  // namespace ink
