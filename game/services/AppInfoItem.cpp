/*
 * Fills one promotion slot with a game's image or video, from the disk cache when the stored
 * version matches and from the network otherwise. LoadInfo resets the slot and LoadCreative starts
 * the matching routine; `nowState` goes from None to Loading to Playing and keeps a second load
 * from starting. An image is shown by its own routine, while a video appears only when the player
 * reports that it is prepared. A slot that is inactive at LoadInfo starts its load in OnEnable.
 */
#include "game/services/AppInfoItem.h"

#include <filesystem>

#include "engine/net/WebRequest.h"
#include "engine/render/Texture2D.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Debug.h"
#include "engine/store/PlayerPrefs.h"
#include "game/services/PromotionCache.h"
#include "game/services/ServiceSettings.h"

using eng::PlayerPrefs;

namespace {

// A hit needs both the file and the matching version. With version 3 stored and 4 in the config,
// the old file is ignored and the creative is downloaded again. The error-code overload makes an
// unreadable path a miss instead of an exception.
bool CachedAt(const std::filesystem::path& file, const PromotionConfig& c) {
  std::error_code ec;
  return std::filesystem::is_regular_file(file, ec) && PlayerPrefs::GetInt(PromotionCache::VersionKey(c), 0) == c.Version;
}

// Returns as soon as the request is sent; the routines wait on isDone. The size limit differs for
// images and videos.
std::shared_ptr<eng::WebRequest> Download(const std::string& url, size_t maxBytes) {
  auto req = eng::WebRequest::Get(url);
  req->SetTimeout(30.0f);
  req->SetMaxBytes(maxBytes);
  req->Send();
  return req;
}

}  // namespace

void AppInfoItem::Awake() {
  if (!Icon) Icon = gameObject()->GetComponent<eng::RawImage>();
  if (!videoPlayer) videoPlayer = gameObject()->GetComponent<plat::VideoPlayer>();
  if (!videoPlayer) videoPlayer = gameObject()->AddComponent<plat::VideoPlayer>();
  if (plat::VideoPlayer* player = videoPlayer.Get()) {
    // Removing the old handler first keeps a repeated Awake from subscribing twice. The handler
    // goes through a Ref because the player can sit on another object and outlive this slot.
    player->prepareCompleted.Remove(videoReadyId_);
    eng::Ref<AppInfoItem> self(this);
    videoReadyId_ = player->prepareCompleted.Add([self](plat::VideoPlayer& p) {
      if (AppInfoItem* item = self.Get()) item->OnVideoReady(p);
    });
  }
}

void AppInfoItem::OnDestroy() {
  if (plat::VideoPlayer* player = videoPlayer.Get()) player->prepareCompleted.Remove(videoReadyId_);
}

// Picks up a creative that LoadInfo could not start while the slot was inactive. A slot already
// loading or playing is left alone by the state check.
void AppInfoItem::OnEnable() { LoadCreative(); }

void AppInfoItem::SetShown(bool shown) {
  if (eng::GameObject* g = gAds.Get()) g->SetActive(shown);
  if (eng::Text* t = Name.Get()) t->gameObject()->SetActive(shown);
  if (eng::Text* t = Des.Get()) t->gameObject()->SetActive(shown);
  // The icon may sit on the slot itself: hiding it then only blanks the picture.
  if (eng::RawImage* icon = Icon.Get()) {
    if (icon->gameObject() != gameObject()) icon->gameObject()->SetActive(shown);
    icon->SetEnabled(shown);
  }
}

void AppInfoItem::LoadInfo(const PromotionConfig& info, TypeMoreGamePanel _typeMoreGamePanel) {
  // A routine of the previous game would otherwise finish into this slot.
  StopAllCoroutines();
  config = info;
  // Back to None before LoadCreative below, which would otherwise refuse to start. The slot stays
  // hidden until the new creative is ready, so the old picture never appears under the new name.
  nowState = State::None;
  SetShown(false);
  if (eng::Text* t = Name.Get()) t->SetText(info.Name);
  if (eng::Text* t = Des.Get()) t->SetText(info.Description);
  typeMoreGamePanel = _typeMoreGamePanel;
  // Stops the previous game's video and turns off autoplay, so it does not start again when the
  // slot is enabled; OnVideoReady turns autoplay back on.
  if (plat::VideoPlayer* player = videoPlayer.Get()) {
    player->SetPlayOnAwake(false);
    player->Stop();
  }
  LoadCreative();
}

void AppInfoItem::LoadCreative() {
  if (!config || nowState != State::None || !gameObject()->activeInHierarchy()) return;
  if (config->Type == CreativeType::Video)
    StartCoroutine(IELoadVideo());
  else if (config->Type == CreativeType::Image)
    StartCoroutine(IELoadImage());
}

