#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace ink::test {

struct ProcessResult {
  int exitCode = -1;  // -1 when it did not exit normally
  std::string output;  // standard output and standard error together
};

// Runs a program to its end with the arguments given (no shell), capturing what it prints.
ProcessResult RunProcess(const std::filesystem::path& program, const std::vector<std::string>& args,
                         const std::filesystem::path& workingDir = {});

// The folder of the source tree, for tests that read the game's assets.
std::filesystem::path SourceDir();

}  // namespace ink::test
