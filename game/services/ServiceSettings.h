#pragma once
// The build's settings for the outside services: SDK keys, ad unit ids, store identifiers and
// server addresses. They come with the build in content/data/services.json; the values here are
// development ones (the ad units are the networks' public test units, the servers local).
//
// These values are secrets or at least private to the studio: nothing writes them to the log.
// A value that does not have its expected form is reported by name (never by value) and the
// development value is kept.
#include <array>
#include <filesystem>
#include <string>

struct ServiceSettings {
  // ---- the game itself ----
  std::string storePackage = "com.nimbusteam.stretchy";  // store identifier (market link, revenue form)
  std::string otherStoreAppId = "1234567890";            // numeric id on the other mobile store (10 digits)

  // ---- mobile-ads SDK (app-open ads) ----
  std::string mobileAdsAppId = "ca-app-pub-3940256099942544~3347511713";  // 38 characters
  std::array<std::string, 3> appOpenAdUnitIds = {"ca-app-pub-3940256099942544/9257395921",
                                                 "ca-app-pub-3940256099942544/9257395922",
                                                 "ca-app-pub-3940256099942544/9257395923"};

  // ---- ad mediation ----
  std::string maxSdkKey =
      "dev_stretchy_mediation_key_00000000000000000000000000000000000000000000000000000000000";  // 86
  std::string interstitialAdUnitId = "0123456789abcdef";
  std::string rewardedAdUnitId = "1123456789abcdef";
  std::string bannerAdUnitId = "2123456789abcdef";
  std::string rewardedInterstitialAdUnitId = "«rewarded-interstitial-unit»";  // unfilled on purpose
  std::string mrecAdUnitId;                                                  // empty on purpose
  std::string adPlatform = "applovin";  // the mediation platform's name in revenue reports

  // ---- attribution ----
  std::string attributionDevKey = "devKeyStretchy00000000";  // 22 letters and digits

  // ---- servers ----
  std::string revenueServer = "http://127.0.0.1:2688";         // collection server, scheme host and port
  std::string crossPromotionServer = "http://127.0.0.1:8080";  // cross-promotion server
  std::string moreGamesUrl = "http://127.0.0.1:8080/games";    // the studio's catalogue page
  std::string promotionPackageName = "com.nimbusteam.stretchy";  // the name this game asks promotions under

  // The settings in use; content/data/services.json is read on first use when it is there.
  static ServiceSettings& Current();
  // Reads content/data/services.json (or `file`) over the current values. False, with an
  // error naming the problem, when the file is unreadable; missing keys keep their values.
  static bool Load(const std::filesystem::path& file);
  static bool LoadFromContent();
  // Back to the development values; the content file is read again on next use.
  static void Reset();
};
