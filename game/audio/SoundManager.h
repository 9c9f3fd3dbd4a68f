#pragma once
// The single owner of the game's audio: music with fades, one-shot effects, the footstep loop,
// the clock-tick channel and the two channels of in-level collision sounds (a continuous one
// that ignores new sounds while one plays, and a loop one). Callers name a sound by a value of
// one of the sound enumerations; the manager maps it to a clip of the library (SoundData) and a
// playback rule. Collision sounds are accepted only while enabled, which the in-game state does
// on entry and undoes on exit.
//
// Sources the scene leaves unset are made as children of the manager, with the settings the
// rules expect (music and the loop channel loop, nothing plays on awake), and are routed to the
// mixer's "Music" and "FX" groups; the mixer defaults to audio/GameMixer.json and the library to
// a SoundData on the same object.
//
// A value a table does not list throws (std::invalid_argument "<value> is not supported", or
// std::out_of_range): callers pass listed values only. A clip missing from the library is a
// scene fault: it is logged and nothing plays. Main thread only.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"
#include "game/audio/IngameCollisionSound.h"
#include "game/audio/LobbySound.h"
#include "game/audio/SoundData.h"
#include "game/audio/TypeSoundIngame.h"
#include "game/util/Singleton.h"

// The level outcome is the game controller's enumeration (NotDecided = 0, Win = 1, Lose = 2);
// the sound manager only needs its name.
enum class LevelResult : int;

class SoundManager : public Singleton<SoundManager> {
 public:
  enum class GameSound : int32_t {
    BGM = 0, Footstep = 1, Spin = 2, Lobby = 3, ClockTick = 4, RewardClick = 5, ClockTickFast = 6,
    ClockTickFaster = 7, TimeOver = 8, TimeBonus = 9, BGM_GAME_TUG = 10, Tap_Tug = 11, Slap = 12,
    MarbleThrow = 13, Marble_Landing = 14, Power_Click = 15,
  };
  ENG_NESTED_ENUM(GameSound, BGM, Footstep, Spin, Lobby, ClockTick, RewardClick, ClockTickFast, ClockTickFaster,
                  TimeOver, TimeBonus, BGM_GAME_TUG, Tap_Tug, Slap, MarbleThrow, Marble_Landing, Power_Click);

  enum class Other : int32_t {
    MineExplode = 0, PuddleFall = 1, Push = 2, PushFall = 3, Saw = 4, Spike_Down = 5, Spike_Up = 6,
    KnifePickedPup = 7, Tugging = 8, Tugging_Win = 9, Player_Fall = 10, GlassBreak = 11, GlassLanding = 12,
    Jump = 13, KnifeAttack = 14, PlayerDie = 15, HitBed = 16,
  };
  ENG_NESTED_ENUM(Other, MineExplode, PuddleFall, Push, PushFall, Saw, Spike_Down, Spike_Up, KnifePickedPup, Tugging,
                  Tugging_Win, Player_Fall, GlassBreak, GlassLanding, Jump, KnifeAttack, PlayerDie, HitBed);

  enum class BreakableObjectSound : int32_t { Metal = 0, Wood = 1, Rock = 2 };
  ENG_NESTED_ENUM(BreakableObjectSound, Metal, Wood, Rock);

  ENG_REFLECT(SoundManager, Singleton<SoundManager>,
              FIELDS(soundData, audioMixer, bgMusic, fxSound, fxSoundFootStep, clockTickFast, coffinSource,
                     fxContinuousCollide, fxLoopSound),
              METHODS(PlaySoundButton, PlayLobbySound, PlayCollisionSound, EnableCollisionSound, SettingFxSound,
                      SettingMusic, PlayFootStep, StopFootStep, PlaySoundSpin, PlaySoundRevive, PlaySoundReward,
                      PlaySoundStartCrewmate, PlaySoundStartImpostor, PlaySoundOverTime),
              EXTRA());

  static SingletonAttribute Attribute() { return {"audio/SoundManager.json", true}; }

  // The mixer's exposed volumes, in decibels.
  static constexpr const char* kMusicVolume = "BGMVol";
  static constexpr const char* kEffectVolume = "FXVol";
  static constexpr const char* kDefaultMixer = "audio/GameMixer.json";
  static constexpr float kMusicFadeSeconds = 1.0f;
  // The win and lose screens: the level's music gets out of the jingle's way this fast, and
  // once the jingle has played a lobby tune carries on under the screen at this share of the
  // music volume, so the screen is never silent.
  static constexpr float kJingleDuckSeconds = 0.15f;
  static constexpr float kResultBedVolume = 0.3f;
  static constexpr int64_t kCollisionVibrationMs = 20;

  void OnAwake() override;
  void Start() override;

  // ---- general entry points: the value's enumeration picks the table ----
  void PlayFxSound(LevelResult soundEnum);
  void PlayFxSound(GameSound soundEnum);
  void PlayFxSound(TypeSoundIngame soundEnum);
  template <typename E>
    requires std::is_enum_v<E>
  void PlayFxSound(E soundEnum) {
    PlayFxSound(soundEnum, fxSound.Get());
  }
  void PlayFxSound(BreakableObjectSound soundEnum, eng::AudioSource* audioSource);
  void PlayFxSound(Other soundEnum, eng::AudioSource* audioSource);
  template <typename E>
    requires std::is_enum_v<E>
  void PlayFxSound(E soundEnum, eng::AudioSource*) {
    throw std::invalid_argument(ValueText(soundEnum) + " is not supported");
  }

