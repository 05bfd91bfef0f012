// Autoplay scripts: the text of a --autoplay file, read and checked whole before a run.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/platform/AutomationScript.h"
#include "fuzz/support/JsonMutator.h"
#include "fuzz/support/QuietLog.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace ink;
  static const bool quiet = (fuzz::QuietLog(), true);
  (void)quiet;
  std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  // The game resolves "press" names; the demo scenes refuse them: both paths of the check.
  for (bool pressAvailable : {true, false}) {
    auto script = AutomationScript::Parse(text, pressAvailable, error);
    if (!script) continue;
    for (const AutomationAction& action : script->actions) (void)ToString(action.kind);
  }
  return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
  return ink::fuzz::JsonMutator::Mutate(data, size, maxSize, seed);
}
