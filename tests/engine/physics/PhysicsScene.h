/*
 * Gives physics tests a scene with a running PhysicsWorld, short factories for common bodies and a
 * recorder for contacts. SetUp prepares the headless scene first and then adds the world to it, so
 * the factories and world() are for use after SetUp. The factories return references to objects
 * that the scene created. A test adds ContactLog to one of them, steps the scene and then reads
 * the recorded lists.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/CollisionHandler.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/support/HeadlessScene.h"

namespace ink::test {

// Writes down every contact callback it receives: "enter Ground", "trigger-exit Zone", ...
class ContactLog : public Behaviour, public CollisionHandler {
 public:
  std::vector<std::string> events;
  // Gets one entry for each collision enter, while normals gets one only if the collision has a
  // contact point. The same index in the two lists can therefore belong to different collisions.
  std::vector<Vector2> relativeVelocities;
  std::vector<Vector2> normals;
  // Optional hook, run for collision and trigger enters after the event is written down, so it can
  // already see its own entry in events. Exits don't call it.
  std::function<void(ContactLog&, Collider2D& other)> onEnter;

  void OnCollisionEnter2D(const Collision2D& c) override {
    events.push_back("enter " + c.gameObject().name());
    relativeVelocities.push_back(c.relativeVelocity());
    if (c.contactCount() > 0) normals.push_back(c.contacts()[0].normal);
    if (onEnter) onEnter(*this, c.collider());
  }
  void OnCollisionExit2D(const Collision2D& c) override { events.push_back("exit " + c.gameObject().name()); }
  void OnTriggerEnter2D(Collider2D& other) override {
    events.push_back("trigger-enter " + other.gameObject().name());
    if (onEnter) onEnter(*this, other);
  }
  void OnTriggerExit2D(Collider2D& other) override { events.push_back("trigger-exit " + other.gameObject().name()); }
};

// A headless scene with a PhysicsWorld, and quick ways to put bodies in it.
class PhysicsScene : public HeadlessScene {
 protected:
  void SetUp() override {
    HeadlessScene::SetUp();
    world_ = &scene().AddSystem<PhysicsWorld>();
  }

  PhysicsWorld& world() { return *world_; }

  // A static box (no body) centred at `at`.
  GameObject& Ground(Vector2 at = {0, 0}, Vector2 size = {20, 1}, std::string name = "Ground") {
    GameObject& o = scene().CreateGameObject(std::move(name));
    o.transform().SetPosition(at);
    o.AddComponent<BoxCollider2D>().SetSize(size);
    return o;
  }
  // A dynamic box with a 1x1 collider.
  GameObject& Crate(Vector2 at, std::string name = "Crate") {
    GameObject& o = scene().CreateGameObject(std::move(name));
    o.transform().SetPosition(at);
    o.AddComponent<Rigidbody2D>();
    o.AddComponent<BoxCollider2D>();
    return o;
  }
  // A dynamic ball.
  GameObject& Ball(Vector2 at, float radius = 0.25f, std::string name = "Ball") {
    GameObject& o = scene().CreateGameObject(std::move(name));
    o.transform().SetPosition(at);
    o.AddComponent<Rigidbody2D>();
    o.AddComponent<CircleCollider2D>().SetRadius(radius);
    return o;
  }

 private:
  // Not owned: it points at the system held by the scene and is null until SetUp has run, so
  // world() must not be called before that.
  PhysicsWorld* world_ = nullptr;
};

}  // namespace ink::test
