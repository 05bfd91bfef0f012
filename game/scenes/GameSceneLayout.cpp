/*
 * Assembles the playable scene in code, with no scene file to load. Build adds the physics and
 * render systems, then opens a batch in which the helpers create objects, attach components and
 * store references between them; the batch's end lets everything wake fully wired. Order matters
 * where one step uses another's result: the hub receives the screens after they are built, and the
 * theme is applied once they are all under the canvas. The options choose whether play or home
 * opens first, and whether a designer's level file replaces the usual levels.
 */
#include "game/scenes/GameSceneLayout.h"

#include "engine/assets/PrefabLoader.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/pathfinding/GridGraph.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsObstacleFeed.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ParticleEffect.h"
#include "engine/ui/RectTransform.h"
#include "game/actors/ActorTuning.h"
#include "game/common/SoundManager.h"
#include "game/drawing/Drawer.h"
#include "game/drawing/HandTutorial.h"
#include "game/progress/SkinController.h"
#include "game/presentation/FPSCounter_KV.h"
#include "game/presentation/ResolutionMatch.h"
#include "game/progress/ShareResources.h"
#include "game/scenes/ChapterScreens.h"
#include "game/scenes/ConsentScreens.h"
#include "game/scenes/GameplayScreen.h"
#include "game/scenes/HomeScreen.h"
#include "game/scenes/MessageScreens.h"
#include "game/scenes/PopupScreens.h"
#include "game/scenes/SettingsScreen.h"
#include "game/scenes/ShopScreen.h"
#include "game/scenes/ThemeKit.h"
#include "game/scenes/UiKit.h"
#include "game/scenes/WinScreen.h"
#include "game/session/EffectManager.h"
#include "game/session/GameManager.h"
#include "game/session/PoolingSystem.h"
#include "game/ui/CoinMoveController.h"
#include "game/ui/MessagePool.h"
#include "game/ui/MessageUseSkinUi.h"
#include "game/ui/RateMessage.h"
#include "game/ui/UiCollectThreeStars.h"
#include "game/ui/UiController.h"
#include "game/ui/UiGameplay.h"
#include "game/ui/UiLose.h"
#include "game/ui/UiMessage.h"
#include "game/ui/UiPanelController.h"
#include "game/ui/UiPause.h"
#include "game/ui/TW_UiSelectChapter.h"
#include "game/ui/TW_UiSelectLevel.h"
#include "game/ui/UiMenu.h"
#include "game/ui/UiSettings.h"
#include "game/ui/UiShop.h"
#include "game/ui/UnlockGameModeHalloween.h"
#include "game/ui/UiWin.h"
#include "game/ui/UnlockConditionSkin.h"

