/*
 * Builds the chain of ad objects that the ad tests share and drives it frame by frame. SetUp
 * resets the static ad state and ties the wall clock to the frames; a test may then restart the
 * SDK or preset saved values before it calls Build(). The helpers read the outcome from the
 * captured log and from the SDK's test screen.
 */
#include "tests/game/services/AdsFixture.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "engine/platform/Application.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/presentation/TestAdOverlay.h"
#include "game/scenes/MessageScreens.h"
#include "game/services/FireBaseManager.h"
#include "game/session/LoadingScene.h"
#include "game/ui/MessagePool.h"
#include "game/ui/UiMessage.h"

namespace ink::test {

namespace {

int Matching(const LogCapture& log, std::string_view text) {
  auto lines = log.lines();
  return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                        [&](const LogCapture::Line& l) { return l.text.find(text) != std::string::npos; }));
}

}  // namespace

void AdsFixture::SetUp() {
  GameFixture::SetUp();
  Application::Reset();
  WallClock::UseSimulated(std::chrono::system_clock::from_time_t(1798000000));
  // These are statics and outlive the scene, so values left by an earlier test would change the
  // pacing here.
  MasterAdsController::countGame = 0;
  MasterControl::IsShowingAds = false;
  LoadingScene::isLoadingCompleted = true;
}

void AdsFixture::TearDown() {
  GameFixture::TearDown();
  WallClock::UseSystem();
  Application::Reset();
  LoadingScene::isLoadingCompleted = false;
}

void AdsFixture::Build() {
  scene().CreateGameObject("FireBaseManager").AddComponent<FireBaseManager>();
  auto& canvas = ui::Canvas::Create(scene());
  MessageScreens::BuildPool(canvas.rectTransform());
  GameObject& root = scene().CreateGameObject("MasterControl");
  GameObject& ads = scene().CreateGameObject("MasterAdsController");
  ads.transform().SetParent(&root.transform());
  GameObject& max = scene().CreateGameObject("MaxAdController");
  max.transform().SetParent(&ads.transform());
  // The three components go in from the bottom up, adapter, manager, facade, and get their first
  // frame together in the Step() below.
  adapter_ = &max.AddComponent<MaxAdController>();
  manager_ = &ads.AddComponent<MasterAdsController>();
  facade_ = &root.AddComponent<MasterControl>();
  TestAdOverlay::Install();
  Step();
}

double AdsFixture::StepUntilLogged(std::string_view text, float seconds) {
  // Matches already in the log are counted first, so an old line with the same text cannot end the
  // wait.
  int before = Matching(log, text);
  if (!StepUntil([&] { return Matching(log, text) > before; }, seconds)) return -1.0;
  return Time::unscaledTimeAsDouble();
}

bool AdsFixture::Showing(AdFormat format) {
  // The view tests false while nothing is on screen, so it is checked before its format is read.
  const auto& view = sdk().screen().view();
  return view && view->format == format;
}

}  // namespace ink::test
