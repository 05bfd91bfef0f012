#pragma once

#include <algorithm>
#include <cmath>

#include "engine/assets/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/drawing/Drawer.h"
#include "game/drawing/LineDraw.h"
#include "game/drawing/PencilEnergyUi.h"
#include "game/drawing/StarCheckPointPencil.h"
#include "game/session/GameLayers.h"
#include "game/session/GameManager.h"
#include "game/session/LevelManager.h"
#include "game/session/PoolingSystem.h"
#include "game/ui/UiController.h"
#include "tests/game/GameFixture.h"

namespace ink::test {

// The drawing part of the game scene on a 540 x 960 screen (50 pixels per world unit, the origin
// in the middle): camera, physics, the stroke pools with the shipped templates, the drawer with
// its indicator and "Map" as the obstacle layer, the UI hub, an ink meter with its bar and three
// stars, and the session controller. The finger is moved in world units.
class DrawingScene : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    Screen::SetSize(540, 960);
    scene().AddSystem<PhysicsWorld>();
    camera = &scene().CreateGameObject("Main Camera").AddComponent<Camera>();
    canvas = &ui::Canvas::Create(scene());

    pools = &scene().CreateGameObject("Pools").AddComponent<PoolingSystem>();
    pools->linePrefab = Prefab("Templates/Line");
    pools->circleGAPPrefab = Prefab("Templates/CircleGap");
    GameObject& wrong = scene().CreateGameObject("LineWrong");
    indicator = &wrong.AddComponent<LineRenderer>();
    wrong.SetActive(false);
    drawer = &scene().CreateGameObject("Drawer").AddComponent<Drawer>();
    drawer->obstacleMask = LayerMask::FromNames({"Map"});
    drawer->currentLineWrong = indicator;

    scene().CreateGameObject("UiController").AddComponent<UiController>();
    MakeMeter();
    game = &scene().CreateGameObject("GameManager").AddComponent<GameManager>();
    game->startAtReachedLevel = false;
    Step();
  }

  // A full bar at the top of the screen that lets the pointer through, over `ink` world units.
  void MakeMeter() {
    ui::RectTransform& bar = RectTransform(canvas->rectTransform(), "Bar", {0, 860}, {800, 40});
    auto& image = bar.gameObject().AddComponent<ui::Image>();
    image.SetFill(ui::FillMethod::Horizontal);
    image.SetRaycastTarget(false);
    meter = &bar.gameObject().AddComponent<PencilEnergyUi>();
    meter->filledEnergy = &image;
    for (auto& star : meter->checkPointPencils) star = &scene().CreateGameObject("Star").AddComponent<StarCheckPointPencil>();
    meter->Init(200.0f);
  }
  static ui::RectTransform& RectTransform(ui::RectTransform& parent, const char* name, Vector2 at, Vector2 size) {
    return ui::RectTransform::Create(parent, name).SetAnchoredPosition(at).SetSize(size);
  }

  // A level object as the session controller holds one after loading.
  LevelManager& LoadLevelObject() {
    auto& level = scene().CreateGameObject("Level").AddComponent<LevelManager>();
    game->current = &level;
    return level;
  }
  // A static box on "Map" centred at `at`.
  GameObject& Obstacle(Vector2 at, Vector2 size) {
    GameObject& o = scene().CreateGameObject("Obstacle");
    o.SetLayer(GameLayers::MAP);
    o.transform().SetPosition(at);
    o.AddComponent<BoxCollider2D>().SetSize(size);
    return o;
  }

  // Pointer actions as the frame driver feeds them, one frame each, at world points.
  Vector2 ScreenOf(Vector2 world) const { return camera->WorldToScreenPoint(world); }
  void Press(Vector2 world) {
    finger = world;
    Input::BeginFrame();
    Input::PressPointer(ScreenOf(world));
    Step();
  }
  void MoveTo(Vector2 world) {
    finger = world;
    Input::BeginFrame();
    Input::MovePointer(ScreenOf(world));
    Step();
  }
  void Release() {
    Input::BeginFrame();
    Input::ReleasePointer(ScreenOf(finger));
    Step();
  }
  // Moves the finger to `to` in frames of at most `step` world units.
  void DragTo(Vector2 to, float step = 0.05f) {
    Vector2 from = finger;
    int frames = std::max(1, static_cast<int>(std::ceil(Vector2::Distance(from, to) / step)));
    for (int i = 1; i <= frames; ++i) MoveTo(Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
  }

  int strokesMade() const { return pools->pool(TypePool::LINE).count(); }
  LineDraw* line() const { return drawer->currentLine.get(); }

  Camera* camera = nullptr;
  ui::Canvas* canvas = nullptr;
  PoolingSystem* pools = nullptr;
  LineRenderer* indicator = nullptr;
  Drawer* drawer = nullptr;
  PencilEnergyUi* meter = nullptr;
  GameManager* game = nullptr;
  Vector2 finger;
};

}  // namespace ink::test
