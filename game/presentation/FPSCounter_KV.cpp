#include "game/presentation/FPSCounter_KV.h"

#include <fmt/format.h>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "engine/ui/DebugGui.h"

namespace ink {

void FPSCounter_KV::Start() { timeleft = updateInterval; }

void FPSCounter_KV::Update() {
  float dt = Time::deltaTime();
  timeleft -= dt;
  if (dt > 0.0f) accum += Time::timeScale() / dt;
  ++frames;
  if (timeleft <= 0.0f) {
    fps = frames > 0 ? accum / static_cast<float>(frames) : 0.0f;
    accum = 0.0f;
    frames = 0;
    timeleft = updateInterval;
  }
  ui::DebugGui::Label({5, 5, 100, 25}, fmt::format("{:.2f}FPS", fps), {30, Color::red()});
}

INK_REGISTER_COMPONENT(FPSCounter_KV)

}  // namespace ink
