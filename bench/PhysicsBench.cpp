#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/ConvexSplitter.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/engine/physics/StrokeBand.h"

namespace ink {
namespace {

// A wavy stroke of `count` points `spacing` apart, turning sharply now and then, as a finger
// draws. The outline keeps points 0.12 apart: at 0.11 about every other point, at 0.13 all.
std::vector<Vector2> WavyStroke(int count, float spacing = 0.11f) {
  std::vector<Vector2> points{{-5, 0}};
  float heading = 0.0f;
  for (int i = 1; i < count; ++i) {
    heading += 0.35f * std::sin(static_cast<float>(i) * 0.21f) + (i % 37 == 0 ? 2.4f : 0.0f);
    points.push_back(points.back() + Vector2{std::cos(heading), std::sin(heading)} * spacing);
  }
  return points;
}

// 300 dynamic bodies (balls, boxes and hexagons) in ten rows on a static ground, settled.
PhysicsWorld& RestingPile(Scene& scene) {
  PhysicsWorld& world = scene.AddSystem<PhysicsWorld>();
  GameObject& ground = scene.CreateGameObject("Ground");
  ground.AddComponent<BoxCollider2D>().SetSize({40, 1});
  std::vector<Vector2> hexagon;
  for (int k = 0; k < 6; ++k) {
    float a = static_cast<float>(k) * 1.0471976f;
    hexagon.push_back({0.28f * std::cos(a), 0.28f * std::sin(a)});
  }
  for (int i = 0; i < 300; ++i) {
    GameObject& o = scene.CreateGameObject("Body");
    o.transform().SetPosition({static_cast<float>(i % 30) * 0.62f - 9.0f, 1.0f + static_cast<float>(i / 30) * 0.62f});
    o.AddComponent<Rigidbody2D>();
    switch (i % 3) {
      case 0: o.AddComponent<CircleCollider2D>().SetRadius(0.28f); break;
      case 1: o.AddComponent<BoxCollider2D>().SetSize({0.55f, 0.55f}); break;
      default: o.AddComponent<PolygonCollider2D>().SetPoints(hexagon); break;
    }
  }
  for (int i = 0; i < 250; ++i) SceneManager::Frame(1.0f / 60.0f);  // about four seconds
  return world;
}

void StepPile(benchmark::State& state, bool keepAwake) {
  SceneManager::UnloadAll();
  Time::Reset();
  Scene& scene = SceneManager::CreateScene("bench");
  PhysicsWorld& world = RestingPile(scene);
  std::vector<Rigidbody2D*> bodies = scene.FindObjectsOfType<Rigidbody2D>();
  for (auto _ : state) {
    if (keepAwake) {
      state.PauseTiming();
      for (Rigidbody2D* rb : bodies) rb->WakeUp();
      state.ResumeTiming();
    }
    world.FixedStep();
  }
  int asleep = 0;
  for (Rigidbody2D* rb : bodies) asleep += rb->IsSleeping() ? 1 : 0;
  state.counters["bodies"] = static_cast<double>(bodies.size());
  state.counters["asleep"] = asleep;
  SceneManager::UnloadAll();
}

// One 50 Hz step of 300 resting bodies, all kept awake (a level in play: nothing sleeps while the
// line and the bees move about).
void BM_StepOf300RestingBodiesAwake(benchmark::State& state) { StepPile(state, true); }
BENCHMARK(BM_StepOf300RestingBodiesAwake)->Unit(benchmark::kMicrosecond);

// The same once Box2D has let them fall asleep.
void BM_StepOf300RestingBodiesAsleep(benchmark::State& state) { StepPile(state, false); }
BENCHMARK(BM_StepOf300RestingBodiesAsleep)->Unit(benchmark::kMicrosecond);

// One step with a drawn 400-point line lying awake on the ground: the line's body carries one
// fixture per piece of its outline.
void BM_StepOfADrawnLineResting(benchmark::State& state) {
  SceneManager::UnloadAll();
  Time::Reset();
  Scene& scene = SceneManager::CreateScene("bench");
  PhysicsWorld& world = scene.AddSystem<PhysicsWorld>();
  scene.CreateGameObject("Ground").AddComponent<BoxCollider2D>().SetSize({60, 1});
  GameObject& line = scene.CreateGameObject("Line");
  line.transform().SetPosition({0, 8});
  auto& rb = line.AddComponent<Rigidbody2D>();
  rb.SetMass(20.0f);
  auto& collider = line.AddComponent<PolygonCollider2D>();
  collider.SetPoints(test::StrokeBand(WavyStroke(400), 0.25f));
  for (int i = 0; i < 250; ++i) SceneManager::Frame(1.0f / 60.0f);
  for (auto _ : state) {
    rb.WakeUp();
    world.FixedStep();
  }
  state.counters["pieces"] = collider.pieceCount();
  SceneManager::UnloadAll();
}
BENCHMARK(BM_StepOfADrawnLineResting)->Unit(benchmark::kMicrosecond);

// `count` balls, boxes and hexagons in 20 rows (at most) over a static ground, in our world and
// in a raw Box2D world alike: the same shapes, densities, friction, damping and step.
struct Pile {
  static constexpr float kSpacing = 0.62f, kBall = 0.28f, kHalfBox = 0.275f;
  static constexpr float kAngularDrag = 0.05f;  // Rigidbody2D's default

