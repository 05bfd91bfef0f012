#pragma once

namespace ink {

// Names one started routine, so its owner can stop it. A default handle names none.
class Coroutine {
 public:
  Coroutine() = default;
  explicit Coroutine(long long id) : id_(id) {}
  long long id() const { return id_; }
  explicit operator bool() const { return id_ != 0; }

 private:
  long long id_ = 0;
};

}  // namespace ink
