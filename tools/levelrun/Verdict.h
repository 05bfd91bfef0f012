#pragma once

namespace ink {

// How one line did over its seeds. Seeds are played in order and the first loss ends the trial,
// so `seedsWon` counts the wins before it.
struct Verdict {
  int seedsWon = 0;
  bool wonAll = false;
  bool started = false;   // a line was finished and play began (on the last seed played)
  float survived = 0.0f;  // seconds of play on the last seed played
  float ink = 0.0f;       // world units the game measured for the line
  int stars = 0;          // on the last seed played
};

}  // namespace ink