  explicit Pile(int count) : count(count), columns(std::max(50, count / 20)) {}
  float groundWidth() const { return static_cast<float>(columns) * kSpacing + 4.0f; }
  Vector2 Place(int i) const {
    return {static_cast<float>(i % columns) * kSpacing - static_cast<float>(columns) * kSpacing / 2.0f,
            1.0f + static_cast<float>(i / columns) * kSpacing};
  }
  static std::vector<Vector2> Hexagon() {
    std::vector<Vector2> hexagon;
    for (int k = 0; k < 6; ++k) {
      float a = static_cast<float>(k) * 1.0471976f;
      hexagon.push_back({kBall * std::cos(a), kBall * std::sin(a)});
    }
    return hexagon;
  }

  std::vector<Rigidbody2D*> Ours(Scene& scene) const {
    scene.CreateGameObject("Ground").AddComponent<BoxCollider2D>().SetSize({groundWidth(), 1});
    std::vector<Vector2> hexagon = Hexagon();
    std::vector<Rigidbody2D*> bodies;
    for (int i = 0; i < count; ++i) {
      GameObject& o = scene.CreateGameObject("Body");
      o.transform().SetPosition({Place(i).x, Place(i).y});
      bodies.push_back(&o.AddComponent<Rigidbody2D>());
      switch (i % 3) {
        case 0: o.AddComponent<CircleCollider2D>().SetRadius(kBall); break;
        case 1: o.AddComponent<BoxCollider2D>().SetSize({2 * kHalfBox, 2 * kHalfBox}); break;
        default: o.AddComponent<PolygonCollider2D>().SetPoints(hexagon); break;
      }
    }
    return bodies;
  }

  std::vector<b2Body*> Raw(b2World& world) const {
    b2FixtureDef fixture;
    fixture.density = PhysicsSettings::kDensity;
    fixture.friction = PhysicsSettings::kFriction;
    fixture.restitution = PhysicsSettings::kBounciness;
    b2PolygonShape ground;
    ground.SetAsBox(groundWidth() / 2, 0.5f);
    fixture.shape = &ground;
    b2BodyDef def;
    world.CreateBody(&def)->CreateFixture(&fixture);
    b2CircleShape ball;
    ball.m_radius = kBall;
    b2PolygonShape box, hexagon;
    box.SetAsBox(kHalfBox, kHalfBox);
    std::vector<b2Vec2> corners;
    for (Vector2 p : Hexagon()) corners.push_back({p.x, p.y});
    hexagon.Set(corners.data(), static_cast<int>(corners.size()));
    const b2Shape* shapes[] = {&ball, &box, &hexagon};
    std::vector<b2Body*> bodies;
    def.type = b2_dynamicBody;
    def.angularDamping = kAngularDrag;
    for (int i = 0; i < count; ++i) {
      def.position = {Place(i).x, Place(i).y};
      b2Body* body = world.CreateBody(&def);
      fixture.shape = shapes[i % 3];
      body->CreateFixture(&fixture);
      bodies.push_back(body);
    }
    return bodies;
  }

