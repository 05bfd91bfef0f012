/*
 * Sends draw lists down one of two paths, fixed when the renderer is created: SDL_RenderGeometry
 * when SDL reports an accelerated renderer, otherwise the Rasterizer working on a pixel buffer in
 * memory. A frame runs BeginFrame, any further Clear, Submit for each list, then Present or
 * Capture. On the software path a clear is only remembered until a list is drawn, so code that
 * reads the pixels must call FinishClear first. The accelerated path keeps a cache of uploaded
 * pictures, aged by frame number.
 */
#include "engine/render/Renderer.h"

#include <SDL.h>

#include <cstddef>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/FrameTimes.h"
#include "engine/core/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Screen.h"

namespace ink {

// Submit casts the vertex array without converting it, so a change to the size or to these offsets
// has to stop the build.
static_assert(sizeof(Vertex) == sizeof(SDL_Vertex) && offsetof(Vertex, r) == offsetof(SDL_Vertex, color) &&
                  offsetof(Vertex, u) == offsetof(SDL_Vertex, tex_coord),
              "Vertex must match SDL_Vertex so draw lists go to SDL as they are");

namespace {
Renderer* currentRenderer = nullptr;
// Uploaded pictures unused for this many frames are freed.
constexpr int TEXTURE_KEEP_FRAMES = 120;
}  // namespace

struct Renderer::Impl {
  SDL_Renderer* sdl = nullptr;  // null off-screen
  bool accelerated = false;
  int width = 0;
  int height = 0;
  // Software drawing: the frame in memory, and the texture that shows it in a window.
  std::vector<uint32_t> pixels;
  SDL_Texture* frame = nullptr;
  // A clear not yet done: the next list drawn clears each band of rows as it draws it, on the
  // same thread, instead of the whole frame first.
  std::optional<Color> pendingClear;
  bool drawing = true;
  // Accelerated drawing: pictures uploaded to the card.
  struct Uploaded {
    SDL_Texture* texture;
    // The image's generation at upload; a different value later means the pixels changed and the
    // texture must be made again.
    uint64_t generation;
    int lastUsed;
  };
  std::unordered_map<const Image*, Uploaded> textures;
  int frameNumber = 0;

  // Textures belong to the SDL renderer and go first, because destroying the renderer frees them
  // too and would leave these handles dangling.
  ~Impl() {
    for (auto& [image, t] : textures) SDL_DestroyTexture(t.texture);
    if (frame) SDL_DestroyTexture(frame);
    if (sdl) SDL_DestroyRenderer(sdl);
  }

  void Resize(int w, int h) {
    width = w < 1 ? 1 : w;
    height = h < 1 ? 1 : h;
    // The accelerated path has no pixel buffer or frame texture, so `accelerated` must be set
    // before the first Resize.
    if (accelerated) return;
    pixels.assign(static_cast<size_t>(width) * height, 0xFF000000u);
    if (sdl) {
      // An SDL texture cannot change size, so a new one replaces it. If that fails, `frame` stays
      // null and Present skips the copy.
      if (frame) SDL_DestroyTexture(frame);
      frame = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
      if (!frame) Log::Error("cannot make the frame texture: {}", SDL_GetError());
    }
  }

  // Made afresh for each use, because it borrows the buffer's address and size and Resize can
  // change both. Rows are packed, so the pitch equals the width.
  Rasterizer raster() { return Rasterizer(pixels.data(), width, height, width); }

  void FinishClear() {
    if (pendingClear) raster().Clear(*pendingClear);
    pendingClear.reset();
  }

  // Returns the uploaded copy of the picture, uploading it when it is new or its generation has
  // moved on. A failed upload returns null and caches nothing, so the next draw tries again.
  SDL_Texture* TextureFor(const Image* image) {
    auto it = textures.find(image);
    if (it != textures.end() && it->second.generation == image->generation()) {
      it->second.lastUsed = frameNumber;
      return it->second.texture;
    }
    if (it != textures.end()) {
      SDL_DestroyTexture(it->second.texture);
      textures.erase(it);
    }
    SDL_Texture* t = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image->width(),
                                       image->height());
    if (!t) {
      Log::Warning("cannot upload a {}x{} picture: {}", image->width(), image->height(), SDL_GetError());
      return nullptr;
    }
    SDL_UpdateTexture(t, nullptr, image->bytes().data(), image->width() * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    textures[image] = {t, image->generation(), frameNumber};
    return t;
  }

