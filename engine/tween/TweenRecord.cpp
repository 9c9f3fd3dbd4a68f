#include "engine/tween/TweenRecord.h"

#include <utility>

namespace eng {

void TweenRecord::Clear() {
  // Keep the containers' memory: a pooled slot that gets a new path or sequence should not
  // have to allocate again.
  std::vector<Vector3> keptPoints = std::move(points);
  std::vector<float> keptSpans = std::move(spans);
  std::vector<Item> keptItems = std::move(items);
  std::string keptId = std::move(stringId);
  keptPoints.clear();
  keptSpans.clear();
  keptItems.clear();
  keptId.clear();
  *this = TweenRecord();
  points = std::move(keptPoints);
  spans = std::move(keptSpans);
  items = std::move(keptItems);
  stringId = std::move(keptId);
}

}  // namespace eng
