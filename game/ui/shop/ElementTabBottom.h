#pragma once
// A page dot under the shop's pages.
#include <memory>
#include <vector>

#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"
#include "engine/ui/Image.h"

class ElementTabBottom : public eng::MonoBehaviour {
  ENG_REFLECT(ElementTabBottom, eng::MonoBehaviour, FIELDS(imgIcon, listSprTab));

 public:
  // The current-page look (sprite 0) or the other-page look (sprite 1).
  void Setup(bool isActiveTab);
  bool IsCurrent() const { return current_; }

  eng::Ref<eng::Image> imgIcon;
  std::vector<std::shared_ptr<eng::Sprite>> listSprTab;

 private:
  bool current_ = false;
};
