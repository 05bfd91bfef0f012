#pragma once

namespace ink {

// The game's physics layers and their collision matrix, named in one place: templates and levels
// use these names ("layer": "Object"), masks list them (["Map", "Line"]).
//
// | layer | name      | what is on it                                                         |
// |-------|-----------|-----------------------------------------------------------------------|
// | 0     | Default   | anything not placed on a layer of its own; meets every layer          |
// | 8     | Map       | ground, terrain, the screen bounds and other fixed geometry           |
// | 9     | Line      | the drawn line and its end caps                                       |
// | 10    | Character | the characters' bodies                                                |
// | 11    | Bee       | bees                                                                  |
// | 12    | Object    | level objects: stones, blocks, planks, pendulums, spikes, poison, ... |
// | 13    | Trigger   | trigger areas: the characters' death and scare areas, dissolve areas  |
//
// Which layers meet (x), among the game's own; trigger areas only detect, so they meet what
// they must notice and not each other, and bees pass through one another so a swarm stays tight:
//
//             Map  Line  Character  Bee  Object  Trigger
//   Map        x    x       x        x     x       x
//   Line       x    x       x        x     x       x
//   Character  x    x       x        x     x       x
//   Bee        x    x       x        .     x       x
//   Object     x    x       x        x     x       x
//   Trigger    x    x       x        x     x       .
struct GameLayers {
  static constexpr int MAP = 8;
  static constexpr int LINE = 9;
  static constexpr int CHARACTER = 10;
  static constexpr int BEE = 11;
  static constexpr int OBJECT = 12;
  static constexpr int TRIGGER = 13;

  // Names the layers and sets the matrix above; call once at start-up, before any level or
  // template is read. Calling it again changes nothing.
  static void Register();
};

}  // namespace ink
