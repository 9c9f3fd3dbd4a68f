#pragma once
// The main-scene corner that sound lives in, headless: a vibration manager and a sound manager
// with the real clip library, in a fresh world per test, with the offline mixer quiet at both
// ends and the vibration record cleared.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioFormat.h"
#include "engine/audio/AudioMixerEngine.h"
#include "engine/store/PlayerPrefs.h"
#include "game/audio/AudioGameLink.h"
#include "game/audio/SoundManager.h"
#include "game/audio/VibrationManager.h"
#include "platform/device/VibrationDevice.h"
#include "tests/support/EngineFixture.h"

namespace audio_test {

// A clip of one constant value at the mixer's rate, so a mixed buffer shows exactly which clip
// is sounding (and how many at once).
inline std::shared_ptr<eng::AudioClip> Level(float value, float seconds = 0.5f, std::string name = "level") {
  int frames = static_cast<int>(seconds * eng::AudioFormat::kSampleRate);
  std::vector<float> data(static_cast<size_t>(frames) * 2, value);
  return eng::AudioClip::Create(std::move(name), frames, 2, eng::AudioFormat::kSampleRate, data);
}

class AudioWorld : public eng::test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    Quiet();
    eng::PlayerPrefs::DeleteAll();
    AudioGameLink::Reset();
    platform::VibrationDevice::ClearRequests();
  }
  void TearDown() override {
    EngineFixture::TearDown();
    Quiet();
    AudioGameLink::Reset();
  }

  // The stored settings apply at the manager's start, so set them before calling this.
  void MakeManagers() {
    eng::GameObject* main = eng::GameObject::Create("SoundManager");
    vibration = main->AddComponent<VibrationManager>();
    vibration->Init();
    sound = main->AddComponent<SoundManager>();
    KeepLibrary();
    Step();  // Start: settings applied
    platform::VibrationDevice::ClearRequests();
  }

  // The library's clips are shared by name while anything holds them: keeping them makes the
  // next test's library a cache hit instead of a reload.
  void KeepLibrary() {
    static std::vector<std::shared_ptr<eng::AudioClip>> kept;
    if (!kept.empty()) return;
    SoundData* data = sound->GetSoundData();
    for (auto* list : {&data->AudioBgs, &data->AudiosLobby}) kept.insert(kept.end(), list->begin(), list->end());
    kept.push_back(data->AudioMineExplode);
    kept.push_back(data->AudioClickBtn);
  }

  void Quiet() {
    mixer.StopAll();
    mixer.MixInto(nullptr, 0);
  }
  // The left channel of the next `frames` mixed frames, averaged: the sum of what sounds.
  float MixLevel(int frames = 64) {
    std::vector<float> out(static_cast<size_t>(frames) * 2);
    mixer.MixInto(out.data(), frames);
    float sum = 0;
    for (int i = 0; i < frames; ++i) sum += out[static_cast<size_t>(i) * 2];
    return sum / static_cast<float>(frames);
  }
  static int Requests(platform::VibrationKind kind) { return platform::VibrationDevice::Count(kind); }
  static int AllRequests() { return static_cast<int>(platform::VibrationDevice::requests().size()); }

  eng::AudioMixerEngine& mixer = eng::AudioMixerEngine::Instance();
  SoundManager* sound = nullptr;
  VibrationManager* vibration = nullptr;
};

}  // namespace audio_test
