#pragma once
// The game's analytics events and user properties. Calls made before the start-up service has
// initialised the platform (GameService::ServicesInitialized) wait in a bounded queue, oldest
// dropped first, and go out in order once it has (Flush, or the next call).
#include <cstddef>
#include <functional>
#include <string>

class Analytics {
 public:
  static void SetUserProperty(const std::string& key, const std::string& value);
  static void LogTapToPlay();
  // Once per installation (flag "first_use_joystik", set only when the event goes out).
  static void LogFirstLogJoystick();
  // "level_win_007"; the number is padded to three digits ("level_win_1234" needs none).
  static void LogEndGameWin(int lvl);
  static void LogEndGameLose(int lvl);
  static void LogCollectCoinLevel1(int value);
  static void LogTimeWinLevel1(int value);
  static void LogTimeLoseLevel1(int value);
  static void LogLevelCollectKeyTheFirst(int lvl);
  static void LogLevelCollectKeyTheSecond(int lvl);
  // Shares the once-only flag of LogLevelCollectKeyTheFirst: whichever goes first blocks the other.
  static void LogLevelCollectRainBowTheFirst(int lvl);
  static void LogLevelCollectRainBowTheSecond(int lvl);
  static void LogEventByName(const std::string& name);
  static void LogEventWatchVideo(const std::string& name);

  // "{0:000}": at least three digits, the sign in front ("-05" becomes "-005").
  static std::string Padded(int value);

  // Sends what waited for the services; does nothing until they are ready.
  static void Flush();
  static size_t QueuedCount();
  static void ResetState();
  static constexpr size_t kMaxQueued = 256;

 private:
  static bool Ready();
  static void Send(std::function<void()> call);
  static void SendOnce(const std::string& event, const char* flag, const char* after = nullptr);
};
