#pragma once

#include <functional>
#include <vector>

#include "tools/levelrun/Candidate.h"
#include "tools/levelrun/LevelRun.h"

namespace ink {

// The lines a player would try on a level, built from what the level shows before drawing: domes
// and boxes over one character or several side by side, walls and hooks beside each, lids over
// them, ramps leaning over them, and props and wedges against the level's moving bodies. Lines
// that leave the screen or need more ink than the level has are left out. Also the cheap lines
// that should never win.
class LineFamilies {
 public:
  // The height of the ground under a point (LevelRun::GroundBelow).
  using Ground = std::function<float(Vector2)>;

  LineFamilies(const LevelRun::Layout& layout, Ground ground);

  // Most sheltering first: domes over every character, then over fewer, then the rest.
  std::vector<Candidate> Sensible() const;
  // No line to speak of (a short stroke far from everything), a flat stick over each character,
  // a short wall beside each, and a dot.
  std::vector<Candidate> Cheap() const;

 private:
  // A character once it has fallen onto the ground below it.
  struct Standing {
    float left, right, feet, top;
  };
  void Domes(size_t first, size_t last, std::vector<Candidate>& out) const;
  void Beside(const Standing& c, std::vector<Candidate>& out) const;
  void Against(const LevelRun::Box& body, std::vector<Candidate>& out) const;
  // The height a line's end rests at by `x`, above the ground and no deeper than a pit's lip.
  float Base(float x, float above) const;
  void Keep(std::string family, std::vector<Vector2> points, std::vector<Candidate>& out) const;

  LevelRun::Layout layout_;
  Ground ground_;
  std::vector<Standing> standing_;  // left to right
};

}  // namespace ink
