/*
 * Runs a small state machine whose flags pick one step per frame in Update: Watch until
 * isRecognizeLine is set, Shoot while isMovingFirst, PullBack while isMovingSecond. A hit passes
 * through Attach and ends in isFinished; a miss leads back to Watch. LateUpdate keeps the thread's
 * far end on the tip throughout.
 */
#include "game/level_objects/SpiderObject.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"

namespace ink {

void SpiderObject::Start() {
  isStarted = false;
  isConnected = false;
  isRecognizeLine = false;
  isFinished = false;
  isMovingFirst = false;
  isMovingSecond = false;
  timeControl = 0.0f;
  if (LineRenderer* thread = lineRenderer.get()) {
    // Point 0 stays at the thread's own origin from here on; LateUpdate moves point 1 alone.
    thread->SetPositionCount(2);
    thread->SetPosition(0, Vector3::zero());
    thread->SetPosition(1, Vector3::zero());
  }
  ReelIn();
  Play(idleAnim, true);
}

void SpiderObject::Update() {
  // Without a tip or a mouth no step runs, so Watch, Shoot and PullBack use both unchecked.
  if (!isStarted || isFinished || !netJoint || !hitPoint) return;
  if (!isRecognizeLine) {
    Watch();
  } else if (isMovingFirst) {
    Shoot();
  } else if (isMovingSecond) {
    PullBack();
  }
}

void SpiderObject::Watch() {
  Vector2 look = Vector2(hitPoint->up()).normalized();
  if (!Physics2D::Raycast(transform().position(), look, radiusEffect, lineMask)) return;
  Play(foundLineAnim, false);
  // Switches on the tip that ReelIn hid. It still has the mouth's position and rotation, so Shoot
  // sends it along the direction just watched.
  ShowWeb(true);
  isMovingFirst = true;
  isRecognizeLine = true;
}

void SpiderObject::Shoot() {
  // timeControl grows only while shooting. At the default speed of 3, a miss takes the tip about
  // 12 units out before it turns.
  if (timeControl > SHOT_TIMEOUT) {
    // It missed: the web comes back empty, and once home the spider watches again.
    isMovingFirst = false;
    isMovingSecond = true;
    return;
  }
  timeControl += Time::deltaTime();
  Transform& tip = netJoint->transform();
  Vector2 ahead = Vector2(tip.up()).normalized();
  netJoint->SetVelocity(ahead * speed);
  // At speed 3 and 60 frames per second the tip covers 0.05 units a frame, so the reach of 0.2
  // looks about four frames ahead.
  RaycastHit2D hit = Physics2D::Raycast(tip.position(), ahead, TIP_REACH, lineMask);
  if (!hit) return;
  isMovingFirst = false;
  if (isConnected) return;
  Attach(*hit.collider, hit.point);
}

void SpiderObject::Attach(Collider2D& line, Vector2 at) {
  // The hinge goes on the line's body, also when the tip struck one of its end caps.
  Rigidbody2D* body = line.attachedRigidbody();
  GameObject& target = body ? body->gameObject() : line.gameObject();
  auto& joint = target.AddComponent<HingeJoint2D>();
  // Turned off before the anchors are set, so that the connected anchor given by hand below
  // stands.
  joint.SetAutoConfigureConnectedAnchor(false);
  // The touched point is stored in the target's own space, so the hinge keeps to that spot on the
  // line as the line moves.
  joint.SetAnchor(target.transform().InverseTransformPoint(at));
  joint.SetConnectedBody(netJoint.get());
  joint.SetConnectedAnchor(Vector2::zero());
  jointTargetObj = &joint;
  isConnected = true;
  netJoint->SetVelocity(Vector2::zero());
  // Shoot has already cleared isMovingFirst, so the next Update goes to PullBack.
  isMovingSecond = true;
}

void SpiderObject::PullBack() {
  Vector2 home = hitPoint->position();
  Vector2 tip = netJoint->transform().position();
  // At speed 3 and a frame of 0.05 seconds the step is 0.15, so a tip 0.12 away counts as home
  // although that is beyond HOME_DISTANCE.
  float distance = Vector2::Distance(tip, home);
  // Home when within reach, or when the next step would carry it past the mouth.
  if (distance < HOME_DISTANCE || distance <= speed * Time::deltaTime()) {
    netJoint->SetVelocity(Vector2::zero());
    isMovingSecond = false;
    Play(idleAnim, true);
    if (isConnected) {
      // Update does nothing more until Start clears this. The tip stays active at the mouth, since
      // the hinge holds the line to it.
      isFinished = true;
      return;
    }
    ReelIn();
    // Both resets are needed for another shot: with isRecognizeLine left set Update would find no
    // step to run, and the old time would end the next shot at once.
    isRecognizeLine = false;
    timeControl = 0.0f;
    return;
  }
  netJoint->SetVelocity((home - tip).normalized() * speed);
}

void SpiderObject::LateUpdate() {
  LineRenderer* thread = lineRenderer.get();
  Rigidbody2D* tip = netJoint.get();
  if (thread && tip) thread->SetPosition(1, thread->transform().InverseTransformPoint(tip->transform().position()));
}

void SpiderObject::ReelIn() {
  ShowWeb(false);
  Rigidbody2D* tip = netJoint.get();
  Transform* mouth = hitPoint.get();
  if (!tip || !mouth) return;
  tip->transform().SetPosition(mouth->position());
  tip->transform().SetRotation(mouth->rotation());
}

void SpiderObject::ShowWeb(bool shown) {
  if (LineRenderer* thread = lineRenderer.get()) thread->SetEnabled(shown);
  if (Rigidbody2D* tip = netJoint.get()) tip->gameObject().SetActive(shown);
}

void SpiderObject::Play(const std::string& animation, bool loop) {
  SkeletonAnimation* skeleton = anim.get();
  if (skeleton && skeleton->isValid()) skeleton->SetAnimation(0, animation, loop);
}

void SpiderObject::Reflect(FieldVisitor& v) {
  v.Field("netJoint", netJoint);
  v.Field("hitPoint", hitPoint);
  v.Field("lineRenderer", lineRenderer);
  v.Field("radiusEffect", radiusEffect);
  v.Field("lineMask", lineMask);
  v.Field("anim", anim);
  v.Field("idleAnim", idleAnim);
  v.Field("foundLineAnim", foundLineAnim);
  v.Field("speed", speed);
}

INK_REGISTER_COMPONENT(SpiderObject)

}  // namespace ink
