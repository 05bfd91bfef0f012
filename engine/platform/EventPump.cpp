/*
 * Empties the SDL event queue and passes what matters on to Application and Input. Quit, pause and
 * focus events become state changes there, where repeated reports are dropped. Mouse and touch
 * both end up as one pointer in screen pixels, with `finger_` remembering between calls which
 * touch drives it.
 */
#include "engine/platform/EventPump.h"

#include <SDL.h>

#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/platform/Window.h"
#include "engine/render/Screen.h"

namespace ink {

void EventPump::Poll() {
  // Mouse positions are scaled from window points to pixels: at a scale of 2, (100, 50) becomes
  // (200, 100).
  Vector2 scale = window_.pixelsPerPoint();
  auto point = [&](float x, float y) { return Vector2(x * scale.x, y * scale.y); };
  auto fingerPoint = [](const SDL_TouchFingerEvent& f) {
    // SDL gives touch positions as fractions of the window, so 0.5 on a width of 1080 is 540.
    return Vector2(f.x * static_cast<float>(Screen::width()), f.y * static_cast<float>(Screen::height()));
  };
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT: Application::Quit(); break;
      case SDL_APP_WILLENTERBACKGROUND: Application::SetPaused(true); break;
      case SDL_APP_DIDENTERFOREGROUND: Application::SetPaused(false); break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) Application::SetPaused(true);
        if (e.window.event == SDL_WINDOWEVENT_RESTORED) Application::SetPaused(false);
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) Application::SetFocused(true);
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Application::SetFocused(false);
        break;
      case SDL_MOUSEMOTION:
        // SDL can also send mouse events made from touches; they are skipped, or one touch would
        // be reported twice.
        if (e.motion.which != SDL_TOUCH_MOUSEID) Input::MovePointer(point(e.motion.x, e.motion.y));
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
          Input::PressPointer(point(e.button.x, e.button.y));
        }
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
          Input::ReleasePointer(point(e.button.x, e.button.y));
        }
        break;
      case SDL_FINGERDOWN:
        // A negative value means no finger is followed. The first finger down becomes the pointer
        // and others are ignored until it lifts; one already resting does not take over then, as
        // only a new touch is picked up here.
        if (finger_ < 0) {
          finger_ = e.tfinger.fingerId;
          Input::PressPointer(fingerPoint(e.tfinger));
        }
        break;
      case SDL_FINGERMOTION:
        if (e.tfinger.fingerId == finger_) Input::MovePointer(fingerPoint(e.tfinger));
        break;
      case SDL_FINGERUP:
        if (e.tfinger.fingerId == finger_) {
          finger_ = -1;
          Input::ReleasePointer(fingerPoint(e.tfinger));
        }
        break;
      default: break;
    }
  }
}

}  // namespace ink
