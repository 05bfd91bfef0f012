/*
 * Plays keyframe clips by turning each into a tween Sequence. SetTrigger, SetBool, Play and
 * OnEnable pick a clip and pass it to Begin, which stops the current sequence and builds a new one
 * from the clip's tracks and events. For each track AddTrack finds the object with FindPath and
 * gets a getter and setter from MakeBinding, which carry any property as a Vector3. Keys must be
 * in time order before Begin runs; Awake and AddClip sort them.
 */
#include "engine/ui/Animator.h"

#include <algorithm>
#include <functional>
#include <sstream>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace ink::ui {

INK_REGISTER_COMPONENT(Animator)

namespace {

// How a track reads and writes its value; every capture is a Ref, so a destroyed object is
// simply left alone.
struct Binding {
  std::function<Vector3()> get;
  std::function<void(Vector3)> set;
  const Object* target = nullptr;
};

// Walks down one level per name, taking the first child that matches: "Icon/Glow" looks for Icon
// under root, then Glow under Icon. Empty parts are skipped, so an empty path gives root itself; a
// missing name ends the walk with null.
GameObject* FindPath(GameObject& root, const std::string& path) {
  Transform* at = &root.transform();
  std::stringstream parts(path);
  std::string name;
  while (at && std::getline(parts, name, '/')) {
    if (name.empty()) continue;
    Transform* next = nullptr;
    for (Transform* child : at->children()) {
      if (child->gameObject().name() == name) {
        next = child;
        break;
      }
    }
    at = next;
  }
  return at ? &at->gameObject() : nullptr;
}

template <class T, class Get, class Set>
Binding Bind(T* component, Get get, Set set) {
  Ref<T> ref(component);
  return {[ref, get] { return ref ? get(*ref) : Vector3{}; },
          [ref, set](Vector3 v) {
            if (ref) set(*ref, v);
          },
          component};
}

// Alpha or tint of anything with color() and SetColor(): graphics and sprites.
template <class T>
Binding ColorBinding(T* component, bool alpha) {
  return Bind(component,
              [alpha](T& c) {
                Color now = c.color();
                return alpha ? Vector3(now.a, 0.0f, 0.0f) : Vector3(now.r, now.g, now.b);
              },
              [alpha](T& c, Vector3 v) {
                // The colour is read again on each write so that the part not animated survives:
                // an Alpha track keeps red, green and blue, and a Tint track keeps alpha, so both
                // can run on one graphic.
                Color now = c.color();
                c.SetColor(alpha ? now.WithAlpha(v.x) : Color(v.x, v.y, v.z, now.a));
              });
}

bool PlacementBinding(GameObject& object, AnimatorProperty property, Binding& out) {
  Transform* t = &object.transform();
  switch (property) {
    case AnimatorProperty::Scale:
      out = Bind(t, [](Transform& x) { return x.localScale(); }, [](Transform& x, Vector3 v) { x.SetLocalScale(v); });
      return true;
    case AnimatorProperty::Rotation:
      out = Bind(t, [](Transform& x) { return Vector3(x.localRotation(), 0.0f, 0.0f); },
                 [](Transform& x, Vector3 v) { x.SetLocalRotation(v.x); });
      return true;
    case AnimatorProperty::LocalPosition:
      out = Bind(t, [](Transform& x) { return x.localPosition(); },
                 [](Transform& x, Vector3 v) { x.SetLocalPosition(v); });
      return true;
    case AnimatorProperty::Active:
      out = Bind(&object, [](GameObject& o) { return Vector3(o.activeSelf() ? 1.0f : 0.0f, 0.0f, 0.0f); },
                 [](GameObject& o, Vector3 v) {
                   // Runs at each step of a tween, so SetActive is called just when the state has
                   // to change: on the way from 0 to 1, 0.4 leaves the object off and 0.5 turns it
                   // on.
                   if (o.activeSelf() != (v.x >= 0.5f)) o.SetActive(v.x >= 0.5f);
                 });
      return true;
    default:
      return false;
  }
}

bool MakeBinding(GameObject& object, AnimatorProperty property, Binding& out) {
  if (PlacementBinding(object, property, out)) return true;
  if (property == AnimatorProperty::AnchoredPosition) {
    auto* rect = object.GetComponent<RectTransform>();
    if (!rect) return false;
    out = Bind(rect, [](RectTransform& r) { return Vector3(r.anchoredPosition()); },
               [](RectTransform& r, Vector3 v) { r.SetAnchoredPosition(v.xy()); });
    return true;
  }
  if (property == AnimatorProperty::FillAmount) {
    auto* image = object.GetComponent<Image>();
    if (!image) return false;
    out = Bind(image, [](Image& i) { return Vector3(i.fillAmount(), 0.0f, 0.0f); },
               [](Image& i, Vector3 v) { i.SetFillAmount(v.x); });
    return true;
  }
  // What is left is Alpha or Tint; a property added to the enum without a branch above would be
  // treated as Tint. For Alpha a canvas group is tried before the object's own graphic or sprite.
  bool alpha = property == AnimatorProperty::Alpha;
  if (auto* group = alpha ? object.GetComponent<CanvasGroup>() : nullptr) {
    out = Bind(group, [](CanvasGroup& g) { return Vector3(g.alpha(), 0.0f, 0.0f); },
               [](CanvasGroup& g, Vector3 v) { g.SetAlpha(v.x); });
    return true;
  }
  if (auto* graphic = object.GetComponent<Graphic>()) {
    out = ColorBinding(graphic, alpha);
    return true;
  }
  if (auto* sprite = object.GetComponent<SpriteRenderer>()) {
    out = ColorBinding(sprite, alpha);
    return true;
  }
  return false;
}

// AddTrack subtracts neighbouring times, so the order keeps durations from going negative. The
// sort is stable so that a jump written as two keys at one time keeps its direction.
void SortKeys(AnimatorClip& clip) {
  for (AnimatorTrack& track : clip.tracks) {
    std::stable_sort(track.keys.begin(), track.keys.end(),
                     [](const AnimatorKey& a, const AnimatorKey& b) { return a.time < b.time; });
  }
}
}  // namespace

