#pragma once
// The waiting overlay shown while a rewarded video or the review flow loads; it closes itself
// after its time-out.
#include <functional>
#include <string>

#include "engine/serialize/Reflect.h"
#include "engine/ui/Text.h"
#include "game/util/Singleton.h"

class WaitingCanvas : public Singleton<WaitingCanvas> {
  ENG_REFLECT(WaitingCanvas, eng::MonoBehaviour, FIELDS(text, isShow), METHODS(Hide));

 public:
  static SingletonAttribute Attribute() { return SingletonAttribute("UI/WaitingCanvas"); }

  void OnAwake() override;
  void Show(const std::string& txt, std::function<void()> timeoutAction, float timeout);
  void Hide();
  bool IsShow() const { return isShow; }
  void SetIsShow(bool shown) { isShow = shown; }

 private:
  eng::Routine IETimeOut(std::function<void()> timeoutAction, float timeout);

  eng::Ref<eng::Text> text;
  bool isShow = false;
  eng::Coroutine timeOutDisposable;
};
