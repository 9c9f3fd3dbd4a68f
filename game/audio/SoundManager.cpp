/*
 * Turns requests for named sounds into playback on seven audio sources, each with its own job. A
 * request is mapped to a clip by a switch or by the collision table, the clip is fetched from the
 * library by Library, LibraryAt or LibraryRandom, and a small playback method puts it on a source.
 * A failed look-up yields null, which the playback methods accept as silence. OnAwake must run
 * first, since later calls use the sources and the mixer without checking them. Music fades are
 * tweens keyed on the music source and mixer fades are keyed on the manager, so one kind can be
 * cancelled without the other.
 */
#include "game/audio/SoundManager.h"

#include <array>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/math/Random.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Transform.h"
#include "engine/serialize/AssetLoaders.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/tween/DOTween.h"
#include "game/audio/AudioGameLink.h"
#include "game/audio/VibrationManager.h"
#include "game/core/data/PlayerDataManager.h"
#include "game/util/Helper.h"
#include "game/util/Yielders.h"

namespace {

using ClipPtr = std::shared_ptr<eng::AudioClip>;

// How an in-level sound plays.
enum class Rule : uint8_t { OneShot, OneShotTap, Continuous, ContinuousVibrate, Loop, RepeatingLoop };

// One row of the collision table: which library field holds the clip, the field's name for the
// log, and how it plays. The clip is a pointer to member, so the table can be constant and built
// before a library exists.
struct CollisionEntry {
  ClipPtr SoundData::*clip;
  const char* name;
  Rule rule;
};

// Builds the member pointer and the logged name from one token, so the two cannot drift apart.
#define ENTRY(clip, rule) CollisionEntry{&SoundData::clip, #clip, Rule::rule}
// Indexed by IngameCollisionSound value - 1.
const std::array<CollisionEntry, 56> kCollisionTable = {{
    ENTRY(AudioPutKey, OneShotTap),          ENTRY(AudioOpenDoor, OneShot),
    ENTRY(AudioPunch, OneShotTap),           ENTRY(AudioHitted, OneShotTap),
    ENTRY(AudioPourPowder, Loop),            ENTRY(AudioPourLiquid, Continuous),
    ENTRY(AudioShakeLiquid, Continuous),     ENTRY(AudioMachineGun, Loop),
    ENTRY(AudioPistol, OneShotTap),          ENTRY(AudioBasketballDrop, Continuous),
    ENTRY(AudioBasketballDunk, OneShotTap),  ENTRY(AudioMilking, OneShot),
    ENTRY(AudioDogBark, OneShot),            ENTRY(AudioWaterTap, Loop),
    ENTRY(AudioSliceFruit, OneShotTap),      ENTRY(AudioBlender, OneShot),
    ENTRY(AudioHammer, OneShotTap),          ENTRY(AudioVacuum, ContinuousVibrate),
    ENTRY(AudioTrimmer, RepeatingLoop),      ENTRY(AudioFryFood, OneShot),
    ENTRY(AudioSlapHand, OneShotTap),        ENTRY(AudioTableTennis, OneShotTap),
    ENTRY(AudioTetrisClear, OneShotTap),     ENTRY(AudioMineExplode, OneShotTap),  // AudioBomb
    ENTRY(AudioDevilScream, Continuous),     ENTRY(AudioBabyCry, Continuous),
    ENTRY(AudioBabyHungry, Continuous),      ENTRY(AudioBabyHappy, ContinuousVibrate),
    ENTRY(AudioBabyEat, OneShot),            ENTRY(AudioShotHit, OneShotTap),
    ENTRY(AudioDevilPunchFly, OneShotTap),   ENTRY(AudioBabySleep, OneShot),
    ENTRY(AudioCarrotShot, OneShotTap),      ENTRY(AudioDogFood, OneShotTap),
    ENTRY(AudioHandWash, OneShotTap),        ENTRY(AudioDiaperImpact, OneShotTap),
    ENTRY(AudioThrow, OneShot),              ENTRY(AudioHitMole, OneShotTap),
    ENTRY(AudioCutWire, OneShotTap),         ENTRY(AudioHitFruit, OneShotTap),
    ENTRY(AudioPiggyBankBreak, OneShot),     ENTRY(AudioGolfHit, ContinuousVibrate),
    ENTRY(AudioHairCut, OneShotTap),         ENTRY(AudioObjectFall, OneShotTap),
    ENTRY(AudioDie, OneShot),                ENTRY(AudioPowerUp, Continuous),
    ENTRY(AudioFemaleHey, ContinuousVibrate), ENTRY(AudioMaleHey, ContinuousVibrate),
    ENTRY(AudioPingPongTable, Continuous),   ENTRY(AudioHammerSmashNail, ContinuousVibrate),
    ENTRY(AudioMatchesSpark, OneShotTap),    ENTRY(AudioMatchesFlame, Continuous),
    ENTRY(AudioCatDropLaptop, OneShotTap),   ENTRY(AudioHitWooden, Continuous),
    ENTRY(AudioLaptopError, OneShotTap),     ENTRY(AudioMovePeople, OneShotTap),
}};
#undef ENTRY

// Being noreturn, it can end a switch branch without a break or return after it. A GameSound of 42
// gives "soundEnum: GameSound value 42 is out of range".
[[noreturn]] void OutOfRange(const char* type, long long value) {
  throw std::out_of_range(std::string("soundEnum: ") + type + " value " + std::to_string(value) +
                          " is out of range");
}

}  // namespace

