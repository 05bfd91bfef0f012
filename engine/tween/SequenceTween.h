#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenBase.h"

namespace ink::detail {

// A timeline of tweens and calls. Its tweens belong to it and play at their places on it.
class SequenceTween final : public TweenBase {
 public:
  SequenceTween() { ease = Ease::Linear; }

  void Append(std::shared_ptr<TweenBase> tween);
  // Plays with the tween appended last (at the same start).
  void Join(std::shared_ptr<TweenBase> tween);
  void Insert(float at, std::shared_ptr<TweenBase> tween);
  void AppendInterval(float seconds);
  void AppendCallback(std::function<void()> call);
  void InsertCallback(float at, std::function<void()> call);

 protected:
  void OnLoop(int loop) override;
  void Apply(float p) override;

 private:
  struct Entry {
    std::shared_ptr<TweenBase> tween;  // or a call
    std::function<void()> call;
    float start = 0.0f;
    bool called = false;
  };
  void Add(Entry entry, float length);

  std::vector<Entry> entries_;
  float cursor_ = 0.0f;      // where the next Append goes
  float lastStart_ = 0.0f;   // where the last Append went, for Join
};

}  // namespace ink::detail
