#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/platform/sdk/AdTypes.h"

namespace ink {

// How the `--ads` switch overrides the configured behaviour: every load fills, none fills, or
// the network cannot be reached.
enum class AdsMode { AsConfigured, Fill, NoFill, Offline };

// "fill", "nofill", "offline", or "" for AsConfigured; empty for anything else.
std::optional<AdsMode> ParseAdsMode(std::string_view text);

// How the local ad network treats one format.
struct AdFormatSettings {
  // Share of loads that get an ad, 0 to 1.
  double fillRate = 1.0;
  // Seconds from a load request to its result.
  double latency = 1.0;
  // Share of shows of a loaded ad that fail, 0 to 1.
  double showFailRate = 0.0;
  // Earned per impression, in USD.
  double revenue = 0.0;
  // How long a shown full-screen ad lasts: its countdown in seconds.
  double seconds = 5.0;
  // Banner only: seconds before a failed banner load is tried again.
  double retrySeconds = 10.0;
  // App-open only: seconds after loading at which an ad may no longer be shown.
  double expirySeconds = 4.0 * 3600.0;
};

// The error names the network reports for each kind of failure.
struct AdErrorNames {
  std::string noFill = "NO_FILL";
  std::string noNetwork = "NO_NETWORK";
  std::string notReady = "AD_NOT_READY";
  std::string invalidAdUnit = "INVALID_AD_UNIT";
  std::string notInitialized = "SDK_NOT_INITIALIZED";
  std::string alreadyShowing = "AD_ALREADY_SHOWING";
  std::string displayFailed = "DISPLAY_FAILED";
  std::string expired = "AD_EXPIRED";
};

// One platform's identifiers: the app-open SDK's application id and the ad units of each format.
struct AdUnitIds {
  std::string appId;
  std::string banner;
  std::string interstitial;
  std::string rewarded;
  std::string native;
  std::string appOpen;
};

// The install-attribution SDK's event tokens for ad revenue, by format.
struct AttributionTokens {
  std::string interstitial;
  std::string rewarded;
  std::string appOpen;
};

// Everything about ads that comes from configuration: the network's behaviour, the ad-unit ids
// and the secrets (SDK key, the app-open SDK's application id, attribution tokens), which never
// live in code and are never logged in full. Read from assets/config/ads.json, then ads.json in the data folder key by key (a JSON
// merge patch), then the `--ads` mode.
struct AdsConfig {
  std::string networkName = "Local Test Network";
  // Whether the network can be reached at all.
  bool reachable = true;
  // Seconds the mediation SDK takes to initialise.
  double initSeconds = 0.5;
  AdFormatSettings banner;
  AdFormatSettings interstitial;
  AdFormatSettings rewarded;
  AdFormatSettings appOpen;
  AdErrorNames errors;

  std::string sdkKey;
  AdUnitIds android;
  AdUnitIds ios;
  AdUnitIds test;
  AttributionTokens attributionTokens;

  static constexpr const char* kFileName = "ads.json";

  // The behaviour of one format.
  const AdFormatSettings& settings(AdFormat format) const;
  // Whether `adUnitId` is a configured ad unit of the format, on any platform.
  bool IsKnownAdUnit(AdFormat format, std::string_view adUnitId) const;
  // Fill: every load fills; NoFill: none does; Offline: the network cannot be reached.
  void ApplyMode(AdsMode mode);

  // Reads a parsed document; keys it does not know and values of the wrong type or range are
  // reported with a warning naming `source` and the key, and the defaults stay.
  static AdsConfig FromJson(const nlohmann::json& doc, std::string_view source);
  // The configuration of this run: <assetsDir>/config/ads.json, overridden by
  // <dataDir>/ads.json when present, then `mode`. Unreadable files are reported and skipped.
  static AdsConfig Load(const std::filesystem::path& assetsDir, const std::filesystem::path& dataDir, AdsMode mode);
};

}  // namespace ink
