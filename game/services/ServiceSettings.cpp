/*
 * Decides which service settings the build runs with, taking development defaults and overlaying
 * values from a JSON file. Current() hands out one shared settings object and tries the content
 * file once, on first use; Load() parses the file and passes each known key through Take(), which
 * stores only a string whose form is accepted. The forms are small functions built on Cursor,
 * which moves through a value from left to right and must reach its end. A bad value costs only
 * its own key, while an unreadable file or a non-object leaves the settings untouched.
 */
#include "game/services/ServiceSettings.h"

#include <fstream>
#include <sstream>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/runtime/Application.h"
#include "engine/runtime/Debug.h"
#include "engine/serialize/JsonParse.h"

namespace {

using nlohmann::json;

// The forms build settings must have. Hand-written rather than <regex>, which costs seconds of
// build for checks this small; each reads the whole value or refuses it.
class Cursor {
 public:
  explicit Cursor(std::string_view s) : s_(s) {}
  bool Done() const { return i_ == s_.size(); }
  // The position moves only on a match, so a refused literal can be followed by another attempt.
  // When fewer characters remain than the text has, substr returns the shorter rest and the
  // comparison fails.
  bool Literal(std::string_view text) {
    if (s_.substr(i_, text.size()) != text) return false;
    i_ += text.size();
    return true;
  }
  // Takes between `least` and `most` characters that pass `ok`, as many as there are.
  template <typename Ok>
  bool Run(Ok ok, size_t least, size_t most = std::string_view::npos) {
    // Characters are taken greedily and are not given back, even when the count falls short, so a
    // form must give up once a required run fails. With both bounds at 16, a 17-digit run stops
    // after 16 and leaves the last digit for the next check to refuse.
    size_t n = 0;
    while (i_ < s_.size() && n < most && ok(s_[i_])) ++i_, ++n;
    return n >= least;
  }
  bool Char(char ch) {
    if (i_ == s_.size() || s_[i_] != ch) return false;
    ++i_;
    return true;
  }

