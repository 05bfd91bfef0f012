#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "app/LaunchOptions.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Application.h"
#include "engine/platform/GameLoop.h"
#include "engine/storage/PlayerPrefs.h"

int main(int argc, char** argv) {
  using namespace ink;
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  auto options = LaunchOptions::Parse(args, error);
  if (!options) {
    std::fprintf(stderr, "inkguard: %s\n", error.c_str());
    return 2;
  }
  if (options->help) {
    std::fputs(LaunchOptions::Usage().c_str(), stdout);
    return 0;
  }

  Application::SetHeadless(options->headless);
  Application::SetPersistentDataPath(options->dataDir);
  std::error_code ec;
  std::filesystem::create_directories(options->dataDir, ec);
  Log::SetFile(options->dataDir / "inkguard.log");
  // Headless runs repeat exactly unless a seed says otherwise; a player gets a fresh game.
  Random::InitState(options->seed.value_or(options->headless ? 1 : static_cast<uint64_t>(std::time(nullptr))));
  PlayerPrefs::Open(options->dataDir);
  Log::Info("{} {} starting, data in {}", Application::productName(), Application::version(),
            options->dataDir.string());

  SceneManager::CreateScene("Game");
  GameLoop loop({options->headless, options->frames});
  int frames = loop.Run();
  SceneManager::UnloadAll();
  Log::Info("stopped after {} frames", frames);
  PlayerPrefs::Close();
  return 0;
}
