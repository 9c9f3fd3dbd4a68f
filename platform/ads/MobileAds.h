#pragma once
// Stand-in for the mobile-ads SDK that serves app-open ads: initialisation with a completion,
// and app-open ads loaded per ad unit on the simulated network (settings "appOpen": fillRate,
// loadSeconds, failNextLoads, revenue, runSeconds, networkName; "mobileAds.initSeconds").
// Answers arrive on the main thread. Ad unit ids are kept, never logged.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/runtime/EngineSystem.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/core/PlatformEvent.h"

namespace plat {

struct InitializationStatus {
  bool complete = true;
};

struct AdRequest {};

enum class ScreenOrientation { Portrait, Landscape };

struct AdError {
  int code = 0;
  std::string message;
  const std::string& GetMessage() const { return message; }
};
using LoadAdError = AdError;

struct AdValue {
  std::string CurrencyCode = "USD";
  int64_t Value = 0;  // micros of the currency
};

class AppOpenAd : public std::enable_shared_from_this<AppOpenAd> {
 public:
  using LoadCallback = std::function<void(std::shared_ptr<AppOpenAd>, std::optional<LoadAdError>)>;

  static void Load(const std::string& adUnitId, ScreenOrientation orientation, const AdRequest& request,
                   LoadCallback callback);

  PlatformEvent<> OnAdFullScreenContentClosed;
  PlatformEvent<const AdError&> OnAdFullScreenContentFailed;
  PlatformEvent<> OnAdFullScreenContentOpened;
  PlatformEvent<> OnAdImpressionRecorded;
  PlatformEvent<const AdValue&> OnAdPaid;

  bool CanShowAd() const { return !shown_ && !destroyed_; }
  void Show();
  void Destroy() { destroyed_ = true; }

  struct Passkey {};
  AppOpenAd(Passkey, std::string unit, AdFormatSettings settings);

 private:
  std::string unit_;
  AdFormatSettings settings_;
  bool shown_ = false;
  bool destroyed_ = false;
};

class MobileAds : public eng::EngineSystem {
 public:
  static MobileAds& Get();
  static void Initialize(std::function<void(const InitializationStatus&)> onComplete);

  bool initialized() const { return initialized_; }
  int loadRequests() const { return loads_; }
  SimulatedAdNetwork& network() { return network_; }

 private:
  friend class AppOpenAd;
  bool initialized_ = false;
  int loads_ = 0;
  SimulatedAdNetwork network_;
};

}  // namespace plat