 private:
  std::string_view s_;
  size_t i_ = 0;
};

bool Digit(char c) { return c >= '0' && c <= '9'; }
bool Lower(char c) { return c >= 'a' && c <= 'z'; }
bool Alpha(char c) { return Lower(c) || (c >= 'A' && c <= 'Z'); }
bool Alnum(char c) { return Alpha(c) || Digit(c); }
bool Word(char c) { return Alnum(c) || c == '_'; }
bool KeyChar(char c) { return Word(c) || c == '-'; }
// Lower case only: "0f" passes and "0F" does not.
bool Hex(char c) { return Digit(c) || (c >= 'a' && c <= 'f'); }
bool HostChar(char c) { return Alnum(c) || c == '.' || c == '-'; }
bool NotLineEnd(char c) { return c != '\r' && c != '\n'; }
bool NotSpace(char c) { return c != ' ' && (c < '\t' || c > '\r'); }

using Form = bool (*)(std::string_view);

// N serves as both bounds, so a shorter value fails in Run and a longer one in Done.
template <bool (*Ok)(char), size_t N>
bool Exactly(std::string_view s) {
  Cursor c(s);
  return c.Run(Ok, N, N) && c.Done();
}

// Dotted identifiers, at least two: com.studio.game
bool Package(std::string_view s) {
  Cursor c(s);
  int segments = 0;
  // Each dot demands another segment that starts with a letter. "com.studio.game" counts three;
  // "com.studio." fails after its last dot, and "game" ends the loop with one segment, below the
  // required two.
  do {
    if (!c.Run(Alpha, 1, 1)) return false;
    c.Run(Word, 0);
    ++segments;
  } while (c.Char('.'));
  return segments >= 2 && c.Done();
}

// The separator tells the two kinds of id apart: '~' for an app id, '/' for an ad unit. Either way
// the length is 11 + 16 + 1 + 10 = 38 characters.
template <char Separator>
bool AdMobId(std::string_view s) {
  Cursor c(s);
  return c.Literal("ca-app-pub-") && c.Run(Digit, 16, 16) && c.Char(Separator) &&
         c.Run(Digit, 10, 10) && c.Done();
}

// Accepts text of any length, none included, as long as it holds no line break.
bool AnyText(std::string_view s) {
  Cursor c(s);
  c.Run(NotLineEnd, 0);
  return c.Done();
}

bool LowerWord(std::string_view s) {
  Cursor c(s);
  return c.Run(Lower, 1) && c.Done();
}

// http(s)://host[:port], the port of one to five digits.
bool ServerPart(Cursor& c) {
  if (!c.Literal("http")) return false;
  // The result is ignored because the 's' is optional; the next literal settles whether the scheme
  // is well formed.
  c.Char('s');
  if (!c.Literal("://") || !c.Run(HostChar, 1)) return false;
  return !c.Char(':') || c.Run(Digit, 1, 5);
}

bool Server(std::string_view s) {
  Cursor c(s);
  return ServerPart(c) && c.Done();
}

// A server, then optionally a path without white space.
bool Url(std::string_view s) {
  Cursor c(s);
  if (!ServerPart(c)) return false;
  if (c.Char('/')) c.Run(NotSpace, 0);
  return c.Done();
}

// Takes `key` from `j` into `field` when it is a string of the expected form; says which key
// was refused, never what it held.
void Take(const json& j, const char* key, Form form, std::string& field) {
  // An absent key is no error and leaves the field as it was. The type test has to come before
  // get_ref, which throws when the value is not a string.
  auto it = j.find(key);
  if (it == j.end()) return;
  if (it->is_string() && form(it->get_ref<const std::string&>())) {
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
    // Set before the attempt, so a missing or broken file is tried once and not again on each
    // call; Reset() clears it. Load() goes to State() directly, so it does not come back through
    // here.
    h.loaded = true;
    std::error_code ec;
    auto file = eng::Application::contentPath() / "data" / "services.json";
    // The error_code overload keeps a failed lookup from throwing. An absent file is skipped here
    // without the error that Load() would log.
    if (std::filesystem::exists(file, ec)) Load(file);
  }
  return h.settings;
}

// Assigns into the same object, so references obtained from Current() stay valid but show the
// development values until the file is read again.
void ServiceSettings::Reset() {
  State().settings = ServiceSettings{};
  State().loaded = false;
}

bool ServiceSettings::LoadFromContent() { return Load(eng::Application::contentPath() / "data" / "services.json"); }

// True means the file held a JSON object, even if single values in it were refused and logged.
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
  constexpr Form kPackage = Package, kDigits10 = Exactly<Digit, 10>, kAdMobApp = AdMobId<'~'>,
                 kAdMobUnit = AdMobId<'/'>, kSdkKey = Exactly<KeyChar, 86>, kUnitId = Exactly<Hex, 16>,
                 kAnyText = AnyText, kWord = LowerWord, kDevKey = Exactly<Alnum, 22>, kServer = Server, kUrl = Url;

  // Marked only once the file has parsed, so that a later Current() does not read the content file
  // over values loaded explicitly from another one.
  State().loaded = true;
  ServiceSettings& s = State().settings;
  Take(j, "storePackage", kPackage, s.storePackage);
  Take(j, "otherStoreAppId", kDigits10, s.otherStoreAppId);
  Take(j, "mobileAdsAppId", kAdMobApp, s.mobileAdsAppId);
  if (auto it = j.find("appOpenAdUnitIds"); it != j.end()) {
    if (it->is_array() && it->size() == 3) {
      for (size_t i = 0; i < 3; ++i) {
        // Take() looks values up by key, so each element is wrapped in a one-key object. The three
        // are judged separately: if only the second is malformed, the first and third are still
        // stored.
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
