/*
 * Runs app-open ads from load to close on the simulated network. Initialize sets a flag after a
 * delay; Load waits out its own delay, then checks that flag, the unit id, reachability and the
 * fill draw before handing over an ad or an error. Show uses the ad up, opens the AdCanvas and
 * reports through the ad's events. Outcomes go through PlatformScheduler, so callers get them by
 * callback and not as return values.
 */
#include "platform/ads/MobileAds.h"

#include <cmath>
#include <regex>

#include "engine/net/Reachability.h"
#include "engine/runtime/World.h"
#include "platform/ads/AdCanvas.h"
#include "platform/core/PlatformScheduler.h"
#include "platform/core/PlatformSettings.h"

namespace plat {
namespace {

constexpr int kErrorInternal = 0;
constexpr int kErrorNetwork = 2;
constexpr int kErrorNoFill = 3;
constexpr int kErrorInvalidRequest = 1;

AdFormatSettings AppOpenDefaults() {
  AdFormatSettings d;
  d.loadSeconds = 1.0;
  d.runSeconds = 3.0;
  d.revenue = 0.002;
  d.networkName = "SimAppOpen";
  return d;
}

bool IsAppOpenUnit(const std::string& unit) {
  // Static, so the pattern is compiled once. regex_match needs the whole id to fit, so extra
  // characters before or after it are refused.
  static const std::regex kForm("ca-app-pub-[0-9]{16}/[0-9]{10}");
  return std::regex_match(unit, kForm);
}

}  // namespace

MobileAds& MobileAds::Get() { return eng::World::Get().GetSystem<MobileAds>(); }

void MobileAds::Initialize(std::function<void(const InitializationStatus&)> onComplete) {
  PlatformScheduler::Get().After(PlatformSettings::Number("mobileAds.initSeconds", 0.1),
                                 [onComplete = std::move(onComplete)] {
                                   // The flag is set before the callback runs, so initialized()
                                   // already answers true inside it.
                                   Get().initialized_ = true;
                                   if (onComplete) onComplete(InitializationStatus{});
                                 });
}

AppOpenAd::AppOpenAd(Passkey, std::string unit, AdFormatSettings settings)
    : unit_(std::move(unit)), settings_(std::move(settings)) {}

void AppOpenAd::Load(const std::string& adUnitId, ScreenOrientation, const AdRequest&, LoadCallback callback) {
  MobileAds& sdk = MobileAds::Get();
  ++sdk.loads_;
  AdFormatSettings s = AdFormatSettings::Read("appOpen", AppOpenDefaults());
  // The checks run when the delay ends, not at the call. With the defaults, a Load made together
  // with Initialize is checked at 1.0 s, after the flag was set at 0.1 s, and passes. The fill
  // draw comes last so that a load refused earlier uses up neither a scripted failure nor a random
  // number.
  PlatformScheduler::Get().After(s.loadSeconds, [adUnitId, s, callback = std::move(callback)] {
    MobileAds& ads = MobileAds::Get();
    std::optional<LoadAdError> error;
    if (!ads.initialized_)
      error = LoadAdError{kErrorInternal, "The mobile ads SDK is not initialised"};
    else if (!IsAppOpenUnit(adUnitId))
      error = LoadAdError{kErrorInvalidRequest, "Invalid ad unit"};
    else if (!eng::Reachability::IsReachable())
      error = LoadAdError{kErrorNetwork, "Network error"};
    else if (!ads.network_.DrawFill("appOpen", s.fillRate))
      error = LoadAdError{kErrorNoFill, "No fill"};
    if (error) return callback(nullptr, error);
    // The ad must be owned by a shared_ptr, because Show calls shared_from_this.
    callback(std::make_shared<AppOpenAd>(Passkey{}, adUnitId, s), std::nullopt);
  });
}

void AppOpenAd::Show() {
  // The closures below hold this pointer, so the ad and its events outlive a caller that drops its
  // own reference while the ad runs.
  std::shared_ptr<AppOpenAd> self = shared_from_this();
  if (!CanShowAd() || AdCanvas::IsShowing()) {
    AdError error{kErrorInternal, shown_ ? "The ad has already been shown" : "Another full-screen ad is showing"};
    PlatformScheduler::Get().After(0.0, [self, error] { self->OnAdFullScreenContentFailed.Invoke(error); });
    return;
  }
  // Set before the canvas opens, and never cleared: one loaded ad shows once, and another showing
  // needs another Load.
  shown_ = true;
  FullScreenAdRequest request;
  request.formatLabel = "App open";
  request.networkName = settings_.networkName;
  request.runSeconds = static_cast<float>(settings_.runSeconds);
  request.closeDelaySeconds = 0.0f;
  request.onClosed = [self](bool) { self->OnAdFullScreenContentClosed.Invoke(); };
  AdCanvas::Open(std::move(request));
  PlatformScheduler::Get().After(0.0, [self] {
    self->OnAdFullScreenContentOpened.Invoke();
    self->OnAdImpressionRecorded.Invoke();
    // Dollars to micros: 0.002 * 1e6 gives 2000. Rounding keeps a product that lands just below a
    // whole number from losing one micro.
    self->OnAdPaid.Invoke(AdValue{"USD", static_cast<int64_t>(std::llround(self->settings_.revenue * 1e6))});
  });
}

}  // namespace plat
