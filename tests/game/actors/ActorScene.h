#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/assets/PrefabLoader.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/core/AssetPaths.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Screen.h"
#include "game/actors/ActorTuning.h"
#include "game/actors/EnemiesSpawn.h"
#include "game/actors/EnemyCharacter.h"
#include "game/actors/EnemyMovement.h"
#include "game/actors/MainCharacter.h"
#include "game/actors/MainCharacterVisual.h"
#include "game/common/SoundManager.h"
#include "game/drawing/Drawer.h"
#include "game/scenes/GameSceneLayout.h"
#include "game/services/FireBaseManager.h"
#include "game/session/GameLayers.h"
#include "game/session/GameManager.h"
#include "game/session/LevelManager.h"
#include "game/session/PoolingSystem.h"
#include "game/ui/UiController.h"
#include "game/ui/UiPanelController.h"
#include "tests/game/GameFixture.h"

namespace ink::test {

// The game scene as the game builds it, on a 540 x 960 screen (the world 10.8 x 19.2 around the
// origin), with the analytics service. Levels are written inline
// with the shipped templates and loaded as the session controller loads one.
class ActorScene : public GameFixture {
 protected:
  // Level objects: a ground 12 wide with its top at y -4, and the same with a character standing
  // on it.
  static constexpr const char* kGround =
      R"({"name": "Ground", "tag": "Map", "layer": "Map", "position": [0, -5],
          "components": [{"type": "BoxCollider2D", "size": [12, 2]}]})";
  static inline const std::string kGroundAndCharacter =
      std::string(kGround) + R"(, {"template": "Templates/Wumble", "position": [0, -3.4]})";

  // A hive of `bees` at `at`, mirrored when `scaleX` is negative.
  static std::string HiveAt(Vector2 at, int bees, float scaleX = 1.0f) {
    return fmt::format(R"({{"template": "Templates/Hive", "position": [{}, {}], "scale": [{}, 1],
                            "components": [{{"type": "EnemiesSpawn", "numberOfEnemies": {}}}]}})",
                       at.x, at.y, scaleX, bees);
  }
  // The animation a character plays on its first track; empty when none.
  static std::string Playing(const MainCharacter& character) {
    SkeletonAnimation* skeleton = character.visualCharacter->mainSkeleton.get();
    TrackEntry* entry = skeleton && skeleton->state() ? skeleton->state()->GetCurrent(0) : nullptr;
    return entry ? entry->animation().name() : "";
  }

  void SetUp() override {
    GameFixture::SetUp();
    ClipLibrary::Shared().LoadFolder(AssetPaths::Resolve("sounds"));
    Screen::SetSize(540, 960);
    scene().CreateGameObject("Services").AddComponent<FireBaseManager>();
    GameSceneLayout::Build(scene(), {{}, false, true});
    game = scene().FindObjectOfType<GameManager>();
    game->startAtReachedLevel = false;
    drawer = scene().FindObjectOfType<Drawer>();
    Step();
    sound = SoundManager::Instance();
    pools = PoolingSystem::Instance();
    panels = UiPanelController::Instance();
  }
  void TearDown() override {
    Screen::SetSize(render::DEFAULT_TARGET_WIDTH, render::DEFAULT_TARGET_HEIGHT);
    GameFixture::TearDown();
  }

  // A level made of these objects (a JSON list), loaded as the session controller loads one.
  LevelManager& Level(const std::string& children) {
    LoadError error;
    auto document = nlohmann::json::parse(R"({"name": "Test level", "components": [{"type": "LevelManager"}],
                                               "children": )" + children + "}");
    GameObject* root = PrefabLoader::InstantiateJson(document, "test level", scene(), {}, error);
    EXPECT_NE(root, nullptr) << error.ToString();
    if (!root) root = &scene().CreateGameObject("Broken level");
    auto* level = root->GetComponent<LevelManager>();
    if (!level) level = &root->AddComponent<LevelManager>();
    game->current = level;
    level->SetGameMode(game->gameMode);
    level->Load(0);
    UiController::Instance()->LoadUi(1, GameManager::kInkCapacity);
    Step();
    return *level;
  }
  // Play starts as when the line is lifted, without a line.
  void Play() {
    game->StartGame();
    Step();
  }
  // Draws a line through the points in world units and lifts the finger, which starts play.
  void DrawLine(const std::vector<Vector2>& points) {
    drawer->StartDraw(points.front());
    for (size_t i = 1; i < points.size(); ++i) {
      Vector2 from = points[i - 1];
      Vector2 to = points[i];
      int steps = std::max(1, static_cast<int>(Vector2::Distance(from, to) / 0.1f));
      for (int s = 1; s <= steps && !drawer->isFinished; ++s) {
        drawer->Drawing(Vector2::Lerp(from, to, static_cast<float>(s) / static_cast<float>(steps)));
      }
    }
    if (!drawer->isFinished) drawer->EndDraw();
    Step();
  }

  MainCharacter& Character(int i = 0) { return *game->current->mainCharacter.at(static_cast<size_t>(i)); }
  EnemiesSpawn& Hive(int i = 0) { return *game->current->enemiesHomes.at(static_cast<size_t>(i)); }
  EnemyMovement& Bee(int i, int hive = 0) { return *Hive(hive).listEnemies.at(static_cast<size_t>(i))->enemyMovement; }
  // The clips the gameplay channel sounds now.
  std::vector<std::string> GameplayClips() const {
    std::vector<std::string> clips;
    for (const auto& voice : sound->sfxGameplay->voices()) clips.push_back(voice.clip);
    return clips;
  }
  // The scale of every smoke puff in the scene.
  std::vector<float> SmokeScales() {
    std::vector<float> scales;
    for (ParticleSystem* p : scene().FindObjectsOfType<ParticleSystem>()) {
      if (p->gameObject().name() == "Smoke") scales.push_back(p->transform().localScale().x);
    }
    return scales;
  }

  SoundManager* sound = nullptr;
  PoolingSystem* pools = nullptr;
  Drawer* drawer = nullptr;
  UiPanelController* panels = nullptr;
  GameManager* game = nullptr;
};

}  // namespace ink::test