// Fetches a single-clip field and passes its spelling along, so a failed look-up logs the exact
// field name.
#define CLIP(name) Library(&SoundData::name, #name)

// ===========================================================================================
// Lifecycle
// ===========================================================================================

void SoundManager::OnAwake() {
  // When the inherited isDestroy flag is set, the method leaves before it loads or creates
  // anything.
  if (isDestroy) return;
  if (!soundData) {
    soundData = gameObject()->GetComponent<SoundData>();
    if (!soundData) soundData = gameObject()->AddComponent<SoundData>();
  }
  // The library has to be filled before EnsureSources, which takes the footstep clip from it.
  soundData->LoadMissingClips();
  if (!audioMixer) {
    std::string error;
    audioMixer = eng::AssetLoaders::Load<eng::AudioMixer>(kDefaultMixer, error);
    if (!audioMixer) {
      eng::Debug::LogError("SOUND: no mixer (" + error + "); music and effects play at full volume");
      audioMixer = eng::AudioMixer::Create("GameMixer");
    }
  }
  EnsureSources();
}

// Applies the stored settings to the sources made in OnAwake. SettingMusic also sets bgVol, the
// level that later music fades in to.
void SoundManager::Start() {
  SettingFxSound(PlayerDataManager::GetSoundSetting());
  SettingMusic(PlayerDataManager::GetMusicSetting());
  isPlayFootStep = false;
  isPlayCollisionSound = false;
}

// Fills in just the sources that are still unset, so those assigned in the scene keep their own
// clip, loop flag and mixer group. The library and the mixer must be ready before this runs.
void SoundManager::EnsureSources() {
  if (!bgMusic) bgMusic = MakeSource("BgMusic", true, "Music");
  if (!fxSound) fxSound = MakeSource("FxSound", false, "FX");
  if (!fxSoundFootStep) {
    fxSoundFootStep = MakeSource("FxSoundFootStep", true, "FX");
    fxSoundFootStep->SetClip(CLIP(AudioFootStep));
  }
  if (!clockTickFast) clockTickFast = MakeSource("ClockTickFast", true, "FX");
  if (!coffinSource) {
    // This source is kept even if the theme fails to load, because button clicks and the lobby
    // sound are played on it as one-shots.
    coffinSource = MakeSource("CoffinSource", false, nullptr);
    std::string error;
    auto theme = eng::AssetLoaders::Load<eng::AudioClip>("audio/CoffinTheme.wav", error);
    if (theme) coffinSource->SetClip(theme);
  }
  if (!fxContinuousCollide) fxContinuousCollide = MakeSource("FxContinuousCollide", false, "FX");
  if (!fxLoopSound) fxLoopSound = MakeSource("FxLoopSound", true, "FX");
}

