/*
 * Builds the surroundings that characters and bees need on a sandbox stage. The constructor
 * creates the path graph, the buzz, the bee pool, the session and the level root; Spawn and Hive
 * then put objects under that root, and Ready loads the level last. The stage is held by
 * reference, so it must outlive this object.
 */
#include "sandbox/ActorLevel.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/core/Scene.h"
#include "engine/pathfinding/GridGraph.h"
#include "engine/physics/PhysicsObstacleFeed.h"
#include "engine/render/RenderSettings.h"
#include "game/actors/ActorTuning.h"
#include "game/actors/EnemiesSpawn.h"
#include "game/common/SoundManager.h"
#include "game/session/GameManager.h"
#include "game/session/LevelManager.h"
#include "game/session/PoolingSystem.h"
#include "sandbox/LevelOnPlay.h"
#include "sandbox/SandboxStage.h"

namespace ink {

ActorLevel::ActorLevel(SandboxStage& stage) : stage_(stage) {
  Scene& scene = stage.scene();
  GameObject& graphObject = scene.CreateGameObject("AstarPath");
  auto& graph = graphObject.AddComponent<GridGraph>();
  float halfHeight = render::DEFAULT_HALF_HEIGHT;
  // Covers a portrait 9:16 view centred on the origin: a half height of 10 would give 11.25 by 20
  // units.
  graph.FitToView({0, 0}, {2.0f * halfHeight * 9.0f / 16.0f, 2.0f * halfHeight});
  graph.obstacleMask = ActorTuning::BEE_OBSTACLE_LAYERS;
  graph.collisionDiameter = ActorTuning::BEE_CLEARANCE;
  graphObject.AddComponent<PhysicsObstacleFeed>();

  // The looping buzz hangs under the sound manager, which must already be in the scene; without
  // one, no source is made.
  if (SoundManager* sound = scene.FindObjectOfType<SoundManager>()) {
    auto& buzz = scene.CreateGameObject("sfxBugSound", &sound->transform()).AddComponent<AudioSource>();
    buzz.SetClip(ClipLibrary::Shared().Get("bee_buzz"));
    buzz.SetLoop(true);
    sound->sfxBugSound = &buzz;
  }
  scene.CreateGameObject("PoolingSystem").AddComponent<PoolingSystem>().beePrefab = Prefab("Templates/Bee");
  auto& game = scene.CreateGameObject("GameManager").AddComponent<GameManager>();
  game.startAtReachedLevel = false;
  auto& level = scene.CreateGameObject("Level").AddComponent<LevelManager>();
  level_ = &level;
  game.current = &level;
  scene.CreateGameObject("LevelOnPlay").AddComponent<LevelOnPlay>();
}

GameObject* ActorLevel::Spawn(std::string_view path, Vector2 at, const std::function<void(GameObject&)>& tweak) {
  GameObject* o = stage_.Spawn(path, at, 0.0f, tweak);
  // A failed spawn is passed on as null, so callers must check the result.
  if (o && level_) o->transform().SetParent(&level_->transform());
  return o;
}

GameObject* ActorLevel::Hive(Vector2 at, int bees, float facing) {
  return Spawn("Templates/Hive", at, [bees, facing](GameObject& hive) {
    // Facing is used as the full horizontal scale, so it should be 1 or -1: a value of -2 would
    // mirror the hive and also double its width.
    hive.transform().SetLocalScale({facing, 1.0f, 1.0f});
    if (auto* spawn = hive.GetComponent<EnemiesSpawn>()) spawn->numberOfEnemies = bees;
  });
}

void ActorLevel::Ready() {
  // Loading after the spawns matters, because the objects must already be under the root to be
  // gathered.
  if (LevelManager* level = level_.get()) level->Load(0);
}

}  // namespace ink
