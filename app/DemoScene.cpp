/*
 * Assembles the demo picture from plain game objects: the render system and camera first, then the
 * ground, sprites, particles, text and pen. The helpers share nothing but the scene; they line up
 * through matching coordinates written in several places, so moving one object can mean moving
 * another. Layering goes by sorting order, from 1 for the grass up to 5 for the sparks, which
 * leaves DemoPen's strokes at 10 above them.
 */
#include "app/DemoScene.h"

#include "app/DemoPen.h"
#include "app/DemoTitle.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SplineShapeRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/scenes/UiKit.h"

namespace ink {

namespace {

void AddGround(Scene& scene) {
  // Shared by the fill and the outline so that both trace the same curve. The points run along the
  // bottom from left to right, then back over the top from right to left, which makes points 2 to
  // 5 the top edge.
  auto fillSpline = [](Spline& s) {
    const Vector2 pts[] = {{-6.0f, -10.5f}, {6.0f, -10.5f}, {6.0f, -4.6f}, {2.2f, -4.2f}, {-1.6f, -5.6f}, {-6.0f, -4.4f}};
    for (int i = 0; i < 6; ++i) s.InsertPointAt(i, pts[i]);
    // The top edge runs towards negative x, so the left tangent, facing the previous point, has
    // the positive x. The two tangents of a point are exact opposites, which lets the curve pass
    // through it without a corner.
    s.SetLeftTangent(3, {1.4f, 0.1f});
    s.SetRightTangent(3, {-1.4f, -0.1f});
    s.SetLeftTangent(4, {1.5f, 0.0f});
    s.SetRightTangent(4, {-1.5f, 0.0f});
  };
  auto& ground = scene.CreateGameObject("Ground").AddComponent<SplineShapeRenderer>();
  fillSpline(ground.spline());
  ground.SetFillColor(UiKit::Hex("#d9b88c"));
  ground.SetOutlineWidth(0.0f);
  // The grass follows the top edge of the same curve, drawn as a wide soft-green band.
  auto& grass = scene.CreateGameObject("Grass").AddComponent<SplineShapeRenderer>();
  // Copies only the top edge. `k` is the count before the insert, so ground point 2 becomes grass
  // point 0 and ground point 5 becomes grass point 3.
  for (int i = 2; i < 6; ++i) {
    int k = grass.spline().GetPointCount();
    grass.spline().InsertPointAt(k, ground.spline().GetPosition(i));
    grass.spline().SetLeftTangent(k, ground.spline().GetLeftTangent(i));
    grass.spline().SetRightTangent(k, ground.spline().GetRightTangent(i));
  }
  grass.spline().SetOpenEnded(true);
  grass.SetFill(false);
  grass.SetOutlineWidth(0.55f);
  grass.SetOutlineColor(UiKit::Hex("#93c572"));
  grass.SetSortingOrder(1);
  // Just under the ink, so the grass reads as the top of the earth.
  grass.transform().SetPosition({0.0f, -0.22f});
  // The outline is an object of its own because the grass has to lie between the ground's fill and
  // its ink: the grass has order 1, the outline 2.
  auto& outline = scene.CreateGameObject("GroundOutline").AddComponent<SplineShapeRenderer>();
  fillSpline(outline.spline());
  outline.SetFill(false);
  outline.SetOutlineWidth(0.14f);
  outline.SetOutlineColor(render::INK);
  outline.SetSortingOrder(2);
}

void AddSprite(Scene& scene, const char* sprite, Vector2 at, float degrees, float scale, int order = 3) {
  GameObject& o = scene.CreateGameObject(sprite);
  o.transform().SetPosition(at);
  o.transform().SetRotation(degrees);
  o.transform().SetLocalScale({scale, scale, 1.0f});
  auto& r = o.AddComponent<SpriteRenderer>();
  r.SetSprite(sprite);
  r.SetSortingOrder(order);
}

void AddSparks(Scene& scene, Vector2 at) {
  GameObject& o = scene.CreateGameObject("Sparks");
  o.transform().SetPosition(at);
  o.transform().SetRotation(-20.0f);
  auto& p = o.AddComponent<ParticleSystem>();
  p.loop = true;
  p.rateOverTime = 45.0f;
  p.startLifetime = {0.4f, 0.9f};
  p.startSpeed = {1.0f, 2.6f};
  p.startSize = {0.1f, 0.2f};
  p.endSizeScale = 0.3f;
  p.spread = 140.0f;
  p.gravity = {0.0f, -3.0f};
  p.startColor = UiKit::Hex("#ffd45a");
  p.endColor = UiKit::Hex("#ff6a2a00");
  p.order = 5;
  GameObject& g = scene.CreateGameObject("Glitter");
  // Same position as the star sprite placed in BuildDemoScene, and one order below it (2 against
  // 3), so the glitter comes out from behind the star. It ignores `at`, which places only the
  // sparks.
  g.transform().SetPosition({1.6f, 2.4f});
  auto& glitter = g.AddComponent<ParticleSystem>();
  glitter.loop = true;
  glitter.duration = 1.2f;
  // A burst of 14 at the start of every 1.2 s loop. Lifetimes reach 1.3 s, so the last stars of
  // one burst can still show when the next begins.
  glitter.bursts = {{0.0f, 14}};
  glitter.startLifetime = {0.9f, 1.3f};
  glitter.startSpeed = {0.8f, 1.8f};
  glitter.startSize = {0.3f, 0.5f};
  glitter.endSizeScale = 0.2f;
  glitter.startColor = UiKit::Hex("#f7c843");
  glitter.endColor = UiKit::Hex("#f7c84300");
  glitter.sprite.name = "star";
  glitter.order = 2;
}

}  // namespace

void BuildDemoScene(Scene& scene) {
  scene.AddSystem<RenderSystem>(scene);
  scene.CreateGameObject("Main Camera").AddComponent<Camera>();
  AddGround(scene);
  AddSprite(scene, "star", {1.6f, 2.4f}, 8.0f, 1.5f);
  AddSprite(scene, "coin", {-3.2f, 3.0f}, 0.0f, 1.2f);
  AddSprite(scene, "coin", {-2.0f, 3.5f}, 15.0f, 1.2f);
  AddSprite(scene, "coin", {-0.8f, 3.0f}, -10.0f, 1.2f);
  AddSprite(scene, "hive", {-3.3f, 5.4f}, 0.0f, 1.6f);
  AddSprite(scene, "bomb", {3.3f, -3.62f}, 0.0f, 1.3f);
  AddSprite(scene, "spike_strip", {-3.2f, -5.05f}, 8.0f, 1.2f);
  // The bomb's centre (3.3, -3.62) plus an offset of (0.31, 0.79); it has to follow if the bomb is
  // moved, rotated or rescaled.
  AddSparks(scene, {3.61f, -2.83f});
  auto& title = scene.CreateGameObject("Title").AddComponent<DemoTitle>();
  title.text = "Inkguard";
  title.position = {540.0f, 170.0f};
  title.size = 120.0f;
  title.color = render::INK;
  auto& hint = scene.CreateGameObject("Hint").AddComponent<DemoTitle>();
  hint.text = "draw one line";
  hint.position = {540.0f, 290.0f};
  hint.size = 56.0f;
  hint.color = UiKit::Hex("#6b6470");
  scene.CreateGameObject("Pen").AddComponent<DemoPen>();
}

}  // namespace ink
