#pragma once
// Stand-in video player: prepares a local file ("file://" address) or a web address and reports
// prepared; it shows a poster frame (a generated picture) as its texture, as decoding video is
// beyond this engine. A missing file or an unreachable address reports an error and never
// becomes prepared. Settings: video.prepareSeconds (0.1).
#include <memory>
#include <string>

#include "engine/render/Texture2D.h"
#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"
#include "platform/core/PlatformEvent.h"

namespace plat {

class VideoPlayer : public eng::MonoBehaviour {
  ENG_REFLECT(VideoPlayer, eng::MonoBehaviour, FIELDS(url_, playOnAwake_), METHODS(Prepare, Play, Stop));

 public:
  PlatformEvent<VideoPlayer&> prepareCompleted;
  PlatformEvent<VideoPlayer&, const std::string&> errorReceived;

  const std::string& url() const { return url_; }
  void SetUrl(std::string url);
  bool playOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool on) { playOnAwake_ = on; }

  void Prepare();
  bool isPrepared() const { return prepared_; }
  void Play();
  void Stop();
  bool isPlaying() const { return playing_; }
  // The current picture: the poster frame once prepared.
  std::shared_ptr<eng::Texture2D> texture() const { return texture_; }

  void OnEnable() override;

 private:
  std::string url_;
  bool playOnAwake_ = true;
  bool prepared_ = false;
  bool playing_ = false;
  bool playRequested_ = false;
  uint64_t prepareGeneration_ = 0;
  std::shared_ptr<eng::Texture2D> texture_;
};

}  // namespace plat
