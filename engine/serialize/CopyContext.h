#pragma once
// Maps originals to their copies while Instantiate copies a tree: references to objects inside
// the copied tree move to the copy, references to anything else stay as they were.
#include <unordered_map>

namespace eng {

class Object;

class CopyContext {
 public:
  void Add(const Object* original, Object* copy) { map_[original] = copy; }
  Object* Map(Object* original) const {
    auto it = map_.find(original);
    return it == map_.end() ? original : it->second;
  }

 private:
  std::unordered_map<const Object*, Object*> map_;
};

}  // namespace eng
