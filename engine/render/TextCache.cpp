/*
 * Turns strings into white pictures with SDL_ttf, keeps them in a list ordered by last use, and
 * draws them as tinted quads. Measure and Draw both go through Get, which builds a key, looks it
 * up in the index and renders only on a miss. One process-wide Cache holds the fonts, pictures and
 * scratch key. Trimming compares frame numbers, so Reset has to run whenever the frame count
 * starts over.
 */
#include "engine/render/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <list>
#include <map>
#include <string>
#include <unordered_map>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/AssetPaths.h"
#include "engine/render/Image.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Tessellator.h"

namespace ink {

namespace {

struct Entry {
  std::string key;
  Image image;
  int lastFrame;
};

struct Cache {
  bool started = false;
  bool failed = false;
  std::map<int, TTF_Font*> fonts;  // by pixel size
  std::list<Entry> entries;        // most recently used first
  // Points into the list nodes, which stay put when entries are reordered; an iterator goes stale
  // only when its own entry is erased.
  std::unordered_map<std::string, std::list<Entry>::iterator> index;
  std::string key;  // scratch for lookups, so a hit allocates nothing

  ~Cache() { Close(); }
  // Fonts must be closed while SDL_ttf is still running, hence before TTF_Quit. Clearing the flags
  // lets the next Font call start afresh, and makes a second Close do nothing.
  void Close() {
    for (auto& [size, font] : fonts) TTF_CloseFont(font);
    fonts.clear();
    entries.clear();
    index.clear();
    if (started) TTF_Quit();
    started = false;
    failed = false;
  }

  // Starts SDL_ttf on first use and opens each size once. One failure blocks new renderings at
  // every size until Close, while pictures already cached are still found.
  TTF_Font* Font(int size) {
    if (failed) return nullptr;
    if (!started) {
      if (TTF_Init() != 0) {
        Log::Error("cannot start text drawing: {}", TTF_GetError());
        failed = true;
        return nullptr;
      }
      started = true;
    }
    auto it = fonts.find(size);
    if (it != fonts.end()) return it->second;
    std::string path = AssetPaths::Resolve("fonts/Comfortaa-Bold.ttf").string();
    TTF_Font* font = TTF_OpenFont(path.c_str(), size);
    if (!font) {
      Log::Error("cannot read the font {}: {}; text will not show", path, TTF_GetError());
      failed = true;
      return nullptr;
    }
    fonts[size] = font;
    return font;
  }

  // The back entry is the oldest, so if it was used this frame, so were the rest, and the list may
  // stay over its limit for now.
  void Trim() {
    int frame = Time::frameCount();
    while (static_cast<int>(entries.size()) > render::TEXT_CACHE_ENTRIES && entries.back().lastFrame < frame) {
      // The key lives in the entry, so the index is cleared before the entry is popped.
      index.erase(entries.back().key);
      entries.pop_back();
    }
  }
};

Cache& TheCache() {
  static Cache cache;
  return cache;
}

// Renders in white so that the tint given at draw time sets the colour. A wrap of 0 breaks lines
// only at newlines.
Image Render(TTF_Font* font, const std::string& text, TextAlign align, int wrap) {
  TTF_SetFontWrappedAlign(font, align == TextAlign::Left     ? TTF_WRAPPED_ALIGN_LEFT
                                : align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                            : TTF_WRAPPED_ALIGN_CENTER);
  SDL_Surface* rendered = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255},
                                                       static_cast<Uint32>(wrap));
  if (!rendered) {
    Log::Warning("cannot draw the text \"{}\": {}", text, TTF_GetError());
    return {};
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(rendered);
  if (!rgba) return {};
  Image image(rgba->w, rgba->h);
  for (int y = 0; y < rgba->h; ++y) {
    // Copied row by row, since a surface's pitch may exceed its width times 4 bytes.
    const auto* row = static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch;
    std::copy(row, row + static_cast<size_t>(rgba->w) * 4, image.bytes().begin() + static_cast<size_t>(y) * rgba->w * 4);
  }
  SDL_FreeSurface(rgba);
  image.MarkChanged();
  return image;
}

}  // namespace

const Image* TextCache::Get(std::string_view text, float pixelSize, TextAlign align, float wrapWidth) {
  // Written as a negation so that NaN is refused too.
  if (text.empty() || !(pixelSize >= 1.0f)) return nullptr;
  int size = static_cast<int>(std::lround(pixelSize));
  int wrap = std::isfinite(wrapWidth) && wrapWidth >= 1.0f ? static_cast<int>(std::lround(std::min(wrapWidth, 1e6f))) : 0;
  if (wrap > 0) {
    // Text that fits is not wrapped: a wrapped picture is always as wide as its wrap width.
    const Image* whole = Get(text, pixelSize, align);
    // This nested call must come before the scratch key is filled, because it overwrites the same
    // buffer.
    if (!whole || whole->width() <= wrap) return whole;
  }
  Cache& cache = TheCache();
  std::string& key = cache.key;
  key.clear();
  // Text goes last, so slashes in it cannot be mistaken for the fields before it: "Play" at size
  // 24, centred and unwrapped, gives "24/1/0/Play".
  fmt::format_to(std::back_inserter(key), "{}/{}/{}/", size, static_cast<int>(align), wrap);
  key.append(text);
  auto found = cache.index.find(key);
  if (found != cache.index.end()) {
    cache.entries.splice(cache.entries.begin(), cache.entries, found->second);
    found->second->lastFrame = Time::frameCount();
    // A failed rendering stays cached as an empty image, so it is neither retried nor logged again
    // while its entry lasts.
    return found->second->image.empty() ? nullptr : &found->second->image;
  }
  TTF_Font* font = cache.Font(size);
  if (!font) return nullptr;
  cache.entries.push_front({key, Render(font, std::string(text), align, wrap), Time::frameCount()});
  cache.index[key] = cache.entries.begin();
  const Image* image = cache.entries.front().image.empty() ? nullptr : &cache.entries.front().image;
  cache.Trim();
  return image;
}

Vector2 TextCache::Measure(std::string_view text, float pixelSize, float wrapWidth) {
  const Image* image = Get(text, pixelSize, TextAlign::Center, wrapWidth);
  return image ? Vector2(static_cast<float>(image->width()), static_cast<float>(image->height())) : Vector2{};
}

void TextCache::Draw(Tessellator& tessellator, std::string_view text, float pixelSize, Vector2 position,
                     Color color, Vector2 pivot, float scale, TextAlign align) {
  const Image* image = Get(text, pixelSize, align);
  if (!image || scale <= 0.0f) return;
  Vector2 size = Vector2(static_cast<float>(image->width()), static_cast<float>(image->height())) * scale;
  // A 100 by 20 picture at scale 2 with pivot (0.5, 0.5) on (300, 200) spans (200, 180) to (400,
  // 220).
  Vector2 topLeft = position - Vector2(size.x * pivot.x, size.y * pivot.y);
  const Vector2 corners[4] = {topLeft, topLeft + Vector2(size.x, 0.0f), topLeft + size,
                              topLeft + Vector2(0.0f, size.y)};
  tessellator.DrawImage(*image, corners, color);
}

void TextCache::Reset() { TheCache().Close(); }

}  // namespace ink
