/*
 * Plays one level on the game's own engine without a window, stepping it frame by frame at a fixed
 * time. The constructor starts the engine, builds the game scene and steps until the level loads;
 * DrawLine then feeds pointer input as a player's drag would, and Finish steps on until the game
 * ends or time runs out. All stepping goes through Frame. State is read from global instances such
 * as GameManager, so runs must follow one another and not overlap.
 */
#include "tools/levelrun/LevelRun.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <fmt/format.h>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/GameLoop.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/EngineContext.h"
#include "game/actors/EnemiesSpawn.h"
#include "game/actors/MainCharacter.h"
#include "game/drawing/Drawer.h"
#include "game/drawing/PencilEnergyUi.h"
#include "game/level_objects/ObjectBase.h"
#include "game/progress/SLSystem.h"
#include "game/scenes/GameSceneLayout.h"
#include "game/session/GameConfig.h"
#include "game/session/GameLayers.h"
#include "game/session/GameManager.h"
#include "game/session/LevelManager.h"
#include "game/session/LevelPaths.h"

namespace ink {

namespace {
// Runs step on the game's headless clock.
constexpr float kFrame = GameLoop::kHeadlessFrameTime;

// The box around an object's solid colliders, found from their nearest points to four far points.
std::optional<LevelRun::Box> SolidBox(const GameObject& object) {
  // The collider point closest to a spot 1000 units to the right approximates its right edge, and
  // likewise for the other sides.
  constexpr float kFar = 1000.0f;
  Vector2 at = object.transform().position();
  // The box grows from the object's position, so it always contains it. A collider spanning x = 1
  // to 3 on an object at x = 0 gives a box from 0 to 3.
  float left = at.x, right = at.x, bottom = at.y, top = at.y;
  bool any = false;
  for (Collider2D* c : object.GetComponents<Collider2D>()) {
    // Triggers do not block anything, so they add no extent; an object with triggers alone has no
    // box.
    if (c->isTrigger()) continue;
    any = true;
    right = std::max(right, c->ClosestPoint(at + Vector2(kFar, 0)).x);
    left = std::min(left, c->ClosestPoint(at - Vector2(kFar, 0)).x);
    top = std::max(top, c->ClosestPoint(at + Vector2(0, kFar)).y);
    bottom = std::min(bottom, c->ClosestPoint(at - Vector2(0, kFar)).y);
  }
  if (!any) return std::nullopt;
  // Stored as centre and half extents.
  return LevelRun::Box{{(left + right) * 0.5f, (bottom + top) * 0.5f}, {(right - left) * 0.5f, (top - bottom) * 0.5f}};
}
}  // namespace

std::string LevelRun::Target::name() const {
  if (!file.empty()) return file.string();
  return LevelPaths::Level(level, mode);
}

std::string LevelRun::Outcome::summary() const {
  if (!loaded) return "not loaded";
  if (!started) return "no line finished";
  if (won) return fmt::format("won with {} star{} ({:.1f} units of ink)", stars, stars == 1 ? "" : "s", ink);
  // A run that reached the time limit of Finish without a result also ends up here.
  return fmt::format("lost after {:.2f} s", seconds);
}

std::vector<LevelRun::Target> LevelRun::Shipped() {
  std::vector<Target> levels;
  for (GameMode mode : {GameMode::NORMAL, GameMode::HALLOWEEN}) {
    for (int n = 1; n <= GameConfig::GetTotalLevel(mode); ++n) {
      // Gaps in the numbering are left out, so an index in this list need not match the level
      // number.
      if (Resources::Exists(LevelPaths::Level(n, mode))) levels.push_back({n, mode, {}});
    }
  }
  return levels;
}

void LevelRun::PrepareProcess() {
  Log::SetConsoleLevel(LogLevel::Warning);
  GameLayers::Register();
  EngineContext::LoadSharedAssets();
}

LevelRun::LevelRun(Target target, uint64_t seed, bool draw) : target_(std::move(target)) {
  EngineContext::RunOptions options;
  options.seed = seed;  // and no data folder: a fresh store in memory for every run
  EngineContext::Start(options);
  SLSystem::LoadData();
  // The mode and level are chosen before the scene is built, after the save data is loaded.
  SLSystem::SetLevelCurrentMode(target_.mode, target_.level);
  if (draw) {
    // Without `draw` the renderer stays null, which Frame and Capture both check.
    renderer_ = Renderer::CreateOffscreen(render::DEFAULT_TARGET_WIDTH, render::DEFAULT_TARGET_HEIGHT);
    Renderer::SetCurrent(renderer_.get());
  }
  Scene& scene = SceneManager::CreateScene("Game");
  GameSceneLayout::Build(scene, {target_.file, false, true});
  // These fields must be set before the first frame, because the level loads during the frames
  // below.
  if (GameManager* g = game()) {
    g->gameMode = target_.mode;
    g->startAtReachedLevel = true;
    g->isScreenShot = target_.byAsset;
  }
  // The level loads over the first frames.
  for (int i = 0; i < 10 && !loaded(); ++i) Frame();
}

// Ends the engine state the constructor started. Members are destroyed after this body, so
// renderer_ still exists during the reset.
LevelRun::~LevelRun() { EngineContext::Reset(); }

GameManager* LevelRun::game() const { return GameManager::Instance(); }

bool LevelRun::loaded() const {
  GameManager* g = game();
  return g && g->current;
}

LevelRun::Layout LevelRun::layout() const {
  Layout out;
  GameManager* g = game();
  LevelManager* level = g ? g->current.get() : nullptr;
  // Without a loaded level the layout is empty.
  if (!level) return out;
  for (const auto& c : level->mainCharacter) {
    if (!c) continue;
    if (auto box = SolidBox(c->gameObject())) out.characters.push_back(*box);
  }
  for (const auto& h : level->enemiesHomes) {
    if (!h) continue;
    out.hives.push_back(h->transform().position());
    out.bees += h->numberOfEnemies;
  }
  for (const auto& o : level->allObjectsInGame) {
    if (!o) continue;
    auto* body = o->GetComponent<Rigidbody2D>();
    // Static bodies cannot be moved, so only objects that can are listed.
    if (!body || body->bodyType() == RigidbodyType2D::Static) continue;
    if (auto box = SolidBox(o->gameObject())) out.bodies.push_back(*box);
  }
  if (auto* meter = PencilEnergyUi::Instance()) {
    out.ink.total = meter->lengthPencil;
    out.ink.threeStars = meter->threeStarLength;
    // The ink left once the one-star share is taken off: a length of 20 with oneStarPercent 0.3
    // gives 14.
    out.ink.twoStars = meter->lengthPencil * (1.0f - meter->oneStarPercent);
  }
  return out;
}

float LevelRun::GroundBelow(Vector2 from, float depth) const {
  RaycastHit2D hit = Physics2D::Raycast(from, Vector2(0, -1), depth, LayerMask::Layer(GameLayers::MAP));
  // When nothing is hit the result is the ray's lower end, which looks the same as ground at that
  // depth: from y = 2 with depth 5 it is -3.
  return hit ? hit.point.y : from.y - depth;
}

// The order matters: input is supplied after Input::BeginFrame and before the scene steps, so the
// game sees it within this same frame.
void LevelRun::Frame(const std::function<void()>& input) {
  Input::BeginFrame();
  if (input) input();
  if (renderer_) renderer_->BeginFrame();
  SceneManager::Frame(kFrame);
}

void LevelRun::Frames(int count) {
  for (int i = 0; i < count; ++i) Frame();
}

float LevelRun::LineLength(const std::vector<Vector2>& points) {
  float total = 0.0f;
  for (size_t i = 1; i < points.size(); ++i) total += Vector2::Distance(points[i - 1], points[i]);
  return total;
}

// The press, each move and the release get a frame of their own. `unitsPerSecond` must be above
// zero, as it divides the length.
void LevelRun::DrawLine(const std::vector<Vector2>& points, float unitsPerSecond) {
  Camera* camera = Camera::main();
  if (points.empty() || !camera) return;
  // Converts at the moment of each frame, so a camera that moves while drawing is followed.
  auto screen = [camera](Vector2 world) { return camera->WorldToScreenPoint(world).xy(); };
  Frame([&] { Input::PressPointer(screen(points.front())); });
  for (size_t i = 1; i < points.size(); ++i) {
    float length = Vector2::Distance(points[i - 1], points[i]);
    // Rounding up keeps the drag from exceeding the asked speed, and repeated points still get one
    // step. If a frame were 0.02 s, 1 unit at 12 units a second would need 4.17 frames and get 5
    // steps. Each segment rounds on its own, so many short ones take longer in total.
    int steps = std::max(1, static_cast<int>(std::ceil(length / unitsPerSecond / kFrame)));
    for (int s = 1; s <= steps; ++s) {
      Vector2 at = Vector2::Lerp(points[i - 1], points[i], static_cast<float>(s) / steps);
      Frame([&] { Input::MovePointer(screen(at)); });
    }
  }
  Frame([&] { Input::ReleasePointer(screen(points.back())); });
}

LevelRun::Outcome LevelRun::Finish(float maxSeconds) {
  Outcome out;
  GameManager* g = game();
  out.loaded = loaded();
  if (!g || !out.loaded) return out;
  // Checked after the line is drawn: if the game has not started by then there is nothing to wait
  // for, and the other fields keep their defaults.
  out.started = g->IsStartGame();
  if (!out.started) return out;
  int frames = 0;
  while (g->State() == STATE::INGAME && frames < static_cast<int>(maxSeconds / kFrame)) {
    Frame();
    ++frames;
  }
  // Game time counted from this call; the time spent drawing the line is not in it.
  out.seconds = static_cast<float>(frames) * kFrame;
  // Both are required: reaching the end state alone may be a loss, and a run cut off by the limit
  // is still in INGAME.
  out.won = g->State() == STATE::ENDGAME && g->isFinishGame;
  out.stars = g->GetStarCurrent();
  if (auto* drawer = Drawer::Instance()) out.ink = drawer->GetLength();
  return out;
}

bool LevelRun::Screenshot(float seconds, const std::filesystem::path& file, std::string& error) {
  Image frame = Capture(seconds, error);
  // An empty frame skips the save and leaves the message from Capture in `error`.
  return !frame.empty() && frame.SavePng(file, error);
}

Image LevelRun::Capture(float seconds, std::string& error) {
  if (!renderer_) {
    error = "this run does not draw";
    return {};
  }
  // This advances the game as well. At least one frame is stepped, even for zero seconds, so that
  // the renderer has begun a frame before the capture.
  Frames(std::max(1, static_cast<int>(seconds / kFrame)));
  return renderer_->Capture();
}

}  // namespace ink
