#pragma once
// The simulated banner strip at the top or bottom of the screen, drawn under the full-screen ad.
#include <string>

#include "engine/math/Color.h"
#include "engine/runtime/MonoBehaviour.h"
#include "engine/runtime/Ref.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace plat {

class AdBannerView : public eng::MonoBehaviour {
 public:
  static constexpr int kSortingOrder = 31999;  // just under the full-screen ad

  static AdBannerView* Create();
  // label: the simulated advertiser's line; the strip always carries an "Ad" badge.
  void Set(bool visible, bool top, eng::Color background, const std::string& label);
  // A made-up advertiser and tagline for a banner unit, the same one for the same unit.
  static std::string SimulatedCreative(const std::string& unit);

 private:
  eng::Ref<eng::Image> strip_;
  eng::Ref<eng::Text> label_;
  eng::Ref<eng::Text> badge_;
};

}  // namespace plat
