/*
 * Drives the sound manager through its public calls and judges it by what the offline mixer
 * produces, by the state of its sources and by the recorded vibration requests. Two clocks are
 * involved: Step moves game time, which runs fades, timed sequences and the end of clips, while
 * MixLevel pulls samples from the mixer without moving game time. Most tests first put
 * constant-level clips into the live library, so the mixed average tells which clip sounds and
 * whether another sounds with it. Collision sounds must be enabled before they play, and stored
 * settings must be written before the managers are made.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <vector>
#include <string>

#include "engine/tween/DOTween.h"
#include "game/audio/SoundOnEnable.h"
#include "game/core/data/PlayerDataManager.h"
#include "tests/game/audio/AudioTestWorld.h"

namespace audio_test {
namespace {

using platform::VibrationKind;
using GameSound = SoundManager::GameSound;
using Other = SoundManager::Other;

// Makes the managers before each test, with default settings. Tests that need other stored
// settings at start derive from AudioWorld instead and call MakeManagers themselves.
class SoundManagerTest : public AudioWorld {
 protected:
  void SetUp() override {
    AudioWorld::SetUp();
    MakeManagers();
  }
  // A reference to the manager's own data, so a clip assigned through it is the one the next play
  // call uses.
  SoundData& Library() { return *sound->GetSoundData(); }
};

// ===========================================================================================
// Collision sounds: only while enabled, and only in the game state
// ===========================================================================================

TEST_F(SoundManagerTest, CollisionSoundsAreSilentOutsideTheInGameState) {
  Library().AudioHammer = Level(0.3f);
  // Before the first in-game state.
  sound->PlayCollisionSound(IngameCollisionSound::AudioHammer);
  EXPECT_FALSE(sound->FxSound()->isPlaying()) << "collision sounds are off until the game state enables them";
  EXPECT_EQ(AllRequests(), 0) << "a refused sound does not vibrate either";

  // In game.
  sound->EnableCollisionSound();
  sound->PlayCollisionSound(IngameCollisionSound::AudioHammer);
  EXPECT_NEAR(MixLevel(), 0.3f, 1e-4f);
  EXPECT_EQ(Requests(VibrationKind::Tap), 1) << "the hammer is a one-shot with a tap";

  // Leaving the game state: every collision channel stops and later sounds are refused.
  sound->StopCollisionSound();
  EXPECT_NEAR(MixLevel(), 0.0f, 1e-6f);
  // The mixer was just shown to be silent, so a source playing here could only come from this
  // refused call.
  sound->PlayCollisionSound(IngameCollisionSound::AudioHammer);
  EXPECT_FALSE(sound->FxSound()->isPlaying());

  // Enabled, but the game controller says the game is in the lobby.
  bool inGame = false;
  // The query captures the flag by reference, so changing inGame below changes the answer without
  // registering it again.
  AudioGameLink::SetInGameQuery([&inGame] { return inGame; });
  sound->EnableCollisionSound();
  sound->PlayCollisionSound(IngameCollisionSound::AudioHammer);
  EXPECT_FALSE(sound->FxSound()->isPlaying()) << "the lobby is not the game state";
  inGame = true;
  sound->PlayCollisionSound(IngameCollisionSound::AudioHammer);
  EXPECT_TRUE(sound->FxSound()->isPlaying());
}

// The continuous channel ignores a new sound while one plays; so does the loop channel.
struct ChannelCase {
  const char* name;
  IngameCollisionSound first, second;
  // Pointers to members let one test body swap the right library clips and read the right source
  // for either channel.
  std::shared_ptr<eng::AudioClip> SoundData::*firstClip;
  std::shared_ptr<eng::AudioClip> SoundData::*secondClip;
  eng::AudioSource* (SoundManager::*channel)() const;
  // True for a channel whose clip runs out, false for one that loops until it is stopped; it picks
  // the second half of the test.
  bool endsByItself;
};

// Found by the test framework when it prints a parameter, so a failure shows the case name and not
// the raw bytes of the struct.
void PrintTo(const ChannelCase& c, std::ostream* os) { *os << c.name; }

class CollisionChannelTest : public SoundManagerTest, public ::testing::WithParamInterface<ChannelCase> {};

TEST_P(CollisionChannelTest, DropsASecondSoundWhileTheFirstPlays) {
  const ChannelCase& c = GetParam();
  Library().*c.firstClip = Level(0.2f, 0.2f, "first");
  Library().*c.secondClip = Level(0.5f, 0.2f, "second");
  sound->EnableCollisionSound();
  eng::AudioSource* channel = (sound->*c.channel)();

  sound->PlayCollisionSound(c.first);
  // Three frames leave the 0.2 s clip with 0.15 s to go, so the channel is surely busy when the
  // second sound arrives.
  Step(3);  // 0.05 s
  sound->PlayCollisionSound(c.second);
  EXPECT_EQ(channel->clip()->name(), "first") << "the second sound is dropped";
  // If both sounded the level would be 0.7, and if the second had replaced the first it would be
  // 0.5.
  EXPECT_NEAR(MixLevel(), 0.2f, 1e-4f) << "only the first sounds";

  if (c.endsByItself) {
    // 18 frames in all, or 0.3 s, against a clip of 0.2 s.
    Step(15);  // past the first clip's end
    EXPECT_FALSE(channel->isPlaying());
    sound->PlayCollisionSound(c.second);
    EXPECT_EQ(channel->clip()->name(), "second") << "a free channel takes the next sound";
  } else {
    // 33 frames in all, or 0.55 s: more than two full lengths of the clip, so only looping can
    // keep the channel playing.
    Step(30);
    EXPECT_TRUE(channel->isPlaying()) << "the loop channel loops until stopped";
    sound->StopCollisionSound(c.first);
    EXPECT_FALSE(channel->isPlaying());
  }
}

// The last argument turns each case name into the test's suffix, so the names must be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Channels, CollisionChannelTest,
    ::testing::Values(
        ChannelCase{"Continuous", IngameCollisionSound::AudioPourLiquid, IngameCollisionSound::AudioShakeLiquid,
                    &SoundData::AudioPourLiquid, &SoundData::AudioShakeLiquid, &SoundManager::FxContinuousCollide, true},
        ChannelCase{"Loop", IngameCollisionSound::AudioPourPowder, IngameCollisionSound::AudioWaterTap,
                    &SoundData::AudioPourPowder, &SoundData::AudioWaterTap, &SoundManager::FxLoopSound, false}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(SoundManagerTest, BombPlaysTheMineExplosionWithATap) {
  Library().AudioMineExplode = Level(0.4f);
  sound->EnableCollisionSound();
  sound->PlayCollisionSound(IngameCollisionSound::AudioBomb);
  EXPECT_NEAR(MixLevel(), 0.4f, 1e-4f) << "there is no bomb clip: the mine explosion plays";
  EXPECT_EQ(Requests(VibrationKind::Tap), 1);
}

TEST_F(SoundManagerTest, ContinuousWithVibrationBuzzesTwentyMillisecondsWhenItStarts) {
  sound->EnableCollisionSound();
  sound->PlayCollisionSound(IngameCollisionSound::AudioVacuum);
  sound->PlayCollisionSound(IngameCollisionSound::AudioVacuum);  // dropped: no second buzz
  // Stops the test when the count is wrong, because the next line reads the last request and needs
  // one to exist.
  ASSERT_EQ(Requests(VibrationKind::Vibrate), 1);
  EXPECT_EQ(platform::VibrationDevice::requests().back().milliseconds, 20);
  sound->StopCollisionSound(IngameCollisionSound::AudioVacuum);
  EXPECT_FALSE(sound->FxContinuousCollide()->isPlaying()) << "releasing the vacuum silences it";
}

// The trimmer re-applies the loop rule every clip length, so it sounds again after the loop
// channel ran out; its stop ends both the channel and the sequence.
TEST_F(SoundManagerTest, RepeatingLoopRestartsTheLoopChannelUntilStopped) {
  Library().AudioTrimmer = Level(0.25f, 0.1f, "trimmer");
  // With looping on, isPlaying would stay true throughout and a restart could not be told from the
  // loop itself.
  sound->FxLoopSound()->SetLoop(false);  // so the clip runs out between repeats
  sound->EnableCollisionSound();
  sound->PlayCollisionSound(IngameCollisionSound::AudioTrimmer);
  eng::AudioSource* loop = sound->FxLoopSound();
  EXPECT_TRUE(loop->isPlaying());

  // The order matters: a restart counts only after the channel was seen idle, so the first play
  // cannot pass for one. The clip lasts about 6 frames, so 30 frames leave room for several
  // repeats.
  bool ranOut = false, restarted = false;
  for (int frame = 0; frame < 30; ++frame) {
    Step();
    if (!loop->isPlaying()) ranOut = true;
    if (ranOut && loop->isPlaying()) restarted = true;
  }
  EXPECT_TRUE(ranOut);
  EXPECT_TRUE(restarted) << "the timed sequence starts the clip again";

  sound->StopCollisionSound(IngameCollisionSound::AudioTrimmer);
  // Half a second is about five clip lengths, enough for a sequence that survived the stop to show
  // itself.
  Step(30);
  EXPECT_FALSE(loop->isPlaying()) << "the stop ends the sequence too";
}

TEST_F(SoundManagerTest, StoppingAllCollisionSoundsEndsTheRepeatingLoop) {
  Library().AudioTrimmer = Level(0.25f, 0.1f, "trimmer");
  sound->FxLoopSound()->SetLoop(false);
  sound->EnableCollisionSound();
  sound->PlayCollisionSound(IngameCollisionSound::AudioTrimmer);
  sound->StopCollisionSound();
  // Without this, a surviving sequence would have its sounds refused and the test would pass for
  // the wrong reason.
  sound->EnableCollisionSound();  // enabling again does not bring the old sequence back
  Step(30);
  EXPECT_FALSE(sound->FxLoopSound()->isPlaying());
}

TEST_F(SoundManagerTest, SoundOnEnablePlaysWhenSwitchedOnAndStopsEverythingWhenOff) {
  // One second long, so the clip cannot end by itself before the prop is switched off.
  Library().AudioPourLiquid = Level(0.2f, 1.0f);
  sound->EnableCollisionSound();
  eng::GameObject* prop = eng::GameObject::Create("Prop");
  // The component acts when it is enabled, so the object stays inactive until soundName is set;
  // otherwise it would play the default value.
  prop->SetActive(false);
  prop->AddComponent<SoundOnEnable>()->soundName = IngameCollisionSound::AudioPourLiquid;
  prop->SetActive(true);
  EXPECT_TRUE(sound->FxContinuousCollide()->isPlaying());
  prop->SetActive(false);
  EXPECT_FALSE(sound->FxContinuousCollide()->isPlaying());
  EXPECT_FALSE(sound->isPlayCollisionSound) << "switching it off stops every collision sound";
}

// ===========================================================================================
// Settings
// ===========================================================================================

class SoundSettingsTest : public AudioWorld {};

TEST_F(SoundSettingsTest, ButtonClicksAreHeardWithSoundOff) {
  // Written before the managers exist, because the stored setting is applied at the manager's
  // start.
  PlayerDataManager::SetSoundSetting(false);
  MakeManagers();
  sound->GetSoundData()->AudioClickBtn = Level(0.3f);
  sound->GetSoundData()->AudioSpinWheel = Level(0.6f);
  EXPECT_TRUE(sound->FxSound()->mute()) << "the stored setting applies at start";

  sound->PlaySoundSpin();
  EXPECT_NEAR(MixLevel(), 0.0f, 1e-6f) << "effects are muted";
  sound->PlaySoundButton();
  // The spin clip was started too and no time has passed, so 0.3 rather than 0.9 shows that the
  // muted source adds nothing while the click is heard.
  EXPECT_NEAR(MixLevel(), 0.3f, 1e-4f) << "the click plays on the source the setting leaves alone";
}

TEST_F(SoundSettingsTest, MusicSettingOffKeepsMusicSilent) {
  PlayerDataManager::SetMusicSetting(false);
  MakeManagers();
  // Five entries with the same clip, so the level does not depend on which track BGM picks.
  sound->GetSoundData()->AudioBgs.assign(5, Level(0.5f, 2.0f));
  sound->PlayFxSound(GameSound::BGM);
  // About 1.17 s, past the one-second fade-in: the zero volume below is where the fade ended, not
  // where it began.
  Step(70);
  EXPECT_FLOAT_EQ(sound->BgMusic()->volume(), 0.0f) << "the fade-in aims at the music setting's volume";
  EXPECT_NEAR(MixLevel(), 0.0f, 1e-6f);

  // No step follows, so the volume has to change within this call and not through another fade.
  sound->SettingMusic(true);
  EXPECT_NEAR(MixLevel(), 0.5f, 1e-4f);
}

// ===========================================================================================
// Music fades
// ===========================================================================================

TEST_F(SoundManagerTest, MusicFadesInOverOneSecond) {
  Library().AudiosLobby = {Level(0.5f, 3.0f, "lobby")};
  sound->PlayFxSound(GameSound::Lobby);
  EXPECT_TRUE(sound->BgMusic()->isPlaying());
  EXPECT_TRUE(sound->BgMusic()->loop());
  // Half of the fade. The bounds below are wide so that they hold for an eased curve as well as a
  // straight one.
  Step(30);
  float half = sound->BgMusic()->volume();
  EXPECT_GT(half, 0.1f);
  EXPECT_LT(half, 1.0f);
  // 62 frames in all, two more than the one-second fade needs, which absorbs rounding in the
  // summed frame times.
  Step(32);
  EXPECT_FLOAT_EQ(sound->BgMusic()->volume(), 1.0f);
}

TEST_F(SoundManagerTest, StoppingMusicFadesItOutThenStops) {
  Library().AudioBgs.assign(5, Level(0.5f, 3.0f, "game"));
  sound->PlayFxSound(GameSound::BGM);
  // Lets the fade-in finish first, so the fade-out below starts from full volume.
  Step(62);
  sound->StopSound(GameSound::BGM);
  Step(30);
  EXPECT_TRUE(sound->BgMusic()->isPlaying()) << "still fading";
  EXPECT_LT(sound->BgMusic()->volume(), 1.0f);
  EXPECT_GT(sound->BgMusic()->volume(), 0.0f);
  Step(32);
  EXPECT_FALSE(sound->BgMusic()->isPlaying()) << "stopped once the fade is done";
}

TEST_F(SoundManagerTest, NewMusicCancelsAFadeOut) {
  Library().AudioBgs.assign(5, Level(0.5f, 3.0f, "game"));
  Library().AudiosLobby = {Level(0.25f, 3.0f, "lobby")};
  sound->PlayFxSound(GameSound::BGM);
  Step(62);
  sound->StopSound(GameSound::BGM);
  // Stops halfway through the fade-out, with about half a second left in which it could still stop
  // the source.
  Step(30);
  sound->PlayFxSound(GameSound::Lobby);
  // Checked before any step: the play call itself sets the volume to zero and does not carry on
  // from the half-faded level.
  EXPECT_FLOAT_EQ(sound->BgMusic()->volume(), 0.0f) << "new music starts silent and fades in";
  Step(70);  // well past the end of the old fade-out
  EXPECT_TRUE(sound->BgMusic()->isPlaying()) << "the cancelled fade-out never stops the new music";
  EXPECT_EQ(sound->BgMusic()->clip()->name(), "lobby");
  EXPECT_FLOAT_EQ(sound->BgMusic()->volume(), 1.0f);
}

// ===========================================================================================
// The result screens: the jingle over the level's music, then a quiet bed
// ===========================================================================================

// Frames of game time with the mixer kept in step; the loudest sample mixed meanwhile.
float StepAndPeak(eng::AudioMixerEngine& mixer, int frames, const std::function<void()>& step) {
  // The samples that belong to one frame of 1/60 s, so the mixer advances as far as game time
  // does. The division drops any remainder. The step passed in has to advance one such frame.
  const int perFrame = eng::AudioFormat::kSampleRate / 60;
  std::vector<float> out(static_cast<size_t>(perFrame) * 2);
  float peak = 0.0f;
  for (int f = 0; f < frames; ++f) {
    step();
    mixer.MixInto(out.data(), perFrame);
    // Goes over both channels and takes absolute values, since a negative peak clips just as a
    // positive one does.
    for (float v : out) peak = std::max(peak, std::fabs(v));
  }
  return peak;
}

// The real clips, as the game plays them: the level's music at full volume is told to fade as
// the result screen opens with its jingle and, half a second later, the reward chime.
TEST_F(SoundManagerTest, ResultJinglesStayBelowFullScaleThenAQuietBedPlays) {
  mixer.SetHeard(true);  // as with a device open: file clips decode when played
  // Puts the mixer back when the test leaves this scope, also when an ASSERT returns early. The
  // mixer is one shared instance, so the setting would otherwise carry over into later tests.
  struct Unheard {
    eng::AudioMixerEngine& m;
    ~Unheard() { m.SetHeard(false); }
  } unheard{mixer};
  // The numbers are cast to LevelResult below: 1 is the win and 2 the loss.
  for (int result : {1, 2}) {
    SCOPED_TRACE(result == 1 ? "win" : "lose");
    auto frame = [this] { Step(); };
    sound->PlayFxSound(GameSound::BGM);
    // 1.5 s, so the one-second fade-in is over and the jingle meets the music at its loudest.
    StepAndPeak(mixer, 90, frame);
    ASSERT_FLOAT_EQ(sound->BgMusic()->volume(), 1.0f);
    sound->StopSound(GameSound::BGM);
    sound->PlayFxSound(static_cast<LevelResult>(result));
    // The half second before the reward chime, in which the fading music and the jingle overlap.
    float peak = StepAndPeak(mixer, 30, frame);
    sound->PlaySoundReward();
    const auto& jingle = result == 1 ? Library().AudioWin : Library().AudioLose;
    // Runs for the jingle's full length, in frames: a 4 s jingle gives 240. Since 30 frames of it
    // have already played, this ends about half a second after the jingle does. The peak keeps the
    // louder of both stretches.
    peak = std::max(peak, StepAndPeak(mixer, static_cast<int>(jingle->length() * 60.0f), frame));
    EXPECT_LT(peak, 0.95f) << "nothing sounding together reaches full scale";

    // Another 1.5 s for the bed to fade in. Its peak is kept apart from the one above, because the
    // bed has a much lower limit.
    float bed = StepAndPeak(mixer, 90, frame);
    ASSERT_TRUE(sound->BgMusic()->isPlaying()) << "the screen is not left silent";
    const auto& lobby = Library().AudiosLobby;
    EXPECT_NE(std::find(lobby.begin(), lobby.end(), sound->BgMusic()->clip()), lobby.end()) << "a lobby tune";
    // The volume must have settled at the bed's own constant and not at the 1.0 that normal music
    // reaches.
    EXPECT_NEAR(sound->BgMusic()->volume(), SoundManager::kResultBedVolume, 1e-4f);
    EXPECT_GT(bed, 0.02f);
    EXPECT_LT(bed, 0.4f) << "a bed, not the full tune";
    // Silences what is left of the win round, so that it cannot add to the peaks of the lose
    // round.
    Quiet();
  }
}

TEST_F(SoundManagerTest, MusicStartedDuringTheJingleCancelsTheBed) {
  Library().AudioWin = Level(0.2f, 1.0f, "win");
  Library().AudioBgs.assign(5, Level(0.5f, 3.0f, "game"));
  sound->PlayFxSound(static_cast<LevelResult>(1));
  // About 0.17 s into a win clip of 1 s, so the bed is still waiting when the music starts.
  Step(10);
  sound->PlayFxSound(GameSound::BGM);  // retried before the jingle ended
  // Two seconds: past the moment the jingle would have ended and past the music's own fade-in. A
  // bed that was not cancelled would show here as another clip or a lower volume.
  Step(120);
  EXPECT_EQ(sound->BgMusic()->clip()->name(), "game");
  EXPECT_FLOAT_EQ(sound->BgMusic()->volume(), 1.0f);

  // One call changes the stored setting, the next tells the manager that is already running.
  PlayerDataManager::SetMusicSetting(false);
  sound->SettingMusic(false);
  sound->PlayFxSound(static_cast<LevelResult>(2));
  Step(200);
  EXPECT_NEAR(MixLevel(), 0.0f, 1e-6f) << "music off: no bed either";
}

TEST_F(SoundManagerTest, TugOfWarMusicIsTheFifthGameTrack) {
  // Overwrites entries 0 to 4 in place, so the library must hold at least five. Each name carries
  // its index, which lets bg4 prove that the fifth entry was picked.
  for (int i = 0; i < 5; ++i) Library().AudioBgs[static_cast<size_t>(i)] = Level(0.1f, 1.0f, "bg" + std::to_string(i));
  sound->PlayFxSound(GameSound::BGM_GAME_TUG);
  EXPECT_EQ(sound->BgMusic()->clip()->name(), "bg4");
}

// ===========================================================================================
// The general entry points
// ===========================================================================================

// Each value sounds its own clip on its own source (a level per clip shows which one plays).
TEST_F(SoundManagerTest, PlayFxSoundTablesPickTheirClip) {
  // One row per entry point: the library slot to fill and the call that should play it.
  struct Row {
    const char* what;
    std::shared_ptr<eng::AudioClip> SoundData::*clip;
    std::function<void()> play;
  };
  // The casts and enum types choose among the PlayFxSound overloads, so the table covers several
  // of them and PlayLobbySound.
  const Row rows[] = {
      {"Win", &SoundData::AudioWin, [&] { sound->PlayFxSound(static_cast<LevelResult>(1)); }},
      {"Lose", &SoundData::AudioLose, [&] { sound->PlayFxSound(static_cast<LevelResult>(2)); }},
      {"TimeBonus", &SoundData::AudioMoreTime, [&] { sound->PlayFxSound(GameSound::TimeBonus); }},
      {"Saw", &SoundData::SawHit, [&] { sound->PlayFxSound(Other::Saw); }},
      {"HitBed", &SoundData::HitBedSound, [&] { sound->PlayFxSound(Other::HitBed); }},
      {"Tugging_Win", &SoundData::AudioTugWin, [&] { sound->PlayFxSound(Other::Tugging_Win, nullptr); }},
      {"ClockTickFaster", &SoundData::AudioClockTickFaster, [&] { sound->PlayFxSound(GameSound::ClockTickFaster); }},
      {"NewMission", &SoundData::AudioNewMission, [&] { sound->PlayLobbySound(LobbySound::AudioNewMission); }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    Library().*row.clip = Level(0.35f, 0.5f, row.what);
    row.play();
    // Exactly one clip at 0.35 must sound: a wrong slot would give another level, and a second
    // copy would double it.
    EXPECT_NEAR(MixLevel(), 0.35f, 1e-4f);
    // No game time passes between rows, so without this the half-second clip would still sound and
    // the next row would read 0.7.
    Quiet();
  }

  Library().ListAudioCollects = {Level(0.1f), Level(0.45f)};
  // COLLECT_SPEED picks index 1, so by the v - 1 rule its value is 2.
  sound->PlayFxSound(TypeSoundIngame::COLLECT_SPEED);
  EXPECT_NEAR(MixLevel(), 0.45f, 1e-4f) << "collectible value v plays entry v - 1";
  Quiet();
  Library().BreakableObjectSounds = {Level(0.1f), Level(0.2f), Level(0.3f)};
  // Rock picks the last of the three entries, index 2.
  sound->PlayFxSound(SoundManager::BreakableObjectSound::Rock);
  EXPECT_NEAR(MixLevel(), 0.3f, 1e-4f);
}

TEST_F(SoundManagerTest, UnlistedValuesFail) {
  // Turns the outcome of a call into text, so one comparison covers the exception type and its
  // message. Any other exception type passes through and fails the test.
  auto message = [](const std::function<void()>& call) -> std::string {
    try {
      call();
    } catch (const std::invalid_argument& e) {
      return std::string("invalid: ") + e.what();
    } catch (const std::out_of_range&) {
      return "out of range";
    }
    return "no failure";
  };
  // A lobby sound is refused by this overload although PlayLobbySound plays the same value.
  EXPECT_EQ(message([&] { sound->PlayFxSound(LobbySound::AudioNewMission); }), "invalid: AudioNewMission is not supported");
  EXPECT_EQ(message([&] { sound->PlayFxSound(IngameCollisionSound::AudioHammer); }), "invalid: AudioHammer is not supported");
  EXPECT_EQ(message([&] { sound->StopSound(PlayVibrateType::CANCEL); }), "invalid: CANCEL is not supported");
  EXPECT_EQ(message([&] { sound->StopSound(GameSound::TimeOver); }), "out of range") << "GameSound values above 7";
  EXPECT_EQ(message([&] { sound->StopSound(Other::Push); }), "out of range");
  // These two values are accepted even though nothing was started, so stopping an idle sound is
  // not a failure.
  EXPECT_EQ(message([&] { sound->StopSound(Other::MineExplode); }), "no failure");
  EXPECT_EQ(message([&] { sound->StopSound(GameSound::ClockTick); }), "no failure");
}

TEST_F(SoundManagerTest, AShortLibraryIsLoggedAndPlaysNothing) {
  // Leaves entries 0 and 1, so the tug-of-war track at index 4 is out of reach. The missing clip
  // is logged and not thrown.
  Library().AudioBgs.resize(2);
  sound->PlayFxSound(GameSound::BGM_GAME_TUG);
  EXPECT_TRUE(log.Contains(eng::LogType::Error, "AudioBgs has no clip 4"));
  // NONE gives index -1 by the v - 1 rule, so the range check has to cover the low end as well as
  // the high end.
  sound->PlayFxSound(TypeSoundIngame::NONE);
  EXPECT_TRUE(log.Contains(eng::LogType::Error, "ListAudioCollects has no clip -1"));
}

// ===========================================================================================
// Footsteps and the coffin theme
// ===========================================================================================

TEST_F(SoundManagerTest, FootstepLoopStartsOnceAndReportsTheFirstJoystickUse) {
  int reports = 0;
  AudioGameLink::SetFirstJoystickReporter([&reports] { ++reports; });
  // The two calls are two ways to the same loop. The second finds it playing, so it neither
  // restarts the clip nor reports again.
  sound->PlayFxSound(GameSound::Footstep);
  sound->PlayFootStep();
  EXPECT_TRUE(sound->FxSoundFootStep()->isPlaying());
  EXPECT_TRUE(sound->FxSoundFootStep()->loop());
  EXPECT_EQ(reports, 1) << "a loop already playing is left alone";
  sound->StopSound(GameSound::Footstep);
  EXPECT_FALSE(sound->FxSoundFootStep()->isPlaying());
  EXPECT_FALSE(sound->isPlayFootStep);
}

TEST_F(SoundManagerTest, CoffinThemeFadesTheMixerThenPlays) {
  auto& m = *sound->GetAudioMixer();
  sound->PlayCoffinTheme(true, 3.0f);  // 1 s wait, then 2 s of fading
  // Half a second, inside the one-second wait, so the mixer still has its untouched level of 0 dB.
  Step(30);
  float music = 0, fx = 0;
  ASSERT_TRUE(m.GetFloat(SoundManager::kMusicVolume, music));
  EXPECT_FLOAT_EQ(music, 0.0f) << "still waiting";
  Step(90);  // 2 s in: halfway through the fade
  m.GetFloat(SoundManager::kMusicVolume, music);
  m.GetFloat(SoundManager::kEffectVolume, fx);
  // Strictly between the two ends, which shows a gradual fade without fixing its curve.
  EXPECT_LT(music, -5.0f);
  EXPECT_GT(music, -80.0f);
  EXPECT_FALSE(sound->CoffinSource()->isPlaying());
  // 185 frames in all, or about 3.08 s, just past the 3 s asked for.
  Step(65);
  m.GetFloat(SoundManager::kEffectVolume, fx);
  EXPECT_FLOAT_EQ(fx, -80.0f);
  EXPECT_TRUE(sound->CoffinSource()->isPlaying()) << "the theme starts when the effect fade ends";

  // With a length of zero the music level is back and the theme stopped before the call returns;
  // no step is needed.
  sound->PlayCoffinTheme(false, 0.0f);
  m.GetFloat(SoundManager::kMusicVolume, music);
  EXPECT_FLOAT_EQ(music, 0.0f);
  EXPECT_FALSE(sound->CoffinSource()->isPlaying());
}

}  // namespace
}  // namespace audio_test