eng::Routine AppInfoItem::IELoadImage() {
  if (!config || nowState != State::None) co_return;
  // Set before the first wait, so that enabling the slot again during the download does not start
  // a second one.
  nowState = State::Loading;
  // A copy, so the name, file path and version stay those of one game across the waits, whatever
  // happens to `config`.
  const PromotionConfig cfg = *config;
  const std::filesystem::path file = PromotionCache::ImagePath(cfg);
  if (CachedAt(file, cfg)) {
    std::string bytes;
    auto texture = std::make_shared<eng::Texture2D>(1, 1);
    if (PromotionCache::Read(file, bytes, kMaxImageBytes) &&
        texture->LoadImage({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}))
      ShowImage(texture);
    else
      eng::Debug::LogError("AppPromotion: the cached image of " + cfg.Name + " cannot be read");
    co_return;
  }
  if (cfg.Creative.empty()) {
    eng::Debug::LogError("URL is nothing.");
    co_return;
  }
  auto req = Download(cfg.Creative, kMaxImageBytes);
  eng::WaitUntil downloaded{[req] { return req->isDone(); }};
  co_await downloaded;
  auto texture = std::make_shared<eng::Texture2D>(1, 1);
  // A finished request can still hold something that is not an image, so decoding is part of the
  // test. Both failures put the state back to None, which lets the next OnEnable try again.
  if (req->result() != eng::WebRequest::Result::Success || !texture->LoadImage(req->data())) {
    std::string why = req->result() == eng::WebRequest::Result::Success ? "not an image" : req->error();
    eng::Debug::LogError("AppPromotion: the image of " + cfg.Name + " did not download: " + why);
    nowState = State::None;
    co_return;
  }
  ShowImage(texture);
  // The version is stored only after the file has been written. If the write fails, the old
  // version stays on record and the new one is fetched again next time; the picture is already on
  // screen either way.
  if (PromotionCache::Write(file, req->data(), PromotionCache::ImageFolder()))
    PlayerPrefs::SetInt(PromotionCache::VersionKey(cfg), cfg.Version);
}

void AppInfoItem::ShowImage(std::shared_ptr<eng::Texture2D> texture) {
  SetShown(true);
  if (eng::RawImage* icon = Icon.Get()) {
    icon->SetColor(eng::Color::white());
    icon->SetTexture(std::move(texture));
  }
  nowState = State::Playing;
}

eng::Routine AppInfoItem::IELoadVideo() {
  if (!videoPlayer || !config || nowState != State::None) {
    eng::Debug::LogError("AppPromotion: a video slot needs a video player, a game and an idle state");
    co_return;
  }
  nowState = State::Loading;
  const PromotionConfig cfg = *config;
  const std::filesystem::path file = PromotionCache::VideoPath(cfg);
  if (CachedAt(file, cfg)) {
    // The cached path ends here with the state still Loading; OnVideoReady shows the slot and sets
    // Playing.
    videoPlayer->SetUrl("file://" + file.string());
    videoPlayer->Prepare();
    co_return;
  }
  if (cfg.Creative.empty()) {
    eng::Debug::LogError("URL is nothing.");
    co_return;
  }
  videoPlayer->SetUrl(cfg.Creative);  // streams while the file downloads
  videoPlayer->Prepare();
  eng::Ref<plat::VideoPlayer> player = videoPlayer;
  // Also ends when the player has been destroyed, as a wait for isPrepared alone would then never
  // finish.
  eng::WaitUntil prepared{[player] { return !player || player->isPrepared(); }};
  co_await prepared;
  // A second transfer, only to fill the cache, started once the stream is prepared. If it fails,
  // the video goes on playing from the stream and is simply not cached.
  auto req = Download(cfg.Creative, kMaxVideoBytes);
  eng::WaitUntil downloaded{[req] { return req->isDone(); }};
  co_await downloaded;
  if (req->result() != eng::WebRequest::Result::Success) {
    eng::Debug::LogError("AppPromotion: the video of " + cfg.Name + " did not download: " + req->error());
    co_return;
  }
  if (PromotionCache::Write(file, req->data(), PromotionCache::VideoFolder()))
    PlayerPrefs::SetInt(PromotionCache::VersionKey(cfg), cfg.Version);
}

void AppInfoItem::OnVideoReady(plat::VideoPlayer& player) {
  // The player may report a video after the slot has been given an image; that report is ignored
  // so it cannot replace the picture.
  if (!config || config->Type != CreativeType::Video) return;
  if (eng::GameObject* g = gAds.Get()) g->SetActive(true);
  nowState = State::Playing;
  player.SetPlayOnAwake(true);
  player.Play();
  SetShown(true);
  if (eng::RawImage* icon = Icon.Get()) {
    // The texture is taken from the player here, once the video is prepared, and not when the load
    // starts.
    icon->SetTexture(player.texture());
    icon->SetColor(eng::Color::white());
  }
}

// The parameters are joined with "&", so `Url` must already contain a query part. They name the
// promoting package, the panel the slot sits in and the kind of creative.
std::string AppInfoItem::StoreLink() const {
  if (!config) return "";
  return config->Url + "&c=" + ServiceSettings::Current().promotionPackageName +
         "&af_adset=" + TypeMoreGamePanelName(typeMoreGamePanel) + "&af_ad=" + CreativeTypeName(config->Type);
}

void AppInfoItem::OnOpenButtonClick() {
  if (!config) return;
  // A failure to open the page is logged and goes no further, so the click handler does not throw
  // into the UI.
  try {
    eng::Application::OpenURL(StoreLink());
  } catch (const std::exception& e) {
    eng::Debug::LogError(std::string("AppPromotion: cannot open the store page: ") + e.what());
  }
}

ENG_REGISTER(AppInfoItem);
