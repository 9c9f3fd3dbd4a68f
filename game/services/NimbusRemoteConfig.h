#pragma once
// The game's front on remote configuration: one initialisation per run, a fetch that accepts
// values up to three hours old, and typed look-ups that answer the caller's default until the
// service has accepted its defaults and holds the key among its active values.
#include <string>

#include "platform/core/PlatformTask.h"

class NimbusRemoteConfig {
 public:
  static inline bool InitSuccess = false;

  static void RemoteConfigServiceInit();
  // The task ends once the fetch's continuation has run on the main thread.
  static plat::Task<plat::Unit> FetchData();

  static bool GetBoolConfig(const std::string& key, bool defaultValue);
  static int GetIntConfig(const std::string& key, int defaultValue);
  static float GetFloatConfig(const std::string& key, float defaultValue);
  static std::string GetStringConfig(const std::string& key, const std::string& defaultValue);

  // A new run: nothing initialised. Continuations of the old run that arrive later are ignored.
  static void ResetState();

 private:
  static void FetchComplete(const plat::Task<plat::Unit>& fetchTask);
  // The active value of `key` when look-ups may use it.
  static bool Lookup(const std::string& key, std::string& text);

  static inline bool isInit = false;
  static inline int run = 0;
};
