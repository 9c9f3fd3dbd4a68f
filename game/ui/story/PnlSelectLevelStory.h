#pragma once
// The story list over a story level: one entry per bonus picture, free or locked by the display
// level, refreshed each time it opens. While it is open the level's in-game buttons are hidden.
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

class ItemLevelStory;

class PnlSelectLevelStory : public eng::MonoBehaviour {
  ENG_REFLECT(PnlSelectLevelStory, eng::MonoBehaviour, FIELDS(listItemLevelStory, btnBack, itemListLevel));

 public:
  static PnlSelectLevelStory* Instance() { return instance_.Get(); }

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  // Entry k free when k < display level ÷ 5 (entry 0 always).
  void RefreshLock();
  // Closes the list; the loaded chapter plays on.
  void OnClickBtnBack() { gameObject()->SetActive(false); }

  std::vector<eng::Ref<ItemLevelStory>> listItemLevelStory;
  eng::Ref<eng::Button> btnBack;
  eng::Ref<eng::RectTransform> itemListLevel;

 private:
  void InitEntries();
  static inline eng::Ref<PnlSelectLevelStory> instance_;
  eng::Vector2 initLocalPosition;
  bool isInit = false;
  bool entriesReady_ = false;
};
