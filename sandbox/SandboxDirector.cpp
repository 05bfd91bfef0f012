/*
 * Runs the play cycle as a state machine with three phases. The button's Advance moves on from
 * whichever phase is current, while a drawn line has an effect only in Drawing, so later strokes
 * leave play alone. Log lines travel the other way: the listener stores the latest one under
 * mutex_, and Update copies it to the status text.
 */
#include "sandbox/SandboxDirector.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Text.h"
#include "game/level_objects/ObjectBase.h"

namespace ink {

void SandboxDirector::Awake() {
  listener_ = Log::AddListener([this](LogLevel, std::string_view line) {
    // A scripted run's own notes would hide what the scene said.
    if (line.starts_with("autoplay:")) return;
    std::lock_guard lock(mutex_);
    lastMessage_ = line;
  });
}

// The listener captures this, so it has to be removed before the director is gone.
void SandboxDirector::OnDestroy() { Log::RemoveListener(listener_); }

void SandboxDirector::Start() {
  // Gathered once, so objects created later get no StartGame or EndGame from here.
  for (ObjectBase* o : scene().FindObjectsOfType<ObjectBase>()) objects_.emplace_back(o);
  Log::Info("{} level objects wait for play; draw a line or press PLAY", objects_.size());
}

void SandboxDirector::Advance() {
  switch (phase_) {
    case Phase::Drawing: StartPlay(); break;
    case Phase::Playing: EndPlay(); break;
    // The sandbox's scene is registered as scene 0.
    case Phase::Stopped: SceneManager::LoadScene(0); break;
  }
}

void SandboxDirector::OnLineDrawn() {
  if (phase_ == Phase::Drawing) StartPlay();
}

void SandboxDirector::StartPlay() {
  phase_ = Phase::Playing;
  Log::Info("play starts");
  for (const Ref<ObjectBase>& o : objects_) {
    if (o) o->StartGame();
  }
}

void SandboxDirector::EndPlay() {
  phase_ = Phase::Stopped;
  Log::Info("play ends");
  for (const Ref<ObjectBase>& o : objects_) {
    if (o) o->EndGame();
  }
}

void SandboxDirector::Update() {
  if (buttonLabel) {
    const char* label = phase_ == Phase::Drawing ? "PLAY" : (phase_ == Phase::Playing ? "STOP" : "AGAIN");
    // Compared first, so the text is set only when the phase has changed it.
    if (buttonLabel->text() != label) buttonLabel->SetText(label);
  }
  std::string message;
  {
    std::lock_guard lock(mutex_);
    message = lastMessage_;
  }
  // Set outside the lock: setting text may itself log.
  if (status && status->text() != message) status->SetText(message);
}

}  // namespace ink