// `group` null leaves the source on the master bus: the coffin source must outlive both fades.
eng::AudioSource* SoundManager::MakeSource(const char* name, bool loop, const char* group) {
  // Parenting the new object to the manager's transform makes the source part of the manager's own
  // hierarchy.
  eng::GameObject* child = eng::GameObject::Create(name, transform());
  auto* source = child->AddComponent<eng::AudioSource>();
  source->SetPlayOnAwake(false);
  source->SetLoop(loop);
  if (group) {
    // A group the mixer lacks costs only the routing: the source is still returned and usable, but
    // fades of that group will not reach it.
    if (auto g = audioMixer->FindGroup(group))
      source->SetOutputAudioMixerGroup(g);
    else
      eng::Debug::LogWarning(std::string("SOUND: mixer '") + audioMixer->name() + "' has no group '" + group + "'");
  }
  return source;
}

// ===========================================================================================
// PlayFxSound and StopSound
// ===========================================================================================

void SoundManager::PlayFxSound(LevelResult soundEnum) {
  // Switches on plain numbers because the header declares this enumeration without its
  // enumerators. Value 0 plays nothing and silences the effects source instead.
  switch (static_cast<int>(soundEnum)) {
    case 0: fxSound->Stop(); return;
    case 1: PlaySoundWinCrewmate(); return;
    case 2: PlaySoundWinImposter(); return;
    default: OutOfRange("LevelResult", static_cast<int>(soundEnum));
  }
}

// The switch has no default, so a compiler can warn about an enumerator that was forgotten. A
// value outside the enumeration falls through to the throw at the end.
void SoundManager::PlayFxSound(GameSound soundEnum) {
  switch (soundEnum) {
    case GameSound::BGM: PlayMusic(LibraryRandom(&SoundData::AudioBgs, "AudioBgs")); return;
    case GameSound::Footstep: PlayFootStep(); return;
    case GameSound::Spin: OneShot(CLIP(AudioSpinWheel)); return;
    case GameSound::Lobby:
      // Cuts effects still sounding on the shared source before the lobby music fades in.
      fxSound->Stop();
      PlayMusic(LibraryRandom(&SoundData::AudiosLobby, "AudiosLobby"));
      return;
    case GameSound::ClockTick: OneShot(CLIP(AudioClockTick)); return;
    case GameSound::RewardClick: OneShot(CLIP(AudioRewardClick)); return;
    case GameSound::ClockTickFast:
      // The fast and the faster tick share one source, so starting either replaces the other, and
      // StopSound needs a single Stop for both.
      clockTickFast->SetClip(CLIP(AudioClockTickFast));
      clockTickFast->Play();
      return;
    case GameSound::ClockTickFaster:
      clockTickFast->SetClip(CLIP(AudioClockTickFaster));
      clockTickFast->Play();
      return;
    case GameSound::TimeOver: OneShot(CLIP(AudioTimeOver)); return;
    case GameSound::TimeBonus: OneShot(CLIP(AudioMoreTime)); return;
    // Index 4 is the fifth background track. With fewer than five in the library, LibraryAt logs
    // the miss, PlayMusic gets null and the current music carries on.
    case GameSound::BGM_GAME_TUG: PlayMusic(LibraryAt(&SoundData::AudioBgs, 4, "AudioBgs")); return;
    case GameSound::Tap_Tug: OneShot(CLIP(AudioTapTug)); return;
    // A slap uses the continuous collision channel, so it is dropped while that channel is busy.
    // It skips the isPlayCollisionSound check, which belongs to PlayCollisionSound.
    case GameSound::Slap: CollisionSoundPlay(CLIP(AudioSlap), true); return;
    case GameSound::MarbleThrow: OneShot(CLIP(AudioMarbleThrow)); return;
    case GameSound::Marble_Landing: OneShot(CLIP(AudioMarbleLanding)); return;
    case GameSound::Power_Click: OneShot(CLIP(AudioPowerClick)); return;
  }
  OutOfRange("GameSound", static_cast<int>(soundEnum));
}

