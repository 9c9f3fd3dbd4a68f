/*
 * Runs the start-up sequence: Awake subscribes to app-state changes, Start launches the ads SDK,
 * the scene load and the bar, and IEFade finishes the screen. Callbacks hold a Ref and check it,
 * since they can fire after the object they name is destroyed.
 */
#include "game/services/LoadingStartManager.h"

#include "engine/runtime/Object.h"
#include "engine/runtime/Transform.h"
#include "engine/runtime/World.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/UITweens.h"
#include "game/services/AppOpenAdManager.h"
#include "platform/ads/MobileAds.h"
#include "platform/system/UrlOpener.h"

void LoadingStartManager::Awake() {
  plat::UrlOpener::Install();  // store links go through the platform's opener from the start
  appOpenAdManager = AppOpenAdManager::Instance();
  eng::Ref<LoadingStartManager> self(this);
  appStateHandler_ = plat::AppStateEventNotifier::Get().AppStateChanged.Add([self](plat::AppState state) {
    if (LoadingStartManager* loader = self.Get()) loader->OnAppStateChanged(state);
  });
}

void LoadingStartManager::OnDestroy() {
  if (auto* notifier = eng::World::Get().FindSystem<plat::AppStateEventNotifier>())
    notifier->AppStateChanged.Remove(appStateHandler_);
}

void LoadingStartManager::Start() {
  plat::MobileAds::Initialize([](const plat::InitializationStatus&) { AppOpenAdManager::Instance()->LoadAd(); });
  // The load below replaces the current scene, so without this the loader would go with it, along
  // with its coroutine and its foreground handler.
  eng::Object::DontDestroyOnLoad(transform()->root()->gameObject());
  loadSceneAsync = eng::SceneManager::LoadSceneAsync(1, eng::LoadSceneMode::Single);
  if (eng::Image* bar = imgLoading.Get()) {
    eng::Ref<LoadingStartManager> self(this);
    eng::DOFillAmount(bar, 0.9f, timeLoading).SetEase(eng::Ease::OutQuint).OnComplete([self] {
      if (LoadingStartManager* loader = self.Get()) loader->StartCoroutine(loader->IEFade());
    });
  } else {
    // With no bar assigned there is no tween to wait for, so the fade depends on the scene load
    // alone.
    StartCoroutine(IEFade());
  }
}

eng::Routine LoadingStartManager::IEFade() {
  while (loadSceneAsync && !loadSceneAsync->isDone()) co_await eng::NextFrame{};
  // Fills the last tenth, from 0.9 to 1.0, while the screen is already fading.
  if (eng::Image* bar = imgLoading.Get()) eng::DOFillAmount(bar, 1.0f, 0.1f);
  if (eng::CanvasGroup* screen = group.Get()) {
    eng::Ref<eng::CanvasGroup> faded(screen);
    eng::DOFade(screen, 0.0f, 0.2f).OnComplete([faded] {
      if (eng::CanvasGroup* g = faded.Get()) eng::Object::Destroy(g->gameObject());
    });
  }
}

void LoadingStartManager::OnAppStateChanged(plat::AppState state) {
  if (state != plat::AppState::Foreground) return;
  appOpenAdManager = AppOpenAdManager::Instance();  // the one manager of the run
  if (appOpenAdManager->IsShowAds()) appOpenAdManager->ShowAdIfAvailable();
  // The flag is used up by one return: a mediation ad sets it false, the check above skips that
  // return, and this line lets the next one show an ad again.
  appOpenAdManager->SetIsShowAds(true);
}

ENG_REGISTER(LoadingStartManager);
