#pragma once

#include <cstdint>
#include <string>

namespace ink {

// The ad formats the local ad network serves.
enum class AdFormat { Banner, Interstitial, Rewarded, AppOpen };

// The format as the network reports it in revenue records: "BANNER", "INTER", "REWARDED", "APP_OPEN".
constexpr const char* AdFormatName(AdFormat format) {
  switch (format) {
    case AdFormat::Banner: return "BANNER";
    case AdFormat::Interstitial: return "INTER";
    case AdFormat::Rewarded: return "REWARDED";
    case AdFormat::AppOpen: return "APP_OPEN";
  }
  return "UNKNOWN";
}

// What the network tells about an ad in its events; for paid events it is the revenue record.
struct AdInfo {
  // Not a secret: logged and reported whole, so analytics can tell the units apart.
  std::string adUnitId;
  AdFormat format = AdFormat::Interstitial;
  std::string networkName;
  // The placement the game named when it showed the ad; empty when none.
  std::string placement;
  // Earned per impression, in `currency`.
  double revenue = 0.0;
  std::string currency = "USD";
};

// What a rewarded ad pays out.
struct AdReward {
  std::string label;
  int amount = 0;
};

// The app-open SDK's paid value: micros (millionths) of a currency unit, and the currency code.
struct AdValue {
  int64_t valueMicros = 0;
  std::string currencyCode;
};

enum class ScreenOrientation { Portrait, Landscape };

}  // namespace ink
