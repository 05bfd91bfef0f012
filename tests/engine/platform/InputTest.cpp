/*
 * Checks how a pointer filter decides which presses of the primary button the game sees. Each
 * Press or Release runs one frame: BeginFrame, then the pointer event, then Seen(), which turns
 * the button queries into a string such as "down held". Input is static state, so the fixture
 * resets it on both sides of a test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Input.h"

namespace ink {
namespace {

// What the game reads of the primary button this frame.
std::string Seen() {
  std::string s;
  if (Input::GetMouseButtonDown(0)) s += "down ";
  if (Input::GetMouseButton(0)) s += "held ";
  if (Input::GetMouseButtonUp(0)) s += "up ";
  return s.empty() ? "-" : s.substr(0, s.size() - 1);
}

class InputTest : public ::testing::Test {
 protected:
  void SetUp() override { Input::Reset(); }
  void TearDown() override {
    // The filters capture locals of the test body by reference, and those are gone by now, so the
    // filter must not outlive the test.
    Input::SetPointerFilter({});
    Input::Reset();
  }
  // One frame: the press (or release) happens, then the game reads the button.
  std::string Press(Vector2 at) {
    Input::BeginFrame();
    Input::PressPointer(at);
    return Seen();
  }
  std::string Release(Vector2 at) {
    Input::BeginFrame();
    Input::ReleasePointer(at);
    return Seen();
  }
};

TEST_F(InputTest, APressTheFilterTakesHidesItsWholeGestureFromTheGame) {
  std::vector<Vector2> offered;
  Input::SetPointerFilter({[&](Vector2 at) {
                             offered.push_back(at);
                             return at.y < 100.0f;  // the top strip belongs to something above the game
                           },
                           {}});
  EXPECT_EQ(Press({10, 50}), "-");
  EXPECT_EQ(Press({10, 50}), "-") << "a second press event of the same gesture is not offered again";
  EXPECT_EQ(Release({10, 500}), "-") << "released elsewhere, the gesture still belongs to the filter";
  EXPECT_EQ(Press({10, 500}), "down held");
  EXPECT_EQ(Release({10, 500}), "up");
  // Offered were the first press at y 50 and the press at y 500; the repeated press and the
  // releases added nothing.
  EXPECT_EQ(offered.size(), 2u);
}

TEST_F(InputTest, WhileTheFilterBlocksTheGameSeesNoButtonAtAll) {
  bool blocking = false;
  Input::SetPointerFilter({{}, [&] { return blocking; }});
  EXPECT_EQ(Press({10, 10}), "down held");
  blocking = true;
  Input::BeginFrame();
  EXPECT_EQ(Seen(), "-");
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_EQ(Release({10, 10}), "-");
  blocking = false;
  EXPECT_EQ(Press({20, 20}), "down held");
}

}  // namespace
}  // namespace ink
