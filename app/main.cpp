#include <cstdio>
#include <string>
#include <vector>

#include "app/DemoScene.h"
#include "app/GameRunner.h"
#include "app/LaunchOptions.h"
#include "app/UiSample.h"

int main(int argc, char** argv) {
  using namespace ink;
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string demo = "pen";
  LaunchProgram program{"inkguard",
                                 {{"--demo", "pen|ui", "show the drawing demo (the default) or the sample UI panel",
                                   [&demo](const std::string& v) {
                                     demo = v;
                                     return v == "pen" || v == "ui";
                                   }}}};
  std::string error;
  auto options = LaunchOptions::Parse(args, error, program);
  if (!options) {
    std::fprintf(stderr, "inkguard: %s\n", error.c_str());
    return 2;
  }
  if (options->help) {
    std::fputs(LaunchOptions::Usage(program).c_str(), stdout);
    return 0;
  }
  return RunGame(*options, "inkguard", [&demo](Scene& game) {
    if (demo == "ui") BuildUiSample(game);
    else BuildDemoScene(game);
  });
}
