#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/render/Image.h"

namespace ink {

// Reads level previews on a worker thread, so that a list full of them never stalls a frame: a
// request names the level file and the folder of baked previews; the worker hashes the level
// file's content, finds the preview baked for that content and decodes it. The main thread
// collects what is done with TakeDone. Where no thread can start, Load reads the preview itself.
class PreviewLoader {
 public:
  struct Request {
    std::string key;
    std::filesystem::path levelFile;
    std::filesystem::path folder;
    std::string stem;  // the preview's name before its content hash: "Level 7"
  };
  struct Done {
    std::string key;
    std::shared_ptr<const Image> image;  // null when there is none
    std::string problem;                 // why not, for the log
  };

  PreviewLoader() = default;
  ~PreviewLoader();
  PreviewLoader(const PreviewLoader&) = delete;
  PreviewLoader& operator=(const PreviewLoader&) = delete;

  // Queues a request; the worker starts with the first one.
  void Load(Request request);
  // What the worker finished since the last call, in order.
  std::vector<Done> TakeDone();
  // Stops the worker after the request in hand; the rest are dropped.
  void Stop();

  // What one request yields; the worker's whole job, callable from any thread.
  static Done Read(const Request& request);

 private:
  void Work();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Request> pending_;
  std::vector<Done> done_;
  bool stopping_ = false;
  std::thread worker_;
};

}  // namespace ink
