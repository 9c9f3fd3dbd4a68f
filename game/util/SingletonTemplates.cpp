/*
 * Keeps one factory for the whole program and passes template requests to it; while the factory is
 * empty, a request yields null.
 */
#include "game/util/SingletonTemplates.h"

#include <utility>

namespace {
SingletonTemplates::Factory& CurrentFactory() {
  static SingletonTemplates::Factory factory;
  return factory;
}
}  // namespace

void SingletonTemplates::SetFactory(Factory factory) { CurrentFactory() = std::move(factory); }

eng::GameObject* SingletonTemplates::Instantiate(const std::string& path) {
  auto& factory = CurrentFactory();
  return factory ? factory(path) : nullptr;
}
