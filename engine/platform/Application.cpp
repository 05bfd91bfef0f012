#include "engine/platform/Application.h"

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
};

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

const std::string& Application::productName() {
  static const std::string name = appinfo::kName;
  return name;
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
void Application::Quit() { state.quitRequested = true; }
bool Application::isQuitRequested() { return state.quitRequested; }
void Application::Reset() { state = AppState{}; }

}  // namespace ink
