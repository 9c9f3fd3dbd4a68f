/*
 * Checks the clip library component against the shipped content folder and against clips set by
 * hand. Adding the component to an active object fills its unset clips at once, while an inactive
 * object holds that back until it is switched on, which gives a test time to assign its own clips
 * or load from another folder. The last test goes through the shipped sound manager template and
 * checks that its sources, mixer groups and clips are already connected.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/runtime/Application.h"
#include "engine/serialize/Instantiate.h"
#include "engine/serialize/Template.h"
#include "game/audio/SoundData.h"
#include "tests/game/audio/AudioTestWorld.h"

namespace audio_test {
namespace {

class SoundDataTest : public AudioWorld {};

TEST_F(SoundDataTest, TheShippedLibraryIsComplete) {
  auto* data = eng::GameObject::Create("Library")->AddComponent<SoundData>();
  // The message is built only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(data->MissingClips().empty()) << "first missing: " << data->MissingClips().front();
  EXPECT_GE(data->AudioBgs.size(), 5u) << "the tug-of-war levels play entry 4";
  EXPECT_EQ(data->BreakableObjectSounds.size(), 3u) << "one per BreakableObjectSound";
  EXPECT_GE(data->ListAudioCollects.size(), 2u) << "one per collectible";
  EXPECT_GE(data->AudiosLobby.size(), 1u);
  for (const auto& clip : data->AudioBgs) {
    EXPECT_FALSE(clip->isPlaceholder());
    EXPECT_GT(clip->length(), 4.0f) << clip->name() << " is music, not a jingle";
  }
  EXPECT_FALSE(log.Contains(eng::LogType::Error, "SOUND"));
}

TEST_F(SoundDataTest, ClipsTheSceneSetAreKept) {
  eng::GameObject* go = eng::GameObject::Create("Library");
  // Inactive while the clips are assigned, so the fill on activation already finds them.
  go->SetActive(false);
  auto* data = go->AddComponent<SoundData>();
  auto own = Level(0.1f, 0.1f, "own");
  data->AudioHammer = own;
  data->AudioBgs = {own};
  go->SetActive(true);
  EXPECT_EQ(data->AudioHammer, own);
  EXPECT_EQ(data->AudioBgs.size(), 1u) << "a list the scene filled is not topped up";
  EXPECT_TRUE(data->AudioPunch) << "the rest come from the content folder";
}

TEST_F(SoundDataTest, AFolderWithoutClipsIsReportedAndLeavesClipsUnset) {
  eng::GameObject* go = eng::GameObject::Create("Library");
  go->SetActive(false);
  auto* data = go->AddComponent<SoundData>();
  // Loaded by hand on an inactive object: the usual fill has not run, so AudioPutKey is still
  // unset and the return value counts only this call's clips.
  EXPECT_EQ(data->LoadMissingClips("no-such-folder"), 0);
  EXPECT_TRUE(log.Contains(eng::LogType::Error, "no clip set and none in content/no-such-folder for AudioPutKey"));
  EXPECT_FALSE(data->AudioPutKey);
}

}  // namespace
}  // namespace audio_test

namespace audio_test {
namespace {

// The shipped template is what a main scene places: everything wired, nothing made in code.
TEST_F(SoundDataTest, TheSoundManagerTemplateIsWired) {
  eng::Template t = eng::LoadTemplate(SoundManager::Attribute().Name);
  ASSERT_TRUE(t) << log.Dump();
  auto* manager = eng::Instantiate<SoundManager>(t);
  ASSERT_NE(manager, nullptr) << log.Dump();
  EXPECT_EQ(manager->transform()->childCount(), 7) << "no source was missing, so none was added";
  EXPECT_EQ(manager->BgMusic()->outputAudioMixerGroup()->name(), "Music");
  EXPECT_EQ(manager->FxLoopSound()->outputAudioMixerGroup()->name(), "FX");
  EXPECT_EQ(manager->CoffinSource()->outputAudioMixerGroup(), nullptr) << "the coffin theme outlives both fades";
  EXPECT_EQ(manager->FxSoundFootStep()->clip()->name(), manager->GetSoundData()->AudioFootStep->name());
  EXPECT_TRUE(manager->GetAudioMixer()->FindGroup("FX"));
  // The group hands out a plain pointer; shared_from_this makes it comparable with the manager's
  // shared one, so this checks identity, not equal names.
  EXPECT_EQ(manager->GetAudioMixer(), manager->FxSound()->outputAudioMixerGroup()->audioMixer()->shared_from_this())
      << "sources and manager share one mixer";
  EXPECT_TRUE(manager->GetSoundData()->MissingClips().empty());
  EXPECT_FALSE(log.Contains(eng::LogType::Error, ""));
}

}  // namespace
}  // namespace audio_test
