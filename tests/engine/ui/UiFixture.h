#pragma once

#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Screen.h"
#include "engine/render/Tessellator.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/HeadlessScene.h"

namespace ink::ui::test {

// A headless scene on a 540 x 960 screen with the game's camera and one canvas.
class UiScene : public ink::test::HeadlessScene {
 protected:
  void SetUp() override {
    HeadlessScene::SetUp();
    Screen::SetSize(540, 960);
    scene().CreateGameObject("Main Camera").AddComponent<Camera>();
    canvas = &Canvas::Create(scene());
  }

  RectTransform& root() { return canvas->rectTransform(); }
  // A centred object under `parent` at `position` (canvas pixels) of `size`.
  RectTransform& Box(RectTransform& parent, const char* name, Vector2 position, Vector2 size) {
    return RectTransform::Create(parent, name).SetAnchoredPosition(position).SetSize(size);
  }
  // A plain button of that placement.
  Button& MakeButton(RectTransform& parent, const char* name, Vector2 position, Vector2 size = {200, 100}) {
    RectTransform& r = Box(parent, name, position, size);
    r.gameObject().AddComponent<Image>();
    return r.gameObject().AddComponent<Button>();
  }
  // Where the centre of the object is on screen, target pixels.
  static Vector2 ScreenCentre(const RectTransform& r) { return r.localToScreenMatrix().Apply(r.rect().center()); }

  // Pointer actions as the frame driver feeds them: one frame each.
  void PointerDown(Vector2 at) {
    Input::BeginFrame();
    Input::PressPointer(at);
    Step();
  }
  void PointerMove(Vector2 at) {
    Input::BeginFrame();
    Input::MovePointer(at);
    Step();
  }
  void PointerUp(Vector2 at) {
    Input::BeginFrame();
    Input::ReleasePointer(at);
    Step();
  }
  void Tap(Vector2 at) {
    PointerDown(at);
    PointerUp(at);
  }

  // The canvas's triangles of one frame.
  const DrawList& DrawCanvas() {
    list.Clear();
    DrawContext context{tessellator, {}, Screen::canvasToScreenMatrix(), 1.0f, Screen::canvasScale(), nullptr};
    canvas->Draw(context);
    return list;
  }

  Canvas* canvas = nullptr;
  DrawList list;
  Tessellator tessellator{list};
};

}  // namespace ink::ui::test
