/*
 * Keeps one process-wide clock that the getters read and the frame driver advances. BeginFrame
 * clamps the real delta and moves unscaled and scaled time on; the driver can then pair
 * BeginFixedStep with EndFixedStep while FixedStepDue holds, so fixed time catches up with scaled
 * time. Between the paired calls, deltaTime and timeAsDouble answer for the fixed step.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace ink {

namespace {

struct Clock {
  double time = 0.0;
  double unscaledTime = 0.0;
  double fixedTime = 0.0;
  float deltaTime = 0.0f;
  float unscaledDeltaTime = 0.0f;
  float timeScale = 1.0f;
  float fixedDeltaTime = 0.02f;
  int frameCount = 0;
  bool inFixedStep = false;
};

Clock clock;

}  // namespace

float Time::deltaTime() { return clock.inFixedStep ? clock.fixedDeltaTime : clock.deltaTime; }
float Time::unscaledDeltaTime() { return clock.unscaledDeltaTime; }
float Time::timeScale() { return clock.timeScale; }
void Time::SetTimeScale(float scale) { clock.timeScale = std::max(0.0f, scale); }
float Time::fixedDeltaTime() { return clock.fixedDeltaTime; }
// The floor keeps the step positive; with a zero step, FixedStepDue would stay true however many
// steps ran.
void Time::SetFixedDeltaTime(float seconds) { clock.fixedDeltaTime = std::max(1e-4f, seconds); }
double Time::timeAsDouble() { return clock.inFixedStep ? clock.fixedTime : clock.time; }
double Time::unscaledTimeAsDouble() { return clock.unscaledTime; }
int Time::frameCount() { return clock.frameCount; }

void Time::BeginFrame(float unscaledDelta) {
  float real = std::clamp(unscaledDelta, 0.0f, maximumDeltaTime);
  clock.unscaledDeltaTime = real;
  clock.unscaledTime += real;
  clock.deltaTime = real * clock.timeScale;
  clock.time += clock.deltaTime;
  ++clock.frameCount;
}

// The 1e-9 slack keeps a step due when rounding leaves the sum a hair past the frame time.
bool Time::FixedStepDue() { return clock.fixedTime + clock.fixedDeltaTime <= clock.time + 1e-9; }

void Time::BeginFixedStep() {
  clock.fixedTime += clock.fixedDeltaTime;
  clock.inFixedStep = true;
}

void Time::EndFixedStep() { clock.inFixedStep = false; }

void Time::Reset() { clock = Clock{}; }

}  // namespace ink
