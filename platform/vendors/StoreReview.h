#pragma once
// The app store's in-app review service stand-in. A request answers in the next frame with review
// information, or with an error code when `--review fail` set the fail mode; a launch shows a
// "test review" notice over the game that closes on a tap or after a few seconds, then answers.
#include <cstdint>
#include <functional>
#include <optional>

namespace Vendors {

class StoreReview {
 public:
  enum class Mode : int32_t { Normal = 0, Fail = 1 };
  // The store's error codes; NoError on success.
  enum class ReviewErrorCode : int32_t { NoError = 0, PlayStoreNotFound = 1, ErrorRequestingFlow = 2, ErrorLaunchingFlow = 3 };
  struct ReviewInfo {
    int32_t id = 0;
  };
  using RequestAnswer = std::function<void(ReviewErrorCode error, std::optional<ReviewInfo> info)>;
  using LaunchAnswer = std::function<void(ReviewErrorCode error)>;

  static constexpr float NoticeSeconds = 3.0f;

  static void SetMode(Mode mode);
  static Mode CurrentMode();

  void RequestReviewFlow(RequestAnswer answer);
  void LaunchReviewFlow(const ReviewInfo& info, LaunchAnswer answer);
};

}  // namespace Vendors
