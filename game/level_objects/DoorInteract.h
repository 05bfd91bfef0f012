#pragma once

#include <span>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/FieldRef.h"
#include "engine/core/Ref.h"
#include "game/level_objects/ICongTacPressed.h"

namespace ink {

class SpriteRenderer;

// A sliding door, moved by its switch. A Close door stands shut and slides aside, along its
// parent's x axis, by a little more than its own width (SLIDE_PER_WIDTH); an Open door, placed
// aside in the level, slides shut to x 0. The slide takes `duration` seconds of game time, so it
// halts while the game is paused, and sounds doorOpen as it starts.
class DoorInteract final : public Behaviour, public ICongTacPressed {
 public:
  enum class Type { Close = 0, Open = 1 };

  DoorInteract() = default;

  // The sliding part; its sprite's width is how far a Close door slides.
  Ref<SpriteRenderer> door;
  ClipPtr doorOpen;
  Type typeDoor = Type::Close;
  // Seconds.
  float duration = 2.0f;
  // Measured on the first frame: the width of the door's sprite, world units at scale 1.
  float sizeX = 0.0f;

  // The switch was pressed: the door slides.
  void Active() override;

  // File fields: door, doorOpen, typeDoor, duration.
  void Reflect(FieldVisitor& v) override;

  // How far a Close door slides, in widths of its sprite.
  static constexpr float SLIDE_PER_WIDTH = 1.1f;

 protected:
  void Awake() override;
  void Start() override;
};

inline constexpr EnumEntry kDoorTypeNames[] = {{0, "Close"}, {1, "Open"}};
constexpr std::span<const EnumEntry> EnumNames(DoorInteract::Type) { return kDoorTypeNames; }

}  // namespace ink
