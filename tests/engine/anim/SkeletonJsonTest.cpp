/*
 * Covers reading skeletons from JSON text and fetching them by name from a folder. A good skeleton
 * is checked field by field, and a table of small broken ones checks that Read returns null and
 * logs one error that names both the source and the faulty field. The library test writes real
 * files into a temporary folder to see that results, good and bad, are remembered.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonJson.h"
#include "engine/anim/SkeletonLibrary.h"
#include "engine/core/LogCapture.h"
#include "tests/engine/anim/TestSkeleton.h"
#include "tests/support/TempDir.h"

namespace ink {
namespace {

TEST(SkeletonJsonTest, ReadsBonesSlotsSkinsAndAnimations) {
  auto data = test::TestSkeletonData();
  ASSERT_TRUE(data);
  EXPECT_EQ(data->name(), "tester");
  ASSERT_EQ(data->bones().size(), 3u);
  // Parents are kept as indexes into the same list: the third bone hangs on the second.
  EXPECT_EQ(data->bones()[2].parent, 1);
  EXPECT_FLOAT_EQ(data->bones()[1].length, 2.0f);
  EXPECT_EQ(data->slots()[1].color, Color(1, 0, 0, 1));
  // The default look is kept apart from the named skins, so "wizard" is the only one in this list.
  ASSERT_EQ(data->skins().size(), 1u);
  EXPECT_EQ(data->skins()[0]->name(), "wizard");
  EXPECT_EQ(data->defaultSkin().attachmentCount(), 3);
  EXPECT_FLOAT_EQ(data->FindAnimation("eased")->duration(), 2.0f);
  EXPECT_FLOAT_EQ(data->FindAnimation("still")->duration(), 0.5f) << "a set duration outlasts the keys";
  EXPECT_EQ(data->FindAnimation("dance"), nullptr);
}

TEST(SkeletonJsonTest, FaultsNameTheSourceAndField) {
  // Each text has one fault, and the field is the path the error must contain. In the rotate case
  // with times 1 and 0.5, the second key goes back in time, so the path ends in rotate[1].time.
  // The second case shows that a bone after the first must name a parent.
  struct Case {
    const char* json;
    const char* field;
  } cases[] = {
      {R"({"bones": [{"name": "root"}, {"name": "a", "parent": "hip"}]})", "bones[1].parent"},
      {R"({"bones": [{"name": "root"}, {"name": "a"}]})", "bones[1].parent"},
      {R"({"bones": [{"name": "root", "rotaton": 5}]})", "bones[0].rotaton"},
      {R"({"bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "arm"}]})", "slots[0].bone"},
      {R"({"bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "root", "color": "red"}]})", "slots[0].color"},
      {R"({"bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "root"}],
           "skins": {"default": {"attachments": {"s": {"a": {"type": "star"}}}}}})", "skins.default.attachments.s.a.type"},
      {R"({"bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "root"}],
           "skins": {"default": {"attachments": {"s": {"a": {"type": "line", "points": [[0, 0]]}}}}}})",
       "skins.default.attachments.s.a.points"},
      {R"({"bones": [{"name": "root"}], "animations": {"idle": {"bones": {"root": {"rotate":
           [{"time": 1, "angle": 0}, {"time": 0.5, "angle": 3}]}}}}})", "animations.idle.bones.root.rotate[1].time"},
      {R"({"bones": [{"name": "root"}], "animations": {"idle": {"bones": {"root": {"rotate":
           [{"time": 0, "angle": 0, "curve": "bouncy"}]}}}}})", "animations.idle.bones.root.rotate[0].curve"},
      {R"({"bones": [{"name": "root"}], "animations": {"idle": {"slots": {"eye": {}}}}})", "animations.idle.slots.eye"},
      {R"({"bones": []})", "bones"},
      {R"({"bones": [{"name": "root"}],})", "not valid JSON"},
  };
  for (const Case& c : cases) {
    // A new capture for each case, so an error from one cannot be counted for the next.
    LogCapture log;
    EXPECT_EQ(SkeletonJson::Read(c.json, "broken", "skeletons/broken.json"), nullptr) << c.json;
    // Stops the test if there is no error, because the next line takes the first one.
    ASSERT_EQ(log.Count(LogLevel::Error), 1) << c.json;
    std::string message = log.texts(LogLevel::Error)[0];
    EXPECT_NE(message.find("skeletons/broken.json"), std::string::npos) << message;
    EXPECT_NE(message.find(c.field), std::string::npos) << message;
  }
}

TEST(SkeletonLibraryTest, ReadsFilesOnceAndRefusesNamesThatAreNotPlainFileNames) {
  test::TempDir dir;
  {
    // The streams are temporaries, closed at the end of their statements, so both files are fully
    // written before the library reads them.
    std::ofstream(dir.path() / "bee.json") << test::kTestSkeleton;
    std::ofstream(dir.path() / "broken.json") << "{";
  }
  SkeletonLibrary library;
  library.SetFolder(dir.path() / "");
  auto bee = library.Get("bee");
  ASSERT_TRUE(bee);
  EXPECT_EQ(bee->name(), "bee");
  // Compares pointers: the second request must give back the same object, not an equal one read
  // again.
  EXPECT_EQ(library.Get("bee"), bee);

  LogCapture log;
  EXPECT_EQ(library.Get("broken"), nullptr);
  // The failure is remembered as well. Five requests are made for four different bad names, which
  // gives the four errors counted below.
  EXPECT_EQ(library.Get("broken"), nullptr);
  EXPECT_EQ(library.Get("missing"), nullptr);
  // A file does exist under the plain name "bee", but a name with a path in it is refused.
  EXPECT_EQ(library.Get("../bee"), nullptr);
  EXPECT_EQ(library.Get("/etc/passwd"), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error), 4) << "each bad name is reported once";
}

}  // namespace
}  // namespace ink
