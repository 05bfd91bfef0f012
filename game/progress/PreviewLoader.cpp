/*
 * Passes requests from Load to one worker thread and hands its results back through TakeDone, with
 * both queues and the stop flag guarded by one mutex. The worker reads and decodes with the mutex
 * released, so queueing and collecting need not wait for a file. Stopping is final: a later Load
 * adds nothing.
 */
#include "game/progress/PreviewLoader.h"

#include <fmt/format.h>

#include "engine/core/CpuCount.h"
#include "engine/core/TextFile.h"
#include "game/progress/ShareResources.h"

namespace ink {

PreviewLoader::~PreviewLoader() { Stop(); }

void PreviewLoader::Load(Request request) {
  // Where no thread can start (the browser), a preview this small is read at once.
  if (!CpuCount::CanStartThreads()) {
    Done done = Read(request);
    std::lock_guard lock(mutex_);
    if (!stopping_) done_.push_back(std::move(done));
    return;
  }
  std::lock_guard lock(mutex_);
  if (stopping_) return;
  pending_.push_back(std::move(request));
  // Started under the lock, so the worker cannot look at the queue before this call lets go of it.
  if (!worker_.joinable()) worker_ = std::thread([this] { Work(); });
  wake_.notify_one();
}

std::vector<PreviewLoader::Done> PreviewLoader::TakeDone() {
  std::lock_guard lock(mutex_);
  std::vector<Done> out;
  out.swap(done_);
  return out;
}

void PreviewLoader::Stop() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    pending_.clear();
  }
  // The lock is released before the join because the worker needs it to see the flag. A second
  // call finds nothing to join, so the destructor may follow an explicit Stop.
  wake_.notify_all();
  if (worker_.joinable()) worker_.join();
}

void PreviewLoader::Work() {
  for (;;) {
    Request request;
    {
      std::unique_lock lock(mutex_);
      // The condition covers a request queued before the wait began as well as wake-ups without
      // cause.
      wake_.wait(lock, [this] { return stopping_ || !pending_.empty(); });
      if (stopping_) return;
      request = std::move(pending_.front());
      pending_.pop_front();
    }
    Done done = Read(request);
    std::lock_guard lock(mutex_);
    done_.push_back(std::move(done));
  }
}

PreviewLoader::Done PreviewLoader::Read(const Request& request) {
  Done done{request.key, nullptr, {}};
  std::string error;
  std::optional<std::string> content = TextFile::Read(request.levelFile, error);
  if (!content) {
    done.problem = fmt::format("no preview for {}: {}", request.stem, error);
    return done;
  }
  auto file = request.folder / ShareResources::PreviewFileName(request.stem, *content);
  if (!std::filesystem::exists(file)) {
    done.problem = fmt::format("no preview for {}: {} has not been rendered (leveltool previews)", request.stem,
                               file.filename().string());
    return done;
  }
  Image image = Image::Load(file, error);
  if (image.empty()) {
    done.problem = fmt::format("no preview for {}: {}", request.stem, error);
    return done;
  }
  done.image = std::make_shared<const Image>(std::move(image));
  return done;
}

}  // namespace ink
