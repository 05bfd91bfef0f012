#pragma once

namespace ink::fuzz {

// Turns the console log off: malformed inputs log an error each, and at thousands of runs a
// second that drowns the fuzzer's own report. INK_FUZZ_LOG=1 keeps it, to see why an input was
// refused.
void QuietLog();

}  // namespace ink::fuzz
