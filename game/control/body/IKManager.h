#pragma once
// One per posing level: owns the handles of the body parts the player drags, turns pointer
// movement into handle movement, tracks how far each part still is from its destination and
// fills the progress bar with the mean progress. When every part has arrived it runs the staged
// pre-win action and then counts one success of the level.
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"
#include "game/control/body/IKEffectorType.h"

namespace eng {
class Image;
class Sprite;
}  // namespace eng
namespace plat {
class FullBodyBipedIK;
}
class IKTargetMovement;
class CircleViewMovePeople;
class PreWinAction;
class UISimpleEvent;

class IKManager : public eng::MonoBehaviour {
  ENG_REFLECT(IKManager, eng::MonoBehaviour,
              FIELDS(tweenTime, mouseSensitive, offsetPercent, colorBegin, colorEnd, minCircleScale, listIK,
                     listEffector, listIKDestination, listCircleView, fullBodyIk, needSetRotationWeight, processBar,
                     icon, levelIcons, limitInverse, preWinAction),
              METHODS(SetIcon));

 public:
  static IKManager* Instance() { return instance_.Get(); }
  // The frame length a drag's gain is tuned for (mouseSensitive per 60 Hz frame).
  static constexpr float kReferenceFrame = 1.0f / 60.0f;

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

  // Handle IkId's remaining fraction of its way; 0 or less means it arrived.
  void SetProcessBar(int IkId, float processPercent);
  void SetRotationWeight(int id);
  // This frame's drag in world units.
  virtual eng::Vector3 GetMouseAxis();
  void SetIcon();
  // Which icon the level shows: by play mode, level or story index.
  static int IconIndex();

  eng::Vector3 minCircleScaleOnDrag() const { return minCircleScaleOnDrag_; }
  int WinCountdown() const { return winCountdown; }
  const std::vector<float>& CurrIKProcess() const { return currIKProcess; }

  float tweenTime = 0.5f;
  float mouseSensitive = 5.0f;
  float offsetPercent = 0.2f;
  eng::Color colorBegin = eng::Color::white();
  eng::Color colorEnd = eng::Color::green();
  float minCircleScale = 0.5f;
  std::vector<eng::Ref<IKTargetMovement>> listIK;
  std::vector<eng::Ref<eng::Transform>> listEffector;
  std::vector<eng::Ref<eng::Transform>> listIKDestination;
  std::vector<eng::Ref<CircleViewMovePeople>> listCircleView;
  eng::Ref<plat::FullBodyBipedIK> fullBodyIk;
  std::vector<IKEffectorType> needSetRotationWeight;
  eng::Ref<UISimpleEvent> processBar;
  eng::Ref<eng::Image> icon;
  // The level icons by index (the bonus-level data's list where that exists).
  std::vector<std::shared_ptr<eng::Sprite>> levelIcons;
  float limitInverse = 0.70710677f;
  eng::Ref<PreWinAction> preWinAction;
  bool isDrag = false;
  eng::Vector3 mouseAxis;

 private:
  void SetUpHandles();
  void CheckWin();
  eng::Routine IEPreWinAction();

  static inline eng::Ref<IKManager> instance_;
  eng::Vector3 minCircleScaleOnDrag_ = eng::Vector3::one();
  std::vector<float> currIKProcess;
  int ikCount = 0;
  int winCountdown = 0;
  bool setUp_ = false;
  eng::Ref<eng::Transform> camTrans;
};
