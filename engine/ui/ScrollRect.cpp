/*
 * Moves a content rectangle inside a viewport while the pointer drags it, and lets it glide or
 * spring back afterwards. The drag handlers place the content relative to positions stored when
 * the drag began. LateUpdate measures velocity_ from that movement and, once dragging_ is off,
 * uses it to carry the content on. Both paths ask Offset how far the content would stray, and both
 * write through SetContentPosition, which holds locked axes still.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace ink::ui {

INK_REGISTER_COMPONENT(ScrollRect)

namespace {

float& Axis(Vector2& v, int i) { return i == 0 ? v.x : v.y; }
float Axis(const Vector2& v, int i) { return i == 0 ? v.x : v.y; }

// How far a drag past the edge shows, given how far past it the pointer went.
float RubberDelta(float overStretching, float viewSize) {
  // The result grows ever more slowly and stays below viewSize: in a view of 400, a pull of 400
  // shows as (1 - 1/1.55) * 400, about 142. An empty view would divide by zero, so the pull passes
  // unchanged.
  if (viewSize <= 0.0f) return overStretching;
  float shown = (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize;
  return shown * (overStretching < 0.0f ? -1.0f : 1.0f);
}

// A critically damped spring toward `target` that settles in about `smoothTime` seconds.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  // Elasticity may be 0; the floor keeps omega finite.
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * dt;
  // Approximates exp(-x). It stays between 0 and 1 for any positive step, so a long frame cannot
  // make the spring blow up.
  float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  float out = target + (change + temp) * decay;
  // Both tests agree only when the step crossed or reached the target: from -10 toward 0, an out
  // of 2 gives true and true.
  if ((target - current > 0.0f) == (out > target)) {  // overshot: stop on the target
    out = target;
    velocity = 0.0f;
  }
  return out;
}

}  // namespace

ScrollRect& ScrollRect::SetContent(RectTransform* content) {
  content_ = content;
  return *this;
}

// Without a viewport of its own setting, this object must carry a RectTransform, since the result
// is dereferenced.
RectTransform& ScrollRect::viewport() const {
  if (viewport_) return *viewport_;
  return *GetComponent<RectTransform>();
}

ScrollRect& ScrollRect::SetViewport(RectTransform* viewport) {
  viewport_ = viewport;
  return *this;
}

ScrollRect& ScrollRect::SetAxes(bool horizontal, bool vertical) {
  horizontal_ = horizontal;
  vertical_ = vertical;
  return *this;
}

ScrollRect& ScrollRect::SetMovementType(MovementType type) {
  movementType_ = type;
  return *this;
}

ScrollRect& ScrollRect::SetInertia(bool inertia, float decelerationRate) {
  inertia_ = inertia;
  // At 1 the glide never slows; at 0 it stops on the next step.
  decelerationRate_ = std::clamp(decelerationRate, 0.0f, 1.0f);
  return *this;
}

ScrollRect& ScrollRect::SetElasticity(float seconds) {
  elasticity_ = std::max(0.0f, seconds);
  return *this;
}

Rect ScrollRect::ContentBounds() const {
  RectTransform& view = viewport();
  // Going through world space brings the content's own scale and rotation into the bounds, hence
  // the walk over all four corners.
  Affine2D m = view.transform().worldToLocalMatrix() * content_->transform().localToWorldMatrix();
  Rect r = content_->rect();
  const Vector2 corners[4] = {r.min(), {r.xMax(), r.y}, r.max(), {r.x, r.yMax()}};
  Vector2 lo = m.Apply(corners[0]), hi = lo;
  for (Vector2 c : corners) {
    Vector2 p = m.Apply(c);
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  Vector2 viewSize = view.rect().size();
  Vector2 pivot = content_->pivot();
  for (int i = 0; i < 2; ++i) {
    // Content smaller than the view is padded to its size, split by the content's pivot, so it has
    // a single resting place. With 100 missing and a pivot y of 1, all 100 goes below and the
    // content rests against the top.
    float short_ = Axis(viewSize, i) - (Axis(hi, i) - Axis(lo, i));
    if (short_ > 0.0f) {
      Axis(lo, i) -= short_ * Axis(pivot, i);
      Axis(hi, i) += short_ * (1.0f - Axis(pivot, i));
    }
  }
  return Rect::MinMax(lo, hi);
}

Vector2 ScrollRect::Offset(Vector2 delta) const {
  Vector2 offset;
  if (movementType_ == MovementType::Unrestricted) return offset;
  Rect view = viewport().rect();
  Rect bounds = ContentBounds();
  Vector2 lo = bounds.min() + delta, hi = bounds.max() + delta;
  const bool axes[2] = {horizontal_, vertical_};
  for (int i = 0; i < 2; ++i) {
    if (!axes[i]) continue;
    float viewLo = Axis(view.min(), i), viewHi = Axis(view.max(), i);
    // The result is the move that brings the content back: a low edge 30 inside the view gives
    // -30. Bounds are at least as large as the view, so a gap opens on one end at a time.
    if (Axis(lo, i) > viewLo) Axis(offset, i) = viewLo - Axis(lo, i);
    else if (Axis(hi, i) < viewHi) Axis(offset, i) = viewHi - Axis(hi, i);
  }
  return offset;
}

void ScrollRect::SetContentPosition(Vector2 position) {
  Vector2 now = content_->anchoredPosition();
  if (!horizontal_) position.x = now.x;
  if (!vertical_) position.y = now.y;
  if (position != now) content_->SetAnchoredPosition(position);
}

// Content past its edge still springs back under a mere press, because dragging_ is set only when
// a drag begins.
void ScrollRect::OnInitializePotentialDrag(const PointerEventData&) { velocity_ = {}; }

void ScrollRect::OnBeginDrag(const PointerEventData& event) {
  // Measured from the press, so the content stays under the finger from the first frame.
  if (!content_ || !viewport().ScreenPointToLocal(event.pressPosition, pointerStart_)) return;
  contentStart_ = content_->anchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnDrag(const PointerEventData& event) {
  Vector2 local;
  if (!dragging_ || !content_ || !viewport().ScreenPointToLocal(event.position, local)) return;
  // Taken from the drag's start rather than added up per event, so the limits applied below do not
  // build up into drift.
  Vector2 position = contentStart_ + (local - pointerStart_);
  Vector2 offset = Offset(position - content_->anchoredPosition());
  // The full offset first puts the content on the edge; Elastic then gives part of it back. Pulled
  // 400 past the edge of a 400 view, it ends about 142 past.
  position += offset;
  if (movementType_ == MovementType::Elastic) {
    Vector2 viewSize = viewport().rect().size();
    for (int i = 0; i < 2; ++i) {
      if (Axis(offset, i) != 0.0f) Axis(position, i) -= RubberDelta(Axis(offset, i), Axis(viewSize, i));
    }
  }
  SetContentPosition(position);
}

void ScrollRect::OnEndDrag(const PointerEventData&) { dragging_ = false; }

void ScrollRect::OnDisable() {
  dragging_ = false;
  velocity_ = {};
  // Otherwise the first drag frame after enabling again could count everything moved in between as
  // one frame's speed.
  hasPrevious_ = false;
}

void ScrollRect::LateUpdate() {
  if (!content_) return;
  float dt = Time::unscaledDeltaTime();
  // A zero step would divide by zero in the speed measurement below.
  if (dt <= 0.0f) return;
  Vector2 offset = Offset({});
  if (!dragging_ && (offset != Vector2{} || velocity_ != Vector2{})) {
    Vector2 position = content_->anchoredPosition();
    for (int i = 0; i < 2; ++i) {
      float& v = Axis(velocity_, i);
      if (movementType_ == MovementType::Elastic && Axis(offset, i) != 0.0f) {
        float now = Axis(position, i);
        // The spring takes over the glide's velocity, so a fling runs on past the edge before it
        // turns back.
        Axis(position, i) = SmoothDamp(now, now + Axis(offset, i), v, elasticity_, dt);
        if (std::fabs(v) < SCROLL_REST_SPEED) v = 0.0f;
      } else if (inertia_) {
        // The power makes the decay independent of frame rate: at 0.135, two half-second steps
        // keep about 0.367 each, together 0.135.
        v *= std::pow(decelerationRate_, dt);
        if (std::fabs(v) < SCROLL_REST_SPEED) v = 0.0f;
        Axis(position, i) += v * dt;
      } else {
        v = 0.0f;
      }
    }
    // The inertia step above ignores the edges; this cuts it back before anything is written.
    if (movementType_ == MovementType::Clamped) position += Offset(position - content_->anchoredPosition());
    SetContentPosition(position);
  }
  Vector2 now = content_->anchoredPosition();
  if (dragging_ && inertia_ && hasPrevious_) {
    Vector2 fresh = (now - previous_) / dt;
    // Blends toward the newest speed, a sixth of the way in a 1/60 s frame and fully from 0.1 s.
    // Holding the pointer still before letting go therefore fades the glide out.
    velocity_ = velocity_ + (fresh - velocity_) * std::min(1.0f, dt * 10.0f);
  }
  if (!horizontal_) velocity_.x = 0.0f;
  if (!vertical_) velocity_.y = 0.0f;
  // Recorded outside drags too, so a new drag's first sample spans one frame.
  previous_ = now;
  hasPrevious_ = true;
}

void ScrollRect::Reflect(FieldVisitor& v) {
  v.Field("content", content_);
  v.Field("viewport", viewport_);
  v.Field("horizontal", horizontal_);
  v.Field("vertical", vertical_);
  v.Field("movementType", movementType_);
  v.Field("elasticity", elasticity_);
  v.Field("inertia", inertia_);
  v.Field("decelerationRate", decelerationRate_);
}

}  // namespace ink::ui
