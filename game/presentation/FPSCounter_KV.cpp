/*
 * Adds up frame rates and part timings over an interval, turns the sums into means when it runs
 * out, and draws the latest means every frame. The figures therefore change once per interval and
 * read zero until the first one ends.
 */
#include "game/presentation/FPSCounter_KV.h"

#include <fmt/format.h>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "engine/ui/DebugGui.h"

namespace ink {

namespace {
constexpr float kPartsFontSize = 20.0f;  // target pixels
constexpr float kPartsLineHeight = 24.0f;
}  // namespace

void FPSCounter_KV::Start() { timeleft = updateInterval; }

void FPSCounter_KV::Update() {
  float dt = Time::deltaTime();
  timeleft -= dt;
  // At time scale 1 a frame of 0.02 s adds 50. A zero delta is skipped because it cannot be
  // divided by, and it leaves timeleft where it was.
  if (dt > 0.0f) accum += Time::timeScale() / dt;
  ++frames;
  // The frame before this one is the last whole frame timed.
  const FrameTimes::Row& last = FrameTimes::last();
  for (int i = 0; i < kFramePartCount; ++i) partsSum_[i] += last[i];
  if (timeleft <= 0.0f) {
    fps = frames > 0 ? accum / static_cast<float>(frames) : 0.0f;
    for (int i = 0; i < kFramePartCount; ++i) parts_[i] = frames > 0 ? partsSum_[i] / static_cast<float>(frames) : 0.0f;
    partsSum_ = {};
    accum = 0.0f;
    frames = 0;
    timeleft = updateInterval;
  }
  ui::DebugGui::Label({5, 5, 100, 25}, fmt::format("{:.2f}FPS", fps), {30, Color::red()});
  for (int i = 0; i < kFramePartCount; ++i) {
    auto part = static_cast<FramePart>(i);
    ui::DebugGui::Label({5, 40 + kPartsLineHeight * static_cast<float>(i), 200, kPartsLineHeight},
                        fmt::format("{} {:.2f} ms", FrameTimes::Name(part), parts_[i]), {kPartsFontSize, Color::red()});
  }
}

INK_REGISTER_COMPONENT(FPSCounter_KV)

}  // namespace ink
