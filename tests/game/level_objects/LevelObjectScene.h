#pragma once

#include <string_view>
#include <vector>

#include "engine/assets/PrefabLoader.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/level_objects/ObjectBase.h"
#include "game/session/GameLayers.h"
#include "tests/game/GameFixture.h"

namespace ink::test {

// A game scene with physics and the game's layers, that starts and ends play the way a level does:
// it gathers every active ObjectBase once, then calls each one that still exists, in order.
class LevelObjectScene : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    scene().AddSystem<PhysicsWorld>();
  }

  // A shipped template at `at`, placed before it wakes (as a level file places it, so hinges are
  // pinned where it stands); fails the test when it does not load.
  GameObject& Spawn(std::string_view path, Vector2 at = {}) {
    LoadError error;
    GameObject* o = PrefabLoader::Instantiate(path, scene(), {.parent = nullptr, .active = false}, error);
    if (!o) {
      ADD_FAILURE() << error.ToString();
      return scene().CreateGameObject("missing");
    }
    o->transform().SetPosition(at);
    o->SetActive(true);
    return *o;
  }
  // A static box on the Map layer.
  GameObject& Ground(Vector2 at = {0, -1}, Vector2 size = {20, 1}) {
    GameObject& o = scene().CreateGameObject("Ground");
    o.SetLayer(GameLayers::MAP);
    o.SetTag("Map");
    o.transform().SetPosition(at);
    o.AddComponent<BoxCollider2D>().SetSize(size);
    return o;
  }
  // A dynamic ball.
  GameObject& Ball(Vector2 at, std::string name = "Ball") {
    GameObject& o = scene().CreateGameObject(std::move(name));
    o.transform().SetPosition(at);
    o.AddComponent<Rigidbody2D>();
    o.AddComponent<CircleCollider2D>().SetRadius(0.25f);
    return o;
  }

  void Gather() {
    objects_.clear();
    for (ObjectBase* o : scene().FindObjectsOfType<ObjectBase>()) objects_.emplace_back(o);
  }
  void StartPlay() {
    for (const Ref<ObjectBase>& o : objects_) {
      if (o) o->StartGame();
    }
  }
  void EndPlay() {
    for (const Ref<ObjectBase>& o : objects_) {
      if (o) o->EndGame();
    }
  }

 private:
  std::vector<Ref<ObjectBase>> objects_;
};

}  // namespace ink::test
