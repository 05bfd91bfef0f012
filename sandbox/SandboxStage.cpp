/*
 * Builds the common part of a sandbox scene, then offers helpers for the rest. The constructor
 * sets up rendering, physics and camera, then the services, the bounds and finally the controls,
 * where a finished line and the button are both wired to the director. Spawn and Ground follow one
 * pattern: make the object inactive, fill it in, then activate it, so that its components wake
 * with their final values. The stage itself keeps only a reference to the scene, which must
 * outlive it.
 */
#include "sandbox/SandboxStage.h"

#include "engine/assets/PrefabLoader.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/common/SoundManager.h"
#include "game/level_objects/GroundShape.h"
#include "game/progress/SLSystem.h"
#include "game/scenes/UiKit.h"
#include "game/session/EffectManager.h"
#include "game/session/GameLayers.h"
#include "sandbox/ColliderView.h"
#include "sandbox/SandboxDirector.h"
#include "sandbox/SandboxPen.h"
#include "sandbox/SandboxRegistry.h"

namespace ink {

namespace {

ui::Text& Label(ui::RectTransform& parent, const char* name, const std::string& text, float size, Vector2 at,
                Color color) {
  // The box is 1.4 times as high as the font size: the summary's 36 gives a height of 50.4.
  ui::RectTransform& rect = ui::RectTransform::Create(parent, name).SetAnchoredPosition(at).SetSize({1000, size * 1.4f});
  auto& label = rect.gameObject().AddComponent<ui::Text>();
  // Labels don't catch the pointer, so a press on the word PLAY reaches the button's face beneath
  // it.
  label.SetText(text).SetFontSize(size).SetRaycastTarget(false);
  label.SetColor(color);
  return label;
}

}  // namespace

SandboxStage::SandboxStage(Scene& scene, const SandboxSceneInfo& info) : scene_(scene) {
  scene.AddSystem<RenderSystem>(scene);
  scene.AddSystem<PhysicsWorld>();
  auto& camera = scene.CreateGameObject("Main Camera").AddComponent<Camera>();
  camera.SetOrthographicSize(render::DEFAULT_HALF_HEIGHT);
  AddServices();
  Spawn("Templates/Bounds", {});
  AddControls(info);
}

void SandboxStage::AddServices() {
  SLSystem::LoadData();
  GameObject& sound = scene_.CreateGameObject("SoundManager");
  auto& manager = sound.AddComponent<SoundManager>();
  manager.sfxGameplay = &scene_.CreateGameObject("sfxGameplay", &sound.transform()).AddComponent<AudioSource>();
  manager.sfxOther = &scene_.CreateGameObject("sfxOther", &sound.transform()).AddComponent<AudioSource>();
  auto& effects = scene_.CreateGameObject("EffectManager").AddComponent<EffectManager>();
  effects.khoiEffect = Prefab("Templates/Smoke");
}

void SandboxStage::AddControls(const SandboxSceneInfo& info) {
  auto& director = scene_.CreateGameObject("Director").AddComponent<SandboxDirector>();
  auto& pen = scene_.CreateGameObject("Pen").AddComponent<SandboxPen>();
  // The callbacks below hold this Ref and not the stage, which is a local in main and gone once
  // the scene is built. The check in each one covers a director that has been destroyed.
  Ref<SandboxDirector> directorRef(&director);
  pen.onLineDrawn = [directorRef] {
    if (directorRef) directorRef->OnLineDrawn();
  };

  ui::Canvas& canvas = ui::Canvas::Create(scene_, "Canvas");
  ui::RectTransform& root = canvas.rectTransform();
  Label(root, "Title", info.name, 84, {0, 840}, render::INK);
  Label(root, "Summary", info.summary, 36, {0, 765}, UiKit::Hex("#6b6470"));
  director.status = &Label(root, "Status", "", 32, {0, 712}, UiKit::Palette::Blue());

  auto& face = ui::RectTransform::Create(root, "PlayButton")
                   .SetAnchoredPosition({0, -800})
                   .SetSize({360, 130})
                   .gameObject()
                   .AddComponent<ui::Image>();
  face.SetCornerRadius(48).SetOutline(render::INK, 6).SetColor(UiKit::Palette::Green());
  // The label is a child of the face, so its position is relative to the button and not to the
  // canvas.
  director.buttonLabel = &Label(face.rectTransform(), "Text", "PLAY", 64, {0, 4}, Color::white());
  auto& button = face.gameObject().AddComponent<ui::Button>();
  button.SetTransition(ui::ButtonTransition::Scale);
  // One handler serves every phase: Advance decides whether the press starts play, ends it or
  // loads the scene again.
  button.onClick.Subscribe([directorRef] {
    if (SoundManager* sound = SoundManager::Instance()) sound->Click();
    if (directorRef) directorRef->Advance();
  });
}

GameObject* SandboxStage::Spawn(std::string_view path, Vector2 at, float degrees,
                                const std::function<void(GameObject&)>& tweak) {
  LoadError error;
  // Placed before it wakes, so its hinges are pinned where it stands.
  GameObject* o = PrefabLoader::Instantiate(path, scene_, {.parent = nullptr, .active = false}, error);
  if (!o) {
    Log::Error("sandbox: {}", error.ToString());
    return nullptr;
  }
  o->transform().SetPositionAndRotation({at.x, at.y, 0.0f}, degrees);
  // The object is already placed but still asleep here, so a tweak can move it or set fields that
  // its components read on waking; the balloon scene ties its rope to a crate this way. The
  // default tweak is an empty std::function, which would throw if called.
  if (tweak) tweak(*o);
  o->SetActive(true);
  return o;
}

// Expects min as the lower left corner and max as the upper right one. The object stands at the
// middle of the block: corners (1.5, -4) and (4.5, -3.4) put it at (3, -3.7) with a half size of
// (1.5, 0.3).
GameObject& SandboxStage::Ground(Vector2 min, Vector2 max, bool grass) {
  GameObject& ground = scene_.CreateGameObject("Ground");
  // Filled in before it wakes, as a level file's ground is: the shape hands its outline to the collider.
  ground.SetActive(false);
  ground.SetLayer(GameLayers::MAP);
  ground.SetTag("Map");
  ground.transform().SetPosition({0.5f * (min.x + max.x), 0.5f * (min.y + max.y), 0.0f});
  Vector2 half = (max - min) * 0.5f;
  auto& shape = ground.AddComponent<GroundShape>();
  // Relative to the middle, counter-clockwise from the lower left corner.
  shape.points = {{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}};
  shape.grass = grass;
  ground.AddComponent<PolygonCollider2D>();
  ground.SetActive(true);
  return ground;
}

// The underside at -11 lies below the view's lower edge at -9.6, so the outline along the bottom
// stays out of sight.
GameObject& SandboxStage::Floor() { return Ground({-6.0f, -11.0f}, {6.0f, FLOOR_TOP}); }

void SandboxStage::ShowColliders() { scene_.CreateGameObject("ColliderView").AddComponent<ColliderView>(); }

}  // namespace ink
