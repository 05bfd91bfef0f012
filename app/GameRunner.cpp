#include "app/GameRunner.h"

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "engine/core/FrameTimes.h"
#include "engine/core/Log.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/Automation.h"
#include "engine/platform/GameLoop.h"
#include "engine/platform/HostPage.h"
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

// What a run keeps until its end, which on the web comes after RunGame has returned.
struct GameRun {
  std::unique_ptr<Automation> automation;
  std::optional<LogCapture> logged;
  std::filesystem::path report;
  std::string program;
  std::unique_ptr<GameLoop> loop;
  int status = 0;
};
}  // namespace

int RunGame(const LaunchOptions& options, const std::string& program, const std::function<void()>& start) {
  std::string error;
  auto game = std::make_shared<GameRun>();
  game->report = options.report;
  game->program = program;
  // A script is checked whole before anything runs, so a typo never plays half a run; the UI
  // offers its press action first.
  ui::PressAction::Install();
  if (!options.autoplay.empty()) {
    auto script = AutomationScript::Load(options.autoplay, Automation::hasPressHandler(), error);
    if (!script) {
      std::fprintf(stderr, "%s: %s\n", program.c_str(), error.c_str());
      return 2;
    }
    game->automation = std::make_unique<Automation>(std::move(*script));
  }
  if (!options.report.empty()) game->logged.emplace();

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
    // The key is captured by name: clang 14 (the web toolchain) captures no structured binding.
    for (const auto& [key, value] : PlayerPrefs::All()) {
      std::visit([&prefs, &name = key](const auto& v) { prefs[name] = v; }, value);
    }
    return prefs;
  });
  RunReport::AddSection("events", [&sdk] { return sdk.analytics().events(); });
  RunReport::AddSection("frameTimes", FrameTimesSection);
  start();
  game->loop = std::make_unique<GameLoop>(GameLoop::Settings{options.headless, options.frames});
  game->loop->SetAutomation(game->automation.get());
  game->loop->SetAfterFrame([&sdk] { sdk.Update(Time::unscaledDeltaTime()); });
  if (game->logged) {
    HostPage::ShareReport([weak = std::weak_ptr<GameRun>(game)] {
      auto running = weak.lock();
      return running ? RunReport::Build(running->loop->frames(), *running->logged).dump() : std::string("{}");
    });
  }
  game->loop->Start([game](int frames) {
    std::string error;
    game->status = frames < 0 || (game->automation && game->automation->failures() > 0) ? 1 : 0;
    if (frames >= 0) Log::Info("stopped after {} frames", frames);
    // The report reads the screens, the saved keys and the analytics: it is written before they go.
    if (game->logged && frames >= 0 && !RunReport::Write(game->report, frames, *game->logged, error)) {
      std::fprintf(stderr, "%s: %s\n", game->program.c_str(), error.c_str());
      game->status = 1;
    }
    EngineContext::Reset();
  });
  // Final on the desktop, where the run has ended by now; on the web the page goes on.
  return game->status;
}

}  // namespace ink
