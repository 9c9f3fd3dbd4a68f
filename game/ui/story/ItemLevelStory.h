/*
 * Declares a list entry whose state is an index and a lock flag, both set from outside: Init comes
 * first with the index, SetUnlock follows and may be repeated as the display level rises. The
 * click handlers read both fields, so they rely on that order.
 */
#pragma once
// One entry of the story list: free to play, or locked until a display level (a rewarded video
// plays it at once).
#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class ItemLevelStory : public eng::MonoBehaviour {
  ENG_REFLECT(ItemLevelStory, eng::MonoBehaviour,
              FIELDS(txtUnlockAt, txtName, iconPose, objPlayFree, objPlayVideo, objLockCover, btnPlayFree, btnPlayVideo,
                     btnAll));

 public:
  // The {0} mark must stay in the text: it is searched for and replaced, and std::string::replace
  // throws when the search finds nothing.
  static constexpr const char* kUnlockAt = "Free at Lv{0}";
  static constexpr const char* kFreePlacement = "next_free_story_level";
  static constexpr const char* kVideoPlacement = "unlock_next_story_level";

  void Awake() override;
  void Init(const std::shared_ptr<eng::Sprite>& icon, int index, const std::string& name);
  void SetUnlock(bool unlock);
  void OnClickBtnAll();
  void OnClickBtnPlayFree();
  void OnClickBtnPlayVideo();
  // Takes the video's result; a value above 0 loads the level.
  void OnRewardedVideo(int x);
  bool IsUnlock() const { return isUnlock; }
  int LevelIndex() const { return levelIndex; }

  eng::Ref<eng::Text> txtUnlockAt;
  eng::Ref<eng::Text> txtName;
  eng::Ref<eng::Image> iconPose;
  eng::Ref<eng::GameObject> objPlayFree;
  eng::Ref<eng::GameObject> objPlayVideo;
  eng::Ref<eng::GameObject> objLockCover;
  eng::Ref<eng::Button> btnPlayFree;
  eng::Ref<eng::Button> btnPlayVideo;
  eng::Ref<eng::Button> btnAll;

 private:
  void HideList();
  int levelIndex = 0;
  bool isUnlock = false;
};
