#pragma once
// The start-up scene's loader: starts the mobile-ads SDK and the app-open ad, loads the main
// scene in its place, runs the loading bar (five seconds to 90 %) and fades the loading screen
// once both the bar and the load are done. Its object survives scene changes, so for the whole
// run it shows an app-open ad whenever the app returns to the foreground, except on the return
// from one of the mediation ads.
#include <memory>

#include "engine/runtime/MonoBehaviour.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/SceneManager.h"
#include "engine/serialize/Reflect.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "platform/ads/AppStateEventNotifier.h"

class AppOpenAdManager;

class LoadingStartManager : public eng::MonoBehaviour {
  ENG_REFLECT(LoadingStartManager, eng::MonoBehaviour, FIELDS(group, imgLoading, timeLoading));

 public:
  // The loading screen: a separate object from the loader's, as it is destroyed after the fade.
  eng::Ref<eng::CanvasGroup> group;
  eng::Ref<eng::Image> imgLoading;
  float timeLoading = 5.0f;

  std::shared_ptr<eng::AsyncOperation> loadSceneAsync;
  AppOpenAdManager* appOpenAdManager = nullptr;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  eng::Routine IEFade();
  void OnAppStateChanged(plat::AppState state);

  uint64_t appStateHandler_ = 0;
};
