#pragma once
// App-open ads: loads through a waterfall of three ad units, shows one as soon as the first
// loads in a run and afterwards only on a return to the foreground, never on the return from
// one of the mediation ads (they clear IsShowAds just before showing).
#include <array>
#include <memory>
#include <string>

namespace plat {
class AppOpenAd;
}

class AppOpenAdManager : public std::enable_shared_from_this<AppOpenAdManager> {
 public:
  static AppOpenAdManager* Instance();
  // A new run (tests): the next Instance() is a fresh manager; answers for the old one are dropped.
  static void ResetInstance();

  // The three units, tried in this order (build settings, never logged).
  static const std::string& AD_UNIT_ID_1();
  static const std::string& AD_UNIT_ID_2();
  static const std::string& AD_UNIT_ID_3();

  void LoadAd();
  void ShowAdIfAvailable();
  bool IsShowAds() const { return isShowAds; }
  void SetIsShowAds(bool value) { isShowAds = value; }
  bool IsAdAvailable() const { return ad != nullptr; }

  // ---- state, for the start-up scene and tests ----
  bool IsShowingAd() const { return isShowingAd; }
  int NumberRequest() const { return numberRequest; }
  bool IsFirstShow() const { return isFirtShow; }

 private:
  void RegisterEventHandlers(const std::shared_ptr<plat::AppOpenAd>& shown);

  std::shared_ptr<plat::AppOpenAd> ad;
  bool isShowingAd = false;
  int numberRequest = 0;
  bool isFirtShow = false;
  bool isShowAds = true;
};
