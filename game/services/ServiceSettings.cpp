#include "game/services/ServiceSettings.h"

#include <fstream>
#include <sstream>
#include <regex>

#include <nlohmann/json.hpp>

#include "engine/runtime/Application.h"
#include "engine/runtime/Debug.h"
#include "engine/serialize/JsonParse.h"

namespace {

using nlohmann::json;

// Takes `key` from `j` into `field` when it is a string of the expected form; says which key
// was refused, never what it held.
void Take(const json& j, const char* key, const std::regex& form, std::string& field) {
  auto it = j.find(key);
  if (it == j.end()) return;
  if (it->is_string() && std::regex_match(it->get<std::string>(), form)) {
    field = it->get<std::string>();
    return;
  }
  eng::Debug::LogError(std::string("SERVICES: build setting '") + key +
                       "' does not have the expected form; keeping the development value");
}

}  // namespace

namespace {
struct Held {
  ServiceSettings settings;
  bool loaded = false;
};
Held& State() {
  static Held held;
  return held;
}
}  // namespace

// The build's file is read on first use; a build without one runs on the development values.
ServiceSettings& ServiceSettings::Current() {
  Held& h = State();
  if (!h.loaded) {
    h.loaded = true;
    std::error_code ec;
    auto file = eng::Application::contentPath() / "data" / "services.json";
    if (std::filesystem::exists(file, ec)) Load(file);
  }
  return h.settings;
}

void ServiceSettings::Reset() {
  State().settings = ServiceSettings{};
  State().loaded = false;
}

bool ServiceSettings::LoadFromContent() { return Load(eng::Application::contentPath() / "data" / "services.json"); }

bool ServiceSettings::Load(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) {
    eng::Debug::LogError("SERVICES: no build settings file " + file.filename().string() + "; development values in use");
    return false;
  }
  std::stringstream text;
  text << in.rdbuf();
  json j;
  std::string error;
  if (!eng::ParseJson(text.str(), "", j, error) || !j.is_object()) {
    eng::Debug::LogError("SERVICES: build settings file " + file.filename().string() + " is not a JSON object" +
                         (error.empty() ? "" : " (" + error + ")") + "; development values in use");
    return false;
  }
  static const std::regex kPackage("[A-Za-z][A-Za-z0-9_]*(\\.[A-Za-z][A-Za-z0-9_]*)+");
  static const std::regex kDigits10("[0-9]{10}");
  static const std::regex kAdMobApp("ca-app-pub-[0-9]{16}~[0-9]{10}");
  static const std::regex kAdMobUnit("ca-app-pub-[0-9]{16}/[0-9]{10}");
  static const std::regex kSdkKey("[A-Za-z0-9_-]{86}");
  static const std::regex kUnitId("[0-9a-f]{16}");
  static const std::regex kAnyText("[^\\r\\n]*");
  static const std::regex kWord("[a-z]+");
  static const std::regex kDevKey("[A-Za-z0-9]{22}");
  static const std::regex kServer("https?://[A-Za-z0-9.-]+(:[0-9]{1,5})?");
  static const std::regex kUrl("https?://[A-Za-z0-9.-]+(:[0-9]{1,5})?(/[^\\s]*)?");

  State().loaded = true;
  ServiceSettings& s = State().settings;
  Take(j, "storePackage", kPackage, s.storePackage);
  Take(j, "otherStoreAppId", kDigits10, s.otherStoreAppId);
  Take(j, "mobileAdsAppId", kAdMobApp, s.mobileAdsAppId);
  if (auto it = j.find("appOpenAdUnitIds"); it != j.end()) {
    if (it->is_array() && it->size() == 3) {
      for (size_t i = 0; i < 3; ++i) {
        json one = {{"unit", (*it)[i]}};
        Take(one, "unit", kAdMobUnit, s.appOpenAdUnitIds[i]);
      }
    } else {
      eng::Debug::LogError("SERVICES: build setting 'appOpenAdUnitIds' is not a list of three; keeping the development values");
    }
  }
  Take(j, "maxSdkKey", kSdkKey, s.maxSdkKey);
  Take(j, "interstitialAdUnitId", kUnitId, s.interstitialAdUnitId);
  Take(j, "rewardedAdUnitId", kUnitId, s.rewardedAdUnitId);
  Take(j, "bannerAdUnitId", kUnitId, s.bannerAdUnitId);
  Take(j, "rewardedInterstitialAdUnitId", kAnyText, s.rewardedInterstitialAdUnitId);
  Take(j, "mrecAdUnitId", kAnyText, s.mrecAdUnitId);
  Take(j, "adPlatform", kWord, s.adPlatform);
  Take(j, "attributionDevKey", kDevKey, s.attributionDevKey);
  Take(j, "revenueServer", kServer, s.revenueServer);
  Take(j, "crossPromotionServer", kServer, s.crossPromotionServer);
  Take(j, "moreGamesUrl", kUrl, s.moreGamesUrl);
  Take(j, "promotionPackageName", kPackage, s.promotionPackageName);
  return true;
}
