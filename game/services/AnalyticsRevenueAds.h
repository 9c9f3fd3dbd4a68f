#pragma once
// Ad revenue reporting: one analytics event per paid impression, and one aggregated event per
// ad format whenever the revenue collected for it passes a remotely tuned threshold or its
// collection period has run out. The collected amount and the period start of each format are
// stored, so collection carries over between runs.
#include <string>

#include "game/services/AdFormat.h"
#include "game/services/ImpressionData.h"
#include "platform/core/PlatformTask.h"

class AnalyticsRevenueAds {
 public:
  static inline std::string AttributionDeviceID;
  static inline std::string AnalyticsInstanceID;

  static void Init();
  static void SendEvent(const ImpressionData& data, AdFormat type);
  // Posts one impression to the studio's collection server. The task ends on the main thread
  // once the answer (or the error) has been logged.
  static plat::Task<plat::Unit> SendEventServer(const ImpressionData& data, AdFormat type);

  // Whether a collection period that started at `stringTimeCheck` (stored text) has run out
  // after `maxDays` days counted from that day's midnight. Empty text: not over; unreadable: over.
  static bool CheckConditionDay(const std::string& stringTimeCheck, int maxDays);

  static constexpr const char* kServerPath = "/api/firebase_analystic";

  static void ResetState();

 private:
  static void SendEventRealtime(const ImpressionData& data, AdFormat type);
  static void SendEventThreshold(const ImpressionData& data, AdFormat type);
  static void LogRevenueEvent(const char* name, const ImpressionData& data, double value);

  static inline int run = 0;
};
