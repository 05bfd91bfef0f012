/*
 * Queues labels and buttons as they are called, then draws them in call order and empties the
 * queue in Render. A single global system holds the queue and the current press. Buttons answer at
 * once from this frame's input, before they are drawn.
 */
#include "engine/ui/DebugGui.h"

#include <functional>
#include <memory>

#include "engine/core/FrameTimes.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Input.h"
#include "engine/render/Renderer.h"

namespace ink::ui {

namespace {
// The right and bottom edges are left out, so of two buttons that share an edge only one takes the
// point.
bool Inside(const Rect& r, Vector2 p) { return p.x >= r.x && p.x < r.xMax() && p.y >= r.y && p.y < r.yMax(); }
}  // namespace

DebugGui& DebugGui::Get() {
  if (auto* existing = SceneManager::GetGlobalSystem<DebugGui>()) return *existing;
  auto made = std::make_unique<DebugGui>();
  DebugGui& ref = *made;
  SceneManager::AddGlobalSystem(std::move(made));
  return ref;
}

void DebugGui::Label(const Rect& rect, std::string_view text, const GuiStyle& style) {
  Get().items_.push_back({rect, std::string(text), style, false});
}

bool DebugGui::Button(const Rect& rect, std::string_view text, const GuiStyle& style) {
  DebugGui& gui = Get();
  gui.items_.push_back({rect, std::string(text), style, true});
  // A button is known by its text and place from frame to frame.
  uint64_t place = static_cast<uint64_t>(rect.x * 7919.0f + rect.y * 104729.0f);
  // At x 10, y 20 the place is 79190 + 2094580 = 2173770. A button whose text or position changes
  // between press and release gets another id and misses its click.
  uint64_t id = std::hash<std::string_view>{}(text) ^ (place << 1);
  Vector2 at = Input::mousePosition();
  if (Input::GetMouseButtonDown(0) && Inside(rect, at)) gui.pressed_ = id;
  if (Input::GetMouseButtonUp(0) && gui.pressed_ == id) {
    // The press ends here even when the pointer has left the rectangle; only the return value
    // depends on that.
    gui.pressed_ = 0;
    return Inside(rect, at);
  }
  return false;
}

void DebugGui::Render() {
  // This also drops a press whose button was not called in the frame of the release.
  if (Input::GetMouseButtonUp(0)) pressed_ = 0;  // released off every button
  Renderer* renderer = Renderer::current();
  if (renderer && renderer->drawing() && !items_.empty()) {
    FrameTimes::Probe probe(FramePart::Build);
    list_.Clear();
    for (const Item& item : items_) {
      Vector2 size = item.rect.size();
      if (item.button) {
        float radius = 0.2f * std::min(size.x, size.y);
        tessellator_.DrawRoundedRect(Affine2D::Identity(), item.rect, radius, DEBUG_GUI_BUTTON);
        TextCache::Draw(tessellator_, item.text, item.style.fontSize, item.rect.center(), item.style.color,
                        {0.5f, 0.5f}, 1.0f, TextAlign::Center);
        continue;
      }
      // fx serves as both the place in the rectangle and the text's pivot: right-aligned text in a
      // 200 wide rectangle is anchored at x + 200 by its right end.
      float fx = item.style.align == TextAlign::Left ? 0.0f : item.style.align == TextAlign::Right ? 1.0f : 0.5f;
      TextCache::Draw(tessellator_, item.text, item.style.fontSize, {item.rect.x + fx * size.x, item.rect.y},
                      item.style.color, {fx, 0.0f}, 1.0f, item.style.align);
    }
    renderer->Submit(list_);
  }
  // Emptied even when nothing could be drawn, or the queue would grow from frame to frame.
  items_.clear();
}

}  // namespace ink::ui
