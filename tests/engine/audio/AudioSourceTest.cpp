/*
 * Tests the sound component of a game object by what it reports and by the samples it adds to the
 * mix. Time moves in two ways: Step runs world frames, in which the audio system advances the
 * engine by the frame time, and Mix pulls an exact number of frames straight from the engine. Both
 * move the same voices, so a test that uses both has to add them up. The engine is one instance
 * for the whole process, which is why the fixture silences it around each test.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "tests/engine/audio/AudioTestKit.h"
#include "tests/support/EngineFixture.h"

namespace eng::test {
namespace {

// A world per test, and the process's mixer quiet at both ends.
class AudioSourceTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    Quiet();
    go = GameObject::Create("Speaker");
    source = go->AddComponent<AudioSource>();
  }
  void TearDown() override {
    // The base class goes first, so that Quiet also clears voices that are still there after its
    // teardown.
    EngineFixture::TearDown();
    Quiet();
  }
  // StopAll alone does not give the slots back; that takes a mixing pass. A pass of zero frames
  // does it without needing a buffer.
  void Quiet() {
    engine.StopAll();
    engine.MixInto(nullptr, 0);
  }
  std::vector<float> Mix(int frames) {
    // Two floats per frame, left and right. The fill value lies outside the clipped range of -1 to
    // 1, so a sample the engine failed to write shows up in the checks.
    std::vector<float> out(static_cast<size_t>(frames) * 2, -99.0f);
    engine.MixInto(out.data(), frames);
    return out;
  }

  AudioMixerEngine& engine = AudioMixerEngine::Instance();
  GameObject* go = nullptr;
  AudioSource* source = nullptr;
};

// Two one-shots of a constant 0.25: 0.5 where they overlap, 0.25 once the first has ended,
// and the source plays until the last sample of the second is out.
TEST_F(AudioSourceTest, OneShotsOverlapAndSum) {
  auto clip = ConstantClip(1000, 0.25f);
  source->PlayOneShot(clip);
  auto first = Mix(200);
  source->PlayOneShot(clip);
  // With the 200 frames before, this stops at 1199, one frame short of the second clip's end at
  // 1200. The Mix(2) below takes that last frame and one beyond it.
  auto both = Mix(999);
  EXPECT_TRUE(AllNear(first, 0, 200, 0.25f));
  EXPECT_TRUE(AllNear(both, 0, 800, 0.5f));
  EXPECT_TRUE(AllNear(both, 800, 999, 0.25f));
  EXPECT_TRUE(source->isPlaying());
  EXPECT_TRUE(AllNear(Mix(2), 0, 1, 0.25f));
  EXPECT_FALSE(source->isPlaying());
}

// Driven by world frames alone: offline, the audio system advances the mixer by frame time.
TEST_F(AudioSourceTest, LoopingSourcePlaysPastTheClipLength) {
  source->SetClip(ConstantClip(4800, 0.25f));  // 0.1 s
  source->SetLoop(true);
  source->Play();
  // Nine frames of 1/60 s are 7200 samples per channel; less one pass of 4800 that leaves 2400, or
  // 0.05 s.
  Step(9);  // 0.15 s
  EXPECT_TRUE(source->isPlaying());
  EXPECT_NEAR(source->time(), 0.05f, 1e-4f) << "wrapped around";
  EXPECT_TRUE(AllNear(Mix(480), 0, 480, 0.25f));
}

// The game clock and the mixed samples agree: a 0.1 s clip ends on the sixth 1/60 s frame.
TEST_F(AudioSourceTest, IsPlayingFollowsTheGameClock) {
  source->SetClip(ConstantClip(4800, 0.25f));
  source->Play();
  // Each step is 800 samples per channel: 2400 after three, 4000 after five, and the full 4800 on
  // the sixth.
  Step(3);
  EXPECT_NEAR(source->time(), 0.05f, 1e-4f);
  Step(2);
  EXPECT_TRUE(source->isPlaying());
  Step(1);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(source->time(), 0.0f);
}

TEST_F(AudioSourceTest, StopSilencesMainVoiceAndOneShotsInTheNextBuffer) {
  source->SetClip(ConstantClip(48000, 0.25f));
  source->SetLoop(true);
  source->Play();
  source->PlayOneShot(ConstantClip(48000, 0.1f));
  EXPECT_TRUE(AllNear(Mix(64), 0, 64, 0.35f));
  // Stop ends the one-shots as well, unlike SetClip, which ends just the main voice.
  source->Stop();
  EXPECT_FALSE(source->isPlaying()) << "at once, before any mixing";
  EXPECT_TRUE(AllNear(Mix(64), 0, 64, 0.0f));
  EXPECT_EQ(source->time(), 0.0f);
}

struct SwitchOff {
  const char* label;
  // A plain function pointer, so the lambdas in the table below cannot capture anything.
  void (*act)(GameObject*, AudioSource*);
};

// AudioSourceTest already brings in the test base class, so only the parameter interface is added;
// TestWithParam would bring in a second one.
class AudioSourceSwitchOffTest : public AudioSourceTest,
                                 public ::testing::WithParamInterface<SwitchOff> {};

// Whatever takes the source out of play stops everything it plays.
TEST_P(AudioSourceSwitchOffTest, StopsItsVoices) {
  source->SetClip(ConstantClip(48000, 0.25f));
  source->Play();
  source->PlayOneShot(ConstantClip(48000, 0.25f));
  GetParam().act(go, source);
  Step();  // deferred destruction happens at the end of the frame
  // Three of the five acts destroy the source, so from here on the checks ask the engine and leave
  // go and source alone.
  EXPECT_TRUE(AllNear(Mix(64), 0, 64, 0.0f));
  // Silence could also come from a voice that is paused or muted; the count shows that the slots
  // are free again.
  EXPECT_EQ(engine.voicesInUse(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, AudioSourceSwitchOffTest,
    ::testing::Values(
        SwitchOff{"Disable", [](GameObject*, AudioSource* s) { s->SetEnabled(false); }},
        SwitchOff{"Deactivate", [](GameObject* g, AudioSource*) { g->SetActive(false); }},
        SwitchOff{"DestroySource", [](GameObject*, AudioSource* s) { Object::Destroy(s); }},
        SwitchOff{"DestroyObject", [](GameObject* g, AudioSource*) { Object::Destroy(g); }},
        SwitchOff{"DestroyNow", [](GameObject* g, AudioSource*) { Object::DestroyImmediate(g); }}),
    [](const auto& p) { return std::string(p.param.label); });

TEST_F(AudioSourceTest, PauseHoldsAndResumes) {
  source->SetClip(ConstantClip(4800, 0.25f));
  source->Play();
  Mix(1200);
  source->Pause();
  EXPECT_FALSE(source->isPlaying()) << "paused is not playing";
  // As many frames as the whole clip has, so a voice that moved while paused would be over.
  EXPECT_TRUE(AllNear(Mix(4800), 0, 4800, 0.0f));
  EXPECT_NEAR(source->time(), 0.025f, 1e-6f);
  source->UnPause();
  EXPECT_TRUE(source->isPlaying());
  EXPECT_TRUE(AllNear(Mix(1200), 0, 1200, 0.25f));
  source->Pause();
  source->Play();  // resumes rather than restarting
  // Two runs of 1200 frames make 2400, or 0.05 s, and the resume must not lose them.
  EXPECT_NEAR(source->time(), 0.05f, 1e-6f);
  source->Play();  // a playing source restarts
  Mix(10);
  EXPECT_NEAR(source->time(), 10.0f / 48000.0f, 1e-6f);
}

// Volume, one-shot scale, mute and the mixer group all multiply, and reach playing voices.
TEST_F(AudioSourceTest, VolumeMuteAndGroupScaleTheLevel) {
  auto mixer = AudioMixer::Create("Game");
  mixer->AddGroup("FX");
  mixer->ExposeParameter("FXVol", "FX");
  source->SetVolume(0.5f);
  source->PlayOneShot(ConstantClip(48000, 1.0f), 0.5f);
  EXPECT_TRUE(AllNear(Mix(10), 0, 10, 0.25f));
  // The one-shot is already playing, so the source has to move a live voice to the group's bus,
  // not just remember the group for the next one.
  source->SetOutputAudioMixerGroup(mixer->FindGroup("FX"));
  ASSERT_TRUE(mixer->SetFloat("FXVol", -6.0f));
  EXPECT_TRUE(AllNear(Mix(10), 0, 10, 0.25f * 0.501187f, 1e-5f));
  source->SetVolume(2.0f);
  EXPECT_EQ(source->volume(), 1.0f) << "clamped";
  // The volume is now 1 after clamping, so the one-shot's own scale of 0.5 and the group's
  // 0.501187 remain.
  EXPECT_TRUE(AllNear(Mix(10), 0, 10, 0.5f * 0.501187f, 1e-5f));
  source->SetMute(true);
  EXPECT_TRUE(AllNear(Mix(10), 0, 10, 0.0f));
  EXPECT_TRUE(source->isPlaying()) << "a muted source still plays";
  source->SetMute(false);
  source->PlayOneShot(ConstantClip(48000, 1.0f), 0.5f);  // takes the group and mute as they are
  // The first one-shot is still running, so two equal voices add up.
  EXPECT_TRUE(AllNear(Mix(10), 0, 10, 2 * 0.5f * 0.501187f, 1e-5f));
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsWhenTheObjectComesAlive) {
  auto clip = ConstantClip(4800, 0.25f);
  for (bool playOnAwake : {true, false}) {
    GameObject* g = GameObject::Create("Jingle");
    // The object is switched off before the source is added, so the clip and the flag are both set
    // by the time SetActive(true) brings it alive.
    g->SetActive(false);
    auto* s = g->AddComponent<AudioSource>();
    s->SetClip(clip);
    s->SetPlayOnAwake(playOnAwake);
    EXPECT_FALSE(s->isPlaying());
    g->SetActive(true);
    EXPECT_EQ(s->isPlaying(), playOnAwake);
  }
}

TEST_F(AudioSourceTest, RefusesToPlayWhenDisabledOrGivenNoClip) {
  // With this on, enabling the source again below could start the clip and spoil the check that
  // follows PlayOneShot(nullptr).
  source->SetPlayOnAwake(false);
  source->SetClip(ConstantClip(4800, 0.25f));
  source->SetEnabled(false);
  source->Play();
  source->PlayOneShot(source->clip());
  EXPECT_FALSE(source->isPlaying());
  EXPECT_TRUE(log.Contains(LogType::Warning, "AUDIO: Play on 'Speaker' ignored")) << log.Dump();
  source->SetEnabled(true);
  source->PlayOneShot(nullptr);
  EXPECT_TRUE(log.Contains(LogType::Warning, "AUDIO: PlayOneShot was given no clip"));
  EXPECT_FALSE(source->isPlaying());
  source->SetClip(nullptr);
  source->Play();
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, NewClipStopsTheMainVoiceOnly) {
  source->SetClip(ConstantClip(48000, 0.25f));
  source->Play();
  source->PlayOneShot(ConstantClip(48000, 0.1f));
  source->SetClip(ConstantClip(48000, 0.5f));
  // The old main voice at 0.25 is gone and the new clip waits for Play, which leaves the
  // one-shot's 0.1. After Play the mix is 0.5 + 0.1.
  EXPECT_TRUE(AllNear(Mix(10), 0, 10, 0.1f));
  source->Play();
  EXPECT_TRUE(AllNear(Mix(10), 0, 10, 0.6f));
}

}  // namespace
}  // namespace eng::test
