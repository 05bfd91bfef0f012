#include "game/drawing/LineDraw.h"

#include "engine/core/Check.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "game/drawing/Drawer.h"
#include "game/drawing/LineCollision.h"
#include "game/session/GameConfig.h"
#include "game/session/GameManager.h"
#include "game/session/PoolingSystem.h"

namespace ink {

void LineDraw::Reflect(FieldVisitor& v) {
  v.Field("lineRenderer", lineRenderer);
  v.Field("rb2D", rb2D);
  v.Field("lineCollision", lineCollision);
}

void LineDraw::CacheParts() {
  if (!thisTrans) thisTrans = &transform();
  if (!rb2D) rb2D = GetComponent<Rigidbody2D>();
  if (!lineRenderer) lineRenderer = GetComponent<LineRenderer>();
  if (!lineCollision) lineCollision = GetComponent<LineCollision>();
}

void LineDraw::Awake() {
  CacheParts();
  if (!lineRenderer) Log::Error("LineDraw on '{}': no LineRenderer; the stroke cannot be seen", name());
}

void LineDraw::OnEnable() {
  // A stroke being drawn has no outline collider.
  if (LineCollision* collision = lineCollision.get()) collision->Init();
}

void LineDraw::Init() {
  CacheParts();
  // Level objects (the spider's web) pin joints to a finished line; disabling takes each out of
  // the simulation now, the component itself goes at the end of the frame.
  for (HingeJoint2D* joint : gameObject().GetComponents<HingeJoint2D>()) {
    joint->SetEnabled(false);
    scene().Destroy(*joint);
  }
  thisTrans->SetPositionAndRotation(Vector3::zero(), 0.0f);
  PauseLine();
  listPoints = {};
  if (!listCircleGaps.empty()) {
    if (PoolingSystem* pools = PoolingSystem::Instance()) pools->RePoolCircles();
  }
  listCircleGaps.clear();
  pointCount = 0;
  RenderLine();
}

float LineDraw::AddPoint(Vector2 newPos) {
  if (listPoints.empty()) {
    listPoints.emplace_back(newPos);
    pointCount = static_cast<int>(listPoints.size());
    RenderLine();
    return 0.0f;
  }
  Drawer* drawer = Drawer::Instance();
  float spacing = drawer ? drawer->distancePerPoint : 0.1f;
  float d = Vector2::Distance(GetLastPoint(), newPos);
  if (!(d > spacing)) return 0.0f;
  listPoints.emplace_back(newPos);
  pointCount = static_cast<int>(listPoints.size());
  RenderLine();
  return d;
}

void LineDraw::RenderLine() {
  LineRenderer* renderer = lineRenderer.get();
  if (!renderer) return;
  renderer->SetPositionCount(pointCount);
  if (pointCount > 0) renderer->SetPosition(pointCount - 1, listPoints.back());
}

std::vector<Vector3> LineDraw::OptimizeLineRender(std::span<const Vector3> points) {
  if (points.empty()) return {};
  const size_t n = points.size();
  std::vector<Vector3> out(3 * n - 2);
  for (size_t i = 0; i < out.size(); ++i) {
    switch (i % 3) {
      case 0: out[i] = points[i / 3]; break;
      case 1: out[i] = Vector3::Lerp(points[(i - 1) / 3], points[(i + 2) / 3], kCornerFraction); break;
      default: out[i] = Vector3::Lerp(points[(i + 1) / 3], points[(i - 2) / 3], kCornerFraction); break;
    }
  }
  return out;
}

Vector2 LineDraw::GetLastPoint() const {
  INK_CHECK_OR(!listPoints.empty(), Vector2::zero());
  return listPoints.back();
}

float LineDraw::GetWidth() const {
  LineRenderer* renderer = lineRenderer.get();
  return renderer ? renderer->startWidth() : 0.0f;
}

Vector2 LineDraw::GetRandomPos() const {
  INK_CHECK_OR(!listPoints.empty(), Vector2(transform().position()));
  // Through the whole transform: a finished line falls and turns, and the bees aim at it.
  return transform().TransformPoint(listPoints[static_cast<size_t>(Random::Range(0, pointCount))]);
}

void LineDraw::AddEndCap(Vector3 at) {
  PoolingSystem* pools = PoolingSystem::Instance();
  GameObject* cap = pools ? pools->SpawnCircleGAP() : nullptr;
  if (!cap) return;
  auto* circle = cap->GetComponent<CircleCollider2D>();
  if (!circle) {
    Log::Error("LineDraw: the end cap '{}' has no CircleCollider2D; the line's end is left open", cap->name());
    return;
  }
  // Asleep while it is placed, so it wakes as part of the line at its end. A cap the pool has
  // just made is awake where the pool stands and would join the line only at the next physics
  // step: until then hazards looking for the line (a spider's eye) found it there.
  cap->SetActive(false);
  cap->transform().SetParent(&transform(), false);
  cap->transform().SetLocalPosition(at);
  circle->SetRadius(GetWidth() * 0.5f);
  listCircleGaps.emplace_back(circle);
  cap->SetActive(true);
}

bool LineDraw::CanBecomeBody() const {
  if (pointCount < 2) return false;
  LineCollision* collision = lineCollision.get();
  return !collision || collision->EnclosesArea();
}

void LineDraw::ActiveLine() {
  INK_CHECK(pointCount > 1);
  Rigidbody2D* body = rb2D.get();
  if (body) body->SetBodyType(RigidbodyType2D::Dynamic);
  if (LineCollision* collision = lineCollision.get()) collision->SetPathCollider();
  AddEndCap(listPoints.front());
  AddEndCap(listPoints.back());
  if (LineRenderer* renderer = lineRenderer.get()) renderer->SetPositions(OptimizeLineRender(listPoints));
  GameManager* game = GameManager::Instance();
  Drawer* drawer = Drawer::Instance();
  if (body && game && game->current && drawer) body->SetMass(GameConfig::LineMass(drawer->currentLength));
}

void LineDraw::PauseLine() {
  Rigidbody2D* body = rb2D.get();
  if (!body) return;
  body->SetBodyType(RigidbodyType2D::Kinematic);
  body->SetVelocity(Vector2::zero());
  body->SetAngularVelocity(0.0f);
}

INK_REGISTER_COMPONENT(LineDraw)

}  // namespace ink
