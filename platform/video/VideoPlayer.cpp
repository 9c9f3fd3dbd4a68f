/*
 * Simulates a video player: it checks that the address could be played and shows a drawn still,
 * without decoding video. Play on an unprepared player goes through Prepare, whose delayed
 * callback reports an error or marks the player ready and starts it if asked. A generation number
 * ties each callback to the call that scheduled it.
 */
#include "platform/video/VideoPlayer.h"

#include <filesystem>

#include "engine/net/Reachability.h"
#include "engine/runtime/Ref.h"
#include "platform/core/PlatformScheduler.h"
#include "platform/core/PlatformSettings.h"

namespace plat {
namespace {

// Draws a 64 by 36 gradient with a triangle pointing right: row 18 is 8 pixels wide (x 26 to 33),
// row 25 just 1 and row 10 none.
std::shared_ptr<eng::Texture2D> PosterFrame() {
  auto tex = std::make_shared<eng::Texture2D>(64, 36);
  for (int y = 0; y < 36; ++y)
    for (int x = 0; x < 64; ++x) tex->SetPixel(x, y, eng::Color(0.15f + x / 128.0f, 0.2f, 0.35f + y / 72.0f, 1.0f));
  // A "play" triangle in the middle.
  for (int y = 10; y < 26; ++y)
    for (int x = 26; x < 26 + (8 - std::abs(y - 18)); ++x) tex->SetPixel(x, y, eng::Color::white());
  tex->Apply();
  tex->SetName("VideoPosterFrame");
  return tex;
}

bool StartsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

}  // namespace

void VideoPlayer::SetUrl(std::string url) {
  url_ = std::move(url);
  prepared_ = false;
  playing_ = false;
  playRequested_ = false;
  // Makes a callback still waiting for the old address drop out.
  ++prepareGeneration_;
}

void VideoPlayer::OnEnable() {
  if (playOnAwake_ && !url_.empty()) Play();
}

void VideoPlayer::Prepare() {
  uint64_t generation = ++prepareGeneration_;
  prepared_ = false;
  // The player may be destroyed during the delay, so the callback holds a Ref and tests it.
  eng::Ref<VideoPlayer> self(this);
  PlatformScheduler::Get().After(PlatformSettings::Number("video.prepareSeconds", 0.1), [self, generation] {
    VideoPlayer* p = self.Get();
    if (!p || p->prepareGeneration_ != generation) return;  // gone, or a new address since
    std::string error;
    if (StartsWith(p->url_, "file://")) {
      std::string path = p->url_.substr(7);  // "file:///abs/path" leaves "/abs/path"
      std::error_code ec;
      if (!std::filesystem::is_regular_file(path, ec)) error = "the video file is missing";
    } else if (StartsWith(p->url_, "http://") || StartsWith(p->url_, "https://")) {
      if (!eng::Reachability::IsReachable()) error = "the video address cannot be reached";
    } else {
      error = "unsupported video address";
    }
    if (!error.empty()) {
      p->errorReceived.Invoke(*p, error);
      return;
    }
    p->prepared_ = true;
    if (!p->texture_) p->texture_ = PosterFrame();
    // Set before prepareCompleted, so its listeners already see the player playing.
    if (p->playRequested_) p->playing_ = true;
    p->prepareCompleted.Invoke(*p);
  });
}

// Calling this during a pending Prepare restarts the wait: with 0.1 seconds, Prepare at 0 and Play
// at 0.05 get ready at about 0.15, and the first callback does nothing.
void VideoPlayer::Play() {
  playRequested_ = true;
  if (prepared_)
    playing_ = true;
  else
    Prepare();
}

void VideoPlayer::Stop() {
  playRequested_ = false;
  playing_ = false;
  // The next Play has to prepare again.
  prepared_ = false;
  ++prepareGeneration_;
}

}  // namespace plat

ENG_REGISTER(plat::VideoPlayer);
