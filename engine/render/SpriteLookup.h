#pragma once

#include <string>

namespace ink {

struct Sprite;

// A component's sprite, named: looked up in the SpriteLibrary once, and again only when the name
// or the library has changed since (reflection may rewrite the name directly).
class SpriteLookup {
 public:
  std::string name;

  // The named sprite; null for an empty or unknown name.
  const Sprite* Get();

 private:
  const Sprite* cached_ = nullptr;
  std::string cachedName_;
  int cachedGeneration_ = -1;
};

}  // namespace ink
