/*
 * Keeps one app-open ad in hand and renews it after each use. LoadAd asks for the unit picked by
 * numberRequest, and its answer either stores the ad or moves on to the next unit.
 * ShowAdIfAvailable attaches the full-screen handlers and presents the ad; their closed and failed
 * branches drop it, rewind the counter and call LoadAd again, which closes the loop.
 */
#include "game/services/AppOpenAdManager.h"

#include "engine/runtime/Debug.h"
#include "game/services/ServiceSettings.h"
#include "platform/ads/MobileAds.h"

namespace {
std::shared_ptr<AppOpenAdManager>& Held() {
  static std::shared_ptr<AppOpenAdManager> instance;
  return instance;
}
}  // namespace

AppOpenAdManager* AppOpenAdManager::Instance() {
  // The manager must be owned by a shared_ptr, because LoadAd and RegisterEventHandlers call
  // weak_from_this. Callers get a raw pointer, so they should fetch it again after ResetInstance
  // instead of keeping it.
  if (!Held()) Held() = std::make_shared<AppOpenAdManager>();
  return Held().get();
}

void AppOpenAdManager::ResetInstance() { Held().reset(); }

const std::string& AppOpenAdManager::AD_UNIT_ID_1() { return ServiceSettings::Current().appOpenAdUnitIds[0]; }
const std::string& AppOpenAdManager::AD_UNIT_ID_2() { return ServiceSettings::Current().appOpenAdUnitIds[1]; }
const std::string& AppOpenAdManager::AD_UNIT_ID_3() { return ServiceSettings::Current().appOpenAdUnitIds[2]; }

void AppOpenAdManager::LoadAd() {
  const std::string* unit = nullptr;
  switch (numberRequest) {
    case 0: unit = &AD_UNIT_ID_1(); break;
    case 1: unit = &AD_UNIT_ID_2(); break;
    case 2: unit = &AD_UNIT_ID_3(); break;
    default: return;  // the waterfall is used up until a show ends
  }
  std::weak_ptr<AppOpenAdManager> weak = weak_from_this();
  plat::AppOpenAd::Load(*unit, plat::ScreenOrientation::Portrait, plat::AdRequest{},
                        [weak](std::shared_ptr<plat::AppOpenAd> loaded, std::optional<plat::LoadAdError> error) {
                          auto self = weak.lock();
                          if (!self) return;
                          if (error || !loaded) {
                            eng::Debug::Log("Failed to load the ad. (reason: " + (error ? error->GetMessage() : std::string("none")) + ")");
                            // Failures on the first two units take numberRequest from 0 to 1 to 2;
                            // a third makes it 3, where the switch returns and the recursion ends.
                            ++self->numberRequest;
                            self->LoadAd();
                            return;
                          }
                          self->ad = std::move(loaded);
                          if (!self->isFirtShow) self->ShowAdIfAvailable();
                        });
}

void AppOpenAdManager::ShowAdIfAvailable() {
  if (!ad || isShowingAd) return;
  // Set before Show, so the ad that is reloaded after this one closes or fails is kept for later
  // instead of being presented as soon as it arrives.
  isFirtShow = true;
  RegisterEventHandlers(ad);
  ad->Show();
}

void AppOpenAdManager::RegisterEventHandlers(const std::shared_ptr<plat::AppOpenAd>& shown) {
  std::weak_ptr<AppOpenAdManager> weak = weak_from_this();
  shown->OnAdFullScreenContentClosed.Add([weak] {
    auto self = weak.lock();
    if (!self) return;
    eng::Debug::Log("Closed app open ad");
    self->isShowingAd = false;
    self->ad.reset();
    // Back to 0, so the reload starts with the first unit again, whichever unit supplied the ad
    // just shown.
    self->numberRequest = 0;
    self->LoadAd();
  });
  shown->OnAdFullScreenContentFailed.Add([weak](const plat::AdError& error) {
    auto self = weak.lock();
    if (!self) return;
    eng::Debug::Log("Failed to present the ad (reason: " + error.GetMessage() + ")");
    self->ad.reset();
    self->numberRequest = 0;
    self->LoadAd();
  });
  shown->OnAdFullScreenContentOpened.Add([weak] {
    auto self = weak.lock();
    if (!self) return;
    eng::Debug::Log("Displayed app open ad");
    self->isShowingAd = true;
  });
  shown->OnAdImpressionRecorded.Add([] { eng::Debug::Log("Recorded ad impression"); });
  shown->OnAdPaid.Add([](const plat::AdValue& value) {
    eng::Debug::Log("Received paid event. (currency: " + value.CurrencyCode + ", value: " + std::to_string(value.Value) + ")");
  });
}
