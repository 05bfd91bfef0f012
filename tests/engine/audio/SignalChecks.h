#pragma once

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

// Measurements of mono 44.1 kHz clips shared by the audio tests.
namespace ink::test {

inline float Peak(const std::vector<float>& s) {
  float p = 0.0f;
  for (float v : s) p = std::max(p, std::fabs(v));
  return p;
}

inline float Mean(const std::vector<float>& s) {
  return s.empty() ? 0.0f : static_cast<float>(std::accumulate(s.begin(), s.end(), 0.0) / static_cast<double>(s.size()));
}

inline float Rms(const std::vector<float>& s, float from, float to) {
  auto a = std::min(s.size(), static_cast<size_t>(from * 44100)), b = std::min(s.size(), static_cast<size_t>(to * 44100));
  double sum = 0.0;
  for (size_t i = a; i < b; ++i) sum += static_cast<double>(s[i]) * s[i];
  return b > a ? static_cast<float>(std::sqrt(sum / static_cast<double>(b - a))) : 0.0f;
}

// The largest difference between neighbouring samples in [from, to) seconds.
inline float MaxStep(const std::vector<float>& s, float from, float to) {
  auto a = std::min(s.size(), static_cast<size_t>(from * 44100)), b = std::min(s.size(), static_cast<size_t>(to * 44100));
  float m = 0.0f;
  for (size_t i = a + 1; i < b; ++i) m = std::max(m, std::fabs(s[i] - s[i - 1]));
  return m;
}

// Whether a loop's last sample leads into its first as smoothly as neighbours inside it do: the
// step across the join is within the 99.9th percentile of its inner steps, and the first sample
// continues the slope of the last two.
inline bool JoinsSeamlessly(const std::vector<float>& s) {
  if (s.size() < 8) return false;
  std::vector<float> steps;
  steps.reserve(s.size());
  for (size_t i = 1; i < s.size(); ++i) steps.push_back(std::fabs(s[i] - s[i - 1]));
  std::nth_element(steps.begin(), steps.begin() + static_cast<long>(steps.size() * 999 / 1000), steps.end());
  float typical = steps[steps.size() * 999 / 1000];
  // Where the sound is heading at the join, from the samples on either side.
  float predicted = s[s.size() - 1] + (s[s.size() - 1] - s[s.size() - 2]);
  float join = std::fabs(s.front() - s.back());
  return join <= typical && std::fabs(s.front() - predicted) <= 2.0f * typical;
}

}  // namespace ink::test
