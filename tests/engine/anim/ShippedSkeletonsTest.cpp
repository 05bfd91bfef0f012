/*
 * Checks the skeleton files that ship with the game against their README and against themselves.
 * The first test reads the listed names, loads the file named by each heading, compares its
 * animations and skins with the lists, and then poses every pairing of the two while capturing the
 * log. The second follows the attachment keys of the animations back to the default look.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <string>

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonJson.h"
#include "engine/core/AssetPaths.h"
#include "engine/core/LogCapture.h"

namespace ink {
namespace {

// Sets, because the order of rows in the README does not matter and they compare directly with the
// names gathered from the data.
struct Listed {
  std::set<std::string> animations;
  std::set<std::string> skins;
};

// The names assets/skeletons/README.md lists: under each "## NAME" heading, the first column of
// the table headed "animation" and of the one headed "skin".
std::map<std::string, Listed> ReadmeNames() {
  // If the file cannot be opened the loop below never runs, and the empty result fails the count
  // check in the first test.
  std::ifstream in(AssetPaths::Resolve("skeletons/README.md"));
  std::map<std::string, Listed> out;
  std::string line, section;
  // Points into the map while rows are read. Entries of a std::map stay where they are when others
  // are added, so the pointer remains good.
  std::set<std::string>* table = nullptr;
  while (std::getline(in, line)) {
    if (line.starts_with("## ")) {
      // The rest of the heading becomes the key, and later the file name, so it must match the
      // JSON file exactly. A section without either table gets no entry.
      section = line.substr(3);
      table = nullptr;
    } else if (line.starts_with("| animation |")) {
      table = &out[section].animations;
    } else if (line.starts_with("| skin |")) {
      table = &out[section].skins;
    } else if (table && line.starts_with("| `")) {
      // In "| `idle` |" the name starts at 3 and the closing backtick is at 7, so 7 - 3 = 4
      // characters are taken.
      table->insert(line.substr(3, line.find('`', 3) - 3));
    } else if (!line.starts_with("|")) {
      // A line outside the table ends it. Separator rows begin with a bar and so leave it open.
      table = nullptr;
    }
  }
  return out;
}

TEST(ShippedSkeletonsTest, EachLoadsWithoutWarningsAndHasTheNamesItsReadmeLists) {
  std::map<std::string, Listed> listed = ReadmeNames();
  ASSERT_EQ(listed.size(), 3u) << "the README lists the character, the bee and the spider";
  for (const auto& [name, names] : listed) {
    SCOPED_TRACE(name);
    LogCapture log;
    auto data = SkeletonJson::ReadFile(AssetPaths::Resolve("skeletons/" + name + ".json"));
    ASSERT_NE(data, nullptr);
    std::set<std::string> animations, skins;
    for (const Animation& a : data->animations()) animations.insert(a.name());
    for (const Skin* s : data->skins()) skins.insert(s->name());
    // Equality works both ways: a name missing from the file fails, and so does one the README
    // forgot.
    EXPECT_EQ(animations, names.animations);
    EXPECT_EQ(skins, names.skins);
    // Every animation poses in every look without a complaint.
    Skeleton skeleton(data);
    AnimationState state(data);
    for (const std::string& skin : skins) {
      ASSERT_TRUE(skeleton.SetSkin(skin));
      for (const std::string& animation : animations) {
        ASSERT_NE(state.SetAnimation(0, animation, true), nullptr);
        state.Update(0.3f);
        skeleton.SetToSetupPose();
        state.Apply(skeleton);
      }
    }
    // The message is built only on failure, so front() is not called on an empty log.
    EXPECT_TRUE(log.lines().empty()) << log.lines().front().text;
  }
  EXPECT_TRUE(listed["character"].skins.contains("skin_1"));
  EXPECT_TRUE(listed["character"].skins.contains("halloween_boo"));
  EXPECT_GE(listed["character"].skins.size(), 10u) << "the two first looks and at least eight for the shop";
}

// The runtime shows nothing for an attachment name no look has, so a misspelt expression in an
// animation would pass silently: every name an animation shows must exist in the default look.
TEST(ShippedSkeletonsTest, EveryAttachmentAnAnimationShowsExists) {
  for (const char* name : {"character", "bee", "spider"}) {
    auto data = SkeletonJson::ReadFile(AssetPaths::Resolve(std::string("skeletons/") + name + ".json"));
    ASSERT_NE(data, nullptr) << name;
    for (const Animation& a : data->animations()) {
      for (const Animation::Timeline& line : a.timelines()) {
        if (line.property != Animation::Property::SlotAttachment) continue;
        for (const Animation::Key& key : line.keys) {
          // A negative index names no attachment, so there is nothing to look up.
          if (key.attachment < 0) continue;
          EXPECT_NE(data->defaultSkin().Find(line.target, key.attachment), nullptr)
              << name << " " << a.name() << ": slot " << data->slots()[static_cast<size_t>(line.target)].name
              << " shows \"" << data->AttachmentName(key.attachment) << "\"";
        }
      }
    }
  }
}

}  // namespace
}  // namespace ink
