#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace ink {

// Where a frame's time goes. Update is the game's own logic and whatever no other part claims.
enum class FramePart { Update, Physics, Paths, Ui, Build, Present };
inline constexpr int kFramePartCount = 6;

// Real time spent in each part of every frame, for the run report and the on-screen read-out.
// A Probe charges the time of its scope to its part; a probe inside another charges only its
// own time, so the parts of a frame add up to the whole frame. Main thread only.
class FrameTimes {
 public:
  struct Summary {
    double mean = 0.0;  // milliseconds, as every figure here
    double p95 = 0.0;
    double p99 = 0.0;
    double worst = 0.0;
  };
  using Row = std::array<float, kFramePartCount>;  // milliseconds per part

  // Charges the time until it goes out of scope to `part`. Outside a frame it does nothing.
  class Probe {
   public:
    explicit Probe(FramePart part);
    ~Probe();
    Probe(const Probe&) = delete;
    Probe& operator=(const Probe&) = delete;

   private:
    FramePart outer_;
    bool active_;
  };

  // For the frame driver: a frame begins; until a probe says otherwise its time is Update's.
  static void BeginFrame();
  // For the frame driver: the frame is over and its row is kept.
  static void EndFrame();
  // Forgets every frame kept (a new run, tests).
  static void Reset();

  // Frames timed since the last reset; the figures cover the latest kKeptFrames of them, so a long
  // windowed session holds a bounded amount (about 18 minutes at 60 fps, 1.5 MB).
  static constexpr size_t kKeptFrames = 65536;
  static int frames();
  // The last whole frame's milliseconds per part (zeros before the first).
  static const Row& last();
  // Over the frames kept: one part, or the whole frame.
  static Summary Summarize(FramePart part);
  static Summary SummarizeWhole();
  // "update", "physics", "paths", "ui", "build", "present".
  static std::string_view Name(FramePart part);

 private:
  static Summary SummaryOf(std::vector<float> values);
};

}  // namespace ink
