/*
 * Holds the program's run-time settings and its paused, focused and quit flags in one shared state
 * object, which the static methods read and write without a lock. A pause or focus change goes
 * through its setter, which stores it and then passes it to the listeners of that kind. Quit only
 * raises a flag, so the frame loop has to ask for it.
 */
#include "engine/platform/Application.h"

#include <SDL.h>

#include <map>

#include "engine/core/Log.h"
#include "engine/platform/AppInfo.h"

namespace ink {

namespace {

struct AppState {
  std::filesystem::path dataPath;
  int targetFrameRate = 60;
  int vSyncCount = 0;
  bool multiTouch = false;
  bool headless = false;
  bool quitRequested = false;
  bool paused = false;
  bool focused = true;
  int nextListener = 1;
  std::map<int, Application::StateListener> pauseListeners;
  std::map<int, Application::StateListener> focusListeners;
};

// Calls each listener with the new state; a listener may add or remove listeners meanwhile.
void Notify(const std::map<int, Application::StateListener>& listeners, bool value) {
  // The loop walks a copy because a listener that adds or removes entries changes the live map.
  // The lookup in the live map then skips a listener removed earlier in the same round; one added
  // meanwhile is not in the copy and waits for a later change.
  auto copy = listeners;
  for (auto& [id, listener] : copy) {
    if (listeners.count(id)) listener(value);
  }
}

AppState state;

}  // namespace

const std::string& Application::version() {
  static const std::string v = appinfo::kVersion;
  return v;
}

const std::string& Application::identifier() {
  static const std::string id = appinfo::kIdentifier;
  return id;
}

const std::filesystem::path& Application::persistentDataPath() { return state.dataPath; }
void Application::SetPersistentDataPath(std::filesystem::path path) { state.dataPath = std::move(path); }
int Application::targetFrameRate() { return state.targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { state.targetFrameRate = fps < 1 ? 60 : fps; }
int Application::vSyncCount() { return state.vSyncCount; }
void Application::SetVSyncCount(int count) { state.vSyncCount = count < 0 ? 0 : count; }
bool Application::multiTouchEnabled() { return state.multiTouch; }
void Application::SetMultiTouchEnabled(bool enabled) { state.multiTouch = enabled; }
bool Application::isHeadless() { return state.headless; }
void Application::SetHeadless(bool headless) { state.headless = headless; }
bool Application::OpenURL(const std::string& url) {
  bool web = url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
  if (!web || url.find_first_of(" \t\r\n") != std::string::npos) {
    Log::Warning("not opening '{}': only http and https links are opened", url);
    return false;
  }
  if (state.headless) {
    Log::Info("headless run: not opening {}", url);
    return true;
  }
  if (SDL_OpenURL(url.c_str()) != 0) {
    Log::Warning("cannot open {}: {}", url, SDL_GetError());
    return false;
  }
  return true;
}

int Application::AddPauseListener(StateListener listener) {
  // Both kinds of listener draw ids from one counter, so an id lives in at most one map and
  // RemoveListener can erase it from both without knowing its kind.
  state.pauseListeners[state.nextListener] = std::move(listener);
  return state.nextListener++;
}

int Application::AddFocusListener(StateListener listener) {
  state.focusListeners[state.nextListener] = std::move(listener);
  return state.nextListener++;
}

void Application::RemoveListener(int id) {
  state.pauseListeners.erase(id);
  state.focusListeners.erase(id);
}

bool Application::isPaused() { return state.paused; }
bool Application::isFocused() { return state.focused; }

void Application::SetPaused(bool paused) {
  if (state.paused == paused) return;
  // Stored before the listeners run, so isPaused() inside one already gives the new value and a
  // repeated report from there returns early.
  state.paused = paused;
  Notify(state.pauseListeners, paused);
}

void Application::SetFocused(bool focused) {
  if (state.focused == focused) return;
  state.focused = focused;
  Notify(state.focusListeners, focused);
}

void Application::Quit() { state.quitRequested = true; }
bool Application::isQuitRequested() { return state.quitRequested; }
void Application::Reset() { state = AppState{}; }

}  // namespace ink
