/*
 * Reads the pointer each frame and drives one stroke through StartDraw, Drawing and EndDraw. The
 * stroke's object comes from the pool, and currentLine refers to it from the first point until
 * Init, PauseLine or a discarded stroke clears it. A finished line stays in currentLine so that
 * bees can aim at it. isFinished and CANDRAW both stop Update, and Init resets them for the next
 * attempt.
 */
#include "game/drawing/Drawer.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/EventSystem.h"
#include "game/common/SoundManager.h"
#include "game/drawing/LineDraw.h"
#include "game/session/GameManager.h"
#include "game/session/LevelManager.h"
#include "game/session/PoolingSystem.h"

namespace ink {

void Drawer::Reflect(FieldVisitor& v) {
  v.Field("distancePerPoint", distancePerPoint);
  v.Field("currentLineWrong", currentLineWrong);
  v.Field("cam", cam);
  v.Field("obstacleMask", obstacleMask);
}

void Drawer::Start() {
  if (!cam) cam = Camera::main();
}

void Drawer::Init() {
  if (LineDraw* line = currentLine.get()) line->gameObject().SetActive(false);
  currentLine.reset();
  if (LineRenderer* wrong = currentLineWrong.get()) {
    wrong->SetPositionCount(0);
    wrong->gameObject().SetActive(false);
  }
  CANDRAW = true;
  isFinished = false;
  currentLength = 0.0f;
}

void Drawer::Update() {
  if (isFinished || !CANDRAW) return;
  Camera* camera = cam.get();
  if (!camera) {
    // The flag keeps this from being logged on every frame.
    if (!missingCameraReported_) Log::Error("Drawer: no camera to read the pointer with; drawing is off");
    missingCameraReported_ = true;
    return;
  }
  Vector2 mPos = camera->ScreenToWorldPoint(Input::mousePosition());
  if (Input::GetMouseButtonDown(0)) {
    if (IsPointerOverUIObject()) {
      // Clearing the flag makes the held and release steps below ignore this press, even if the
      // pointer later leaves the UI.
      isDrawing = false;
      return;
    }
    isDrawing = true;
    StartDraw(mPos);
  }
  if (Input::GetMouseButton(0)) {
    if (!isDrawing) return;
    Drawing(mPos);
  }
  if (Input::GetMouseButtonUp(0) && isDrawing) {
    isDrawing = false;
    EndDraw(mPos);
  }
}

void Drawer::StartDraw(Vector2 mPos) {
  if (currentLine) return;
  if (Physics2D::OverlapCircle(mPos, kObstacleRadius, obstacleMask)) return;
  PoolingSystem* pools = PoolingSystem::Instance();
  GameObject* made = pools ? pools->SpawnLine() : nullptr;
  if (!made) return;
  LineDraw* line = made->GetComponent<LineDraw>();
  if (!line) {
    Log::Error("Drawer: the stroke template '{}' has no LineDraw; nothing is drawn", made->name());
    return;
  }
  currentLine = line;
  made->SetActive(true);
  line->Init();
  line->AddPoint(mPos);
  lastTouchPos = mPos;
}

bool Drawer::IsBlocked(Vector2 from, Vector2 to) const {
  Vector2 move = to - from;
  float distance = move.magnitude();
  // The ray finds obstacles between the points, which a test of the end alone would miss: from (0,
  // 0) to (3, 4) it covers 5 units. A still finger has no direction to cast in, so it gets the
  // circle test only.
  if (distance > 0.0f && Physics2D::Raycast(from, move, distance, obstacleMask)) return true;
  return Physics2D::OverlapCircle(to, kObstacleRadius, obstacleMask) != nullptr;
}

void Drawer::ShowBlocked(Vector2 last, Vector2 mPos) {
  LineRenderer* wrong = currentLineWrong.get();
  if (!wrong) return;
  // The first blocked frame sets just the anchor point, and later ones stretch the line to the
  // finger. The anchor stays right because a blocked stroke does not grow, and Drawing hides the
  // indicator once the way is free.
  if (!wrong->gameObject().activeSelf()) {
    wrong->gameObject().SetActive(true);
    wrong->SetPositionCount(1);
    wrong->SetPosition(0, last);
  } else {
    wrong->SetPositionCount(2);
    wrong->SetPosition(1, mPos);
  }
}

void Drawer::Drawing(Vector2 mPos) {
  LineDraw* line = currentLine.get();
  // A press that began on an obstacle has no line yet, so each held frame tries again until the
  // finger reaches a free spot.
  if (!line) {
    StartDraw(mPos);
    return;
  }
  Vector2 last = line->GetLastPoint();
  if (IsBlocked(last, mPos)) {
    ShowBlocked(last, mPos);
    return;
  }
  if (LineRenderer* wrong = currentLineWrong.get()) wrong->gameObject().SetActive(false);
  if (!line->gameObject().activeSelf()) line->gameObject().SetActive(true);
  if (SoundManager* sound = SoundManager::Instance()) {
    // Both sides are squared: 1e-10 stands for a move of 0.00001 units. The first call after
    // StartDraw at the same point counts as still.
    if ((mPos - lastTouchPos).sqrMagnitude() < kStillSqrDistance) {
      sound->DrawStop();
    } else {
      sound->DrawSound();
    }
  }
  currentLength += line->AddPoint(mPos);
  // The meter may end the stroke inside this call when the ink is gone.
  eventInkUsed.Raise(currentLength);
  // Only a member is touched after the event, since the listener may have ended the stroke and
  // cleared currentLine; do not use the local line pointer here.
  lastTouchPos = mPos;
}

void Drawer::EndDraw(Vector2) {
  if (SoundManager* sound = SoundManager::Instance()) sound->DrawStop();
  if (LineDraw* line = currentLine.get()) {
    if (line->CanBecomeBody()) {
      // The line's mass is taken from currentLength inside ActiveLine.
      line->ActiveLine();
      GameManager* game = GameManager::Instance();
      if (game) game->StartGame();
      if (LevelManager* level = game ? game->current.get() : nullptr) level->SetCurrentLength(currentLength);
      // Set only when a body was made, so after a discarded stroke the player can press again.
      isFinished = true;
    } else {
      // A tap, or a stroke too short to be a body: dropped quietly, its ink given back.
      line->Init();
      line->gameObject().SetActive(false);
      // StartDraw refuses while a line is held, so the discarded one must be let go.
      currentLine.reset();
      currentLength = 0.0f;
      eventInkUsed.Raise(currentLength);
    }
  }
  LineRenderer* wrong = currentLineWrong.get();
  if (wrong && wrong->gameObject().activeSelf()) wrong->gameObject().SetActive(false);
}

void Drawer::StopDraw() {
  EndDraw();
  // This comes last and applies even when the stroke was discarded, so no drawing is possible
  // until Init.
  CANDRAW = false;
}

void Drawer::PauseLine() {
  if (LineDraw* line = currentLine.get()) line->PauseLine();
  currentLine.reset();
}

Vector2 Drawer::GetRandomPosInLine() const {
  LineDraw* line = currentLine.get();
  // A value of 0.9 picks the line and 0.5 a character; with no line it is always a character.
  if (line && Random::value() > kLineAimChance) return line->GetRandomPos();
  return RandomCharacterPosition();
}

Vector2 Drawer::RandomCharacterPosition() {
  GameManager* game = GameManager::Instance();
  // The level warns once when it has no character; the origin keeps the bee flying meanwhile.
  Transform* target = game ? game->GetTarget() : nullptr;
  return target ? Vector2(target->position()) : Vector2::zero();
}

bool Drawer::IsPointerOverUIObject() { return ui::EventSystem::IsPointerOverUIObject(); }

INK_REGISTER_COMPONENT(Drawer)

}  // namespace ink
