/*
 * Checks how the ad configuration is put together: the shipped file is read first, a file in the
 * data folder is laid over it, and the chosen mode is applied last. Bad input costs as little as
 * possible: a wrong value falls back to its default with a warning, while a data file that cannot
 * be parsed or nests too deeply is dropped whole. Tests build both folders from temporary
 * directories and observe problems through LogCapture. The depth check and the parsing of mode
 * names have small tests of their own.
 */
#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/core/LogCapture.h"
#include "engine/platform/sdk/AdsConfig.h"
#include "engine/platform/sdk/JsonDepth.h"
#include "tests/support/Process.h"
#include "tests/support/TempDir.h"

namespace ink {
namespace {

// Creates missing parent folders first, because opening an output stream does not create them and
// the write would silently do nothing. The stream closes at the end of the statement, so the file
// can be read right away.
void WriteFile(const std::filesystem::path& file, const std::string& text) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file) << text;
}

TEST(AdsConfigTest, TheShippedFileLoadsCleanlyWithEveryIdentifier) {
  LogCapture log;
  // An empty data folder, so that only the shipped file has a say in the result.
  test::TempDir noData;
  AdsConfig c = AdsConfig::Load(test::SourceDir() / "assets", noData.path(), AdsMode::AsConfigured);
  EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0);
  EXPECT_FALSE(c.sdkKey.empty());
  for (const AdUnitIds* ids : {&c.android, &c.ios, &c.test}) {
    for (const std::string* id : {&ids->appId, &ids->banner, &ids->interstitial, &ids->rewarded, &ids->native, &ids->appOpen}) {
      EXPECT_FALSE(id->empty());
    }
  }
  for (const std::string* token : {&c.attributionTokens.interstitial, &c.attributionTokens.rewarded, &c.attributionTokens.appOpen}) {
    EXPECT_FALSE(token->empty());
  }
  EXPECT_TRUE(c.IsKnownAdUnit(AdFormat::Interstitial, c.test.interstitial));
  // A known unit counts only for its own format, so the interstitial id is refused when asked
  // about as rewarded.
  EXPECT_FALSE(c.IsKnownAdUnit(AdFormat::Rewarded, c.test.interstitial));
}

TEST(AdsConfigTest, TheDataFolderFileOverridesKeyByKeyAndTheModeComesLast) {
  test::TempDir assets, data;
  WriteFile(assets.path() / "config" / "ads.json", R"({
    "sdkKey": "base-key-000000000000",
    "formats": {"interstitial": {"fillRate": 0.9, "latency": 1.5, "seconds": 5}},
    "adUnits": {"android": {"interstitial": "base-inter"}, "test": {"interstitial": "test-inter"}}
  })");
  // Overrides only the latency and one unit id. The merge has to go down into nested objects:
  // replacing "interstitial" as a whole would lose its fillRate of 0.9 and its 5 seconds.
  WriteFile(data.path() / "ads.json", R"({
    "formats": {"interstitial": {"latency": 0.25}},
    "adUnits": {"android": {"interstitial": "local-inter"}}
  })");
  AdsConfig offline = AdsConfig::Load(assets.path(), data.path(), AdsMode::Offline);
  EXPECT_DOUBLE_EQ(offline.interstitial.latency, 0.25);
  EXPECT_DOUBLE_EQ(offline.interstitial.seconds, 5.0);
  EXPECT_DOUBLE_EQ(offline.interstitial.fillRate, 0.9);
  EXPECT_EQ(offline.android.interstitial, "local-inter");
  EXPECT_EQ(offline.test.interstitial, "test-inter");
  EXPECT_EQ(offline.sdkKey, "base-key-000000000000");
  // Neither file mentions reachability, so the false comes from the Offline mode alone. The fill
  // rate stays at 0.9 in that mode.
  EXPECT_FALSE(offline.reachable);

  AdsConfig nofill = AdsConfig::Load(assets.path(), data.path(), AdsMode::NoFill);
  EXPECT_TRUE(nofill.reachable);
  // The mode beats the 0.9 from the file, and it also reaches the banner, which the files do not
  // mention.
  EXPECT_DOUBLE_EQ(nofill.interstitial.fillRate, 0.0);
  EXPECT_DOUBLE_EQ(nofill.banner.fillRate, 0.0);
  EXPECT_DOUBLE_EQ(AdsConfig::Load(assets.path(), data.path(), AdsMode::Fill).rewarded.fillRate, 1.0);
}

