/*
 * Checks angle wrapping, clamped interpolation, affine inversion and hex colour parsing on single
 * worked values.
 */
#include <gtest/gtest.h>

#include "engine/math/Affine2D.h"
#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"

namespace ink {
namespace {

TEST(MathTest, AnglesAndInterpolation) {
  // The plain difference is -340; adding a full turn gives the short way round, 20.
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350.0f, 10.0f), 20.0f);
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10.0f, 350.0f), -20.0f);
  EXPECT_FLOAT_EQ(Mathf::Lerp(0.0f, 10.0f, 2.0f), 10.0f) << "clamped";
  EXPECT_FLOAT_EQ(Mathf::Sign(0.0f), 1.0f);
  EXPECT_NEAR(Vector2::SignedAngle({1, 0}, {0, 1}), 90.0f, 1e-4f);
  EXPECT_NEAR(Vector2::SignedAngle({1, 0}, {0, -1}), -90.0f, 1e-4f);
  EXPECT_EQ(Vector2(0, 0).normalized(), Vector2::zero()) << "a zero vector stays zero";
}

TEST(MathTest, AffineInverseUndoesTheMap) {
  // Unequal scales, one of them negative, make the inverse undo a stretch and a mirroring as well
  // as the turn.
  Affine2D m = Affine2D::TRS({3, -2}, 37.0f, {2.0f, -0.5f});
  Vector2 p{1.25f, 4.0f};
  Vector2 back = m.Inverse().Apply(m.Apply(p));
  EXPECT_NEAR(back.x, p.x, 1e-4f);
  EXPECT_NEAR(back.y, p.y, 1e-4f);
}

TEST(MathTest, ColoursFromHex) {
  auto c = Color::FromHex("#ff8000");
  ASSERT_TRUE(c);
  // Six digits get a full alpha of ff in the lowest byte; eight digits bring their own.
  EXPECT_EQ(c->ToRGBA32(), 0xff8000ffu);
  EXPECT_EQ(Color::FromHex("#12345678")->ToRGBA32(), 0x12345678u);
  EXPECT_FALSE(Color::FromHex("#12"));
  EXPECT_FALSE(Color::FromHex("#gg0000"));
}

}  // namespace
}  // namespace ink
