// HostPage for the web build: the report reaches the page through an exported function.
#include <emscripten.h>

#include <utility>

#include "engine/platform/HostPage.h"

namespace ink {

namespace {
HostPage::Report shared;
std::string answer;  // kept until the next call, while the page reads it
}  // namespace

void HostPage::ShareReport(Report report) { shared = std::move(report); }

}  // namespace ink

// The page calls it as Module.ccall('ink_report', 'string'); "{}" before the run has started.
extern "C" EMSCRIPTEN_KEEPALIVE const char* ink_report() {
  ink::answer = ink::shared ? ink::shared() : std::string("{}");
  return ink::answer.c_str();
}
