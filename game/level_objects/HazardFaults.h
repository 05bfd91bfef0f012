#pragma once

#include <string>
#include <vector>

namespace ink {

class Scene;

// What a level's hazards are set up to do that cannot be meant: a blast that reaches nothing or
// more than the face can count, a laser without a beam or that kills nothing, a button that
// switches no laser, a switch that drives no door and a door that no switch drives, a teleport that
// sends to itself and an exit-only end that no teleport sends to, a spider that cannot see or reach
// the line, a lava pool without its sound, and movers that cannot move: a patrol without two
// markers or a body, a belt without its surfaces, a fan without a stream, a puncher without a head
// or a punch. The game plays such a level as it stands; the level tool reports each as a fault,
// one line per field.
class HazardFaults {
 public:
  // The farthest a blast may reach, world units: wider, it would cover the whole screen.
  static constexpr float MAX_BLAST_RADIUS = 6.0f;

  // Every fault of the scene's active hazards, as "object 'Level 3/Bomb', component BombObject,
  // field radiusBomb: ...".
  static std::vector<std::string> Find(Scene& scene);
};

}  // namespace ink
