#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace ink::test {

struct ProcessResult {
  int exitCode = -1;  // -1 when it did not exit normally
  std::string output;  // standard output and standard error together
};

// A program started in the background (no shell) with its standard output and error captured,
// so that a test can watch what it prints while it runs and send it signals.
class ChildProcess {
 public:
  ChildProcess(const std::filesystem::path& program, const std::vector<std::string>& args,
               const std::filesystem::path& workingDir = {});
  // Kills it if it still runs.
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // Takes in what it has printed so far, without waiting; whether `text` is in it.
  bool Printed(std::string_view text);
  // Sends a signal (SIGKILL, ...); false when it has already ended.
  bool Signal(int signal);
  // Stops it and waits until it is stopped: its files then stay as a kill now would leave them.
  // False when it has already ended.
  bool Freeze();
  void Thaw();
  // Reads what it prints until it ends, and reaps it.
  ProcessResult Wait();
  const std::string& output() const { return output_; }

 private:
  pid_t pid_ = -1;
  int fd_ = -1;
  bool reaped_ = false;
  std::string output_;
};

// Runs a program to its end with the arguments given (no shell), capturing what it prints.
ProcessResult RunProcess(const std::filesystem::path& program, const std::vector<std::string>& args,
                         const std::filesystem::path& workingDir = {});

// The folder of the source tree, for tests that read the game's assets.
std::filesystem::path SourceDir();

}  // namespace ink::test
