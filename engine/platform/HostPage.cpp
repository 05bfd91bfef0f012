#include "engine/platform/HostPage.h"

namespace ink {

// No page hosts the desktop game: --report writes the same report at the end of the run.
void HostPage::ShareReport(Report) {}

}  // namespace ink
