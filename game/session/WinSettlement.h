#pragma once

namespace ink {

// What a won level pays and saves: a first win saves the stars and pays their coins; a better
// result than a saved one or two stars saves it and pays only the improvement; anything else
// saves nothing and pays nothing.
struct WinSettlement {
  bool saveStars = false;
  int coinClaim = 0;

  static WinSettlement For(int stars, int savedStars);
};

}  // namespace ink
