// A pool of lava in a pit, glowing and bubbling: the shelves over it go when play starts, the
// character on one falls in and dies, the crate on the other dissolves.
#include "sandbox/ActorLevel.h"
#include "sandbox/SandboxRegistry.h"
#include "sandbox/SandboxStage.h"

namespace ink {

namespace {

void BuildLava(SandboxStage& stage) {
  // The lava fills a pit in the floor.
  stage.Ground({-6.0f, -11.0f}, {-1.5f, SandboxStage::FLOOR_TOP});
  stage.Ground({1.5f, -11.0f}, {6.0f, SandboxStage::FLOOR_TOP});
  stage.Ground({-1.5f, -11.0f}, {1.5f, SandboxStage::FLOOR_TOP - 0.66f}, false);
  ActorLevel level(stage);
  level.Spawn("Templates/Lava", {0.0f, SandboxStage::FLOOR_TOP - 0.3f});
  level.Spawn("Templates/DisappearPlatform", {-0.6f, -3.5f});
  level.Spawn("Templates/Wumble", {-0.6f, -3.37f});
  level.Spawn("Templates/DisappearPlatform", {0.8f, -1.0f});
  level.Spawn("Templates/Crate", {0.8f, -0.4f});
  level.Hive({-3.6f, 6.0f}, 2);
  level.Ready();
}

}  // namespace

INK_SANDBOX_SCENE("lava", "lava glows and bubbles; a character falling in dies and a crate dissolves", BuildLava)

}  // namespace ink
