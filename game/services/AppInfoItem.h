#pragma once
// One slot of the more-games panel: a promoted game's name, description and creative (an image
// or a looping video), downloaded once per creative version into the data folder; tapping it
// opens the game's store page.
#include <optional>
#include <string>

#include "engine/runtime/MonoBehaviour.h"
#include "engine/runtime/Ref.h"
#include "engine/serialize/Reflect.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/services/PromotionConfig.h"
#include "game/services/TypeMoreGamePanel.h"
#include "platform/video/VideoPlayer.h"

namespace eng {
class Texture2D;
}

class AppInfoItem : public eng::MonoBehaviour {
 public:
  enum class State { None = 0, Loading = 1, Playing = 2 };

  ENG_REFLECT(AppInfoItem, eng::MonoBehaviour, FIELDS(gAds, Icon, Name, Des, videoPlayer), METHODS(OnOpenButtonClick));

 public:
  static constexpr size_t kMaxImageBytes = 4u << 20;
  static constexpr size_t kMaxVideoBytes = 32u << 20;

  eng::Ref<eng::GameObject> gAds;
  eng::Ref<eng::RawImage> Icon;
  eng::Ref<eng::Text> Name;
  eng::Ref<eng::Text> Des;
  std::optional<PromotionConfig> config;
  eng::Ref<plat::VideoPlayer> videoPlayer;
  TypeMoreGamePanel typeMoreGamePanel = TypeMoreGamePanel::EndGame_SceneLevel;
  State nowState = State::None;

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

  void LoadInfo(const PromotionConfig& info, TypeMoreGamePanel _typeMoreGamePanel);
  void OnOpenButtonClick();
  // "{Url}&c={package}&af_adset={panel}&af_ad={creative type}".
  std::string StoreLink() const;

 private:
  void LoadCreative();
  eng::Routine IELoadImage();
  eng::Routine IELoadVideo();
  void ShowImage(std::shared_ptr<eng::Texture2D> texture);
  void OnVideoReady(plat::VideoPlayer& player);
  void SetShown(bool shown);

  uint64_t videoReadyId_ = 0;
};
