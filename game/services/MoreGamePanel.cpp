/*
 * Fills the panel's slots with randomly drawn games from a static list that outlives any one
 * panel. Start uses that list when it exists, otherwise requests one if online, or parses the
 * cached text with PromoteDefault as the fallback. A usable answer is cached, then LoadData stores
 * it in the shared list and FillSlots draws from it. Update repeats the draw on the unscaled
 * clock, and the cover is re-evaluated after every draw.
 */
#include "game/services/MoreGamePanel.h"

#include "engine/math/Random.h"
#include "engine/net/Reachability.h"
#include "engine/net/WebForm.h"
#include "engine/net/WebRequest.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Time.h"
#include "engine/store/PlayerPrefs.h"
#include "game/services/PackageUtils.h"
#include "game/services/ServiceSettings.h"
#include "game/util/Helper.h"

using eng::PlayerPrefs;

std::string MoreGamePanel::RequestUrl() {
  const ServiceSettings& s = ServiceSettings::Current();
  return s.crossPromotionServer + kServerPath + "?PackageName=" + eng::WebForm::Escape(s.promotionPackageName) +
         "&Platform=0";
}

void MoreGamePanel::Start() {
  type = TypeMoreGamePanel::EndGame_SceneLevel;
  for (auto& slot : listGames)
    if (AppInfoItem* item = slot.Get()) item->gameObject()->SetActive(false);
  if (data)
    FillSlots();
  else if (eng::Reachability::IsReachable())
    Request();
  else
    LoadData(PlayerPrefs::GetString(Helper::KeyNimbusPromoJsonCache, PromoteDefault));
  nextShuffle_ = eng::Time::unscaledTimeAsDouble() + timeToLoadPromo;
  UpdateNothingToShow();
}

void MoreGamePanel::UpdateNothingToShow() {
  eng::GameObject* cover = objNoInternet.Get();
  if (!cover) return;
  bool any = false;
  for (auto& slot : listGames)
    if (AppInfoItem* item = slot.Get()) any = any || item->gameObject()->activeSelf();
  cover->SetActive(!any);
}

void MoreGamePanel::Request() {
  auto req = eng::WebRequest::Get(RequestUrl());
  req->SetTimeout(15.0f);
  req->SetMaxBytes(kMaxAnswerBytes);
  eng::Ref<MoreGamePanel> self(this);
  // The callback holds a Ref and looks the panel up again, because the panel may be destroyed
  // while the request is in flight. The answer still reaches the cache and the shared list then,
  // so the next panel's Start finds it.
  req->Send([self](eng::WebRequest& r) {
    if (r.result() != eng::WebRequest::Result::Success) {
      eng::Debug::LogWarning("AppPromotion: the promotion list did not arrive: " + r.error());
      return;  // nothing is loaded and the cache is not read
    }
    std::string error;
    if (!AppPromotion::FromJson(r.text(), error)) {
      // A broken answer must not replace a good cache.
      eng::Debug::LogError("AppPromotion: the promotion list is unusable (" + error + "); the cache is kept");
      return;
    }
    PlayerPrefs::SetString(Helper::KeyNimbusPromoJsonCache, r.text());
    PlayerPrefs::Save();
    if (MoreGamePanel* panel = self.Get())
      panel->LoadData(r.text());
    else
      data = AppPromotion::FromJson(r.text(), error);
  });
}

void MoreGamePanel::LoadData(const std::string& text) {
  if (text.empty()) return;
  std::string error;
  int skipped = 0;
  std::shared_ptr<AppPromotion> parsed = AppPromotion::FromJson(text, error, &skipped);
  if (!parsed) {
    eng::Debug::LogError("AppPromotion: the promotion list is unusable (" + error + ")");
    return;
  }
  if (skipped > 0) eng::Debug::LogWarning("AppPromotion: " + std::to_string(skipped) + " malformed games left out");
  data = std::move(parsed);
  FillSlots();
}

void MoreGamePanel::FillSlots() {
  FillFromList();
  UpdateNothingToShow();
}

void MoreGamePanel::FillFromList() {
  if (!data || data->App.empty()) return;
  // Works on a copy: installed and already placed games are removed from it, while the shared list
  // stays whole for the next shuffle and for other panels.
  std::vector<PromotionConfig> games = data->App;
  // Walks backwards so that erasing an entry doesn't shift the ones still to be checked.
  for (size_t i = games.size(); i-- > 0;)
    if (PackageUtils::CheckInstalled(games[i].PackageName)) games.erase(games.begin() + static_cast<std::ptrdiff_t>(i));
  for (auto& slot : listGames) {
    if (games.empty()) return;
    AppInfoItem* item = slot.Get();
    if (!item) continue;
    int pick = eng::Random::Range(0, static_cast<int>(games.size()));
    PromotionConfig game = std::move(games[static_cast<size_t>(pick)]);
    // A drawn game leaves the copy, so one list entry can't fill two slots in the same pass.
    games.erase(games.begin() + pick);
    item->gameObject()->SetActive(true);
    item->LoadInfo(game, type);
  }
}

void MoreGamePanel::Update() {
  if (timeToLoadPromo <= 0.0f) return;
  double now = eng::Time::unscaledTimeAsDouble();
  // Whole intervals that were missed are skipped, giving one refill instead of a burst. With a 30
  // second interval, a shuffle due at 100 and a clock at 170, the due time moves through 130 and
  // 160 to 190 and the slots are filled once.
  if (now < nextShuffle_) return;
  while (nextShuffle_ <= now) nextShuffle_ += timeToLoadPromo;
  FillSlots();
}

ENG_REGISTER(MoreGamePanel);
