/*
 * Wraps each analytics call in a closure and passes it to Send, which runs it at once when the
 * services are up and otherwise stores it in a shared queue. The queue empties in Flush, either
 * called directly or by the next Send, so events keep the order in which they were made. Once-only
 * events also use stored flags, read and written when the closure runs.
 */
#include "game/services/Analytics.h"

#include <cstdlib>
#include <deque>
#include <functional>

#include "engine/runtime/Debug.h"
#include "engine/store/PlayerPrefs.h"
#include "game/services/GameService.h"
#include "game/util/Helper.h"
#include "platform/analytics/AnalyticsService.h"

using eng::PlayerPrefs;
using plat::AnalyticsService;

namespace {

// Calls made before the services are up, replayed in order once they are. Each call runs its
// own checks (the once-only flags) when it is replayed, not when it was made.
struct Pending {
  std::deque<std::function<void()>> calls;
  int dropped = 0;
};

Pending& Queue() {
  // A local static is built on first use, so a call made during start-up finds a working queue
  // whatever the order of initialisation.
  static Pending pending;
  return pending;
}

}  // namespace

bool Analytics::Ready() {
  // A missing service counts as not ready, so calls made before it exists are queued too.
  GameService* service = GameService::Instance();
  return service && service->ServicesInitialized;
}

void Analytics::Send(std::function<void()> call) {
  if (Ready()) {
    // Waiting calls go first; without this a new event would overtake older ones.
    Flush();
    call();
    return;
  }
  Pending& queue = Queue();
  // At 256 waiting calls the next one pushes out the oldest. Only the first drop warns here; Flush
  // reports the total. With 300 early calls, 44 are dropped and the last 256 go out.
  if (queue.calls.size() >= kMaxQueued) {
    queue.calls.pop_front();
    if (queue.dropped++ == 0)
      eng::Debug::LogWarning("ANALYTICS: more than " + std::to_string(kMaxQueued) +
                             " calls wait for the services; dropping the oldest");
  }
  queue.calls.push_back(std::move(call));
}

void Analytics::Flush() {
  if (!Ready()) return;
  Pending& queue = Queue();
  if (queue.dropped > 0)
    eng::Debug::LogWarning("ANALYTICS: " + std::to_string(queue.dropped) +
                           " calls made before the services were ready were dropped");
  queue.dropped = 0;
  while (!queue.calls.empty()) {
    // The call is moved out and popped before it runs, so a call that itself ends in Send or Flush
    // finds a consistent queue and cannot run twice.
    auto call = std::move(queue.calls.front());
    queue.calls.pop_front();
    call();
  }
}

size_t Analytics::QueuedCount() { return Queue().calls.size(); }

// Waiting calls and the drop count are discarded without being sent.
void Analytics::ResetState() { Queue() = Pending{}; }

std::string Analytics::Padded(int value) {
  // Widened to long long first, because the absolute value of the lowest int does not fit in an
  // int. 42 gives "42", then one zero in front makes "042".
  std::string digits = std::to_string(std::llabs(static_cast<long long>(value)));
  if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
  return value < 0 ? "-" + digits : digits;
}

// Every call below runs through Send: at once when the services are up, else when they come up.

void Analytics::SetUserProperty(const std::string& key, const std::string& value) {
  Send([key, value] { AnalyticsService::Get().SetUserProperty(key, value); });
}

void Analytics::LogTapToPlay() {
  Send([] { AnalyticsService::Get().LogEvent("tap_to_play"); });
}

// Once-only events: `flag` is set when the event goes out; `after`, when given, must be set.
void Analytics::SendOnce(const std::string& event, const char* flag, const char* after) {
  // `event` is copied because callers often build it on the spot. `flag` and `after` are kept as
  // plain pointers, so they must point to text that lives until the replay, such as constants.
  Send([event, flag, after] {
    if (PlayerPrefs::GetInt(flag, 0) != 0 || (after && PlayerPrefs::GetInt(after, 0) != 1)) return;
    AnalyticsService::Get().LogEvent(event);
    PlayerPrefs::SetInt(flag, 1);
  });
}

void Analytics::LogFirstLogJoystick() { SendOnce("first_use_joystik", Helper::KeyFirstUseJoystick); }

void Analytics::LogEndGameWin(int lvl) { LogEventByName("level_win_" + Padded(lvl)); }

void Analytics::LogEndGameLose(int lvl) { LogEventByName("level_lose_" + Padded(lvl)); }

void Analytics::LogCollectCoinLevel1(int value) {
  Send([value] { AnalyticsService::Get().LogEvent("collect_coin_lvl_1", "coin", value); });
}

void Analytics::LogTimeWinLevel1(int value) {
  Send([value] { AnalyticsService::Get().LogEvent("time_win_level_1", "time", value); });
}

void Analytics::LogTimeLoseLevel1(int value) {
  Send([value] { AnalyticsService::Get().LogEvent("time_lose_level_1", "time", value); });
}

void Analytics::LogLevelCollectKeyTheFirst(int lvl) {
  SendOnce("collect_key_first_lvl_" + std::to_string(lvl), Helper::KeyCollectKeyTheFirst);
}

// Needs the first key's flag. If both key events wait in the queue, the first sets its flag to 1
// on replay and the second, run after it, then passes the check.
void Analytics::LogLevelCollectKeyTheSecond(int lvl) {
  SendOnce("collect_key_second_lvl_" + std::to_string(lvl), Helper::KeyCollectKeyTheSecond,
           Helper::KeyCollectKeyTheFirst);
}

void Analytics::LogLevelCollectRainBowTheFirst(int lvl) {
  SendOnce("collect_rain_bow_first_lvl_" + std::to_string(lvl), Helper::KeyCollectKeyTheFirst);
}

void Analytics::LogLevelCollectRainBowTheSecond(int lvl) {
  SendOnce("collect_rain_bow_second_lvl_" + std::to_string(lvl), Helper::KeyCollectRainBowTheSecond,
           Helper::KeyCollectKeyTheFirst);
}

void Analytics::LogEventByName(const std::string& name) {
  Send([name] { AnalyticsService::Get().LogEvent(name); });
}

void Analytics::LogEventWatchVideo(const std::string& name) {
  Send([name] { AnalyticsService::Get().LogEvent("event_watch_video", "watch_video", name); });
}
