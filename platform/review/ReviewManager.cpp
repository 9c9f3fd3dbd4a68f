/*
 * Simulates the store's review flow from settings. Both calls count themselves in ReviewRecord and
 * return a pending operation at once, which a scheduled callback finishes later with a result or
 * an error.
 */
#include "platform/review/ReviewManager.h"

#include "engine/runtime/World.h"
#include "platform/core/PlatformScheduler.h"
#include "platform/core/PlatformSettings.h"

namespace plat {

const char* ReviewErrorCodeName(ReviewErrorCode code) {
  switch (code) {
    case ReviewErrorCode::NoError: return "NoError";
    case ReviewErrorCode::PlayStoreNotFound: return "PlayStoreNotFound";
    case ReviewErrorCode::ErrorRequestingFlow: return "ErrorRequestingFlow";
    case ReviewErrorCode::ErrorLaunchingFlow: return "ErrorLaunchingFlow";
  }
  // Reached by a value outside the enum.
  return "NoError";
}

ReviewRecord& ReviewRecord::Get() { return eng::World::Get().GetSystem<ReviewRecord>(); }

std::shared_ptr<ReviewOperation<PlayReviewInfo>> ReviewManager::RequestReviewFlow() {
  auto op = std::make_shared<ReviewOperation<PlayReviewInfo>>();
  ++ReviewRecord::Get().requests;
  // The call is still counted, but nothing is scheduled, so the operation stays pending.
  if (PlatformSettings::Bool("review.neverAnswers", false)) return op;
  // The callback holds its own share of the operation, so it can finish even if the caller has let
  // go. The failure setting is read when the answer is due, not when the request is made.
  PlatformScheduler::Get().After(PlatformSettings::Number("review.requestSeconds", 0.3), [op] {
    if (PlatformSettings::Bool("review.requestFails", false))
      op->Finish(ReviewErrorCode::ErrorRequestingFlow, std::nullopt);
    else
      op->Finish(ReviewErrorCode::NoError, PlayReviewInfo{ReviewRecord::Get().nextInfoId++});
  });
  return op;
}

// The info is not examined; the outcome rests on the settings alone.
std::shared_ptr<ReviewOperation<ReviewLaunched>> ReviewManager::LaunchReviewFlow(const PlayReviewInfo&) {
  auto op = std::make_shared<ReviewOperation<ReviewLaunched>>();
  ++ReviewRecord::Get().launches;
  if (PlatformSettings::Bool("review.neverAnswers", false)) return op;
  PlatformScheduler::Get().After(PlatformSettings::Number("review.launchSeconds", 0.5), [op] {
    if (PlatformSettings::Bool("review.launchFails", false))
      op->Finish(ReviewErrorCode::ErrorLaunchingFlow, std::nullopt);
    else
      op->Finish(ReviewErrorCode::NoError, ReviewLaunched{});
  });
  return op;
}

}  // namespace plat
