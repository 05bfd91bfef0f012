/*
 * Caches a null result like a found one, so an unknown name is not searched for on every call.
 */
#include "engine/render/SpriteLookup.h"

#include "engine/render/SpriteLibrary.h"

namespace ink {

const Sprite* SpriteLookup::Get() {
  if (name.empty()) return nullptr;
  if (cachedGeneration_ != SpriteLibrary::generation() || cachedName_ != name) {
    cached_ = SpriteLibrary::Find(name);
    cachedName_ = name;
    // Read after Find, which may load the folder and raise the generation.
    cachedGeneration_ = SpriteLibrary::generation();
  }
  return cached_;
}

}  // namespace ink
