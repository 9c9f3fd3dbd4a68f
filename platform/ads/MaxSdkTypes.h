/*
 * Plain data types and event bundles shared by the ad formats. An outcome travels as a MaxAdInfo,
 * a MaxErrorInfo or a MaxReward passed by const reference through a PlatformEvent, and each format
 * owns one callbacks struct whose events callers subscribe to. Full-screen formats share one
 * struct and ad views another.
 */
#pragma once
// What the ad-mediation SDK hands its callbacks: the ad, an error, a reward, its configuration.
#include <string>

#include "platform/core/PlatformEvent.h"

namespace plat {

struct MaxAdInfo {
  std::string AdUnitIdentifier;
  std::string AdFormat;  // "INTER", "REWARDED", "REWARDED_INTER", "BANNER", "MREC"
  std::string NetworkName;
  std::string NetworkPlacement;
  std::string Placement;
  std::string CreativeIdentifier;
  // A fraction of a dollar per impression, unlike AdValue, which counts micros: 0.002 here would
  // be 2000 there.
  double Revenue = 0.0;  // US dollars
  std::string RevenuePrecision = "exact";
};

// The numbers are explicit and not contiguous, so a code cannot index a table. AdFormatSettings
// keeps NoFill as the plain int 204 for its default failure code, so changing that value changes
// the default too.
enum class MaxErrorCode {
  Unspecified = -1,
  NoFill = 204,
  AdLoadFailed = -5001,
  NetworkError = -1000,
  NoNetwork = -1009,
  FullscreenAdAlreadyShowing = -23,
  FullscreenAdNotReady = -24,
  InvalidAdUnitId = -5603,
  SdkNotInitialized = -5602,
  DisplayFailed = -4205
};

const char* MaxErrorCodeName(MaxErrorCode code);

struct MaxErrorInfo {
  MaxErrorCode Code = MaxErrorCode::Unspecified;
  std::string Message;
};

struct MaxReward {
  std::string Label;
  int Amount = 0;
};

struct MaxSdkConfiguration {
  std::string CountryCode;
  // Starts false, so a default-constructed configuration reads as not initialised.
  bool IsSuccessfullyInitialized = false;
};

enum class MaxBannerPosition { TopLeft, TopCenter, TopRight, Centered, BottomLeft, BottomCenter, BottomRight };

// Handlers of one full-screen format (interstitial, rewarded, rewarded interstitial).
struct MaxFullscreenCallbacks {
  PlatformEvent<const std::string&, const MaxAdInfo&> OnAdLoadedEvent;
  PlatformEvent<const std::string&, const MaxErrorInfo&> OnAdLoadFailedEvent;
  // Carries both the error and the ad, since a display failure concerns a particular ad, whereas a
  // load failure has only the error.
  PlatformEvent<const std::string&, const MaxErrorInfo&, const MaxAdInfo&> OnAdDisplayFailedEvent;
  PlatformEvent<const std::string&, const MaxAdInfo&> OnAdDisplayedEvent;
  PlatformEvent<const std::string&, const MaxAdInfo&> OnAdHiddenEvent;
  PlatformEvent<const std::string&, const MaxAdInfo&> OnAdClickedEvent;
  PlatformEvent<const std::string&, const MaxAdInfo&> OnAdRevenuePaidEvent;
  PlatformEvent<const std::string&, const MaxReward&, const MaxAdInfo&> OnAdReceivedRewardEvent;
};

// Handlers of an ad view (banner, medium rectangle).
struct MaxAdViewCallbacks {
  PlatformEvent<const std::string&, const MaxAdInfo&> OnAdLoadedEvent;
  PlatformEvent<const std::string&, const MaxErrorInfo&> OnAdLoadFailedEvent;
  PlatformEvent<const std::string&, const MaxAdInfo&> OnAdClickedEvent;
  PlatformEvent<const std::string&, const MaxAdInfo&> OnAdRevenuePaidEvent;
};

}  // namespace plat
