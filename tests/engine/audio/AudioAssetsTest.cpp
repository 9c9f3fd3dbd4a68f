/*
 * Checks that an AudioSource described in scene JSON gets its fields, clip and mixer group, and
 * what happens when those assets are wrong. The fixture writes a real WAV and a mixer file into a
 * temporary content folder. LoadSpeaker wraps a piece of JSON into a one-object scene, loads it
 * and returns the source. A missing clip is tolerated and replaced by silence, whereas a bad group
 * reference fails the load.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/runtime/Application.h"
#include "engine/serialize/AssetLoaders.h"
#include "engine/serialize/Instantiate.h"
#include "engine/serialize/SceneFile.h"
#include "tests/engine/audio/AudioTestKit.h"
#include "tests/support/EngineFixture.h"

namespace eng::test {
namespace {

// Music's volume is exposed under the name BGMVol, and scripts set it by that name rather than by
// the group's.
constexpr const char* kMixer = R"({
  "groups": [ { "name": "Music" }, { "name": "FX", "volume": -6 } ],
  "exposedParameters": [ { "name": "BGMVol", "group": "Music" } ]
})";

// A content folder of its own with one clip and one mixer, and a world.
class AudioSceneTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    oldContent_ = Application::contentPath();
    Application::SetContentPath(dir_.path());
    // 2205 frames at 22050 Hz make a clip of 0.1 s.
    dir_.Write("audio/Ding.wav", WavBytes(WavSample::Pcm16, 1, 22050, 2205, 0.5f));
    dir_.Write("data/GameMixer.json", kMixer);
  }
  void TearDown() override {
    EngineFixture::TearDown();
    Application::SetContentPath(oldContent_);
    // The mixer engine is a single shared instance, so voices still playing would otherwise carry
    // over into the next test.
    AudioMixerEngine::Instance().StopAll();
  }
  // The fields are pasted in right after the type, so they must be one or more JSON members
  // without a trailing comma. A failed load yields no objects, and the result is then null with
  // the reason in error.
  AudioSource* LoadSpeaker(const std::string& fields, std::string& error) {
    std::string text =
        R"({"objects": [{"name": "Speaker", "components": [{"type": "AudioSource", )" + fields +
        "}]}]}";
    auto roots = LoadObjectsText(text, "speaker.json", error);
    return roots.empty() ? nullptr : roots[0]->GetComponent<AudioSource>();
  }

  TempDir dir_;
  std::filesystem::path oldContent_;
};

TEST_F(AudioSceneTest, SourceReadsItsFieldsAndAssets) {
  std::string error;
  AudioSource* s = LoadSpeaker(R"("clip": "audio/Ding.wav", "loop": true, "volume": 0.5,
      "pitch": 1.25, "mute": true, "playOnAwake": true,
      "outputAudioMixerGroup": "data/GameMixer.json#FX")",
                               error);
  ASSERT_NE(s, nullptr) << error;
  ASSERT_NE(s->clip(), nullptr);
  EXPECT_EQ(s->clip()->name(), "Ding");
  EXPECT_FLOAT_EQ(s->clip()->length(), 0.1f);
  EXPECT_TRUE(s->loop());
  EXPECT_FLOAT_EQ(s->volume(), 0.5f);
  EXPECT_FLOAT_EQ(s->pitch(), 1.25f);
  EXPECT_TRUE(s->mute());
  EXPECT_TRUE(s->isPlaying()) << "play on awake";
  ASSERT_NE(s->outputAudioMixerGroup(), nullptr);
  EXPECT_EQ(s->outputAudioMixerGroup()->name(), "FX");
  // The group belongs to the same mixer every other user of the asset gets.
  std::string mixerError;
  auto mixer = AssetLoaders::Load<AudioMixer>("data/GameMixer.json", mixerError);
  // Comparing pointers shows that the source and a direct load share one mixer, so a volume set
  // through one reaches the other.
  EXPECT_EQ(mixer.get(), s->outputAudioMixerGroup()->audioMixer());
  EXPECT_TRUE(mixer->SetFloat("BGMVol", -6));
}

// A missing sound is logged and plays silence; the level still loads.
TEST_F(AudioSceneTest, MissingClipLoadsAsSilence) {
  std::string error;
  AudioSource* s = LoadSpeaker(R"("clip": "audio/Nope.wav")", error);
  ASSERT_NE(s, nullptr) << error;
  // The clip is a placeholder rather than null, so the source still has something to play.
  ASSERT_NE(s->clip(), nullptr);
  EXPECT_TRUE(s->clip()->isPlaceholder());
  EXPECT_TRUE(log.Contains(LogType::Error, "AUDIO: cannot load clip")) << log.Dump();
}

TEST_F(AudioSceneTest, UnknownGroupIsASceneError) {
  struct Case {
    const char* group;
    const char* error;
  };
  // The cases are a group the mixer lacks, a reference without the # part, and one without the
  // file.
  for (Case c :
       {Case{"data/GameMixer.json#Drums", "has no group 'Drums'"},
        Case{"data/GameMixer.json", "<mixer file>#<group>"}, Case{"#FX", "<mixer file>#<group>"}}) {
    std::string error;
    AudioSource* s =
        LoadSpeaker(std::string(R"("outputAudioMixerGroup": ")") + c.group + "\"", error);
    EXPECT_EQ(s, nullptr) << c.group;
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }
}

// A copy shares the clip and group but plays on its own voices.
TEST_F(AudioSceneTest, InstantiatedSourcePlaysOnItsOwn) {
  std::string error;
  // Looping keeps the 0.1 s clip from ending on its own, so below only Stop can silence a source.
  AudioSource* original = LoadSpeaker(
      R"("clip": "audio/Ding.wav", "loop": true, "outputAudioMixerGroup": "data/GameMixer.json#FX")",
      error);
  ASSERT_NE(original, nullptr) << error;
  AudioSource* copy = Instantiate(original->gameObject())->GetComponent<AudioSource>();
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->clip(), original->clip());
  EXPECT_EQ(copy->outputAudioMixerGroup(), original->outputAudioMixerGroup());
  EXPECT_TRUE(copy->loop());
  EXPECT_TRUE(copy->isPlaying()) << "play on awake";
  // If the two sources shared a voice, stopping the copy would stop the original as well.
  copy->Stop();
  EXPECT_FALSE(copy->isPlaying());
  EXPECT_TRUE(original->isPlaying());
}

}  // namespace
}  // namespace eng::test
