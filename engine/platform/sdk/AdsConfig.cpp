/*
 * Turns the ad network's JSON settings into an AdsConfig. Load takes the shipped document, merges
 * a usable local one over it, passes the result to FromJson and applies the run's mode last, so
 * the mode wins over both files. FromJson starts from a default-constructed AdsConfig and walks
 * the document with a ConfigReader, whose key tables mirror the nesting of the JSON and write
 * straight into the struct's members. A value that fails its check is skipped with a warning, so a
 * bad entry costs one setting and not the whole load.
 */
#include "engine/platform/sdk/AdsConfig.h"

#include <cmath>
#include <functional>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/platform/sdk/JsonDepth.h"
#include "engine/platform/sdk/SdkTuning.h"

namespace ink {

namespace {

using nlohmann::json;

// Reads one document, warning about every key it cannot take.
class ConfigReader {
 public:
  using Field = std::function<void(const json& value, const std::string& path)>;
  using Fields = std::map<std::string, Field, std::less<>>;

  explicit ConfigReader(std::string_view source) : source_(source) {}

  // Nothing is reset here: the default stays because the calling field returns without writing its
  // target.
  void Warn(const std::string& path, std::string_view what) const {
    std::string where = path.empty() ? "the document" : "'" + path + "'";
    Log::Warning("{}: {} {}; keeping the default", source_, where, what);
  }

  // Hands each key of the object to its field; "comment" keys are notes for people.
  void Object(const json& value, const std::string& path, const Fields& fields) const {
    if (!value.is_object()) {
      Warn(path, "is not an object");
      return;
    }
    // Only keys present in the document are visited, so a missing key keeps its default without a
    // warning. The path grows by a dot per level: a bad banner fill rate is reported as
    // 'formats.banner.fillRate'.
    for (const auto& [key, item] : value.items()) {
      std::string at = path.empty() ? key : path + "." + key;
      if (key == "comment") continue;
      auto it = fields.find(key);
      if (it == fields.end()) {
        Log::Warning("{}: unknown key '{}' is ignored", source_, at);
        continue;
      }
      it->second(item, at);
    }
  }

  // Builds the field without reading anything yet. The closure holds this reader and `out` by
  // address, so both must outlive the table it goes into. Both bounds are accepted: with 0 to 1, a
  // value of 1 is stored, while 1.5 is reported and leaves `out` alone.
  Field Number(double& out, double min, double max) const {
    return [this, &out, min, max](const json& v, const std::string& path) {
      if (!v.is_number()) return Warn(path, "is not a number");
      double d = v.get<double>();
      // NaN would slip through both comparisons, so finiteness is tested on its own.
      if (!std::isfinite(d) || d < min || d > max) {
        return Warn(path, fmt::format("is {}, outside {} to {}", v.dump(), min, max));
      }
      out = d;
    };
  }
  // Takes only a JSON true or false; a number such as 1 is refused, not converted.
  Field Bool(bool& out) const {
    return [this, &out](const json& v, const std::string& path) {
      if (!v.is_boolean()) return Warn(path, "is not true or false");
      out = v.get<bool>();
    };
  }
  Field Text(std::string& out) const {
    return [this, &out](const json& v, const std::string& path) {
      if (!v.is_string()) return Warn(path, "is not a text");
      out = v.get<std::string>();
    };
  }

