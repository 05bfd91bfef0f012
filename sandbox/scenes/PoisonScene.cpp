// A tub of poison: crates that fall in dissolve in a puff of smoke, the one beside it stays.
#include "sandbox/SandboxRegistry.h"
#include "sandbox/SandboxStage.h"

namespace ink {
namespace {

void BuildPoison(SandboxStage& stage) {
  // The poison fills a pit in the floor.
  stage.Ground({-6.0f, -11.0f}, {-4.0f, SandboxStage::FLOOR_TOP});
  stage.Ground({-1.0f, -11.0f}, {6.0f, SandboxStage::FLOOR_TOP});
  stage.Ground({-4.0f, -11.0f}, {-1.0f, SandboxStage::FLOOR_TOP - 0.66f}, false);
  stage.Spawn("Templates/Poison", {-2.5f, SandboxStage::FLOOR_TOP - 0.3f});
  stage.Spawn("Templates/Crate", {-3.1f, 0.0f});
  stage.Spawn("Templates/Crate", {-1.8f, 2.5f});
  stage.Spawn("Templates/Crate", {1.6f, 0.0f});
}

}  // namespace

INK_SANDBOX_SCENE("poison", "crates that fall into the poison dissolve in smoke", BuildPoison)

}  // namespace ink