  void StopSound(GameSound soundEnum);
  void StopSound(LevelResult soundEnum);
  void StopSound(TypeSoundIngame soundEnum);
  void StopSound(Other soundEnum);
  template <typename E>
    requires std::is_enum_v<E>
  void StopSound(E soundEnum) {
    throw std::invalid_argument(ValueText(soundEnum) + " is not supported");
  }

  // ---- collision sounds ----
  void PlayCollisionSound(IngameCollisionSound soundName);
  void StopCollisionSound(IngameCollisionSound soundName);
  // Every collision channel and timed sequence stops, and collision sounds are refused.
  void StopCollisionSound();
  void EnableCollisionSound();
  // The rules with an explicit clip: continuous, loop and one-shot.
  void CollisionSoundPlay(const std::shared_ptr<eng::AudioClip>& clip, bool playVibrate);
  void LoopSoundPlay(const std::shared_ptr<eng::AudioClip>& clip, bool playVibrate);
  void PlayOneShot(const std::shared_ptr<eng::AudioClip>& clip, bool vibrate);

  // ---- settings ----
  void SettingFxSound(bool isOn);
  void SettingMusic(bool isOn);
  // The stored "OnVibration" flag (default on). Nothing in the game consults it.
  static bool IsOnVibration();

  // ---- named sounds ----
  void PlayFootStep();
  void StopFootStep();
  // On the source the sound setting leaves alone, so clicks are heard with effects off.
  void PlaySoundButton();
  void PlayLobbySound(LobbySound soundName);
  void PlaySoundSpin();
  void PlaySoundRevive();
  void PlaySoundReward();
  void PlaySoundStartCrewmate();
  void PlaySoundStartImpostor();
  void PlaySoundOverTime();
  void PlaySoundWinCrewmate();
  void PlaySoundWinImposter();
  // On: after delay / 3 seconds both mixer volumes fall to -80 dB over twice that (ease-in
  // sine), then the coffin source starts its theme. Off: volumes back to 0 dB, theme stopped.
  void PlayCoffinTheme(bool isPlaying, float delay);

  // ---- state, for the screens and tests ----
  float bgVol = 1.0f;
  bool isPlayFootStep = false;
  bool isPlayCollisionSound = false;

  SoundData* GetSoundData() const { return soundData.Get(); }
  const std::shared_ptr<eng::AudioMixer>& GetAudioMixer() const { return audioMixer; }
  eng::AudioSource* BgMusic() const { return bgMusic.Get(); }
  eng::AudioSource* FxSound() const { return fxSound.Get(); }
  eng::AudioSource* FxSoundFootStep() const { return fxSoundFootStep.Get(); }
  eng::AudioSource* ClockTickFastSource() const { return clockTickFast.Get(); }
  eng::AudioSource* CoffinSource() const { return coffinSource.Get(); }
  eng::AudioSource* FxContinuousCollide() const { return fxContinuousCollide.Get(); }
  eng::AudioSource* FxLoopSound() const { return fxLoopSound.Get(); }

 private:
  using ClipPtr = std::shared_ptr<eng::AudioClip>;

  template <typename B> static void EngReflectExtra_(B& b) {
    b.template Method<static_cast<void (SoundManager::*)(GameSound)>(&SoundManager::PlayFxSound)>("PlayFxSound");
    b.template Method<static_cast<void (SoundManager::*)(GameSound)>(&SoundManager::StopSound)>("StopSound");
    b.template Method<static_cast<void (SoundManager::*)()>(&SoundManager::StopCollisionSound)>("StopCollisionSound");
  }

  template <typename E>
  static std::string ValueText(E value) {
    if constexpr (eng::NamedEnum<E>) {
      if (const auto* e = EngEnumInfo(static_cast<E*>(nullptr)).FindValue(static_cast<long long>(value)))
        return e->name;
    }
    return std::to_string(static_cast<long long>(value));
  }

  void EnsureSources();
  eng::AudioSource* MakeSource(const char* name, bool loop, const char* group);
  void PlayMusic(const ClipPtr& clip, float volume);
  void PlayMusic(const ClipPtr& clip) { PlayMusic(clip, bgVol); }
  void PlayResultJingle(const ClipPtr& jingle);
  void FadeOutMusic();
  void OneShot(const ClipPtr& clip);
  void OneShotWithTap(const ClipPtr& clip);
  void Tap();
  void ContinuousVibration();
  void StartRepeatingLoop(const ClipPtr& clip);
  eng::Routine IERepeatLoop(ClipPtr clip);
  void FadeMixer(const char* parameter, float delay, float duration, bool startThemeAtEnd);
  // The library's clip, or null after logging which one is missing.
  ClipPtr Library(ClipPtr SoundData::*clip, const char* name) const;
  ClipPtr LibraryAt(std::vector<ClipPtr> SoundData::*list, int index, const char* name) const;
  ClipPtr LibraryRandom(std::vector<ClipPtr> SoundData::*list, const char* name) const;

  eng::Ref<SoundData> soundData;
  std::shared_ptr<eng::AudioMixer> audioMixer;
  eng::Ref<eng::AudioSource> bgMusic;
  eng::Ref<eng::AudioSource> fxSound;
  eng::Ref<eng::AudioSource> fxSoundFootStep;
  eng::Ref<eng::AudioSource> clockTickFast;
  eng::Ref<eng::AudioSource> coffinSource;
  eng::Ref<eng::AudioSource> fxContinuousCollide;
  eng::Ref<eng::AudioSource> fxLoopSound;
};