void SoundManager::PlayFxSound(TypeSoundIngame soundEnum) {
  // The enumeration counts from 1 and the list from 0, so value 1 picks index 0. Value 0 becomes
  // index -1, which LibraryAt logs without throwing.
  OneShot(LibraryAt(&SoundData::ListAudioCollects, static_cast<int>(soundEnum) - 1, "ListAudioCollects"));
}

void SoundManager::PlayFxSound(BreakableObjectSound soundEnum, eng::AudioSource* audioSource) {
  // These values start at 0 and serve directly as indices: Metal is 0, Rock is 2. The look-up
  // comes before the source check, so a missing clip is logged even when audioSource is null.
  ClipPtr clip = LibraryAt(&SoundData::BreakableObjectSounds, static_cast<int>(soundEnum), "BreakableObjectSounds");
  if (clip && audioSource) audioSource->PlayOneShot(clip);
}

// Plays on the caller's source, except for Tugging_Win, Player_Fall and HitBed, which are
// redirected to the shared effects source whatever was passed in. For those three a null
// audioSource still gives sound; for the others it means silence.
void SoundManager::PlayFxSound(Other soundEnum, eng::AudioSource* audioSource) {
  ClipPtr clip;
  eng::AudioSource* target = audioSource;
  switch (soundEnum) {
    case Other::MineExplode: clip = CLIP(AudioMineExplode); break;
    case Other::PuddleFall: clip = CLIP(AudioPuddleFall); break;
    case Other::Push: clip = CLIP(Push); break;
    case Other::PushFall: clip = CLIP(PushFall); break;
    case Other::Saw: clip = CLIP(SawHit); break;
    case Other::Spike_Down: clip = CLIP(SpikeDown); break;
    case Other::Spike_Up: clip = CLIP(SpikeUp); break;
    case Other::KnifePickedPup: clip = CLIP(KnifePickedUp); break;
    case Other::Tugging: clip = CLIP(AudioTugging); break;
    case Other::Tugging_Win: clip = CLIP(AudioTugWin); target = fxSound.Get(); break;
    case Other::Player_Fall:
      clip = LibraryRandom(&SoundData::AudioPlayerFalls, "AudioPlayerFalls");
      target = fxSound.Get();
      break;
    case Other::GlassBreak: clip = CLIP(GlassBreak); break;
    case Other::GlassLanding: clip = CLIP(GlassLanding); break;
    case Other::Jump: clip = CLIP(Jump); break;
    case Other::KnifeAttack: clip = CLIP(KnifeAttack); break;
    case Other::PlayerDie: clip = LibraryRandom(&SoundData::AudioPlayerDie, "AudioPlayerDie"); break;
    case Other::HitBed: clip = CLIP(HitBedSound); target = fxSound.Get(); break;
    // An unlisted value has no name to show, so ValueText falls back to its number, as in "17 is
    // not supported".
    default: throw std::invalid_argument(ValueText(soundEnum) + " is not supported");
  }
  if (clip && target) target->PlayOneShot(clip);
}

void SoundManager::StopSound(GameSound soundEnum) {
  switch (soundEnum) {
    case GameSound::BGM:
    case GameSound::Lobby: FadeOutMusic(); return;
    case GameSound::Footstep: StopFootStep(); return;
    case GameSound::ClockTickFast:
    case GameSound::ClockTickFaster: clockTickFast->Stop(); return;
    // These are one-shots on the shared effects source, so stopping one of them stops whatever
    // else is playing there.
    case GameSound::Spin:
    case GameSound::ClockTick:
    case GameSound::RewardClick: fxSound->Stop(); return;
    // Also reached by real enumerators that have no stop of their own, such as TimeOver or Slap;
    // they throw just like unknown numbers.
    default: OutOfRange("GameSound", static_cast<int>(soundEnum));
  }
}

