#pragma once
// Creates the template objects that Singleton<T>::Instance falls back on when no scene holds the
// service. The engine has no template files or Instantiate yet, so by default nothing is found;
// a loader that knows the templates (or a test) installs its factory here.
#include <functional>
#include <string>

namespace eng {
class GameObject;
}

class SingletonTemplates {
 public:
  // Returns a new, live copy of the template stored at `path`, or null when there is none.
  using Factory = std::function<eng::GameObject*(const std::string& path)>;

  // An empty factory restores the default (no templates).
  static void SetFactory(Factory factory);
  static eng::GameObject* Instantiate(const std::string& path);
};
