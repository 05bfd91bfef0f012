/*
 * Runs a program as a forked child whose standard output and error share one pipe, and gathers
 * what it prints in output_. The constructor starts it; Printed and Wait both drain the pipe into
 * that one string, while pid_, fd_ and reaped_ record what is still to be waited for or closed.
 * RunProcess starts a child and waits for it in one step.
 */
#include "tests/support/Process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

namespace ink::test {

ChildProcess::ChildProcess(const std::filesystem::path& program, const std::vector<std::string>& args,
                           const std::filesystem::path& workingDir) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return;
  pid_ = fork();
  if (pid_ == 0) {
    dup2(pipeFds[1], STDOUT_FILENO);
    dup2(pipeFds[1], STDERR_FILENO);
    close(pipeFds[0]);
    close(pipeFds[1]);
    if (!workingDir.empty() && chdir(workingDir.c_str()) != 0) _exit(127);
    std::vector<char*> argv;
    std::string programText = program.string();
    argv.push_back(programText.data());
    std::vector<std::string> copies = args;
    for (auto& a : copies) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(programText.c_str(), argv.data());
    _exit(127);
  }
  // While the parent holds its own write end open, the reads in Wait cannot reach end of file,
  // even after the child is gone.
  close(pipeFds[1]);
  fd_ = pipeFds[0];
  if (pid_ < 0) {
    close(fd_);
    fd_ = -1;
  }
}

ChildProcess::~ChildProcess() {
  if (pid_ > 0 && !reaped_) {
    kill(pid_, SIGKILL);
    Wait();
  }
  if (fd_ >= 0) close(fd_);
}

bool ChildProcess::Printed(std::string_view text) {
  if (fd_ >= 0) {
    int flags = fcntl(fd_, F_GETFL);
    // A blocking read would sleep on an empty pipe. The old flags go back afterwards because Wait
    // needs its reads to block.
    fcntl(fd_, F_SETFL, flags | O_NONBLOCK);
    char buffer[4096];
    ssize_t n;
    while ((n = read(fd_, buffer, sizeof buffer)) > 0) output_.append(buffer, static_cast<size_t>(n));
    fcntl(fd_, F_SETFL, flags);
  }
  return output_.find(text) != std::string::npos;
}

bool ChildProcess::Signal(int signal) { return pid_ > 0 && !reaped_ && kill(pid_, signal) == 0; }

bool ChildProcess::Freeze() {
  if (!Signal(SIGSTOP)) return false;
  int status = 0;
  // WUNTRACED reports a stop as well as an end. An end seen here also reaps the child, so reaped_
  // keeps later calls off that pid.
  if (waitpid(pid_, &status, WUNTRACED) != pid_) return false;
  if (WIFSTOPPED(status)) return true;
  reaped_ = true;  // it ended before the stop arrived
  return false;
}

void ChildProcess::Thaw() { Signal(SIGCONT); }

ProcessResult ChildProcess::Wait() {
  ProcessResult result;
  // Drained before waitpid, since a child blocked on a full pipe could not exit.
  if (fd_ >= 0) {
    char buffer[4096];
    ssize_t n;
    while ((n = read(fd_, buffer, sizeof buffer)) > 0) output_.append(buffer, static_cast<size_t>(n));
    close(fd_);
    fd_ = -1;
  }
  result.output = output_;
  if (pid_ <= 0 || reaped_) return result;
  int status = 0;
  waitpid(pid_, &status, 0);
  reaped_ = true;
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

ProcessResult RunProcess(const std::filesystem::path& program, const std::vector<std::string>& args,
                         const std::filesystem::path& workingDir) {
  return ChildProcess(program, args, workingDir).Wait();
}

std::filesystem::path SourceDir() {
  const char* dir = std::getenv("INK_SOURCE_DIR");
  return dir ? std::filesystem::path(dir) : std::filesystem::current_path();
}

}  // namespace ink::test
