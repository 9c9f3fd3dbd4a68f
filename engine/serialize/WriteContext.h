#pragma once
// State of one file being written: the local id of every object in it, so references can be
// written as {"ref": id}, and the warnings about what could not be written.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/serialize/Json.h"

namespace eng {

class Object;
class GameObject;

class WriteContext {
 public:
  // Null, or a reference to an object outside the written set (written as null with a warning).
  void WriteRef(Json& out, const Object* target);
  void Warn(std::string_view message) { warnings_.emplace_back(message); }
  const std::vector<std::string>& warnings() const { return warnings_; }

  void SetId(const GameObject* go, int id) { ids_[go] = id; }
  int IdOf(const GameObject* go) const {
    auto it = ids_.find(go);
    return it == ids_.end() ? 0 : it->second;
  }

 private:
  std::unordered_map<const GameObject*, int> ids_;
  std::vector<std::string> warnings_;
};

}  // namespace eng