void Animator::Awake() {
  for (AnimatorClip& clip : clips_) SortKeys(clip);  // clips from a file
}

AnimatorClip& Animator::AddClip(AnimatorClip clip) {
  SortKeys(clip);
  for (AnimatorClip& existing : clips_) {
    if (existing.name == clip.name) return existing = std::move(clip);
  }
  clips_.push_back(std::move(clip));
  return clips_.back();
}

const AnimatorClip* Animator::FindClip(const std::string& name) const {
  for (const AnimatorClip& c : clips_) {
    if (c.name == name) return &c;
  }
  return nullptr;
}

void Animator::SetTrigger(const std::string& name) {
  if (!isActiveAndEnabled()) return;
  if (const AnimatorClip* clip = FindClip(name)) {
    Begin(*clip);
  } else if (warned_.insert(name).second) {
    Log::Warning("animator on '{}': no clip for the trigger '{}'", gameObject().name(), name);
  }
}

// A name never set counts as changed even for false, so a first SetBool(name, false) can start a
// clip whose whenTrue is false. The value is stored before the active check: if it arrives while
// the animator is disabled, sending it again after enabling is no change and starts nothing.
void Animator::SetBool(const std::string& name, bool value) {
  auto it = bools_.find(name);
  bool changed = it == bools_.end() || it->second != value;
  bools_[name] = value;
  if (!changed || !isActiveAndEnabled()) return;
  for (const AnimatorClip& clip : clips_) {
    if (clip.parameter == name && clip.whenTrue == value) {
      Begin(clip);
      return;
    }
  }
}

bool Animator::GetBool(const std::string& name) const {
  auto it = bools_.find(name);
  return it != bools_.end() && it->second;
}

bool Animator::Play(const std::string& name) {
  const AnimatorClip* clip = FindClip(name);
  if (!clip) {
    Log::Warning("animator on '{}': no clip named '{}'", gameObject().name(), name);
    return false;
  }
  Begin(*clip);
  return true;
}

void Animator::Stop() {
  playing_.Kill();
  current_.clear();
}

void Animator::AddTrack(Sequence& sequence, const AnimatorClip& clip, const AnimatorTrack& track) {
  if (track.keys.empty()) return;
  GameObject* object = FindPath(gameObject(), track.path);
  Binding binding;
  if (!object || !MakeBinding(*object, track.property, binding)) {
    Log::Warning("animator on '{}', clip '{}': nothing to animate at '{}' (track left out)", gameObject().name(),
                 clip.name, track.path);
    return;
  }
  Vector3 first = track.keys.front().value;
  auto set = binding.set;
  // Keys at 0, 0.1 and 0.3 become a callback at 0, a tween of 0.1 s inserted at 0 and one of 0.2 s
  // inserted at 0.1. A single key gives just the callback.
  sequence.InsertCallback(track.keys.front().time, [set, first] { set(first); });
  for (size_t i = 1; i < track.keys.size(); ++i) {
    const AnimatorKey& from = track.keys[i - 1];
    const AnimatorKey& to = track.keys[i];
    // No start value is passed: the tween reads it through the getter when it begins, which is why
    // the first key needs the callback above to set it.
    Tween step = Tweens::To(binding.get, binding.set, to.value, to.time - from.time, binding.target);
    step.SetEase(to.ease);
    sequence.Insert(from.time, step);
  }
}

void Animator::Begin(const AnimatorClip& clip) {
  Stop();
  Sequence sequence = Tweens::MakeSequence();
  sequence.SetTarget(*this);
  for (const AnimatorTrack& track : clip.tracks) AddTrack(sequence, clip, track);
  Ref<Animator> self(this);
  for (const AnimatorEvent& e : clip.events) {
    // Name and value are copied, since AddClip may replace the clip while the sequence still
    // plays.
    sequence.InsertCallback(e.time, [self, name = e.name, value = e.value] {
      if (self) self->onEvent.Raise(name, value);
    });
  }
  // A clip shorter than a frame still ends on the next step.
  sequence.AppendInterval(0.0f);
  sequence.SetLoops(clip.loops, clip.loopType).SetUpdate(useUnscaledTime_);
  // current_ is cleared before the listeners run, so one that starts another clip keeps that
  // clip's name there. self is tested again afterwards because a listener may destroy the
  // animator.
  sequence.OnComplete([self, name = clip.name, deactivate = clip.deactivateAtEnd] {
    if (!self) return;
    self->current_.clear();
    self->onClipEnd.Raise(name);
    if (deactivate && self) self->gameObject().SetActive(false);
  });
  playing_ = sequence;
  current_ = clip.name;
}

// A default name that matches no clip is passed over without a warning, unlike in Play.
void Animator::OnEnable() {
  if (!defaultClip_.empty() && FindClip(defaultClip_)) Begin(*FindClip(defaultClip_));
}

void Animator::OnDisable() { Stop(); }

void Animator::Reflect(FieldVisitor& v) {
  v.Field("clips", clips_);
  v.Field("defaultClip", defaultClip_);
  v.Field("useUnscaledTime", useUnscaledTime_);
}

}  // namespace ink::ui
