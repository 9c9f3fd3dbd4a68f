#include "game/util/Singleton.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/runtime/Debug.h"
#include "engine/runtime/Transform.h"
#include "game/util/SingletonTemplates.h"

namespace singleton_detail {

std::string ShortTypeName(const std::type_info& type) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                   std::free);
  std::string full = status == 0 && demangled ? demangled.get() : type.name();
  // Keep what follows the last "::" outside brackets, then drop template arguments.
  size_t start = 0;
  int depth = 0;
  for (size_t i = 0; i < full.size(); ++i) {
    char c = full[i];
    if (c == '<' || c == '(') ++depth;
    if (c == '>' || c == ')') --depth;
    if (depth == 0 && c == ':' && i + 1 < full.size() && full[i + 1] == ':') start = i + 2;
  }
  std::string name = full.substr(start);
  return name.substr(0, name.find('<'));
}

eng::GameObject* InstantiateTemplate(const std::string& path, const std::string& typeName) {
  eng::GameObject* copy = SingletonTemplates::Instantiate(path);
  if (!copy) {
    eng::Debug::LogWarning("UTIL: no template at '" + path + "' for " + typeName + "; Instance() returns nothing");
    return nullptr;
  }
  copy->SetName(typeName);
  return copy;
}

void RejectTemplate(eng::GameObject* copy, const std::string& path, const std::string& typeName) {
  eng::Debug::LogError("UTIL: the template at '" + path + "' has no " + typeName +
                       " component; add it to the template");
  eng::Object::Destroy(copy);
}

void DestroyDuplicate(eng::Component* duplicate, const eng::Component* kept) {
  // Sharing the instance's object: remove only the extra script, never the instance with it.
  if (duplicate->gameObject() == kept->gameObject())
    eng::Object::Destroy(duplicate);
  else
    eng::Object::Destroy(duplicate->gameObject());
}

void DestroyLateCopy(eng::Component* self, const std::vector<eng::Component*>& live) {
  for (eng::Component* other : live)
    if (other != self && other->gameObject() == self->gameObject()) return eng::Object::Destroy(self);
  eng::Object::Destroy(self->gameObject());
}

// Only whole trees move between scenes: a service nested in a template (or under a scene
// object) keeps its root with it, or it would be lost at the next scene change.
void MakePersistent(eng::Component* instance) {
  eng::Object::DontDestroyOnLoad(instance->transform()->root()->gameObject());
}

}  // namespace singleton_detail
