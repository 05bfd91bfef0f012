#pragma once

#include "engine/core/SceneSystem.h"
#include "engine/render/DrawList.h"
#include "engine/render/Tessellator.h"

namespace ink {

struct Rect;
struct TestAdView;

// Paints the local ad network's test ads over every scene (a global system, drawn after the
// scenes): the full-screen ad with its format, countdown, reward and close button, and the banner
// where the network places it. It also puts the network in front of the pointer: presses go to
// the network first, and while a full-screen ad shows the game gets no pointer input at all.
class TestAdOverlay final : public SceneSystem {
 public:
  // Registers the overlay and the pointer filter once for the run; later calls do nothing.
  static void Install();

  void Render() override;

 private:
  void DrawFullScreen(const TestAdView& view);
  void DrawBanner(const Rect& canvasRect);
  void DrawCloseButton();

  DrawList list_;
  Tessellator tessellator_{list_};
};

}  // namespace ink
