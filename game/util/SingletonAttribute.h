#pragma once
// Where a singleton service comes from when no scene holds it, and whether it outlives scene
// changes. A service declares it as a static member:
//   static SingletonAttribute Attribute() { return {"UI/Waiting", true}; }
#include <string>
#include <utility>

struct SingletonAttribute {
  SingletonAttribute(std::string _name, bool _isDontDestroy)
      : Name(std::move(_name)), IsDontDestroy(_isDontDestroy) {}
  // Implicit on purpose, so `return {"UI/Waiting"};` reads like the two-argument form.
  SingletonAttribute(std::string _name) : Name(std::move(_name)) {}

  std::string Name;            // resource path of the template object holding the component
  bool IsDontDestroy = false;  // the instance's object is moved to DontDestroyOnLoad
};