  int count, columns;
};

// One 50 Hz step of our PhysicsWorld against one of a raw Box2D world holding the same pile of
// `state.range(0)` bodies, both settled for two seconds and then kept awake (a level in play). The
// two are stepped in turns, each first every other time, so a busy machine and a warm cache favour
// neither; the time is ours, `raw_us` Box2D's and `ratio` ours over raw.
void BM_StepAgainstRawBox2D(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  const int count = static_cast<int>(state.range(0));
  SceneManager::UnloadAll();
  Time::Reset();
  Scene& scene = SceneManager::CreateScene("bench");
  PhysicsWorld& world = scene.AddSystem<PhysicsWorld>();
  Pile pile(count);
  std::vector<Rigidbody2D*> ours = pile.Ours(scene);
  b2World raw(b2Vec2(PhysicsSettings::kGravity.x, PhysicsSettings::kGravity.y));
  std::vector<b2Body*> rawBodies = pile.Raw(raw);
  const float dt = Time::fixedDeltaTime();
  auto stepRaw = [&] { raw.Step(dt, PhysicsSettings::kVelocityIterations, PhysicsSettings::kPositionIterations); };
  for (int i = 0; i < 100; ++i) {
    world.FixedStep();
    stepRaw();
  }
  auto timed = [](auto step) {
    auto start = Clock::now();
    step();
    return std::chrono::duration<double>(Clock::now() - start).count();
  };
  auto stepOurs = [&] { world.FixedStep(); };
  double ourSeconds = 0.0, rawSeconds = 0.0;
  bool rawFirst = true;
  for (auto _ : state) {
    for (Rigidbody2D* rb : ours) rb->WakeUp();
    for (b2Body* b : rawBodies) b->SetAwake(true);
    if (rawFirst) rawSeconds += timed(stepRaw);
    double mine = timed(stepOurs);
    if (!rawFirst) rawSeconds += timed(stepRaw);
    rawFirst = !rawFirst;
    ourSeconds += mine;
    state.SetIterationTime(mine);
  }
  double steps = static_cast<double>(state.iterations());
  state.counters["raw_us"] = rawSeconds / steps * 1e6;
  state.counters["ratio"] = ourSeconds / rawSeconds;
  state.counters["contacts"] = raw.GetContactCount();
  SceneManager::UnloadAll();
}
BENCHMARK(BM_StepAgainstRawBox2D)->Arg(100)->Arg(1000)->Arg(3000)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Times the convex split of one outline and reports its size and the pieces it made.
void SplitOutline(benchmark::State& state, std::vector<Vector2> outline) {
  std::vector<std::vector<Vector2>> paths{std::move(outline)};
  size_t pieces = 0;
  for (auto _ : state) {
    ConvexSplit split = ConvexSplitter::Split(paths);
    pieces = split.pieces.size();
    benchmark::DoNotOptimize(split);
  }
  state.counters["outline"] = static_cast<double>(paths[0].size());
  state.counters["pieces"] = static_cast<double>(pieces);
}

// Convex splitting of the band around a 400-point stroke (the drawn line's outline), its points
// drawn 0.11 apart (argument 11) or 0.13 apart (13).
void BM_SplitBandOf400PointStroke(benchmark::State& state) {
  float spacing = static_cast<float>(state.range(0)) / 100.0f;
  SplitOutline(state, test::StrokeBand(WavyStroke(400, spacing), 0.25f));
}
BENCHMARK(BM_SplitBandOf400PointStroke)->Arg(11)->Arg(13)->Unit(benchmark::kMicrosecond);

// The general path on a 400-point concave outline, as a level's ground shape: cleaned, ear-clipped
// and merged.
void BM_SplitConcaveTerrainOf400Points(benchmark::State& state) {
  std::vector<Vector2> outline{{10, -5}, {10, 0}};
  for (int i = 0; i < 398; ++i) {
    float x = 10.0f - static_cast<float>(i) * 0.05f;
    outline.push_back({x, 1.0f + 0.8f * std::sin(x * 2.3f) + 0.3f * std::sin(x * 7.1f)});
  }
  outline.push_back({-10, -5});
  SplitOutline(state, std::move(outline));
}
BENCHMARK(BM_SplitConcaveTerrainOf400Points)->Unit(benchmark::kMicrosecond);

// The worst case of the general path: the stroke's outline with its rungs made uneven, so it is no
// longer read as a band and every one of its folds is a crossing of the winding graph.
void BM_SplitSelfCrossingOutlineOf400PointStroke(benchmark::State& state) {
  std::vector<Vector2> outline = test::StrokeBand(WavyStroke(400), 0.25f);
  for (size_t i = 0; i < outline.size(); i += 2) outline[i] = outline[i] * 1.001f;
  SplitOutline(state, std::move(outline));
}
BENCHMARK(BM_SplitSelfCrossingOutlineOf400PointStroke)->Unit(benchmark::kMicrosecond);

// A tangle no designer draws: one path through `state.range(0)` random points of a 10 x 10 square,
// crossing itself about once for every few pairs of its edges.
void BM_SplitRandomSelfCrossingOutline(benchmark::State& state) {
  std::mt19937 random(7);
  std::uniform_real_distribution<float> coordinate(-5.0f, 5.0f);
  std::vector<Vector2> outline(static_cast<size_t>(state.range(0)));
  for (Vector2& p : outline) p = {coordinate(random), coordinate(random)};
  SplitOutline(state, std::move(outline));
}
BENCHMARK(BM_SplitRandomSelfCrossingOutline)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// The worst case left, with no crossing at all: a thin spiral of diamonds, its rungs made uneven so
// it is no band. Its long slanted edges have boxes that hold most of the outline, so both the near
// pairs and the ear clipper's look-ups near each candidate ear grow with the square of its size
// (the clipping is most of the time). The polygon vertex limit (the argument) bounds it.
void BM_SplitDiamondSpiralOutline(benchmark::State& state) {
  std::vector<Vector2> outer, inner;
  for (int i = 0; i < state.range(0) / 2; ++i) {
    float a = static_cast<float>(i) * 1.5707963f + 0.7853982f, r = 1.0f + 0.02f * static_cast<float>(i);
    float q = r - 0.01f - 0.001f * static_cast<float>(i % 2);
    outer.push_back(Vector2{std::cos(a), std::sin(a)} * r);
    inner.push_back(Vector2{std::cos(a), std::sin(a)} * q);
  }
  outer.insert(outer.end(), inner.rbegin(), inner.rend());
  SplitOutline(state, std::move(outer));
}
BENCHMARK(BM_SplitDiamondSpiralOutline)->Arg(PhysicsSettings::kMaxPolygonVertices)->Unit(benchmark::kMillisecond);

// Turning a finished 400-point stroke into a body: the outline assigned to its collider (split and
// fixtures made) and the body switched to dynamic.
void BM_MakeBodyOf400PointStroke(benchmark::State& state) {
  SceneManager::UnloadAll();
  Time::Reset();
  Scene& scene = SceneManager::CreateScene("bench");
  PhysicsWorld& world = scene.AddSystem<PhysicsWorld>();
  GameObject& line = scene.CreateGameObject("Line");
  auto& rb = line.AddComponent<Rigidbody2D>();
  auto& collider = line.AddComponent<PolygonCollider2D>();
  std::vector<Vector2> outline = test::StrokeBand(WavyStroke(400), 0.25f);
  for (auto _ : state) {
    rb.SetBodyType(RigidbodyType2D::Kinematic);
    collider.SetPathCount(0);
    collider.SetPoints(outline);
    rb.SetBodyType(RigidbodyType2D::Dynamic);
    state.PauseTiming();
    world.FixedStep();  // as the frame goes on: Box2D takes in the new fixtures
    state.ResumeTiming();
  }
  state.counters["pieces"] = collider.pieceCount();
  SceneManager::UnloadAll();
}
BENCHMARK(BM_MakeBodyOf400PointStroke)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ink
