#pragma once

#include <bitset>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/math/Vector2.h"
#include "tools/levelrun/LevelRun.h"

namespace ink {

// What a level puts where, read from its file without playing it: each template instance (a
// character, a hive, a bomb...) at its place, and the ground's surface as cells of a coarse grid
// over the screen. Two footprints are compared as they stand, mirrored, and shifted so that a character
// of one lies on a character of the other, which is how a copy of a level passes for a new one.
class LevelFootprint {
 public:
  static constexpr float kCell = 0.3f;  // world units
  static constexpr int kColumns = 36;   // 10.8 wide
  static constexpr int kRows = 64;      // 19.2 tall
  using Ground = std::bitset<kColumns * kRows>;

  struct Thing {
    std::string kind;  // the template's resource path
    Vector2 at;
  };
  struct Likeness {
    float things = 0.0f;  // 0 to 1: the share of objects of one that lie on the same kind in the other
    // 0 to 1: the share of both ground surfaces lying on the other, measured only where the objects
    // match as a copy's would (0 otherwise)
    float ground = 0.0f;
    bool mirrored = false;
    Vector2 shift;
    // The same objects in nearly the same places, on nearly the same ground.
    bool nearDuplicate() const;
  };

  // The footprint of a level document; empty, with a message in `error`, when it is not a level.
  static std::optional<LevelFootprint> Of(const nlohmann::json& level, std::string& error);
  static std::optional<LevelFootprint> Read(const LevelRun::Target& level, std::string& error);

  // The closest the two come, over every mirror and shift tried. Pairs whose objects could not
  // match as a copy's do return at once, with `things` at the most they could share.
  static Likeness Compare(const LevelFootprint& a, const LevelFootprint& b);

  const std::vector<Thing>& things() const { return things_; }
  const Ground& surface() const { return surface_; }

 private:
  static Likeness Placed(const LevelFootprint& a, const LevelFootprint& b, bool mirror, Vector2 shift);

  std::vector<Thing> things_;
  Ground surface_;
};

}  // namespace ink
