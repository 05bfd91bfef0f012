#pragma once

#include <memory>

#include "engine/math/Color.h"
#include "engine/render/Image.h"

struct SDL_Window;

namespace ink {

class DrawList;

// Where frames are drawn: a window, or a picture in memory for headless runs. Off-screen and
// software windows rasterize the draw list themselves (sub-pixel exact, so feathered edges stay
// one pixel wide); a window with a graphics card hands it to SDL_RenderGeometry. Both give the
// same picture. The renderer keeps Screen's size in step with its output. Main thread only.
class Renderer {
 public:
  // A width x height picture in memory; no display is needed.
  static std::unique_ptr<Renderer> CreateOffscreen(int width, int height);
  // Draws into the window, on the graphics card when there is one. Null (with an error logged)
  // when SDL cannot draw into it.
  static std::unique_ptr<Renderer> CreateForWindow(SDL_Window* window);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Output size in pixels (the window's drawable size, which grows on high-DPI screens).
  int width() const;
  int height() const;
  bool isAccelerated() const;

  // Starts a frame: follows a resized window, updates Screen and clears to the paper colour.
  void BeginFrame();
  void Clear(Color color);
  // Draws the list's triangles over what is there.
  void Submit(const DrawList& list);
  // Off: software frames skip rasterizing (clears still apply), and the scenes build nothing to
  // draw. Headless runs turn it off for frames nobody reads. On by default.
  void SetDrawing(bool drawing);
  bool drawing() const;
  // Shows the frame in the window (nothing to do off-screen).
  void Present();
  // The frame drawn so far, as a picture of the output size.
  Image Capture() const;

  // The renderer frames go to, or null (runs and tests without drawing). Set by whoever creates it.
  static Renderer* current();
  static void SetCurrent(Renderer* renderer);

 private:
  struct Impl;
  explicit Renderer(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace ink
