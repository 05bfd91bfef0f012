#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace ink {

class ObjectBase;

namespace ui {
class Text;
}

// Plays the scene the way a level plays: on its first frame it gathers every active level object;
// the first line drawn, or the play button, starts play (StartGame on each object that still
// exists), the button then ends it (EndGame) and after that builds the scene afresh. The status
// line shows the latest message of the game's log.
class SandboxDirector final : public Behaviour {
 public:
  SandboxDirector() = default;

  enum class Phase { Drawing, Playing, Stopped };

  Ref<ui::Text> buttonLabel;
  Ref<ui::Text> status;

  Phase phase() const { return phase_; }
  // The play button: start play, end it, or build the scene again.
  void Advance();
  // A line was drawn: play starts, as it does in the game.
  void OnLineDrawn();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void StartPlay();
  void EndPlay();

  Phase phase_ = Phase::Drawing;
  std::vector<Ref<ObjectBase>> objects_;
  int listener_ = -1;
  std::mutex mutex_;  // the log may write from another thread
  std::string lastMessage_;
};

}  // namespace ink
