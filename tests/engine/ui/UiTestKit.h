#pragma once
// Small builders for UI tests: canvases, rectangles, images and pointer input in reference
// pixels (the default 540x960 window is half the reference screen).
#include <memory>
#include <string>

#include "engine/input/Input.h"
#include "engine/runtime/ReferenceScreen.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "tests/support/EngineFixture.h"

namespace eng::test {

class UiFixture : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    Screen::SetSize(540, 960);
  }

  static Canvas* MakeCanvas(const std::string& name, int sortingOrder = 0) {
    GameObject* go = GameObject::Create(name, nullptr, std::make_unique<RectTransform>());
    Canvas* c = go->AddComponent<Canvas>();
    c->SetSortingOrder(sortingOrder);
    return c;
  }

  // A rectangle under parent; anchors both at `anchor` unless a stretch is given.
  static RectTransform* MakeRect(const std::string& name, Transform* parent, Vector2 pos, Vector2 size,
                                 Vector2 anchorMin = {0.5f, 0.5f}, Vector2 anchorMax = {0.5f, 0.5f},
                                 Vector2 pivot = {0.5f, 0.5f}) {
    GameObject* go = GameObject::Create(name, parent, std::make_unique<RectTransform>());
    auto* rt = static_cast<RectTransform*>(go->transform());
    rt->SetAnchorMin(anchorMin);
    rt->SetAnchorMax(anchorMax);
    rt->SetPivot(pivot);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    return rt;
  }

  // An image covering the rectangle at a reference-screen centre (bottom-left anchored).
  static Image* MakeImage(const std::string& name, Transform* parent, Vector2 center, Vector2 size) {
    RectTransform* rt = MakeRect(name, parent, center, size, {0, 0}, {0, 0});
    return rt->gameObject()->AddComponent<Image>();
  }

  static Vector2 ToScreen(Vector2 reference) { return ReferenceScreen::ReferenceToScreen(reference); }
  static void Down(Vector2 ref, bool touch = false) { Input::QueuePointer(PointerEventType::Down, ToScreen(ref), touch); }
  static void Move(Vector2 ref, bool touch = false) { Input::QueuePointer(PointerEventType::Move, ToScreen(ref), touch); }
  static void Up(Vector2 ref, bool touch = false) { Input::QueuePointer(PointerEventType::Up, ToScreen(ref), touch); }

  // The topmost UI object under a reference point, as the event system sees it now.
  static GameObject* HitAt(Vector2 ref) {
    UISystem::Get().Refresh();
    return UISystem::Get().eventSystem().Raycast(ToScreen(ref)).gameObject;
  }
};

}  // namespace eng::test
