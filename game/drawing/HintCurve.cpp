/*
 * Turns the LineRenderer's points into a smooth spline, cuts that into dashes and draws them from
 * a kept mesh. Draw first asks spline() for the curve, which is rebuilt only when the points
 * differ from the copy it was built from, and calls Dashes() only when the mesh has to be remade.
 * The geometry stays in the object's space until Draw maps it to the screen.
 */
#include "game/drawing/HintCurve.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Tessellator.h"
#include "game/level_objects/SplineExtension.h"

namespace ink {

void HintCurve::Reflect(FieldVisitor& v) {
  v.Field("width", width);
  v.Field("dash", dash);
  v.Field("gap", gap);
  v.Field("color", color);
  v.Field("sortingOrder", order);
}

void HintCurve::Awake() {
  // The plain polyline was the old look; its points stay as the data.
  if (auto* line = GetComponent<LineRenderer>()) line->SetEnabled(false);
}

const Spline& HintCurve::spline() {
  auto* line = GetComponent<LineRenderer>();
  // Without a LineRenderer the last spline built is returned, empty if there was none.
  if (!line || line->positions() == builtFrom_) return spline_;
  builtFrom_ = line->positions();
  spline_.Clear();
  spline_.SetOpenEnded(true);
  size_t n = builtFrom_.size();
  auto at = [&](size_t i) { return Vector2(builtFrom_[i].x, builtFrom_[i].y); };
  for (size_t i = 0; i < n; ++i) {
    // Catmull-Rom: a third of the way toward the neighbours, along the line through them; the
    // ends aim at their one neighbour.
    Vector2 before = at(i == 0 ? 0 : i - 1);
    Vector2 after = at(i + 1 < n ? i + 1 : i);
    // For points at x = 0, 3 and 6 each handle is 1 long: 3/3 at the ends and 6/6 in the middle. A
    // lone point is its own neighbour and gets zero tangents.
    Vector2 tangent = (after - before) * ((i == 0 || i + 1 == n) ? (1.0f / 3.0f) : (1.0f / 6.0f));
    int k = static_cast<int>(i);
    spline_.InsertPointAt(k, at(i));
    spline_.SetLeftTangent(k, -tangent);
    spline_.SetRightTangent(k, tangent);
  }
  return spline_;
}

std::vector<std::vector<Vector2>> HintCurve::Dashes() {
  const Spline& s = spline();
  std::vector<std::vector<Vector2>> dashes;
  int n = s.GetPointCount();
  if (n == 0) return dashes;
  std::vector<Vector2> path{s.GetPosition(0)};
  for (int i = 0; i + 1 < n; ++i) {
    Vector2 p0 = s.GetPosition(i), p3 = s.GetPosition(i + 1);
    Vector2 c1 = p0 + s.GetRightTangent(i), c2 = p3 + s.GetLeftTangent(i + 1);
    // k starts at 1 because the segment's start is already in the path; three data points give 1 +
    // 2 * 16 = 33 points.
    for (int k = 1; k <= kStepsPerSegment; ++k) {
      path.push_back(SplineExtension::Bezier(p0, c1, c2, p3, static_cast<float>(k) / kStepsPerSegment));
    }
  }
  float period = std::max(dash + gap, 0.01f);
  float along = 0.0f;  // distance into the current period
  std::vector<Vector2> current{path[0]};
  for (size_t i = 1; i < path.size(); ++i) {
    Vector2 from = path[i - 1], to = path[i];
    float length = (to - from).magnitude();
    float done = 0.0f;
    while (done < length) {
      bool inDash = along < dash;
      float edge = inDash ? dash : period;  // where the current part of the period ends
      float remaining = length - done;
      float step = std::min(edge - along, remaining);
      // Taking `length` itself on the last step keeps rounding from leaving a sliver to walk.
      done = step >= remaining ? length : done + step;
      along += step;
      Vector2 p = from + (to - from) * (length > 0.0f ? done / length : 1.0f);
      if (inDash) current.push_back(p);
      if (along >= dash && inDash) {
        dashes.push_back(std::move(current));
        current.clear();
      }
      if (along >= period) {
        along = 0.0f;
        current = {p};
      }
    }
  }
  // A dash cut short by the curve's end is kept; one that has only its start point is dropped.
  if (current.size() > 1) dashes.push_back(std::move(current));
  if (dashes.empty()) dashes.push_back({path[0]});  // a single point: a dot
  return dashes;
}

void HintCurve::Draw(DrawContext& context) {
  if (width <= 0.0f) return;
  Affine2D m = context.worldToScreen * transform().localToWorldMatrix();
  float px = width * context.pixelsPerUnit;
  const Spline& s = spline();
  if (!mesh_.Fits(m) || meshVersion_ != s.version() || !KeptMesh::SameWidth(meshWidth_, px)) {
    Tessellator& t = mesh_.Remake(m);
    for (const std::vector<Vector2>& part : Dashes()) {
      screen_.clear();
      // Mapped before stroking, so the stroke is px thick whatever the object's own scale.
      for (Vector2 p : part) screen_.push_back(m.Apply(p));
      t.StrokePath(screen_, px, color);
    }
    meshVersion_ = s.version();
    meshWidth_ = px;
  }
  mesh_.AppendTo(context.tessellator.drawList(), m);
}

INK_REGISTER_COMPONENT(HintCurve)

}  // namespace ink
