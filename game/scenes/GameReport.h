#pragma once

namespace ink {

class Sdk;

// What the game adds to a scripted run's report: every saved key with its value, the names of
// the screens on the popup stack from the bottom, and the analytics events in order.
class GameReport {
 public:
  static void AddSections(Sdk& sdk);
};

}  // namespace ink