void SoundManager::StopSound(LevelResult) { fxSound->Stop(); }

void SoundManager::StopSound(TypeSoundIngame) { fxSound->Stop(); }

void SoundManager::StopSound(Other soundEnum) {
  // Values other than MineExplode throw before anything is stopped.
  if (soundEnum != Other::MineExplode) OutOfRange("Other", static_cast<int>(soundEnum));
  fxSound->Stop();
}

// ===========================================================================================
// Music
// ===========================================================================================

void SoundManager::PlayMusic(const ClipPtr& clip, float volume) {
  // A failed look-up leaves the current music and its fade untouched.
  if (!clip) return;
  eng::AudioSource* music = bgMusic.Get();
  music->SetLoop(true);
  music->SetClip(clip);
  music->SetVolume(0.0f);
  // Removes whatever tween still drives this source: an older fade, a fade-out whose completion
  // would stop the new clip, or the bed that PlayResultJingle has waiting. It has to come before
  // the new tween, which has the same target and would be killed too.
  eng::DOTween::Kill(music);
  // With music switched off the target volume is 0, yet the clip still runs. Switching music on
  // later therefore makes it heard at once, part-way through the track.
  eng::DOTween::To(
      music, [music] { return music->volume(); }, [music](float v) { music->SetVolume(v); }, volume,
      kMusicFadeSeconds);
  music->Play();
}

// New music kills this fade, so its stop never cuts the music that replaced it.
void SoundManager::FadeOutMusic() {
  eng::AudioSource* music = bgMusic.Get();
  eng::DOTween::Kill(music);
  // Fades from the volume of the moment, so a fade-in interrupted at 0.4 goes down from 0.4
  // without a jump. The source stops only once the fade has completed.
  eng::DOTween::To(
      music, [music] { return music->volume(); }, [music](float v) { music->SetVolume(v); }, 0.0f,
      kMusicFadeSeconds)
      .OnComplete([music] { music->Stop(); });
}

// Stores the level for later fades as well as applying it now. The mute keeps the source silent
// even if a running fade goes on writing its volume.
void SoundManager::SettingMusic(bool isOn) {
  bgVol = isOn ? 1.0f : 0.0f;
  bgMusic->SetVolume(bgVol);
  bgMusic->SetMute(!isOn);
}

void SoundManager::SettingFxSound(bool isOn) {
  // clockTickFast and coffinSource are not in this list, so the effects setting leaves their
  // volume and mute as they are.
  for (eng::AudioSource* source : {fxSound.Get(), fxSoundFootStep.Get(), fxContinuousCollide.Get(), fxLoopSound.Get()}) {
    if (!source) continue;
    source->SetVolume(isOn ? 1.0f : 0.0f);
    source->SetMute(!isOn);
  }
}

bool SoundManager::IsOnVibration() { return eng::PlayerPrefs::GetInt(Helper::KeyOnVibration, 1) == 1; }

// ===========================================================================================
// Collision sounds
// ===========================================================================================

void SoundManager::EnableCollisionSound() { isPlayCollisionSound = true; }

// Looks up the table row and hands the clip to the channel its rule names. AudioVacuum, for
// example, is ContinuousVibrate: it goes to the continuous channel and vibrates when it starts.
// Requests made while collision sounds are disabled or outside the game are dropped without a log
// entry.
void SoundManager::PlayCollisionSound(IngameCollisionSound soundName) {
  if (!isPlayCollisionSound || !AudioGameLink::IsInGame()) return;
  int value = static_cast<int>(soundName);
  // Unlike the PlayFxSound switches, a value outside 1 to 56 is ignored, not thrown. Value 1 reads
  // row 0 and value 56 reads row 55.
  if (value < 1 || value > static_cast<int>(kCollisionTable.size())) return;
  const CollisionEntry& entry = kCollisionTable[static_cast<size_t>(value - 1)];
  ClipPtr clip = Library(entry.clip, entry.name);
  switch (entry.rule) {
    case Rule::OneShot: OneShot(clip); break;
    case Rule::OneShotTap: OneShotWithTap(clip); break;
    case Rule::Continuous: CollisionSoundPlay(clip, false); break;
    case Rule::ContinuousVibrate: CollisionSoundPlay(clip, true); break;
    case Rule::Loop: LoopSoundPlay(clip, false); break;
    case Rule::RepeatingLoop: StartRepeatingLoop(clip); break;
  }
}

