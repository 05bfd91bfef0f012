#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/DrawList.h"
#include "engine/render/Image.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SplineShapeRenderer.h"
#include "engine/render/Tessellator.h"
#include "engine/render/TextCache.h"
#include "tests/support/DrawListMatch.h"
#include "tests/support/HeadlessScene.h"

namespace ink {
namespace {

class EffectsTest : public test::HeadlessScene {};

TEST_F(EffectsTest, ParticlesBurstLiveTheirLifeAndStopOrLoop) {
  auto& p = scene().CreateGameObject("Puff").AddComponent<ParticleSystem>();
  p.duration = 0.5f;
  p.bursts = {{0.0f, 12}};
  p.startLifetime = {0.3f, 0.3f};
  p.gravity = {0.0f, -10.0f};
  Step();  // Start plays it: the burst at time 0
  EXPECT_EQ(p.particleCount(), 12);
  EXPECT_TRUE(p.IsPlaying());
  StepSeconds(0.4f);  // lifetimes over; the cycle of 0.5 s ends soon after
  EXPECT_EQ(p.particleCount(), 0);
  StepSeconds(0.2f);
  EXPECT_FALSE(p.IsPlaying());

  p.loop = true;
  p.Play();
  EXPECT_EQ(p.particleCount(), 12);
  StepSeconds(0.55f);  // the second cycle bursts again
  EXPECT_EQ(p.particleCount(), 12);
  p.Stop();
  StepSeconds(0.6f);
  EXPECT_FALSE(p.IsPlaying());
}

TEST_F(EffectsTest, ParticleRateAndCapHold) {
  auto& p = scene().CreateGameObject("Stream").AddComponent<ParticleSystem>();
  p.loop = true;
  p.rateOverTime = 60.0f;
  p.startLifetime = {10.0f, 10.0f};
  p.maxParticles = 50;
  StepSeconds(0.5f);
  EXPECT_NEAR(p.particleCount(), 30, 1);
  StepSeconds(1.0f);
  EXPECT_EQ(p.particleCount(), 50);
}

// How far from the origin the drawn particles reach, in units (drawn 100 pixels per unit, so the
// anti-aliased fringe hardly counts).
float DrawnReach(const ParticleSystem& p) {
  DrawList list;
  Tessellator tessellator(list);
  p.DrawParticles(tessellator, Affine2D{100, 0, 0, 100, 0, 0}, 100.0f, Color::white());
  float reach = 0.0f;
  for (const Vertex& v : list.vertices()) reach = std::max(reach, std::hypot(v.x, v.y) / 100.0f);
  return reach;
}

TEST_F(EffectsTest, AScaledEmitterMakesABiggerBurst) {
  float reach[2];
  for (int i = 0; i < 2; ++i) {
    GameObject& o = scene().CreateGameObject("Puff");
    o.transform().SetLocalScale(i == 0 ? Vector3::one() : Vector3(1.5f, 1.5f, 1.0f));
    auto& p = o.AddComponent<ParticleSystem>();
    p.bursts = {{0.0f, 1}};
    p.spread = 0.0f;
    p.startSpeed = {2.0f, 2.0f};
    p.startSize = {0.4f, 0.4f};
    p.startLifetime = {5.0f, 5.0f};
    p.endColor = Color::white();
    Step();
    StepSeconds(0.5f);
    reach[i] = DrawnReach(p);
    o.SetActive(false);
  }
  EXPECT_GT(reach[0], 0.0f);
  EXPECT_NEAR(reach[1] / reach[0], 1.5f, 0.05f);
}

// The particles of `p` drawn through a map of 100 pixels per unit, off the origin.
DrawList Drawn(const ParticleSystem& p) {
  DrawList list;
  Tessellator tessellator(list);
  p.DrawParticles(tessellator, Affine2D{100, 0, 0, -100, 270, 480}, 100.0f, Color::white());
  return list;
}

TEST_F(EffectsTest, DiscParticlesDrawAsFreshDiscsWhileTheirKeptOnesOutliveTheDead) {
  // One still particle: its kept disc, moved to it, is the disc tessellated there afresh.
  auto& still = scene().CreateGameObject("Still").AddComponent<ParticleSystem>();
  still.playOnAwake = false;
  still.startSpeed = {0.0f, 0.0f};
  still.startSize = {0.3f, 0.3f};
  still.startLifetime = {5.0f, 5.0f};
  still.startColor = still.endColor = Color(0.9f, 0.4f, 0.1f);
  still.transform().SetPosition({1.0f, 2.0f});
  still.Emit(1);
  DrawList fresh;
  Tessellator(fresh).FillCircle({370.0f, 280.0f}, 15.0f, still.startColor);
  EXPECT_TRUE(test::SameTriangles(Drawn(still), fresh, 1e-3f));
  EXPECT_TRUE(test::SameTriangles(Drawn(still), fresh, 1e-3f)) << "kept";
  still.gameObject().SetActive(false);

  // Two bursts alike, one drawn every frame while particles of many sizes die around the living,
  // the other drawn once at the end: the kept discs must still belong to their particles.
  ParticleSystem* bursts[2];
  for (ParticleSystem*& p : bursts) {
    p = &scene().CreateGameObject("Burst").AddComponent<ParticleSystem>();
    p->playOnAwake = false;
    p->startLifetime = {0.2f, 1.5f};
    p->startSize = {0.05f, 0.5f};
    p->endColor = p->startColor;
    Random::InitState(5);
    p->Emit(40);
  }
  for (int frame = 0; frame < 50; ++frame) {
    Step();
    Drawn(*bursts[0]);
  }
  ASSERT_LT(bursts[0]->particleCount(), 40);
  ASSERT_GT(bursts[0]->particleCount(), 0);
  EXPECT_TRUE(test::SameTriangles(Drawn(*bursts[0]), Drawn(*bursts[1])));
}

TEST_F(EffectsTest, SplineShapeFollowsItsSplineAndRebuildsAfterChanges) {
  auto& shape = scene().CreateGameObject("Ground").AddComponent<SplineShapeRenderer>();
  Spline& s = shape.spline();
  for (Vector2 p : {Vector2{0, 0}, Vector2{4, 0}, Vector2{4, 2}, Vector2{0, 2}}) s.InsertPointAt(s.GetPointCount(), p);
  shape.RefreshSpriteShape();
  EXPECT_EQ(shape.outline().size(), 4u);  // straight sides stay single segments
  // A curved top passes through its end points and bulges by the tangents.
  s.SetRightTangent(2, {-1.0f, 1.0f});
  s.SetLeftTangent(3, {1.0f, 1.0f});
  shape.RefreshSpriteShape();
  const auto& outline = shape.outline();
  ASSERT_GT(outline.size(), 6u);
  float top = 0.0f;
  for (Vector2 p : outline) top = std::max(top, p.y);
  EXPECT_NEAR(top, 2.75f, 0.01f);  // the Bezier's height at its middle
  EXPECT_EQ(outline.front(), Vector2(0, 0));
  EXPECT_EQ(outline.back(), Vector2(0, 2));
  s.SetPosition(7, {1, 1});  // out of range: refused, nothing changes
  EXPECT_EQ(s.GetPointCount(), 4);
}

TEST_F(EffectsTest, TextIsRenderedOncePerStringAndSize) {
  const Image* a = TextCache::Get("PLAY", 40.0f);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(TextCache::Get("PLAY", 40.0f), a);
  Vector2 small = TextCache::Measure("PLAY", 20.0f), wide = TextCache::Measure("PLAY AGAIN", 40.0f);
  EXPECT_GT(a->width(), small.x);
  EXPECT_GT(wide.x, static_cast<float>(a->width()));
  Vector2 twoLines = TextCache::Measure("one\ntwo", 40.0f);
  EXPECT_GT(twoLines.y, 1.5f * TextCache::Measure("one", 40.0f).y);
  EXPECT_EQ(TextCache::Get("", 40.0f), nullptr);
  TextCache::Reset();
}

}  // namespace
}  // namespace ink
