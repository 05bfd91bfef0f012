#pragma once

namespace ink {

// What the game adds to a scripted run's report, beside the saved keys and the analytics: the
// names of the screens on the popup stack from the bottom.
class GameReport {
 public:
  static void AddSections();
};

}  // namespace ink