TEST(AdsConfigTest, BadValuesAreReportedAndKeepTheirDefaults) {
  struct Case {
    const char* doc;
    const char* warning;
  };
  // Covers a number out of range, a wrong type, a key differing only in case, a wrong type for a
  // whole section, a non-boolean, and a document that is not an object. Nested keys are reported
  // by their full dotted path.
  const Case cases[] = {
      {R"({"formats": {"rewarded": {"fillRate": 1.5}}})", "'formats.rewarded.fillRate' is 1.5, outside 0 to 1"},
      {R"({"formats": {"rewarded": {"latency": "fast"}}})", "'formats.rewarded.latency' is not a number"},
      {R"({"formats": {"rewarded": {"fillrate": 0.5}}})", "unknown key 'formats.rewarded.fillrate'"},
      {R"({"formats": {"rewarded": 3}})", "'formats.rewarded' is not an object"},
      {R"({"reachable": "yes"})", "'reachable' is not true or false"},
      {R"([1, 2])", "the document is not an object"},
  };
  for (const Case& c : cases) {
    LogCapture log;
    AdsConfig config = AdsConfig::FromJson(nlohmann::json::parse(c.doc), "ads.json");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, c.warning)) << c.doc;
    // Compared with a default-constructed settings object, not with literals, so the defaults can
    // change without breaking this test.
    EXPECT_DOUBLE_EQ(config.rewarded.fillRate, AdFormatSettings{}.fillRate);
    EXPECT_DOUBLE_EQ(config.rewarded.latency, AdFormatSettings{}.latency);
    EXPECT_TRUE(config.reachable);
  }
}

TEST(AdsConfigTest, AMalformedDataFolderFileIsIgnored) {
  test::TempDir assets, data;
  WriteFile(assets.path() / "config" / "ads.json", R"({"sdkKey": "base-key-000000000000", "initSeconds": 2})");
  // Cut off after the colon, so it cannot be parsed. The 2 seconds from the shipped file must
  // survive.
  WriteFile(data.path() / "ads.json", R"({"initSeconds": )");
  LogCapture log;
  AdsConfig c = AdsConfig::Load(assets.path(), data.path(), AdsMode::AsConfigured);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "is not valid JSON"));
  EXPECT_DOUBLE_EQ(c.initSeconds, 2.0);
}

TEST(AdsConfigTest, ADataFolderFileNestedTooDeepIsIgnoredWithOneWarning) {
  test::TempDir assets, data;
  WriteFile(assets.path() / "config" / "ads.json", R"({"sdkKey": "base-key-000000000000", "initSeconds": 2})");
  std::string deep;
  // Builds 40000 nested objects around a single 1 and closes them all again, so the text is valid
  // JSON and only its depth can be the reason for refusing it.
  for (int i = 0; i < 40000; ++i) deep += R"({"formats": )";
  deep += "1" + std::string(40000, '}');
  // The valid initSeconds of 3 sits beside the deep part to show that the file is refused as a
  // whole and not used up to the point where it gets too deep.
  WriteFile(data.path() / "ads.json", R"({"initSeconds": 3, "errors": )" + deep + "}");
  LogCapture log;
  AdsConfig c = AdsConfig::Load(assets.path(), data.path(), AdsMode::AsConfigured);
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "nests deeper than 16 levels"));
  EXPECT_DOUBLE_EQ(c.initSeconds, 2.0) << "the shipped value stays";
}

TEST(JsonDepthTest, CountsEveryArrayAndObjectLevel) {
  struct Case {
    const char* doc;
    size_t depth;
  };
  // A plain value has depth 0 and an empty container 1. In the third document the outer object,
  // the array and the inner object make 3. In the last one the deeper branch decides, not the
  // first.
  for (const Case& c : std::initializer_list<Case>{{"1", 0}, {"{}", 1}, {R"({"a": [1, {"b": 2}]})", 3}, {"[[], [[]]]", 3}}) {
    nlohmann::json doc = nlohmann::json::parse(c.doc);
    EXPECT_TRUE(NestsWithin(doc, c.depth)) << c.doc;
    // Together with the check above this pins the exact depth. Depth 0 is left out because
    // subtracting one from an unsigned zero would wrap to a huge limit.
    if (c.depth > 0) {
      EXPECT_FALSE(NestsWithin(doc, c.depth - 1)) << c.doc;
    }
  }
}

TEST(AdsConfigTest, ModesAreNamedAsOnTheCommandLine) {
  EXPECT_EQ(ParseAdsMode("fill"), AdsMode::Fill);
  EXPECT_EQ(ParseAdsMode("nofill"), AdsMode::NoFill);
  EXPECT_EQ(ParseAdsMode("offline"), AdsMode::Offline);
  EXPECT_EQ(ParseAdsMode(""), AdsMode::AsConfigured);
  // Names are matched with their case, and an unknown one gives no value instead of falling back
  // to a default mode.
  EXPECT_EQ(ParseAdsMode("Fill"), std::nullopt);
}

}  // namespace
}  // namespace ink
