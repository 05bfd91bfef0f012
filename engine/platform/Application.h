#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace ink {

// What the game knows of the program it runs in: its identity, where its data lives, the frame
// rate it asks for, and whether it runs without a window.
class Application {
 public:
  // "1.0.0"
  static const std::string& version();
  // The store identifier, such as "com.inkguard.game".
  static const std::string& identifier();

  // The folder that keeps saved data, analytics and logs.
  static const std::filesystem::path& persistentDataPath();
  static void SetPersistentDataPath(std::filesystem::path path);

  // Frames per second the loop aims for; 60 unless changed. Values below 1 mean 60.
  static int targetFrameRate();
  static void SetTargetFrameRate(int fps);
  // 0: do not wait for the display's refresh.
  static int vSyncCount();
  static void SetVSyncCount(int count);
  static bool multiTouchEnabled();
  static void SetMultiTouchEnabled(bool enabled);

  // Running with no window and no sound device, on a fixed 1/60 s frame.
  static bool isHeadless();
  static void SetHeadless(bool headless);

  // Opens a web link in the system's browser through SDL_OpenURL (no shell). Only http and https
  // links are opened; others are refused with a warning. Headless runs only log the link.
  // Returns whether the link was handed on.
  static bool OpenURL(const std::string& url);

  // Pause (the game went to the background or its window was minimised) and focus changes, as
  // the window reports them. Listeners are called on the main thread, once per change, with the
  // new state; the ids are for RemoveListener.
  using StateListener = std::function<void(bool)>;
  static int AddPauseListener(StateListener listener);
  static int AddFocusListener(StateListener listener);
  static void RemoveListener(int id);
  static bool isPaused();
  static bool isFocused();
  // For the event pump (and tests): report a change; nothing happens when the state is the same.
  static void SetPaused(bool paused);
  static void SetFocused(bool focused);

  // Asks the loop to stop after the current frame.
  static void Quit();
  static bool isQuitRequested();
  // Back to start-up values (tests).
  static void Reset();
};

}  // namespace ink
