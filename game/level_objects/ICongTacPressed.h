#pragma once

namespace ink {

// What a switch drives: told once, when the switch is pressed.
class ICongTacPressed {
 public:
  virtual ~ICongTacPressed() = default;

  virtual void Active() = 0;
};

}  // namespace ink