// The vacuum plays on the continuous channel, so its stop addresses that channel: releasing
// the vacuum silences it instead of letting the clip run out.
void SoundManager::StopCollisionSound(IngameCollisionSound soundName) {
  if (!isPlayCollisionSound) return;
  switch (soundName) {
    case IngameCollisionSound::AudioPourPowder:
    case IngameCollisionSound::AudioWaterTap: fxLoopSound->Stop(); break;
    case IngameCollisionSound::AudioTrimmer:
      fxLoopSound->Stop();
      // Stopping the source is not enough for the trimmer: its coroutine would find the channel
      // idle at its next wake-up and start the loop again.
      StopAllCoroutines();
      break;
    case IngameCollisionSound::AudioPourLiquid:
    case IngameCollisionSound::AudioVacuum: fxContinuousCollide->Stop(); break;
    default: break;
  }
}

void SoundManager::StopCollisionSound() {
  fxSound->Stop();
  fxLoopSound->Stop();
  fxContinuousCollide->Stop();
  isPlayCollisionSound = false;
  // The repeating coroutine calls LoopSoundPlay directly and never reads isPlayCollisionSound, so
  // clearing the flag alone would not end it.
  StopAllCoroutines();
}

// The first sound wins: a request that arrives while the channel is playing is dropped, not
// queued, so a stream of contacts cannot restart the clip. The vibration comes after that check
// and accompanies only sounds that really start.
void SoundManager::CollisionSoundPlay(const ClipPtr& clip, bool playVibrate) {
  if (!clip || fxContinuousCollide->isPlaying()) return;
  fxContinuousCollide->SetClip(clip);
  fxContinuousCollide->Play();
  if (playVibrate) ContinuousVibration();
}

// Works like CollisionSoundPlay but on the looping source, which stays busy until it is stopped. A
// second loop request is ignored until then, even for a different clip.
void SoundManager::LoopSoundPlay(const ClipPtr& clip, bool playVibrate) {
  if (!clip || fxLoopSound->isPlaying()) return;
  fxLoopSound->SetClip(clip);
  fxLoopSound->Play();
  if (playVibrate) ContinuousVibration();
}

void SoundManager::PlayOneShot(const ClipPtr& clip, bool vibrate) {
  if (vibrate)
    OneShotWithTap(clip);
  else
    OneShot(clip);
}

void SoundManager::StartRepeatingLoop(const ClipPtr& clip) {
  // Keeps at most one repeating loop alive. A null clip still ends the previous one but starts
  // nothing.
  StopAllCoroutines();
  if (clip) StartCoroutine(IERepeatLoop(clip));
}

// The clip is taken by value so the coroutine owns a reference across its waits; the caller's
// variable is gone by the time it resumes. The loop has no exit of its own and relies on
// StopAllCoroutines.
eng::Routine SoundManager::IERepeatLoop(ClipPtr clip) {
  for (;;) {
    // Does nothing while the channel is busy. With a 2-second clip it looks again at about 2, 4
    // and 6 seconds and restarts the sound if the channel has fallen idle.
    LoopSoundPlay(clip, false);
    co_await Yielders::Get(clip->length());
  }
}

// ===========================================================================================
// One-shots and vibration
// ===========================================================================================

void SoundManager::OneShot(const ClipPtr& clip) {
  // The null check here lets callers pass a look-up result straight in.
  if (clip) fxSound->PlayOneShot(clip);
}

