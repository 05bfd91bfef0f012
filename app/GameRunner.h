#pragma once

#include <functional>
#include <string>

#include "app/LaunchOptions.h"

namespace ink {

// Runs a program on the game's loop with parsed options: checks the autoplay script, opens the
// data folder and the log, starts the run's engine context (saved data, sound) and the SDK
// stand-ins, lets `start` register the scenes and open the first, runs frames to the end, writes
// the report and resets the context. Returns the process exit code: 0, 1 when
// a scripted action failed or no window opened, 2 for a bad script. `program` names the program
// in messages.
int RunGame(const LaunchOptions& options, const std::string& program, const std::function<void()>& start);

}  // namespace ink
