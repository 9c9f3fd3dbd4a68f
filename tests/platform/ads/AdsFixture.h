#pragma once
// Instant SDK start-up and loads, so tests count frames; ads run one second.
#include "engine/runtime/Application.h"
#include "platform/ads/AdCanvas.h"
#include "tests/platform/PlatformFixture.h"

namespace plat::test {

class AdsFixture : public PlatformFixture {
 protected:
  void SetUp() override {
    PlatformFixture::SetUp();
    for (const char* s : {"ads.initSeconds=0", "ads.interstitial.loadSeconds=0", "ads.rewarded.loadSeconds=0",
                          "ads.banner.loadSeconds=0", "ads.rewarded.runSeconds=1", "ads.interstitial.runSeconds=1",
                          "ads.interstitial.closeDelaySeconds=0", "ads.countryCode=\"VN\"", "ads.interstitial.fillRate=1",
                          "ads.rewarded.fillRate=1", "ads.banner.fillRate=1", "appOpen.fillRate=1", "mobileAds.initSeconds=0",
                          "appOpen.loadSeconds=0.1", "appOpen.runSeconds=1"})
      PlatformSettings::ApplyAssignment(s);
  }
  void TearDown() override {
    if (eng::Application::isPaused()) eng::Application::SetPaused(false);  // an ad left open
    PlatformFixture::TearDown();
  }
  // Steps until the predicate holds, at most `frames` frames.
  template <typename Pred>
  bool Frames(Pred&& pred, int frames = 600) { return StepUntil(std::forward<Pred>(pred), frames); }
};

}  // namespace plat::test