  void DropStaleTextures() {
    for (auto it = textures.begin(); it != textures.end();) {
      // A picture last used in frame 10 survives frame 130 (a difference of 120) and is freed in
      // frame 131.
      if (frameNumber - it->second.lastUsed > TEXTURE_KEEP_FRAMES) {
        SDL_DestroyTexture(it->second.texture);
        it = textures.erase(it);
      } else {
        ++it;
      }
    }
  }
};

Renderer::Renderer(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

Renderer::~Renderer() {
  // The current renderer is a plain pointer that owns nothing, so it is reset here, but only if it
  // still points at this one.
  if (currentRenderer == this) currentRenderer = nullptr;
}

std::unique_ptr<Renderer> Renderer::CreateOffscreen(int width, int height) {
  auto impl = std::make_unique<Impl>();
  impl->Resize(width, height);
  return std::unique_ptr<Renderer>(new Renderer(std::move(impl)));
}

std::unique_ptr<Renderer> Renderer::CreateForWindow(SDL_Window* window) {
  auto impl = std::make_unique<Impl>();
  impl->sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  if (!impl->sdl) impl->sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!impl->sdl) {
    Log::Error("cannot draw into the window: {}", SDL_GetError());
    return nullptr;
  }
  SDL_RendererInfo info;
  // Asks the renderer that was really made, not the flags requested, since this decides the
  // drawing path and what Resize allocates.
  impl->accelerated = SDL_GetRendererInfo(impl->sdl, &info) == 0 && (info.flags & SDL_RENDERER_ACCELERATED);
  SDL_SetRenderDrawBlendMode(impl->sdl, SDL_BLENDMODE_BLEND);
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(impl->sdl, &w, &h);
  impl->Resize(w, h);
  Log::Info("drawing with {} at {}x{}", info.name ? info.name : "?", impl->width, impl->height);
  return std::unique_ptr<Renderer>(new Renderer(std::move(impl)));
}

int Renderer::width() const { return impl_->width; }
int Renderer::height() const { return impl_->height; }
bool Renderer::isAccelerated() const { return impl_->accelerated; }

void Renderer::BeginFrame() {
  ++impl_->frameNumber;
  if (impl_->sdl) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(impl_->sdl, &w, &h);
    // Resizing only on a difference matters in software, where Resize refills the whole buffer and
    // remakes the frame texture.
    if (w != impl_->width || h != impl_->height) impl_->Resize(w, h);
    impl_->DropStaleTextures();
  }
  // Set before the scenes build, so their canvas matrix fits this frame's output.
  Screen::SetSize(impl_->width, impl_->height);
  Clear(render::PAPER);
}

void Renderer::Clear(Color color) {
  if (impl_->accelerated) {
    // Red sits in the top byte: 0xF7F1E3FF gives 247, 241, 227. The alpha byte is ignored and the
    // clear is opaque.
    Uint32 c = color.ToRGBA32();
    SDL_SetRenderDrawColor(impl_->sdl, c >> 24, (c >> 16) & 0xFF, (c >> 8) & 0xFF, 255);
    SDL_RenderClear(impl_->sdl);
    return;
  }
  // A later Clear replaces one still pending, so the paper colour followed by a camera background
  // costs a single fill.
  impl_->pendingClear = color;
}

void Renderer::Submit(const DrawList& list) {
  // An empty list leaves a pending clear in place for the next list, Present or Capture.
  if (list.indices().empty()) return;
  FrameTimes::Probe probe(FramePart::Present);
  if (!impl_->accelerated) {
    if (!impl_->drawing) return;
    impl_->raster().Draw(list, impl_->pendingClear);
    impl_->pendingClear.reset();
    return;
  }
  const auto* vertices = reinterpret_cast<const SDL_Vertex*>(list.vertices().data());
  const auto* indices = reinterpret_cast<const int*>(list.indices().data());
  for (const DrawCommand& cmd : list.commands()) {
    SDL_Texture* texture = cmd.texture && !cmd.texture->empty() ? impl_->TextureFor(cmd.texture) : nullptr;
    // A command that names a picture with no texture, being empty or not uploaded, is skipped;
    // passing null would fill its triangles with plain vertex colour.
    if (cmd.texture && !texture) continue;
    if (SDL_RenderGeometry(impl_->sdl, texture, vertices, static_cast<int>(list.vertices().size()),
                           indices + cmd.firstIndex, static_cast<int>(cmd.indexCount)) != 0) {
      Log::Warning("drawing failed: {}", SDL_GetError());
      return;
    }
  }
}

void Renderer::SetDrawing(bool drawing) { impl_->drawing = drawing; }
bool Renderer::drawing() const { return impl_->drawing; }

void Renderer::Present() {
  if (!impl_->sdl) return;
  FrameTimes::Probe probe(FramePart::Present);
  if (!impl_->accelerated && impl_->frame) {
    // Needed when no list was drawn since the last clear; otherwise the old pixels would be shown.
    impl_->FinishClear();
    SDL_UpdateTexture(impl_->frame, nullptr, impl_->pixels.data(), impl_->width * 4);
    SDL_RenderCopy(impl_->sdl, impl_->frame, nullptr, nullptr);
  }
  SDL_RenderPresent(impl_->sdl);
}

Image Renderer::Capture() const {
  Image image(impl_->width, impl_->height);
  auto& out = image.bytes();
  if (impl_->accelerated) {
    SDL_RenderReadPixels(impl_->sdl, nullptr, SDL_PIXELFORMAT_RGBA32, out.data(), impl_->width * 4);
  } else {
    impl_->FinishClear();
    for (size_t i = 0; i < impl_->pixels.size(); ++i) {
      uint32_t p = impl_->pixels[i];
      // Unpacks ARGB into R, G, B, A bytes: 0xFF102030 becomes 0x10, 0x20, 0x30, 255.
      out[4 * i] = static_cast<uint8_t>(p >> 16);
      out[4 * i + 1] = static_cast<uint8_t>(p >> 8);
      out[4 * i + 2] = static_cast<uint8_t>(p);
      out[4 * i + 3] = 255;
    }
  }
  image.MarkChanged();
  return image;
}

Renderer* Renderer::current() { return currentRenderer; }
void Renderer::SetCurrent(Renderer* renderer) { currentRenderer = renderer; }

}  // namespace ink
