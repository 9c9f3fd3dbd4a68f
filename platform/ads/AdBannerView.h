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
  void Set(bool visible, bool top, eng::Color background, const std::string& label);

 private:
  eng::Ref<eng::Image> strip_;
  eng::Ref<eng::Text> label_;
};

}  // namespace plat
