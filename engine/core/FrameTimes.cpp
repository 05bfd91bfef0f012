/*
 * Splits each frame's real time among its parts by keeping one running part and one timestamp, and
 * charging the elapsed time at every switch. BeginFrame clears the row and starts on Update,
 * probes switch the part and then switch it back, and EndFrame charges the remainder and stores
 * the row for the summaries. All of this shares one static state without locks, so the calls
 * belong on one thread.
 */
#include "engine/core/FrameTimes.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace ink {

namespace {
using Clock = std::chrono::steady_clock;

struct State {
  bool inFrame = false;
  FramePart current = FramePart::Update;
  Clock::time_point since;
  FrameTimes::Row row{};
  FrameTimes::Row last{};
  std::vector<FrameTimes::Row> rows;  // the latest frames, oldest overwritten first
  size_t next = 0;                    // where the next row goes once rows is full
  int frames = 0;
};

State& S() {
  static State state;
  return state;
}

// Charges the time since the last switch to the part running now.
void Charge(State& s) {
  Clock::time_point now = Clock::now();
  s.row[static_cast<size_t>(s.current)] += std::chrono::duration<float, std::milli>(now - s.since).count();
  s.since = now;
}
}  // namespace

// Remembers the interrupted part so that the destructor can resume it. If a Physics probe opens 2
// ms into Update and closes 3 ms later, Update has 2 ms, Physics has 3, and time goes to Update
// again.
FrameTimes::Probe::Probe(FramePart part) : outer_(S().current), active_(S().inFrame) {
  if (!active_) return;
  State& s = S();
  Charge(s);
  s.current = part;
}

FrameTimes::Probe::~Probe() {
  // A probe opened outside a frame switched nothing, and one that outlives EndFrame has no open
  // row to charge.
  if (!active_ || !S().inFrame) return;
  State& s = S();
  Charge(s);
  s.current = outer_;
}

void FrameTimes::BeginFrame() {
  State& s = S();
  s.inFrame = true;
  s.current = FramePart::Update;
  s.row = {};
  s.since = Clock::now();
}

void FrameTimes::EndFrame() {
  State& s = S();
  if (!s.inFrame) return;
  Charge(s);
  s.inFrame = false;
  s.last = s.row;
  ++s.frames;
  if (s.rows.size() < kKeptFrames) {
    s.rows.push_back(s.row);
  } else {
    s.rows[s.next] = s.row;
    // Once the list is full, next is the oldest row; after slot 65535 it wraps to 0.
    s.next = (s.next + 1) % kKeptFrames;
  }
}

// Called in mid-frame this also closes the frame, so EndFrame keeps no row until BeginFrame runs
// again.
void FrameTimes::Reset() { S() = State{}; }

int FrameTimes::frames() { return S().frames; }

const FrameTimes::Row& FrameTimes::last() { return S().last; }

FrameTimes::Summary FrameTimes::Summarize(FramePart part) {
  std::vector<float> values;
  values.reserve(S().rows.size());
  for (const Row& row : S().rows) values.push_back(row[static_cast<size_t>(part)]);
  return SummaryOf(std::move(values));
}

FrameTimes::Summary FrameTimes::SummarizeWhole() {
  std::vector<float> values;
  values.reserve(S().rows.size());
  for (const Row& row : S().rows) {
    float sum = 0.0f;
    for (float v : row) sum += v;
    values.push_back(sum);
  }
  return SummaryOf(std::move(values));
}

FrameTimes::Summary FrameTimes::SummaryOf(std::vector<float> values) {
  Summary summary;
  if (values.empty()) return summary;
  double total = 0.0;
  for (float v : values) total += v;
  summary.mean = total / static_cast<double>(values.size());
  // Nearest rank: the smallest value at least that share of frames do not exceed.
  auto rank = [&](double share) {
    size_t n = values.size();
    // With 50 frames, p95 takes rank 48 (47.5 rounded up), which is index 47, and p99 takes rank
    // 50, the worst frame.
    size_t k = static_cast<size_t>(std::ceil(share * static_cast<double>(n)));
    k = std::clamp<size_t>(k, 1, n) - 1;
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(k), values.end());
    return static_cast<double>(values[k]);
  };
  summary.p95 = rank(0.95);
  summary.p99 = rank(0.99);
  summary.worst = *std::max_element(values.begin(), values.end());
  return summary;
}

std::string_view FrameTimes::Name(FramePart part) {
  // Indexed by the enum's value, so the names must stay in the order of FramePart.
  static constexpr std::string_view kNames[kFramePartCount] = {"update", "physics", "paths", "ui", "build", "present"};
  return kNames[static_cast<size_t>(part)];
}

}  // namespace ink
