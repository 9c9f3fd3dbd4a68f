#pragma once
// The clip library: every clip the sound manager plays, one field per clip, named after what it
// stands for (the in-level sounds after their IngameCollisionSound value). A scene sets clips by
// name ("AudioHammer": "audio/AudioHammer.wav"); every clip it leaves unset is taken, when the
// component comes alive, from the clip of the same name in content/audio ("AudioHammer.wav";
// list entries "AudioBgs_0.wav", "AudioBgs_1.wav", ...), so a library is complete by default.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"

class SoundData : public eng::MonoBehaviour {
  using Clip = std::shared_ptr<eng::AudioClip>;
  using Clips = std::vector<std::shared_ptr<eng::AudioClip>>;

 public:
  ENG_REFLECT(SoundData, eng::MonoBehaviour,
              FIELDS(AudioPutKey, AudioOpenDoor, AudioPunch, AudioHitted, AudioPourPowder,
                     AudioPourLiquid, AudioShakeLiquid, AudioMachineGun, AudioPistol,
                     AudioBasketballDrop, AudioBasketballDunk, AudioMilking, AudioDogBark,
                     AudioWaterTap, AudioSliceFruit, AudioBlender, AudioHammer, AudioVacuum,
                     AudioTrimmer, AudioFryFood, AudioSlapHand, AudioTableTennis, AudioTetrisClear,
                     AudioDevilScream, AudioBabyCry, AudioBabyHungry, AudioBabyHappy, AudioBabyEat,
                     AudioShotHit, AudioDevilPunchFly, AudioBabySleep, AudioCarrotShot,
                     AudioDogFood, AudioHandWash, AudioDiaperImpact, AudioThrow, AudioHitMole,
                     AudioCutWire, AudioHitFruit, AudioPiggyBankBreak, AudioGolfHit, AudioHairCut,
                     AudioObjectFall, AudioDie, AudioPowerUp, AudioFemaleHey, AudioMaleHey,
                     AudioPingPongTable, AudioHammerSmashNail, AudioMatchesSpark,
                     AudioMatchesFlame, AudioCatDropLaptop, AudioHitWooden, AudioLaptopError,
                     AudioMovePeople, AudioNewMission, AudioClickBtn, AudioFootStep, AudioRevive,
                     AudioReward, AudioSpinWheel, AudioStartCrewmate, AudioStartImpostor, AudioWin,
                     AudioLose, AudioPuddleFall, AudioClockTick, AudioRewardClick,
                     AudioClockTickFast, AudioClockTickFaster, AudioTimeOver, AudioMoreTime,
                     AudiosLobby, AudioBgs, AudioOverTime, AudioMineExplode, PushFall, Push,
                     SawHit, KnifePickedUp, KnifeAttack, SpikeDown, SpikeUp, GlassBreak,
                     GlassLanding, Jump, AudioTugging, AudioTugWin, AudioTapTug, AudioSlap,
                     AudioPowerClick, AudioMarbleThrow, AudioMarbleLanding, AudioPlayerFalls,
                     AudioPlayerDie, ListAudioCollects, BreakableObjectSounds, HitBedSound));

  // Where unset clips come from, relative to the content folder.
  static constexpr const char* kDefaultFolder = "audio";

  void Awake() override { LoadMissingClips(); }
  // Fills every unset clip (and every empty list) from `folder`; clips already set stay. A clip
  // the folder lacks stays unset, with an error naming it. Returns how many clips were loaded.
  int LoadMissingClips(const std::string& folder = kDefaultFolder);
  // The names of unset clips and empty lists (an empty result means the library is complete).
  std::vector<std::string> MissingClips() const;

  // ---- in-level sounds ----
  Clip AudioPutKey, AudioOpenDoor, AudioPunch, AudioHitted, AudioPourPowder, AudioPourLiquid,
      AudioShakeLiquid, AudioMachineGun, AudioPistol, AudioBasketballDrop, AudioBasketballDunk,
      AudioMilking, AudioDogBark, AudioWaterTap, AudioSliceFruit, AudioBlender, AudioHammer,
      AudioVacuum, AudioTrimmer, AudioFryFood, AudioSlapHand, AudioTableTennis, AudioTetrisClear,
      AudioDevilScream, AudioBabyCry, AudioBabyHungry, AudioBabyHappy, AudioBabyEat, AudioShotHit,
      AudioDevilPunchFly, AudioBabySleep, AudioCarrotShot, AudioDogFood, AudioHandWash,
      AudioDiaperImpact, AudioThrow, AudioHitMole, AudioCutWire, AudioHitFruit,
      AudioPiggyBankBreak, AudioGolfHit, AudioHairCut, AudioObjectFall, AudioDie, AudioPowerUp,
      AudioFemaleHey, AudioMaleHey, AudioPingPongTable, AudioHammerSmashNail, AudioMatchesSpark,
      AudioMatchesFlame, AudioCatDropLaptop, AudioHitWooden, AudioLaptopError, AudioMovePeople;

  // ---- screens, results and timers ----
  Clip AudioNewMission, AudioClickBtn, AudioFootStep, AudioRevive, AudioReward, AudioSpinWheel,
      AudioStartCrewmate, AudioStartImpostor, AudioWin, AudioLose, AudioPuddleFall, AudioClockTick,
      AudioRewardClick, AudioClockTickFast, AudioClockTickFaster, AudioTimeOver, AudioMoreTime;
  Clips AudiosLobby;
  Clips AudioBgs;  // music of play; the tug-of-war levels use entry 4

  // ---- level props ----
  Clip AudioOverTime, AudioMineExplode, PushFall, Push, SawHit, KnifePickedUp, KnifeAttack,
      SpikeDown, SpikeUp, GlassBreak, GlassLanding, Jump, AudioTugging, AudioTugWin, AudioTapTug,
      AudioSlap, AudioPowerClick, AudioMarbleThrow, AudioMarbleLanding;
  Clips AudioPlayerFalls, AudioPlayerDie;
  Clips ListAudioCollects;      // by TypeSoundIngame value - 1
  Clips BreakableObjectSounds;  // by SoundManager::BreakableObjectSound
  Clip HitBedSound;
};
