/*
 * Builds a drawn stroke as a physics body and checks that it is solid and moves as one piece.
 * DrawnLine turns the stroke's points into a polygon band on a kinematic body and hangs a round
 * cap at each end as a child object. One test leaves the body kinematic and probes it with point
 * queries and falling balls; the other switches it to dynamic and lets it drop onto a ground box.
 */
#include <gtest/gtest.h>

#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "tests/engine/physics/PhysicsScene.h"
#include "tests/engine/physics/StrokeBand.h"

namespace ink {
namespace {

using LineBodyTest = test::PhysicsScene;

// The drawn line as the game makes it: a body with the band outline and round end caps.
GameObject& DrawnLine(Scene& scene, const std::vector<Vector2>& stroke, float width) {
  GameObject& line = scene.CreateGameObject("Line");
  auto& rb = line.AddComponent<Rigidbody2D>();
  rb.SetBodyType(RigidbodyType2D::Kinematic);
  line.AddComponent<PolygonCollider2D>().SetPoints(test::StrokeBand(stroke, width));
  // The caps get no Rigidbody2D of their own. They are children of the line, so they have to
  // travel with its body.
  for (Vector2 end : {stroke.front(), stroke.back()}) {
    GameObject& cap = scene.CreateGameObject("Cap", &line.transform());
    cap.transform().SetLocalPosition(end);
    cap.AddComponent<CircleCollider2D>().SetRadius(width / 2.0f);
  }
  return line;
}

TEST_F(LineBodyTest, AZigzagLineIsSolidAlongItsWholeLength) {
  // Sharp teeth, held still: every point of the line is inside it, and balls dropped all along
  // it are all caught.
  std::vector<Vector2> stroke = test::Zigzag({-3, 0}, 12, 1.2f, 20.0f, 0.11f);
  DrawnLine(scene(), stroke, 0.15f);
  Step(2);
  std::vector<Vector2> spine = test::StrokeSpine(stroke);
  // StrokeSpine appends the last point even when it was already kept, so the final pair can
  // coincide; its midpoint is then simply that point.
  for (size_t i = 0; i + 1 < spine.size(); ++i) {
    Vector2 q = Vector2::Lerp(spine[i], spine[i + 1], 0.5f);
    ASSERT_NE(Physics2D::OverlapCircle(q, 0.0f), nullptr) << "hole at (" << q.x << ", " << q.y << ")";
  }
  std::vector<GameObject*> balls;
  for (float x = -2.95f; x < stroke.back().x; x += 0.1f) balls.push_back(&Ball({x, 3}, 0.04f));
  StepSeconds(3.0f);
  for (GameObject* ball : balls) {
    EXPECT_GT(ball->transform().position().y, -1.0f) << "fell through at x = " << ball->transform().position().x;
  }
}

TEST_F(LineBodyTest, AFinishedLineFallsAndRestsAsOneBody) {
  Ground({0, -3}, {20, 1});
  std::vector<Vector2> stroke = test::Zigzag({-3, 2}, 6, 1.0f, 45.0f, 0.11f);
  GameObject& line = DrawnLine(scene(), stroke, 0.2f);
  auto& rb = *line.GetComponent<Rigidbody2D>();
  rb.SetBodyType(RigidbodyType2D::Dynamic);
  rb.SetMass(4.0f);
  StepSeconds(3.0f);
  EXPECT_NEAR(rb.mass(), 4.0f, 1e-4f);
  // The stroke's coordinates are in the polygon's points and the object starts at the origin, so
  // position().y is the distance fallen. The lowest spine point is near 2 - 0.7 = 1.3 and the
  // ground's top is at -2.5, which gives a drop of about 3.7.
  EXPECT_LT(line.transform().position().y, -3.0f) << "it fell onto the ground";
  EXPECT_GT(line.transform().position().y, -5.0f) << "and did not fall through";
  EXPECT_LT(rb.velocity().magnitude(), 0.05f);
}

}  // namespace
}  // namespace ink
