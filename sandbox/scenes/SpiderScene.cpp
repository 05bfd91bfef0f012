// A spider hangs over a character and watches down: a roof drawn over the character comes into
// its view, the web sticks to it and drags it up to the spider, and the bees get through. A second
// spider on a ledge watches across the level to its right.
#include "sandbox/ActorLevel.h"
#include "sandbox/SandboxRegistry.h"
#include "sandbox/SandboxStage.h"

namespace ink {

namespace {

void BuildSpider(SandboxStage& stage) {
  stage.Floor();
  stage.Ground({-6.0f, 1.6f}, {-3.8f, 2.4f});
  ActorLevel level(stage);
  level.Spawn("Templates/Wumble", {1.0f, SandboxStage::FLOOR_TOP});
  level.Hive({-3.6f, 6.0f}, 3);
  level.Ready();

  stage.Spawn("Templates/Spider", {1.0f, -1.0f});
  stage.Spawn("Templates/Spider", {-4.2f, 2.8f}, 90.0f);
}

}  // namespace

INK_SANDBOX_SCENE("spider", "a spider's web steals a line drawn in its view and leaves it hanging from the spider",
                  BuildSpider)

}  // namespace ink
