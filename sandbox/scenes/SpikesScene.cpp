// Spikes on the floor: what lands on them is told by their tag, and a stone never breaks them.
#include "engine/core/GameObject.h"
#include "sandbox/SandboxRegistry.h"
#include "sandbox/SandboxStage.h"
#include "sandbox/TouchReporter.h"

namespace ink {
namespace {

void BuildSpikes(SandboxStage& stage) {
  stage.Floor();
  auto report = [](GameObject& spikes) { spikes.AddComponent<TouchReporter>(); };
  stage.Spawn("Templates/Spikes", {-2.0f, SandboxStage::FLOOR_TOP}, 0.0f, report);
  stage.Spawn("Templates/Spikes", {0.0f, SandboxStage::FLOOR_TOP}, 0.0f, report);
  stage.Spawn("Templates/Spikes", {2.0f, SandboxStage::FLOOR_TOP}, 0.0f, report);
  stage.Spawn("Templates/BigStone", {-1.5f, 1.0f});
  stage.Spawn("Templates/Crate", {1.8f, 0.0f});
}

}  // namespace

INK_SANDBOX_SCENE("spikes", "a big stone lands on spikes, and they stay", BuildSpikes)

}  // namespace ink

