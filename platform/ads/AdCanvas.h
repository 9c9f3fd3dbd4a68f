#pragma once
// The full-screen ad of the simulated networks: a canvas over everything that the player closes.
// A rewarded ad pays once it has run its length; closing it earlier forfeits the reward. While
// it is up the app counts as in the background (Application::SetPaused), as it would be behind
// a real SDK's ad screen, and it returns to the foreground when the ad closes.
//
// In headless runs (nobody there to close it) the ad closes itself once it has run, unless the
// setting ads.autoCloseHeadless is false.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/runtime/MonoBehaviour.h"
#include "engine/runtime/Ref.h"

namespace eng {
class Button;
class Text;
}  // namespace eng

namespace plat {

struct FullScreenAdRequest {
  std::string formatLabel;  // "Interstitial", "Rewarded video", "App open"
  std::string networkName;
  std::string placement;
  bool rewarded = false;
  float runSeconds = 5.0f;         // length of the ad (a rewarded ad pays at the end)
  float closeDelaySeconds = 0.0f;  // before the close button works
  std::function<void()> onClicked;
  std::function<void()> onRewarded;
  std::function<void(bool rewardEarned)> onClosed;
};

class AdCanvas : public eng::MonoBehaviour {
 public:
  static constexpr int kSortingOrder = 32000;

  // Puts the ad on screen; null (nothing shown) while another one is up.
  static AdCanvas* Open(FullScreenAdRequest request);
  static AdCanvas* Current();
  static bool IsShowing() { return Current() != nullptr; }

  bool canClose() const;
  bool rewardEarned() const { return rewardEarned_; }
  float elapsed() const { return elapsed_; }
  const FullScreenAdRequest& request() const { return request_; }

  // The close button. False (nothing happens) while closing is not allowed yet.
  bool Close();
  // The call-to-action button.
  void Click();

  void Update() override;

 private:
  void Build();
  void Refresh();

  FullScreenAdRequest request_;
  float elapsed_ = 0.0f;
  int64_t openedFrame_ = 0;
  bool rewardEarned_ = false;
  bool closed_ = false;
  eng::Ref<eng::Text> countdown_;
  eng::Ref<eng::Button> closeButton_;
};

}  // namespace plat
