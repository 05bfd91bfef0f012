#pragma once

#include <cstddef>

#include "engine/math/Rect.h"

// Fixed timings and the test ad's layout for the local stand-ins of the platform SDKs. Seconds are
// SDK-clock seconds (the unscaled time handed to Sdk::Update); canvas units are pixels of the
// 1080 x 1920 reference canvas, origin top left, y down.
namespace ink::sdk_tuning {

// From start-up until the analytics service takes events.
inline constexpr double kAnalyticsReadySeconds = 0.5;
// A remote-configuration fetch, from request to values handed to the main thread.
inline constexpr double kRemoteFetchSeconds = 1.0;
// The store's two review steps: asking for a review flow, then launching it.
inline constexpr double kReviewRequestSeconds = 0.3;
inline constexpr double kReviewLaunchSeconds = 0.5;

// The deepest nesting a configuration file may have; ads.json needs three levels. Deeper files
// are refused whole before they are merged (the merge recurses once per level).
inline constexpr size_t kMaxConfigDepth = 16;

// A phone of 360 points across shows the 1080-unit canvas at 3 units per point.
inline constexpr float kCanvasUnitsPerPoint = 3.0f;

// Banner size in points; the width until the game sets its own.
inline constexpr float kBannerHeightPoints = 50.0f;
inline constexpr float kBannerDefaultWidthPoints = 320.0f;

// The full-screen test ad's close button, in canvas units (x, y: its top-left corner).
inline constexpr Rect kCloseButton{900.0f, 60.0f, 120.0f, 120.0f};

// How long a rewarded test ad stays on screen, showing its reward granted, before it closes.
inline constexpr float kRewardedCloseDelaySeconds = 1.0f;

// What a rewarded test ad pays out.
inline constexpr const char* kRewardLabel = "reward";
inline constexpr int kRewardAmount = 1;

}  // namespace ink::sdk_tuning
