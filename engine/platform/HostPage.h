#pragma once

#include <functional>
#include <string>

namespace ink {

// The web page that hosts the game, for its scripts and tests: the page can ask for the run's
// report at any time (inkReport() in the page, the same JSON as --report). The desktop has no
// page and keeps nothing.
class HostPage {
 public:
  using Report = std::function<std::string()>;
  // What the page's report hook answers from now on.
  static void ShareReport(Report report);
};

}  // namespace ink
