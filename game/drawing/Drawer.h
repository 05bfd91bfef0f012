#pragma once

#include "engine/core/Event.h"
#include "engine/core/Singleton.h"
#include "engine/math/Vector2.h"
#include "engine/physics/LayerMask.h"

namespace ink {

class Camera;
class LineDraw;
class LineRenderer;

// Turns the player's finger into the level's one line: a stroke may neither begin inside an
// obstacle nor cross one, the ink used is reported to the meter, and lifting the finger (or
// running out of ink) turns the stroke into a body and starts play. Input is ignored from then
// until Init readies the next attempt. World units throughout; main thread only.
class Drawer final : public Singleton<Drawer> {
 public:
  static constexpr float kObstacleRadius = 0.1f;    // world units around the finger that must be free
  static constexpr float kStillSqrDistance = 1e-10f;  // square world units: the finger has not moved
  static constexpr float kLineAimChance = 0.8f;     // a random value above this aims a bee at the line

  // The ink the stroke has used so far, in world units, for the ink meter; the meter may end the
  // stroke while it hears it.
  static inline Event<float> eventInkUsed;

  // World units between two stroke points at least (read by LineDraw::AddPoint).
  float distancePerPoint = 0.1f;
  Ref<LineDraw> currentLine;
  // The blocked-stroke indicator: a straight line from the stroke's end to the finger. Optional.
  Ref<LineRenderer> currentLineWrong;
  // The scene's main camera when not set.
  Ref<Camera> cam;
  bool isFinished = false;
  // Layers a stroke may neither begin on, end a segment on, nor cross.
  LayerMask obstacleMask;
  bool CANDRAW = true;
  // Ink used by the current stroke, world units of line.
  float currentLength = 0.0f;
  // The current press began outside the UI.
  bool isDrawing = false;
  // Where the finger was at the last unblocked attempt (chooses the drawing sound).
  Vector2 lastTouchPos;

  // Ready for a new attempt: the old line (if any) is hidden and forgotten, the ink is full.
  void Init();
  // Begins a stroke at `mPos` unless one exists or the spot is inside an obstacle.
  void StartDraw(Vector2 mPos);
  // Extends the stroke toward `mPos` in one straight segment, or shows the indicator when blocked.
  void Drawing(Vector2 mPos);
  // Finishes the stroke: one that can be a body becomes one and starts play; a tap or a stroke
  // too short for a body is discarded and its ink given back.
  void EndDraw(Vector2 mPos = {});
  // The ink is gone: finishes the stroke as a release would, then refuses further drawing.
  void StopDraw();
  // End of play: freezes the line where it is and forgets it.
  void PauseLine();
  float GetLength() const { return currentLength; }
  // For the bees: a point of the line about one call in five, else a character's position.
  Vector2 GetRandomPosInLine() const;
  // Whether the pointer is over a UI element that catches it.
  static bool IsPointerOverUIObject();

  void Reflect(FieldVisitor& v) override;

 protected:
  void Start() override;
  void Update() override;

 private:
  bool IsBlocked(Vector2 from, Vector2 to) const;
  void ShowBlocked(Vector2 last, Vector2 mPos);
  static Vector2 RandomCharacterPosition();

  bool missingCameraReported_ = false;
};

}  // namespace ink
