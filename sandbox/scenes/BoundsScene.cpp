// The invisible walls at the screen's edges, drawn as outlines: stones thrown at play bounce off
// the sides, and one falls through a gap onto the lower death bound.
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "sandbox/LaunchOnPlay.h"
#include "sandbox/SandboxRegistry.h"
#include "sandbox/SandboxStage.h"
#include "sandbox/TouchReporter.h"

namespace ink {
namespace {

void Throw(SandboxStage& stage, Vector2 at, Vector2 launch) {
  stage.Spawn("Templates/Stone", at, 0.0f, [launch](GameObject& stone) {
    auto* circle = stone.GetComponent<CircleCollider2D>();
    PhysicsMaterial2D bouncy = circle->material();
    bouncy.bounciness = 0.7f;
    circle->SetMaterial(bouncy);
    stone.AddComponent<LaunchOnPlay>().launch = launch;
  });
}

void BuildBounds(SandboxStage& stage) {
  stage.ShowColliders();
  stage.Ground({-6.0f, -11.0f}, {1.4f, SandboxStage::FLOOR_TOP});
  stage.Ground({3.8f, -11.0f}, {6.0f, SandboxStage::FLOOR_TOP});
  for (GameObject* bounds : stage.scene().rootObjects()) {
    if (bounds->name() != "Bounds") continue;
    for (Transform* wall : bounds->transform().children()) wall->gameObject().AddComponent<TouchReporter>();
  }
  Throw(stage, {-3.0f, 2.0f}, {14.0f, 5.0f});
  Throw(stage, {3.0f, 4.0f}, {-12.0f, 2.0f});
  Throw(stage, {2.6f, 0.0f}, {0.0f, -3.0f});
}

}  // namespace

INK_SANDBOX_SCENE("bounds", "stones bounce off the screen's edges; one falls out", BuildBounds)

}  // namespace ink

