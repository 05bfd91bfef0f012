/*
 * Synthesises every shipped sound once for the suite and then measures the finished clips from
 * several sides: completeness, loudness, clean ends, length and distinctness. The clip library and
 * the log capture are static, so the tests share one load and only read from it. Most checks walk
 * the library's own list of names, so a newly added sound is measured without being listed here,
 * while the game's required names and the length limits are written out by hand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/ClipLibrary.h"
#include "engine/core/LogCapture.h"
#include "tests/engine/audio/SignalChecks.h"
#include "tests/support/Process.h"

namespace ink {
namespace {

// The sounds of assets/sounds, synthesised once for all the checks below.
class ShippedSoundsTest : public ::testing::Test {
 protected:
  // The capture has to exist before LoadFolder runs, since the first test counts the errors and
  // warnings logged during loading.
  static void SetUpTestSuite() {
    library_ = new ClipLibrary();
    log_ = new LogCapture();
    made_ = library_->LoadFolder(test::SourceDir() / "assets" / "sounds");
  }
  static void TearDownTestSuite() {
    delete log_;
    delete library_;
  }
  // An unknown name gives an empty vector instead of a null dereference, and the size and loudness
  // checks then fail on it by name.
  static std::vector<float> Samples(const std::string& name) {
    ClipPtr clip = library_->Find(name);
    return clip ? std::vector<float>(clip->samples().begin(), clip->samples().end()) : std::vector<float>{};
  }
  // Loops are judged by how their ends join, all other clips by silent ends. A new loop whose name
  // lacks the music_ prefix has to be added here, or it will be held to the one-shot rule.
  static bool IsLoop(const std::string& name) {
    return name.starts_with("music_") || name == "bee_buzz" || name == "draw_loop" || name == "lava_loop";
  }

  static inline ClipLibrary* library_ = nullptr;
  static inline LogCapture* log_ = nullptr;
  static inline int made_ = 0;
};

TEST_F(ShippedSoundsTest, EveryRecipeMakesItsSoundCleanly) {
  EXPECT_EQ(made_, static_cast<int>(library_->names().size()));
  EXPECT_EQ(log_->Count(LogLevel::Error), 0) << (log_->Count(LogLevel::Error) ? log_->texts(LogLevel::Error)[0] : "");
  EXPECT_EQ(log_->Count(LogLevel::Warning), 0);
}

TEST_F(ShippedSoundsTest, EveryClipTheGamePlaysIsThere) {
  const char* names[] = {
      // held by the sound manager
      "bug_fly", "bug_collision", "wumble_hurt", "explosion_death", "explosion_bomb", "teleportSound", "coinFly",
      "claimCoinEffect", "claimCoinBtn", "hintShowEffect", "claimCoinBtnNext", "wumbleTrollLaugh", "button_Open_Sound",
      "button_Close_Sound", "popup_Open_Sound", "popup_Close_Sound", "winAfterLaugh", "winTing", "win_Star",
      "win_Handshake", "win_MainSfx", "lose_MainSfx", "tickWin", "tickLose",
      // set on players and level objects
      "bee_buzz", "draw_loop", "star_lost", "cannon_shot", "spring_boing", "balloon_pop", "door_slide", "block_crack",
      "laser_button", "lava_appear", "lava_loop", "skin_reveal", "music_sunny", "music_breeze"};
  for (const char* name : names) EXPECT_TRUE(library_->Find(name)) << name;
}

TEST_F(ShippedSoundsTest, ClipsAreLoudEnoughNeverClipAndCarryNoOffset) {
  for (const auto& name : library_->names()) {
    auto s = Samples(name);
    // The floor keeps the logarithm finite: an all-zero clip reads 20 * log10(1e-9) = -180 dB and
    // fails the lower bound. The accepted range of -9 to -0.9 dB is a peak between about 0.35 and
    // 0.90.
    float peakDb = 20.0f * std::log10(std::max(test::Peak(s), 1e-9f));
    EXPECT_LE(peakDb, -0.9f) << name;
    EXPECT_GE(peakDb, -9.0f) << name << " is too quiet to hear among the others";
    // Peak alone would pass a clip with a single spike, so the level is also averaged over the
    // whole length, given to Rms in seconds.
    EXPECT_GT(test::Rms(s, 0, s.size() / 44100.0f), 0.02f) << name << " is nearly silent";
    EXPECT_LT(std::fabs(test::Mean(s)), 0.003f) << name;
  }
}

TEST_F(ShippedSoundsTest, OneShotsStartAndEndSilentAndLoopsJoinSeamlessly) {
  for (const auto& name : library_->names()) {
    auto s = Samples(name);
    ASSERT_GT(s.size(), 8u) << name;
    if (IsLoop(name)) {
      EXPECT_TRUE(test::JoinsSeamlessly(s)) << name << ": join " << std::fabs(s.back() - s.front());
    } else {
      // Exact zero is intended, because a jump from or to silence is heard as a click.
      EXPECT_EQ(s.front(), 0.0f) << name;
      EXPECT_EQ(s.back(), 0.0f) << name;
    }
  }
}

TEST_F(ShippedSoundsTest, SoundsPlayedOftenAreShortAndMusicIsLong) {
  const std::map<std::string, float> longest = {
      {"button_Open_Sound", 0.15f}, {"coinFly", 0.35f},    {"bug_collision", 0.2f}, {"win_Star", 0.4f},
      {"teleportSound", 1.0f},      {"wumble_hurt", 0.5f}, {"explosion_death", 0.6f}, {"star_lost", 0.5f},
      {"draw_loop", 2.0f},          {"bee_buzz", 3.0f}};
  for (const auto& [name, seconds] : longest) {
    ClipPtr clip = library_->Find(name);
    ASSERT_TRUE(clip) << name;
    EXPECT_LE(clip->length(), seconds) << name;
  }
  for (const char* music : {"music_sunny", "music_breeze"}) EXPECT_GE(library_->Find(music)->length(), 8.0f) << music;
}

TEST_F(ShippedSoundsTest, NoTwoClipsSoundTheSame) {
  auto names = library_->names();
  for (size_t i = 0; i < names.size(); ++i) {
    for (size_t j = i + 1; j < names.size(); ++j) {
      auto a = library_->Find(names[i])->samples(), b = library_->Find(names[j])->samples();
      // Clips of different lengths already differ, and the sample loop below needs equal sizes.
      if (a.size() != b.size()) continue;
      float diff = 0.0f;
      // The largest gap at any one position decides, so two clips count as different once a single
      // sample pair is more than 0.05 apart.
      for (size_t k = 0; k < a.size(); ++k) diff = std::max(diff, std::fabs(a[k] - b[k]));
      EXPECT_GT(diff, 0.05f) << names[i] << " and " << names[j];
    }
  }
}

}  // namespace
}  // namespace ink