// The tap does not depend on the clip: a missing sound still gives the vibration.
void SoundManager::OneShotWithTap(const ClipPtr& clip) {
  OneShot(clip);
  Tap();
}

void SoundManager::Tap() {
  // Without a vibration manager the sound simply plays with no vibration.
  if (VibrationManager* vibration = AudioGameLink::GetVibrationManager()) vibration->PlayOneShot();
}

void SoundManager::ContinuousVibration() {
  if (VibrationManager* vibration = AudioGameLink::GetVibrationManager()) vibration->PlayContinuous(kCollisionVibrationMs);
}

// ===========================================================================================
// Named sounds
// ===========================================================================================

void SoundManager::PlayFootStep() {
  // The flag makes repeated calls while walking harmless: the looping clip is not restarted and
  // the joystick report is sent once per start, not once per call.
  if (isPlayFootStep) return;
  isPlayFootStep = true;
  fxSoundFootStep->Play();
  AudioGameLink::ReportFirstJoystick();
}

void SoundManager::StopFootStep() {
  fxSoundFootStep->Stop();
  // Must be cleared, or the next PlayFootStep would return at its first check and stay silent.
  isPlayFootStep = false;
}

void SoundManager::PlaySoundButton() {
  if (ClipPtr clip = CLIP(AudioClickBtn)) coffinSource->PlayOneShot(clip);
}

void SoundManager::PlayLobbySound(LobbySound soundName) {
  // Other lobby values are ignored rather than thrown. The clip goes to the coffin source, so it
  // is heard even with effects switched off.
  if (soundName != LobbySound::AudioNewMission) return;
  if (ClipPtr clip = CLIP(AudioNewMission)) coffinSource->PlayOneShot(clip);
}

void SoundManager::PlaySoundSpin() { OneShot(CLIP(AudioSpinWheel)); }
void SoundManager::PlaySoundRevive() { OneShot(CLIP(AudioRevive)); }
void SoundManager::PlaySoundReward() { OneShot(CLIP(AudioReward)); }
void SoundManager::PlaySoundStartCrewmate() { OneShot(CLIP(AudioStartCrewmate)); }
void SoundManager::PlaySoundStartImpostor() { OneShot(CLIP(AudioStartImpostor)); }
void SoundManager::PlaySoundOverTime() { OneShot(CLIP(AudioOverTime)); }
// The two outcomes take the longer path through PlayResultJingle because they also have to replace
// the music; the named sounds above are plain one-shots.
void SoundManager::PlaySoundWinCrewmate() { PlayResultJingle(CLIP(AudioWin)); }
void SoundManager::PlaySoundWinImposter() { PlayResultJingle(CLIP(AudioLose)); }

// The level's music is still fading out when the result screen opens: it is ducked at once so
// the two never add up past full scale, and after the jingle a quiet bed starts. Both tweens
// target the music source, so any music started meanwhile (the lobby, the next level) cancels
// the bed that was waiting.
void SoundManager::PlayResultJingle(const ClipPtr& jingle) {
  // The jingle plays on the effects source, so ducking and stopping the music source below does
  // not touch it.
  OneShot(jingle);
  eng::AudioSource* music = bgMusic.Get();
  // With no jingle there is nothing to make room for, so the music is left as it was.
  if (!jingle || !music) return;
  eng::DOTween::Kill(music);
  eng::DOTween::To(
      music, [music] { return music->volume(); }, [music](float v) { music->SetVolume(v); }, 0.0f,
      kJingleDuckSeconds)
      .OnComplete([music] { music->Stop(); });
  ClipPtr bed = LibraryRandom(&SoundData::AudiosLobby, "AudiosLobby");
  if (!bed) return;
  // Created after the Kill above, which would otherwise remove it. With a 3-second jingle the
  // music is silent by 0.15 s, and at 3 s the bed starts and rises to 1.0 * 0.3 = 0.3 within a
  // second. bgVol is read when the callback runs, so a setting changed during the jingle counts.
  eng::DOTween::Sequence().SetTarget(music).AppendInterval(jingle->length()).AppendCallback([this, bed] {
    PlayMusic(bed, bgVol * kResultBedVolume);
  });
}

