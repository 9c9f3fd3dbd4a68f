#pragma once
// The one-line message box: "No Video!", "No Internet!", "Not Enough Key".
#include <functional>
#include <string>

#include "engine/serialize/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/util/Singleton.h"

class PopupDialogCanvas : public Singleton<PopupDialogCanvas> {
  ENG_REFLECT(PopupDialogCanvas, eng::MonoBehaviour, FIELDS(text, btnClose, isShow), METHODS(Hide));

 public:
  static SingletonAttribute Attribute() { return SingletonAttribute("UI/PopupDialogCanvas"); }

  void OnAwake() override;
  void Show(const std::string& txt);
  void Hide();
  bool IsShow() const { return isShow; }

  // Replaces the sound manager's button click on close (tests).
  static inline std::function<void()> playButtonSound;

 private:
  eng::Ref<eng::Text> text;
  eng::Ref<eng::Button> btnClose;
  bool isShow = false;
};
