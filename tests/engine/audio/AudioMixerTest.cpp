/*
 * Checks how a mixer asset becomes a tree of groups with decibel volumes and named parameters, and
 * how the resulting gains reach the engine's buses. FromJson reads text and Load reads a file,
 * while AddGroup and ExposeParameter build the same tree in code. SetFloat changes the decibels of
 * one group, and the result can be read back as busGain on the process-wide engine, multiplied
 * down the chain of parents. An asset that cannot be loaded still gives a mixer, with the root
 * group alone, and an error in the log.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerEngine.h"
#include "tests/engine/audio/AudioTestKit.h"
#include "tests/support/LogCapture.h"

namespace eng::test {
namespace {

// Music names no parent and lands under the root, while Clicks sits below FX, giving a chain of
// three groups. Master is not listed but is there anyway, which makes four groups in all.
constexpr const char* kGameMixer = R"({
  "name": "GameMixer",
  "groups": [
    { "name": "Music", "volume": 0 },
    { "name": "FX", "parent": "Master", "volume": 0 },
    { "name": "Clicks", "parent": "FX", "volume": -6 }
  ],
  "exposedParameters": [
    { "name": "BGMVol", "group": "Music" },
    { "name": "FXVol", "group": "FX" }
  ]
})";

TEST(AudioMixerTest, DecibelsToLinearGain) {
  struct Case {
    float dB, gain;
  };
  // Gain is 10^(dB / 20) down to -80 dB, where it drops to 0. The formula would give 0.0001 at
  // -80, ten times the tolerance, so the cut-off is really tested; -79.9 is still on the curve.
  for (Case c : {Case{0, 1}, Case{-6, 0.501187f}, Case{-20, 0.1f}, Case{6, 1.995262f},
                 Case{-79.9f, 1.011579e-4f}, Case{-80, 0}, Case{-200, 0}})
    EXPECT_NEAR(AudioMixer::DecibelToLinear(c.dB), c.gain, 1e-5f) << c.dB << " dB";
}

TEST(AudioMixerTest, LoadsGroupsAndParameters) {
  LogCapture log;
  auto mixer = AudioMixer::FromJson(kGameMixer, "GameMixer.json");
  EXPECT_EQ(log.Count(LogType::Error), 0) << log.Dump();
  EXPECT_EQ(mixer->name(), "GameMixer");
  EXPECT_EQ(mixer->groupCount(), 4);
  auto clicks = mixer->FindGroup("Clicks");
  ASSERT_NE(clicks, nullptr);
  EXPECT_EQ(clicks->parent()->name(), "FX");
  EXPECT_EQ(clicks->parent()->parent()->name(), "Master");
  EXPECT_EQ(mixer->FindGroup("Music")->parent(), mixer->masterGroup().get());
  EXPECT_EQ(mixer->FindGroup("Nope"), nullptr);
  // The -6 dB of Clicks is all there is, since FX and Master add 0 dB.
  EXPECT_NEAR(clicks->effectiveGain(), 0.501187f, 1e-5f);
}

// A parameter moves its group's volume and every group below it; Clear restores the asset.
TEST(AudioMixerTest, ParametersSetGetClear) {
  auto mixer = AudioMixer::FromJson(kGameMixer, "GameMixer.json");
  auto fx = mixer->FindGroup("FX"), clicks = mixer->FindGroup("Clicks");
  auto& engine = AudioMixerEngine::Instance();

  EXPECT_TRUE(mixer->SetFloat("FXVol", -6.0f));
  float value = 1;
  EXPECT_TRUE(mixer->GetFloat("FXVol", value));
  EXPECT_FLOAT_EQ(value, -6.0f);
  EXPECT_NEAR(engine.busGain(fx->bus()), 0.501f, 1e-3f);
  // Clicks keeps its own -6 dB below the new -6 dB of FX: 0.501187 * 0.501187 is about 0.2512, the
  // same as -12 dB. No Mix is needed for the bus gain to change.
  EXPECT_NEAR(engine.busGain(clicks->bus()), 0.501187f * 0.501187f, 1e-5f);

  EXPECT_TRUE(mixer->SetFloat("FXVol", -80.0f));
  EXPECT_EQ(engine.busGain(clicks->bus()), 0.0f) << "-80 dB is silence";
  EXPECT_TRUE(mixer->ClearFloat("FXVol"));
  EXPECT_TRUE(mixer->GetFloat("FXVol", value));
  EXPECT_FLOAT_EQ(value, 0.0f);
  EXPECT_FLOAT_EQ(engine.busGain(fx->bus()), 1.0f);
}

TEST(AudioMixerTest, UnknownOrBadParameterIsRefused) {
  auto mixer = AudioMixer::FromJson(kGameMixer, "GameMixer.json");
  float value = 42;
  // The group is called Music, but the exposed name is BGMVol; parameters are found by their own
  // name.
  EXPECT_FALSE(mixer->SetFloat("MusicVol", -6));
  EXPECT_FALSE(mixer->GetFloat("MusicVol", value));
  EXPECT_FLOAT_EQ(value, 42.0f) << "untouched";
  EXPECT_FALSE(mixer->ClearFloat("MusicVol"));
  LogCapture log;
  // A NaN gain would turn every sample it touches into NaN, so it is refused with a warning that
  // names the mixer and the parameter, and the old value of 0 stays.
  EXPECT_FALSE(mixer->SetFloat("BGMVol", std::nanf("")));
  EXPECT_TRUE(mixer->GetFloat("BGMVol", value));
  EXPECT_FLOAT_EQ(value, 0.0f);
  EXPECT_TRUE(log.Contains(LogType::Warning, "AUDIO: mixer 'GameMixer': BGMVol")) << log.Dump();
}

// End to end: a voice routed to a group at -6 dB comes out at about half amplitude.
TEST_F(MixerTest, GroupParameterScalesMixedLevel) {
  auto mixer = AudioMixer::FromJson(kGameMixer, "GameMixer.json");
  ASSERT_TRUE(mixer->SetFloat("BGMVol", -6.0f));
  auto clip = ConstantClip(100, 1.0f);
  AudioMixerEngine::VoiceSettings s;
  s.bus = mixer->FindGroup("Music")->bus();
  engine.Play(*clip, s);
  EXPECT_TRUE(AllNear(Mix(50), 0, 50, 0.501f, 1e-3f));
}

TEST(AudioMixerTest, BuiltInCode) {
  auto mixer = AudioMixer::Create("Code");
  mixer->AddGroup("Music", "Master", -3.0f);
  mixer->AddGroup("Stingers", "Music", -3.0f);
  mixer->ExposeParameter("MasterVol", "Master");
  // Decibels add up along the chain: -3 and -3 make -6 dB, or 0.501187. Setting the root to -6 dB
  // below makes it -12 dB, or 0.251189.
  EXPECT_NEAR(mixer->FindGroup("Stingers")->effectiveGain(), 0.501187f, 1e-4f);
  EXPECT_TRUE(mixer->SetFloat("MasterVol", -6.0f));
  EXPECT_NEAR(mixer->FindGroup("Stingers")->effectiveGain(), 0.251189f, 1e-4f);
}

// A group handle keeps its mixer, and so its bus, alive.
TEST(AudioMixerTest, GroupHandleOutlivesMixerReference) {
  auto mixer = AudioMixer::FromJson(kGameMixer, "GameMixer.json");
  auto music = mixer->FindGroup("Music");
  mixer->SetFloat("BGMVol", -20.0f);
  mixer.reset();
  EXPECT_EQ(music->name(), "Music");
  EXPECT_NEAR(AudioMixerEngine::Instance().busGain(music->bus()), 0.1f, 1e-6f);
}

struct BadMixer {
  // Becomes the suffix of the test name, so it must be unique and use only letters, digits and
  // underscores.
  const char* label;
  const char* json;
  const char* error;  // a fragment of the logged error
};

class AudioMixerBadAssetTest : public ::testing::TestWithParam<BadMixer> {};

// Loading is all or nothing. DuplicateGroup and UnknownGroup hold a good group ahead of the faulty
// entry, yet the mixer must end up with the root alone and no parameter.
TEST_P(AudioMixerBadAssetTest, LoadsNothingAndSaysWhy) {
  LogCapture log;
  auto mixer = AudioMixer::FromJson(GetParam().json, "Bad.json");
  EXPECT_EQ(mixer->groupCount(), 1) << "only the root";
  EXPECT_FALSE(mixer->SetFloat("BGMVol", 0));
  // This checks the prefix that names the asset; the next line checks the reason, which for faulty
  // entries can include their index and name.
  EXPECT_TRUE(log.Contains(LogType::Error, "AUDIO: cannot load mixer 'Bad.json': "));
  EXPECT_TRUE(log.Contains(LogType::Error, GetParam().error)) << log.Dump();
}

// In Cycle, A names B before B is listed, and the expected error is the loop, not an unknown
// parent: a parent may come later in the list than its child. RootWithParent shows that an asset
// may list Master itself without it counting as a duplicate; it is the parent that is refused.
INSTANTIATE_TEST_SUITE_P(
    Assets, AudioMixerBadAssetTest,
    ::testing::Values(
        BadMixer{"NotJson", "{ groups: ", "not a JSON object"},
        BadMixer{"Array", "[1, 2]", "not a JSON object"},
        BadMixer{"GroupsNotArray", R"({"groups": {}})", "\"groups\" must be an array"},
        BadMixer{"NamelessGroup", R"({"groups": [{"volume": 0}]})", "groups[0]: needs a non-empty"},
        BadMixer{"VolumeText", R"({"groups": [{"name": "A", "volume": "loud"}]})",
                 "groups[0] (\"A\"): \"volume\" must be a number"},
        BadMixer{"DuplicateGroup", R"({"groups": [{"name": "A"}, {"name": "A"}]})",
                 "groups[1] (\"A\"): a group of that name already exists"},
        BadMixer{"UnknownParent", R"({"groups": [{"name": "A", "parent": "B"}]})",
                 "parent 'B' is not a group"},
        BadMixer{"Cycle",
                 R"({"groups": [{"name": "A", "parent": "B"}, {"name": "B", "parent": "A"}]})",
                 "is its own ancestor"},
        BadMixer{"RootWithParent",
                 R"({"groups": [{"name": "A"}, {"name": "Master", "parent": "A"}]})",
                 "the root group has no parent"},
        BadMixer{
            "UnknownGroup",
            R"({"groups": [{"name": "Music"}], "exposedParameters": [{"name": "BGMVol", "group": "Musik"}]})",
            "exposedParameters[0] (\"BGMVol\"): group 'Musik' is not a group"},
        BadMixer{
            "DuplicateParameter",
            R"({"exposedParameters": [{"name": "V", "group": "Master"}, {"name": "V", "group": "Master"}]})",
            "a parameter of that name already exists"}),
    [](const auto& p) { return std::string(p.param.label); });

TEST(AudioMixerTest, MissingFileGivesEmptyMixer) {
  LogCapture log;
  auto mixer = AudioMixer::Load("/nonexistent/Mixer.json");
  // The caller gets a mixer to work with, not a null, and the count is the root group.
  EXPECT_EQ(mixer->groupCount(), 1);
  EXPECT_TRUE(log.Contains(LogType::Error, "AUDIO: cannot load mixer '/nonexistent/Mixer.json'"));
}

TEST(AudioMixerTest, LoadsFromFile) {
  TempDir dir;
  auto mixer = AudioMixer::Load(dir.Write("Mixer.json", kGameMixer));
  // An empty mixer refuses BGMVol, so success here shows that the file's groups and parameters
  // were both read.
  EXPECT_TRUE(mixer->SetFloat("BGMVol", -6));
}

}  // namespace
}  // namespace eng::test