// A second call restarts the fades rather than stacking a second pair on the same volumes.
void SoundManager::PlayCoffinTheme(bool isPlaying, float delay) {
  // The mixer fades are keyed on the manager, so this cancels them and a pending theme start but
  // leaves the music source's tweens running.
  eng::DOTween::Kill(this);
  if (!isPlaying) {
    audioMixer->SetFloat(kMusicVolume, 0.0f);
    audioMixer->SetFloat(kEffectVolume, 0.0f);
    coffinSource->Stop();
    return;
  }
  // The wait and the fade together fill the whole delay: for 3 seconds, d is 1, the fades run from
  // 1 s to 3 s and the theme starts at 3 s.
  float d = delay / 3.0f;
  FadeMixer(kMusicVolume, d, 2.0f * d, false);
  // Just one of the two fades carries the theme start, so it is triggered once.
  FadeMixer(kEffectVolume, d, 2.0f * d, true);
}

void SoundManager::FadeMixer(const char* parameter, float delay, float duration, bool startThemeAtEnd) {
  // The callbacks run long after this call returns, so they capture their own share of the mixer
  // and a copy of the parameter name.
  std::shared_ptr<eng::AudioMixer> mixer = audioMixer;
  std::string name = parameter;
  auto tween = eng::DOTween::To(
                   this,
                   [mixer, name] {
                     float dB = 0.0f;
                     mixer->GetFloat(name, dB);
                     return dB;
                   },
                   [mixer, name](float dB) { mixer->SetFloat(name, dB); }, eng::AudioMixer::kSilenceDb, duration)
                   .SetDelay(delay)
                   .SetEase(eng::Ease::InSine);
  if (startThemeAtEnd) {
    eng::Ref<eng::AudioSource> coffin = coffinSource;
    tween.OnComplete([coffin] {
      // The reference is tested when the fade ends, not when it is set up, since the source may no
      // longer exist by then.
      if (coffin) coffin->Play();
    });
  }
}

// ===========================================================================================
// Library look-ups: a missing clip is a scene fault, logged, and nothing plays
// ===========================================================================================

SoundManager::ClipPtr SoundManager::Library(ClipPtr SoundData::*clip, const char* name) const {
  SoundData* data = soundData.Get();
  // A missing library and an empty field are treated alike: both end in the log line and a null
  // clip.
  if (data && data->*clip) return data->*clip;
  eng::Debug::LogError(std::string("SOUND: the clip library has no ") + name);
  return nullptr;
}

SoundManager::ClipPtr SoundManager::LibraryAt(std::vector<ClipPtr> SoundData::*list, int index, const char* name) const {
  SoundData* data = soundData.Get();
  // A missing library counts as an empty list, so the range check rejects any index and the log
  // reports that it holds 0.
  size_t size = data ? (data->*list).size() : 0;
  // The sign is tested before the cast to an unsigned type. A slot that is in range but empty
  // counts as missing too.
  if (index >= 0 && static_cast<size_t>(index) < size && (data->*list)[static_cast<size_t>(index)])
    return (data->*list)[static_cast<size_t>(index)];
  eng::Debug::LogError(std::string("SOUND: the clip library's ") + name + " has no clip " + std::to_string(index) +
                       " (it holds " + std::to_string(size) + ")");
  return nullptr;
}

SoundManager::ClipPtr SoundManager::LibraryRandom(std::vector<ClipPtr> SoundData::*list, const char* name) const {
  SoundData* data = soundData.Get();
  int size = data ? static_cast<int>((data->*list).size()) : 0;
  // An empty list skips the random draw and asks for index 0, so LibraryAt does the logging. A
  // draw that lands on an empty slot is logged as well, not drawn again.
  return LibraryAt(list, size > 0 ? eng::Random::Range(0, size) : 0, name);
}

ENG_REGISTER(SoundManager);