 private:
  std::string source_;
};

constexpr double kLongest = 24.0 * 3600.0;  // no latency or duration in the file may pass a day

// A retry pause of zero is refused, so a banner cannot be set to retry without a wait. Expiry
// alone may pass a day, up to 30 of them (2,592,000 seconds).
ConfigReader::Fields FormatFields(const ConfigReader& r, AdFormatSettings& f) {
  return {{"fillRate", r.Number(f.fillRate, 0.0, 1.0)},
          {"latency", r.Number(f.latency, 0.0, kLongest)},
          {"showFailRate", r.Number(f.showFailRate, 0.0, 1.0)},
          {"revenue", r.Number(f.revenue, 0.0, 1000.0)},
          {"seconds", r.Number(f.seconds, 0.0, kLongest)},
          {"retrySeconds", r.Number(f.retrySeconds, 0.1, kLongest)},
          {"expirySeconds", r.Number(f.expirySeconds, 0.0, 30.0 * kLongest)}};
}

ConfigReader::Fields UnitFields(const ConfigReader& r, AdUnitIds& ids) {
  return {{"appId", r.Text(ids.appId)},       {"banner", r.Text(ids.banner)},
          {"interstitial", r.Text(ids.interstitial)}, {"rewarded", r.Text(ids.rewarded)},
          {"native", r.Text(ids.native)},     {"appOpen", r.Text(ids.appOpen)}};
}

// The table is moved into the closure because callers pass temporaries; the reader is only
// referenced. Running the field re-enters Object one level down, so a section that is not an
// object gets one warning and keeps all its defaults.
ConfigReader::Field Nested(const ConfigReader& r, ConfigReader::Fields fields) {
  return [&r, fields = std::move(fields)](const json& v, const std::string& path) { r.Object(v, path, fields); };
}

const std::string& UnitOf(const AdUnitIds& ids, AdFormat format) {
  switch (format) {
    case AdFormat::Banner: return ids.banner;
    case AdFormat::Interstitial: return ids.interstitial;
    case AdFormat::Rewarded: return ids.rewarded;
    case AdFormat::AppOpen: return ids.appOpen;
  }
  return ids.banner;
}

}  // namespace

// The match is exact, case included: "Fill" gives no value. An empty text is a valid choice,
// distinct from the empty result for an unrecognised word.
std::optional<AdsMode> ParseAdsMode(std::string_view text) {
  if (text.empty()) return AdsMode::AsConfigured;
  if (text == "fill") return AdsMode::Fill;
  if (text == "nofill") return AdsMode::NoFill;
  if (text == "offline") return AdsMode::Offline;
  return std::nullopt;
}

const AdFormatSettings& AdsConfig::settings(AdFormat format) const {
  switch (format) {
    case AdFormat::Banner: return banner;
    case AdFormat::Interstitial: return interstitial;
    case AdFormat::Rewarded: return rewarded;
    case AdFormat::AppOpen: return appOpen;
  }
  return interstitial;
}

bool AdsConfig::IsKnownAdUnit(AdFormat format, std::string_view adUnitId) const {
  // An unset id is an empty string in the tables, so without this test an empty request would
  // match any platform that lacks a unit for the format.
  if (adUnitId.empty()) return false;
  for (const AdUnitIds* ids : {&android, &ios, &test}) {
    if (UnitOf(*ids, format) == adUnitId) return true;
  }
  return false;
}

// Fill and NoFill also force the network reachable, overriding a configured false. Offline leaves
// the fill rates as they were.
void AdsConfig::ApplyMode(AdsMode mode) {
  if (mode == AdsMode::AsConfigured) return;
  reachable = mode != AdsMode::Offline;
  if (mode == AdsMode::Offline) return;
  double fill = mode == AdsMode::Fill ? 1.0 : 0.0;
  for (AdFormatSettings* f : {&banner, &interstitial, &rewarded, &appOpen}) f->fillRate = fill;
}

AdsConfig AdsConfig::FromJson(const nlohmann::json& doc, std::string_view source) {
  AdsConfig c;
  ConfigReader r(source);
  AdErrorNames& e = c.errors;
  AttributionTokens& t = c.attributionTokens;
  // The tables and their closures live only until this statement ends, while `c` and `r` are still
  // in scope, which keeps the captured references valid. A new setting needs its entry here or in
  // the helpers above, or its key is reported as unknown.
  r.Object(doc, "",
           {{"network", r.Text(c.networkName)},
            {"reachable", r.Bool(c.reachable)},
            {"initSeconds", r.Number(c.initSeconds, 0.0, kLongest)},
            {"formats", Nested(r, {{"banner", Nested(r, FormatFields(r, c.banner))},
                                   {"interstitial", Nested(r, FormatFields(r, c.interstitial))},
                                   {"rewarded", Nested(r, FormatFields(r, c.rewarded))},
                                   {"appOpen", Nested(r, FormatFields(r, c.appOpen))}})},
            {"errors", Nested(r, {{"noFill", r.Text(e.noFill)},
                                  {"noNetwork", r.Text(e.noNetwork)},
                                  {"notReady", r.Text(e.notReady)},
                                  {"invalidAdUnit", r.Text(e.invalidAdUnit)},
                                  {"notInitialized", r.Text(e.notInitialized)},
                                  {"alreadyShowing", r.Text(e.alreadyShowing)},
                                  {"displayFailed", r.Text(e.displayFailed)},
                                  {"expired", r.Text(e.expired)}})},
            {"sdkKey", r.Text(c.sdkKey)},
            {"adUnits", Nested(r, {{"android", Nested(r, UnitFields(r, c.android))},
                                   {"ios", Nested(r, UnitFields(r, c.ios))},
                                   {"test", Nested(r, UnitFields(r, c.test))}})},
            {"attributionTokens", Nested(r, {{"interstitial", r.Text(t.interstitial)},
                                             {"rewarded", r.Text(t.rewarded)},
                                             {"appOpen", r.Text(t.appOpen)}})}});
  if (c.sdkKey.empty()) Log::Warning("{}: no 'sdkKey': the ad network will not start", source);
  return c;
}

AdsConfig AdsConfig::Load(const std::filesystem::path& assetsDir, const std::filesystem::path& dataDir,
                          AdsMode mode) {
  std::filesystem::path base = assetsDir / "config" / kFileName;
  std::string error;
  // Starts as an empty object, so that without a shipped file the local one can still be merged
  // in.
  json doc = json::object();
  if (auto loaded = Resources::LoadJsonFile(base, error)) {
    doc = std::move(*loaded);
  } else {
    Log::Warning("ads: {}; the ad network runs without ad units", error);
  }
  std::string source = base.string();
  std::error_code ec;
  std::filesystem::path local = dataDir / kFileName;
  // The error_code overload keeps a filesystem error from throwing. A missing local file passes
  // without a warning.
  if (!dataDir.empty() && std::filesystem::is_regular_file(local, ec)) {
    auto patch = Resources::LoadJsonFile(local, error);
    if (!patch) {
      Log::Warning("ads: {}; it is ignored", error);
    } else if (!patch->is_object() || !doc.is_object()) {
      Log::Warning("ads: {} is not a JSON object; it is ignored", local.string());
    } else if (!NestsWithin(*patch, sdk_tuning::kMaxConfigDepth)) {
      Log::Warning("ads: {} nests deeper than {} levels; it is ignored and the shipped values stay", local.string(),
                   sdk_tuning::kMaxConfigDepth);
    } else {
      // The merge recurses with the patch's nesting, hence the depth test before it. A null
      // removes a key: a local null for the banner's fillRate drops the shipped rate, and the
      // built-in 1.0 applies. Ranges are checked only after the merge, so an out-of-range local
      // value also ends at the built-in default, not at the shipped one.
      doc.merge_patch(*patch);
      source += " with " + local.string();
    }
  }
  AdsConfig config = FromJson(doc, source);
  config.ApplyMode(mode);
  return config;
}

}  // namespace ink
