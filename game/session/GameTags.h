#pragma once

#include <string_view>

namespace ink {

// The tags the game compares, as level and template files spell them ("tag": "Pike").
struct GameTags {
  static constexpr std::string_view BEE = "Bee";            // bees
  static constexpr std::string_view WUMBLE = "Wumble";      // the characters
  static constexpr std::string_view LINE = "Line";          // the drawn line
  static constexpr std::string_view PIKE = "Pike";          // spikes
  static constexpr std::string_view POISON = "Posion";      // poison
  static constexpr std::string_view DIE_UP = "Die_Up";      // the death bound above the play area
  static constexpr std::string_view DIE_DOWN = "Die_Down";  // and the one below it
  static constexpr std::string_view MAP = "Map";            // level geometry
  static constexpr std::string_view CRACKABLE = "Crackable";
  static constexpr std::string_view STONE = "Stone";
  static constexpr std::string_view BOMB = "Bomb";
  static constexpr std::string_view WOOD = "Wood";          // wooden parts, which stones never break
  static constexpr std::string_view BUTTON = "Button";      // buttons, which never crack a block
};

}  // namespace ink
