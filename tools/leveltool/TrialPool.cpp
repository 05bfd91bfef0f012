/*
 * Splits jobs among forked child processes and gathers their verdicts. Run encodes a job into
 * bytes and sends it down one pipe; the child sits in Serve, decodes it, plays it and sends the
 * raw Verdict back up a second pipe. Parent and child are the same program image, so plain memory
 * copies serve as the wire format. A worker holds at most one job at a time, and its playing index
 * ties the answer to its slot. Closing a worker's job pipe is the signal to exit.
 */
#include "tools/leveltool/TrialPool.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>

namespace ink {

namespace {

// Messages are a 32-bit length and that many bytes.
bool WriteAll(int fd, const void* data, size_t size) {
  auto* p = static_cast<const char*>(data);
  while (size > 0) {
    ssize_t n = ::write(fd, p, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    p += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

// A pipe may hand over fewer bytes than asked, so this loops until size bytes are in. A read of 0
// means the other end has closed, which counts as failure; Serve relies on that to end its loop.
bool ReadAll(int fd, void* data, size_t size) {
  auto* p = static_cast<char*>(data);
  while (size > 0) {
    ssize_t n = ::read(fd, p, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    p += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

bool Send(int fd, const std::string& bytes) {
  auto size = static_cast<uint32_t>(bytes.size());
  return WriteAll(fd, &size, sizeof size) && WriteAll(fd, bytes.data(), bytes.size());
}

bool Receive(int fd, std::string& bytes) {
  uint32_t size = 0;
  if (!ReadAll(fd, &size, sizeof size)) return false;
  bytes.resize(size);
  return ReadAll(fd, bytes.data(), size);
}

template <typename T>
void Put(std::string& out, const T& value) {
  out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// Past the end of the input this yields a zero value but still moves at forward, so later reads
// fail the same way instead of picking up misaligned bytes.
template <typename T>
T Take(const std::string& in, size_t& at) {
  T value{};
  if (at + sizeof value <= in.size()) std::memcpy(&value, in.data() + at, sizeof value);
  at += sizeof value;
  return value;
}

// Field order and widths must match Decode exactly. With 4-byte ints, an empty file name, 3 seeds
// and 2 points take 12 + 0 + 4 + 4 + 24 + 4 + 16 = 64 bytes.
std::string Encode(const TrialPool::Job& job) {
  std::string out;
  Put(out, job.target.level);
  Put(out, static_cast<int>(job.target.mode));
  std::string file = job.target.file.string();
  Put(out, static_cast<uint32_t>(file.size()));
  out += file;
  Put(out, job.unitsPerSecond);
  Put(out, static_cast<uint32_t>(job.seeds.size()));
  for (uint64_t s : job.seeds) Put(out, s);
  Put(out, static_cast<uint32_t>(job.line.size()));
  for (Vector2 p : job.line) {
    Put(out, p.x);
    Put(out, p.y);
  }
  return out;
}

TrialPool::Job Decode(const std::string& in) {
  TrialPool::Job job;
  size_t at = 0;
  job.target.level = Take<int>(in, at);
  job.target.mode = static_cast<GameMode>(Take<int>(in, at));
  auto fileSize = Take<uint32_t>(in, at);
  if (at + fileSize <= in.size()) job.target.file = in.substr(at, fileSize);
  at += fileSize;
  job.unitsPerSecond = Take<float>(in, at);
  auto seeds = Take<uint32_t>(in, at);
  for (uint32_t i = 0; i < seeds && at < in.size(); ++i) job.seeds.push_back(Take<uint64_t>(in, at));
  auto points = Take<uint32_t>(in, at);
  for (uint32_t i = 0; i < points && at < in.size(); ++i) {
    float x = Take<float>(in, at);
    job.line.push_back({x, Take<float>(in, at)});
  }
  return job;
}

}  // namespace

TrialPool::TrialPool(int workers) {
  // A worker that dies must not take us down with it when we write its next job.
  std::signal(SIGPIPE, SIG_IGN);
  // Buffered output would be copied into each child and printed again when the child flushes.
  std::fflush(nullptr);
  for (int i = 0; i < std::max(1, workers); ++i) {
    int down[2], up[2];
    if (::pipe(down) != 0) break;
    if (::pipe(up) != 0) {
      ::close(down[0]);
      ::close(down[1]);
      break;
    }
    pid_t pid = ::fork();
    if (pid == 0) {
      ::close(down[1]);
      ::close(up[0]);
      // A child inherits the pipe ends of workers forked before it. If it kept their jobs ends
      // open, those workers would never see end of file and Stop would wait forever.
      for (const Worker& w : workers_) {
        ::close(w.jobs);
        ::close(w.results);
      }
      // Does not return, so the child never goes on to fork workers of its own.
      Serve(down[0], up[1]);
    }
    ::close(down[0]);
    ::close(up[1]);
    if (pid < 0) {
      ::close(down[1]);
      ::close(up[0]);
      break;
    }
    workers_.push_back({pid, down[1], up[0], -1});
  }
  if (workers_.empty()) std::fprintf(stderr, "leveltool: no worker process could be started\n");
}

TrialPool::~TrialPool() {
  for (Worker& w : workers_) Stop(w);
}

void TrialPool::Stop(Worker& w) {
  // A pid of -1 marks a worker already stopped, so the destructor won't close its pipes twice.
  if (w.pid < 0) return;
  ::close(w.jobs);
  ::close(w.results);
  int status = 0;
  ::waitpid(w.pid, &status, 0);
  w.pid = -1;
}

void TrialPool::Serve(int jobs, int results) {
  std::string bytes;
  while (Receive(jobs, bytes)) {
    Job job = Decode(bytes);
    Verdict v = LineTrial::Play(job.target, job.line, job.seeds, job.unitsPerSecond);
    std::string out;
    Put(out, v);
    std::fflush(nullptr);
    if (!Send(results, out)) break;
  }
  // The parent's objects belong to the parent: leave without running their destructors.
  std::fflush(nullptr);
  ::_exit(0);
}

std::vector<Verdict> TrialPool::Run(const std::vector<Job>& jobs, const Progress& progress) {
  std::vector<Verdict> verdicts(jobs.size());
  size_t next = 0, done = 0;
  auto give = [&](Worker& w) {
    while (next < jobs.size()) {
      // The index is used up before sending, so a job whose send fails is not offered to another
      // worker.
      size_t index = next++;
      if (Send(w.jobs, Encode(jobs[index]))) {
        w.playing = static_cast<long>(index);
        return;
      }
      std::fprintf(stderr, "leveltool: a worker stopped taking lines; line %zu is counted as lost\n", index + 1);
      ++done;
      Stop(w);
      return;
    }
  };
  for (Worker& w : workers_) give(w);
  while (done < jobs.size()) {
    std::vector<pollfd> fds;
    // Runs parallel to fds, since idle and stopped workers are skipped and positions differ from
    // workers_.
    std::vector<Worker*> owners;
    for (Worker& w : workers_) {
      if (w.pid >= 0 && w.playing >= 0) {
        fds.push_back({w.results, POLLIN, 0});
        owners.push_back(&w);
      }
    }
    if (fds.empty()) {
      // Every worker has died: what is left is lost.
      std::fprintf(stderr, "leveltool: no worker is left; %zu line(s) counted as lost\n", jobs.size() - done);
      break;
    }
    if (::poll(fds.data(), fds.size(), -1) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    for (size_t i = 0; i < fds.size(); ++i) {
      // A hangup counts as ready too: the read then fails, which is how a dead worker is noticed.
      if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
      Worker& w = *owners[i];
      size_t index = static_cast<size_t>(w.playing);
      w.playing = -1;
      std::string bytes;
      size_t at = 0;
      if (Receive(w.results, bytes) && bytes.size() == sizeof(Verdict)) {
        verdicts[index] = Take<Verdict>(bytes, at);
      } else {
        std::fprintf(stderr, "leveltool: a worker died playing line %zu; it is counted as lost\n", index + 1);
        Stop(w);
      }
      ++done;
      if (progress) progress(done, jobs.size());
      if (w.pid >= 0) give(w);
    }
  }
  return verdicts;
}

}  // namespace ink
