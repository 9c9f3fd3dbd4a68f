#pragma once
// Stand-in for the store's in-app review SDK: a review flow is requested (answering a review
// info or an error), then launched with that info (answering nothing or an error). The store
// decides whether a dialog shows; the game learns nothing about it. Answers come on the main
// thread after review.requestSeconds / review.launchSeconds; review.requestFails and
// review.launchFails make them fail, review.neverAnswers leaves them pending.
#include <memory>
#include <optional>

#include "engine/runtime/EngineSystem.h"

namespace plat {

enum class ReviewErrorCode { NoError = 0, PlayStoreNotFound = 1, ErrorRequestingFlow = 2, ErrorLaunchingFlow = 3 };

const char* ReviewErrorCodeName(ReviewErrorCode code);

struct PlayReviewInfo {
  int id = 0;
};

// An operation in progress: done once the store has answered.
template <typename T>
class ReviewOperation {
 public:
  bool IsDone() const { return done_; }
  ReviewErrorCode Error() const { return error_; }
  const std::optional<T>& GetResult() const { return result_; }

  void Finish(ReviewErrorCode error, std::optional<T> result) {
    error_ = error;
    result_ = std::move(result);
    done_ = true;
  }

 private:
  bool done_ = false;
  ReviewErrorCode error_ = ReviewErrorCode::NoError;
  std::optional<T> result_;
};

struct ReviewLaunched {};

class ReviewManager {
 public:
  std::shared_ptr<ReviewOperation<PlayReviewInfo>> RequestReviewFlow();
  std::shared_ptr<ReviewOperation<ReviewLaunched>> LaunchReviewFlow(const PlayReviewInfo& info);
};

// What the store saw this run (tests).
class ReviewRecord : public eng::EngineSystem {
 public:
  static ReviewRecord& Get();
  int requests = 0;
  int launches = 0;
  int nextInfoId = 1;
};

}  // namespace plat
