/*
 * Turns the mouse button's state into handler calls. Each press raycasts once to choose a press
 * object and a drag object, moves compare the pointer with the press position, and the release
 * raycasts again to decide on a click. The press and drag references and the event data last from
 * Press to Release, and every event goes through Send.
 */
#include "engine/ui/EventSystem.h"

#include <memory>

#include "engine/core/FrameTimes.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/platform/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Raycaster.h"
#include "engine/ui/UiSettings.h"

namespace ink::ui {

namespace {

template <class Handler>
bool Handles(const GameObject& object) {
  // A disabled handler does not count, so the search goes on to the parents.
  for (const auto& c : object.components()) {
    if (dynamic_cast<Handler*>(c.get()) && c->isActiveAndEnabled()) return true;
  }
  return false;
}

// The nearest object from `from` up through its parents that handles the event.
template <class Handler>
GameObject* FindHandler(GameObject* from) {
  for (Transform* t = from ? &from->transform() : nullptr; t; t = t->parent()) {
    if (Handles<Handler>(t->gameObject())) return &t->gameObject();
  }
  return nullptr;
}

template <class Handler, class Call>
void Send(GameObject* object, Call call) {
  // Callers may pass an empty press or drag reference; nothing is sent then.
  if (!object) return;
  // A handler may add components; take the list as it is now.
  std::vector<Handler*> handlers;
  for (const auto& c : object->components()) {
    if (auto* h = dynamic_cast<Handler*>(c.get()); h && c->isActiveAndEnabled()) handlers.push_back(h);
  }
  for (Handler* h : handlers) call(*h);
}

GameObject* HitObject(Vector2 at) {
  Graphic* hit = Raycaster::Raycast(at);
  return hit ? &hit->gameObject() : nullptr;
}

}  // namespace

EventSystem& EventSystem::Get() {
  if (auto* existing = SceneManager::GetGlobalSystem<EventSystem>()) return *existing;
  auto made = std::make_unique<EventSystem>();
  // The reference is taken before ownership moves; the object itself stays where it is.
  EventSystem& ref = *made;
  SceneManager::AddGlobalSystem(std::move(made));
  return ref;
}

Graphic* EventSystem::RaycastAt(Vector2 screen) { return Raycaster::Raycast(screen); }

bool EventSystem::IsPointerOverUIObject() { return Raycaster::Raycast(Input::mousePosition()) != nullptr; }

void EventSystem::AfterUpdate() {
  FrameTimes::Probe probe(FramePart::Ui);
  Vector2 at = Input::mousePosition();
  if (Input::GetMouseButtonDown(0)) Press(at);
  else if (pressing_ && Input::GetMouseButton(0)) Move(at);
  // Not an else branch, so a press and release within one frame are both handled. Move runs first,
  // so the drag threshold is also tested at the release point.
  if (Input::GetMouseButtonUp(0) && pressing_) {
    Move(at);
    Release(at);
  }
}

void EventSystem::Press(Vector2 at) {
  GameObject* hit = HitObject(at);
  data_ = {at, at, {}};
  GameObject* down = FindHandler<PointerDownHandler>(hit);
  Send<PointerDownHandler>(down, [&](PointerDownHandler& h) { h.OnPointerDown(data_); });
  // Without a down handler the nearest click handler takes the press, so an object that handles
  // only clicks still works.
  press_ = down ? down : FindHandler<PointerClickHandler>(hit);
  // Searched from the same hit independently of the press, so a button inside a scroll view gives
  // both a press and a drag object.
  drag_ = FindHandler<DragHandler>(hit);
  Send<DragHandler>(drag_.get(), [&](DragHandler& h) { h.OnInitializePotentialDrag(data_); });
  pressing_ = true;
  dragging_ = false;
  eligibleForClick_ = true;
}

void EventSystem::Move(Vector2 at) {
  data_.delta = at - data_.position;
  data_.position = at;
  // Measured from where the press began, so slow movement adds up over frames. The scale turns the
  // threshold into target pixels: at scale 2 the pointer must travel twice as many.
  if (!dragging_ && drag_ && Vector2::Distance(at, data_.pressPosition) >= DRAG_THRESHOLD * Screen::canvasScale()) {
    dragging_ = true;
    Send<DragHandler>(drag_.get(), [&](DragHandler& h) { h.OnBeginDrag(data_); });
    // An object that holds both the press and the drag keeps its press.
    if (press_ && press_ != drag_) {
      // The drag takes the press: the button under it lets go and will not click.
      Send<PointerUpHandler>(press_.get(), [&](PointerUpHandler& h) { h.OnPointerUp(data_); });
      press_.reset();
      eligibleForClick_ = false;
    }
  }
  // The first OnDrag follows OnBeginDrag in the same frame; a still pointer sends none.
  if (dragging_ && data_.delta != Vector2{}) Send<DragHandler>(drag_.get(), [&](DragHandler& h) { h.OnDrag(data_); });
}

void EventSystem::Release(Vector2 at) {
  GameObject* hit = HitObject(at);
  GameObject* pressed = press_.get();
  Send<PointerUpHandler>(pressed, [&](PointerUpHandler& h) { h.OnPointerUp(data_); });
  // The search climbs from the new hit, so a release on a label inside the pressed button still
  // finds the button. press_ is read again because OnPointerUp has run since.
  if (pressed && eligibleForClick_ && press_ && FindHandler<PointerClickHandler>(hit) == press_.get()) {
    Send<PointerClickHandler>(press_.get(), [&](PointerClickHandler& h) { h.OnPointerClick(data_); });
  }
  if (dragging_) Send<DragHandler>(drag_.get(), [&](DragHandler& h) { h.OnEndDrag(data_); });
  // Cleared after the events, so pressedObject() and isDragging() still answer for this press
  // inside the handlers.
  press_.reset();
  drag_.reset();
  pressing_ = false;
  dragging_ = false;
}

}  // namespace ink::ui
