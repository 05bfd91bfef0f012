#pragma once

namespace ink {

class AppTrackingListener;
class Scene;
namespace ui {
class RectTransform;
}

// The tracking-consent listener and its two panels (the explanation before the platform's prompt
// and the reminder that leads to the app's settings), built hidden. On this platform nothing opens
// them; they exist so the listener the screens call is wired as on a platform that asks.
class ConsentScreens {
 public:
  static AppTrackingListener& Build(Scene& scene, ui::RectTransform& canvas);
};

}  // namespace ink
