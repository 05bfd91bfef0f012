#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/Sprite.h"

namespace ink {

// The game's vector sprites by name, read from the JSON files in assets/sprites/ (one sprite per
// file, named by the file: coin.json is "coin"). The format:
//   {"size": [w, h], "pivot": [px, py], "shapes": [
//     {"type": "polygon", "points": [[x, y], ...], "fill": "#rrggbb", "stroke": "#rrggbb", "strokeWidth": 0.05},
//     {"type": "line", "points": [[x, y], ...], "stroke": ..., "strokeWidth": ...},
//     {"type": "circle", "center": [x, y], "radius": r, ...},
//     {"type": "ellipse", "center": [x, y], "radii": [rx, ry], ...},
//     {"type": "rect", "min": [x, y], "max": [x, y], "cornerRadius": r, ...}]}
// Coordinates are sprite units from the bottom left of the size box; colours may carry alpha
// ("#rrggbbaa"). A bad file is refused with a message naming it and the bad field; a missing
// sprite draws nothing. Sprites stay in memory for the whole run. Main thread only.
class SpriteLibrary {
 public:
  // The sprite of that name, reading assets/sprites/ on first use; null (with a warning, once
  // per name) when there is none.
  static const Sprite* Find(std::string_view name);
  // Reads every .json file of the folder; returns how many sprites were added.
  static int LoadFolder(const std::filesystem::path& folder);
  // Reads one sprite file; empty, with `error` naming the file and field, when it is malformed.
  static std::optional<Sprite> LoadFile(const std::filesystem::path& file, std::string& error);
  // Adds or replaces a sprite.
  static void Add(Sprite sprite);
  // Forgets every sprite (tests); the folder is read again on the next Find.
  static void Clear();
  // Grows whenever sprites are added or forgotten, so holders of a Sprite* know to look again.
  static int generation();
};

}  // namespace ink
