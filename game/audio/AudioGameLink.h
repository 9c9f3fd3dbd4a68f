#pragma once
// Where the game controller plugs into sound and vibration. Audio sits below the controller,
// so it asks through these hooks instead of naming the controller:
//  - the game-state query: collision sounds play only while it says "in game" (and the sound
//    manager has them enabled); with no query installed only the manager's own switch counts;
//  - the vibration manager the controller holds (else the first one found in the scenes);
//  - the first-joystick-use analytics report that the footstep loop triggers.
// Main thread only.
#include <functional>

class VibrationManager;

class AudioGameLink {
 public:
  static void SetInGameQuery(std::function<bool()> isInGame);
  static bool IsInGame();

  static void SetVibrationManager(VibrationManager* manager);
  // The controller's manager, or the first live one in the loaded scenes; null when there is none.
  static VibrationManager* GetVibrationManager();

  static void SetFirstJoystickReporter(std::function<void()> report);
  static void ReportFirstJoystick();

  // Removes every hook (tests).
  static void Reset();
};
