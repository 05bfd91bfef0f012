#include "app/GameRunner.h"

#include <cstdio>
#include <ctime>
#include <memory>
#include <optional>
#include <variant>

#include "engine/core/FrameTimes.h"
#include "engine/core/Log.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/Automation.h"
#include "engine/platform/GameLoop.h"
#include "engine/platform/RunReport.h"
#include "engine/platform/sdk/Sdk.h"
#include "engine/runtime/EngineContext.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/PressAction.h"

namespace ink {

namespace {
// Milliseconds per frame: the whole frame and each of its parts.
nlohmann::json FrameTimesSection() {
  auto figures = [](const FrameTimes::Summary& s) {
    return nlohmann::json{{"mean", s.mean}, {"p95", s.p95}, {"p99", s.p99}, {"worst", s.worst}};
  };
  nlohmann::json section{{"frames", FrameTimes::frames()}, {"frame", figures(FrameTimes::SummarizeWhole())}};
  for (int i = 0; i < kFramePartCount; ++i) {
    auto part = static_cast<FramePart>(i);
    section[std::string(FrameTimes::Name(part))] = figures(FrameTimes::Summarize(part));
  }
  return section;
}
}  // namespace

int RunGame(const LaunchOptions& options, const std::string& program, const std::function<void()>& start) {
  std::string error;
  // A script is checked whole before anything runs, so a typo never plays half a run; the UI
  // offers its press action first.
  ui::PressAction::Install();
  std::unique_ptr<Automation> automation;
  if (!options.autoplay.empty()) {
    auto script = AutomationScript::Load(options.autoplay, Automation::hasPressHandler(), error);
    if (!script) {
      std::fprintf(stderr, "%s: %s\n", program.c_str(), error.c_str());
      return 2;
    }
    automation = std::make_unique<Automation>(std::move(*script));
  }
  std::optional<LogCapture> logged;
  if (!options.report.empty()) logged.emplace();

  std::error_code ec;
  std::filesystem::create_directories(options.dataDir, ec);
  Log::SetFile(options.dataDir / (program + ".log"));
  EngineContext::RunOptions run;
  // Headless runs repeat exactly unless a seed says otherwise; a player gets a fresh game.
  run.seed = options.seed.value_or(options.headless ? 1 : static_cast<uint64_t>(std::time(nullptr)));
  run.dataDir = options.dataDir;
  run.headless = options.headless;
  run.sound = true;
  Log::Info("{} {} starting, data in {}", program, Application::version(), options.dataDir.string());
  EngineContext::Start(run);

  EngineContext::LoadSharedAssets();
  // The SDK stand-ins outlive every scene: their callbacks may still be on their way at shutdown.
  // Only a run that writes a report keeps its analytics events in memory.
  Sdk& sdk = EngineContext::StartSdk(SdkOptions::ForApplication(
      ParseAdsMode(options.adsMode).value_or(AdsMode::AsConfigured), !options.report.empty()));
  RunReport::AddSection("prefs", [] {
    nlohmann::json prefs = nlohmann::json::object();
    for (const auto& [key, value] : PlayerPrefs::All()) std::visit([&](const auto& v) { prefs[key] = v; }, value);
    return prefs;
  });
  RunReport::AddSection("events", [&sdk] { return sdk.analytics().events(); });
  RunReport::AddSection("frameTimes", FrameTimesSection);
  start();
  GameLoop loop({options.headless, options.frames});
  loop.SetAutomation(automation.get());
  loop.SetAfterFrame([&sdk] { sdk.Update(Time::unscaledDeltaTime()); });
  int frames = loop.Run();
  int status = frames < 0 || (automation && automation->failures() > 0) ? 1 : 0;
  if (frames >= 0) Log::Info("stopped after {} frames", frames);
  // The report reads the screens, the saved keys and the analytics: it is written before they go.
  if (logged && frames >= 0 && !RunReport::Write(options.report, frames, *logged, error)) {
    std::fprintf(stderr, "%s: %s\n", program.c_str(), error.c_str());
    status = 1;
  }
  EngineContext::Reset();
  return status;
}

}  // namespace ink