namespace ink {

using ui::RectTransform;

namespace {

// Creates a child object holding one AudioSource and returns a reference to that component, which
// belongs to the scene object. A null clip is allowed and leaves the source without one, for
// channels whose sound is chosen later.
Ref<AudioSource> Channel(GameObject& parent, const char* name, const char* clip, bool loop) {
  GameObject& o = parent.scene().CreateGameObject(name, &parent.transform());
  auto& source = o.AddComponent<AudioSource>();
  if (clip) source.SetClip(ClipLibrary::Shared().Get(clip));
  source.SetLoop(loop);
  return Ref<AudioSource>(&source);
}

// The loop flag follows the kind of sound: music, the bee buzz and the drawing noise last as long
// as their cause, so they repeat, while the gameplay, win or lose and other effects sound once.
// The two repeating effects get their fixed clip here; the music channel starts empty, with its
// two candidates in listBGM.
void BuildSound(Scene& scene) {
  GameObject& o = scene.CreateGameObject("SoundManager");
  auto& sound = o.AddComponent<SoundManager>();
  sound.bgmMusic = Channel(o, "bgmMusic", nullptr, true);
  sound.sfxGameplay = Channel(o, "sfxGameplay", nullptr, false);
  sound.sfxWinLose = Channel(o, "sfxWinLose", nullptr, false);
  sound.sfxBugSound = Channel(o, "sfxBugSound", "bee_buzz", true);
  sound.sfxOther = Channel(o, "sfxOther", nullptr, false);
  sound.sfxDraw = Channel(o, "sfxDraw", "draw_loop", true);
  sound.listBGM = {ClipLibrary::Shared().Get("music_sunny"), ClipLibrary::Shared().Get("music_breeze")};
}

// The camera the screen shape asks for, and the bees' graph over what it shows plus a margin.
void BuildView(Scene& scene) {
  GameObject& cameraObject = scene.CreateGameObject("Main Camera");
  auto& camera = cameraObject.AddComponent<Camera>();
  cameraObject.AddComponent<ResolutionMatch>().mCamera = &camera;
  // Before the screen has a size its height is zero, and the camera's aspect would be meaningless,
  // so a portrait 9:16 stands in. Both the half height and the graph's width come from this value.
  float aspect = Screen::height() > 0 ? camera.aspect() : 9.0f / 16.0f;
  float halfHeight = ResolutionMatch::HalfHeightFor(aspect);
  GameObject& graphObject = scene.CreateGameObject("AstarPath");
  auto& graph = graphObject.AddComponent<GridGraph>();
  // The visible area is twice the half height tall, and its width is that height times the aspect.
  // At 9:16, a half height of 10 would give 11.25 by 20 world units, centred on the origin.
  graph.FitToView({0, 0}, {2.0f * halfHeight * aspect, 2.0f * halfHeight});
  // The blocking layers and the clearance come from the actors' tuning, so the paths the graph
  // offers fit the bees that follow them. Change these values there, not here.
  graph.obstacleMask = ActorTuning::BEE_OBSTACLE_LAYERS;
  graph.collisionDiameter = ActorTuning::BEE_CLEARANCE;
  graphObject.AddComponent<PhysicsObstacleFeed>();
}

// The coins that fly to the counters, and the celebration over everything.
void BuildEffects(RectTransform& root, UiController& hub) {
  RectTransform& layer = RectTransform::Create(root, "CoinMoveController").Stretch();
  auto& coins = layer.gameObject().AddComponent<CoinMoveController>();
  // This prefab is a function, not a template path: it builds a coin under the given parent. That
  // parent must exist and carry a RectTransform, because both are dereferenced without a check.
  coins.coinPrefab = Prefab([](Scene&, Transform* parent) -> GameObject& {
    auto& coin = RectTransform::Create(*parent->gameObject().GetComponent<RectTransform>(), "Coin").SetSize({86, 86});
    // A flying coin takes no raycasts, so it cannot swallow a press meant for a button beneath it.
    coin.gameObject().AddComponent<ui::Image>().SetSprite("coin").SetPreserveAspect(true).SetRaycastTarget(false);
    return coin.gameObject();
  });
  RectTransform& confetti = UiKit::Place(root, "ExtraParticles", {0, 1000}, {10, 10});
  auto& effect = confetti.gameObject().AddComponent<ui::ParticleEffect>();
  ParticleSystem& bits = effect.particles();
  // The confetti waits to be started through the hub. It runs on unscaled time, so it still falls
  // when the game's time is slowed or stopped.
  bits.playOnAwake = false;
  bits.useUnscaledTime = true;
  // One burst of 80 pieces at the start and no steady flow. Gravity of 4 units per second squared
  // soon outweighs the start speed of at most 1 upward or 2 downward: after two seconds it has
  // added 8 units per second of fall.
  bits.bursts = {{0.0f, 80}};
  bits.emitRadius = 5.0f;
  bits.spread = 60.0f;
  bits.startLifetime = {2.0f, 3.0f};
  bits.startSpeed = {-2.0f, 1.0f};
  bits.startSize = {0.15f, 0.3f};
  bits.gravity = {0.0f, -4.0f};
  bits.startColor = UiKit::Palette::Yellow();
  bits.endColor = UiKit::Palette::Red();
  effect.SetRaycastTarget(false);
  hub.uiParticleExtra = &effect;
}

// The pen: it may not draw through the ground, the level's objects or the characters, and shows
// a thin red stroke toward the finger while it is held back.
void BuildPen(Scene& scene) {
  GameObject& wrong = scene.CreateGameObject("LineWrong");
  auto& indicator = wrong.AddComponent<LineRenderer>();
  indicator.SetStartWidth(0.08f);
  indicator.SetColor(Color(0.88f, 0.2f, 0.18f, 0.9f));
  // Order 21 keeps the stroke below the tutorial hand, which uses 30.
  indicator.SetSortingOrder(21);
  // The stroke begins hidden; the Drawer holds the reference through which it can be shown.
  wrong.SetActive(false);
  auto& drawer = scene.CreateGameObject("Drawer").AddComponent<Drawer>();
  drawer.obstacleMask = LayerMask::FromNames({"Map", "Object", "Character"});
  drawer.currentLineWrong = &indicator;
}

// The first level's hand, over the line and the level, asleep until it traces a hint.
HandTutorial& BuildHand(Scene& scene) {
  // The object is put to sleep after its components are attached, and the caller stores the
  // returned reference in GameManager. That reference is the way back to a sleeping object, so it
  // must not be dropped.
  GameObject& o = scene.CreateGameObject("HandTutorial");
  auto& sprite = o.AddComponent<SpriteRenderer>();
  sprite.SetSprite("hand");
  sprite.SetSortingOrder(30);
  o.transform().SetLocalScale({0.8f, 0.8f, 1.0f});
  auto& hand = o.AddComponent<HandTutorial>();
  o.SetActive(false);
  return hand;
}

// Creates the canvas and puts the screens under it, storing each one's address in the hub or the
// panel controller. Creation order is also the stacking order among siblings: the popups come
// after home and the play screen, and the effects come last, so that they cover what is below.
void BuildScreens(Scene& scene, bool playAtOnce) {
  ui::Canvas& canvas = ui::Canvas::Create(scene, "Canvas");
  RectTransform& root = canvas.rectTransform();
  UiMenu& home = HomeScreen::Build(root);
  UiGameplay& hud = GameplayScreen::Build(root);

  auto& panels = scene.CreateGameObject("UiPanelController").AddComponent<UiPanelController>();
  panels.homePanel = &home;
  auto& hub = scene.CreateGameObject("UiController").AddComponent<UiController>();
  hub.gameplayUi = &hud;
  hub.menuUI = &home;
  // The level list must exist before the chapter list, whose builder takes it as an argument.
  TW_UiSelectLevel& levels = ChapterScreens::BuildLevels(root);
  hub.uiSelectLevelChapter = &levels;
  hub.uiSelectChapter = &ChapterScreens::BuildChapters(root, levels);
  hub.winUi = &WinScreen::Build(root);
  hub.collectThreeStarsUi = &PopupScreens::BuildOffer(root);
  hub.loseUi = &PopupScreens::BuildLose(root);
  hub.pauseUi = &PopupScreens::BuildPause(root);
  hub.shopUi = &ShopScreen::Build(root);
  hub.settingsUi = &SettingsScreen::Build(root);
  hub.unlockConditionUi = &ShopScreen::BuildUnlockCondition(root);
  hub.useSkinUi = &ShopScreen::BuildUseSkin(root);
  hub.rateUi = &MessageScreens::BuildRate(root);
  hub.unlockAllLevelPopup = &MessageScreens::BuildMessage(root, "UnlockAllLevelPopup", "OK");
  hub.unlockNewChapter = &MessageScreens::BuildMessage(root, "UnlockNewChapter", "PLAY NOW", "LATER");
  hub.halloweenUnlockUI = &MessageScreens::BuildHalloweenOffer(root);

  ConsentScreens::Build(scene, root);
  MessageScreens::BuildPool(root);
  BuildEffects(root, hub);
  // Dressing follows the last screen and the effects because it works from the root: a screen
  // added after this call would not be there for it to find.
  ThemeKit::Dress(root);

  // Home and the play screen are both built inactive, and exactly one is activated here. The play
  // screen is also pushed on the panel stack, so that the stack knows what is open.
  if (playAtOnce) {
    hud.gameObject().SetActive(true);
    panels.PushPanel(hud);
  } else {
    // Home opens the game; on the first run it goes straight into level 1.
    home.gameObject().SetActive(true);
  }
}

}  // namespace

// The systems go in first, outside the batch, so they are in place when the batch ends and the
// components wake. The batch object must live until the end of the function: closing it sooner
// would wake managers whose references are still null.
void GameSceneLayout::Build(Scene& scene, const SceneOptions& options) {
  scene.AddSystem<PhysicsWorld>();
  scene.AddSystem<RenderSystem>(scene);
  Scene::Batch batch(scene);  // every field below is set before anything wakes
  BuildView(scene);
  BuildSound(scene);
  BuildPen(scene);

  GameObject& managers = scene.CreateGameObject("GameManager");
  auto& game = managers.AddComponent<GameManager>();
  game.handTutorial = &BuildHand(scene);
  auto& pools = scene.CreateGameObject("PoolingSystem").AddComponent<PoolingSystem>();
  // The pools get references to templates by path; the bees, lines and circles themselves are not
  // made here.
  pools.beePrefab = Prefab("Templates/Bee");
  pools.linePrefab = Prefab("Templates/Line");
  pools.circleGAPPrefab = Prefab("Templates/CircleGap");
  scene.CreateGameObject("SkinController").AddComponent<SkinController>();
  scene.CreateGameObject("EffectManager").AddComponent<EffectManager>().khoiEffect = Prefab("Templates/Smoke");
  scene.CreateGameObject("ShareResources").AddComponent<ShareResources>();
  // A level file implies immediate play, so giving one skips home even when playAtOnce is false.
  BuildScreens(scene, options.playAtOnce || !options.levelFile.empty());
  if (options.showFps) scene.CreateGameObject("FPS").AddComponent<FPSCounter_KV>();

  if (!options.levelFile.empty()) {
    // Designers' mode: the level file is placed in the scene and copies of it are played. The
    // placed one stays asleep: it shows a broken file at once, and its objects never wake to
    // sound, warn or build bodies beside the copy in play.
    game.levelEditor = true;
    // The manager receives the path as well, since the copies in play are made from the file and
    // not from the sleeping object placed below.
    game.levelEditorFile = options.levelFile;
    game.startAtReachedLevel = true;
    LoadError error;
    // The null parent puts the level at the top of the scene, and false keeps it asleep. A failed
    // load is logged and nothing more: the scene is still finished, with the level editor mode on.
    if (!PrefabLoader::InstantiateFile(options.levelFile, scene, {nullptr, false}, error)) {
      Log::Error("{}", error.ToString());
    }
  }
}

}  // namespace ink
