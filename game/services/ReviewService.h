#pragma once

#include <memory>

namespace yuki {

// What the game asks of the store's in-app review service; replaceable like the advert network.

enum class ReviewErrorCode { NoError, ServiceUnavailable };

struct ReviewInfo {};

// An asynchronous step of the review flow; the service fills it in and marks it done.
struct ReviewOperation {
    bool isDone = false;
    ReviewErrorCode error = ReviewErrorCode::NoError;
    ReviewInfo info;
};

class ReviewService {
  public:
    virtual ~ReviewService() = default;
    virtual std::shared_ptr<ReviewOperation> RequestReviewFlow() = 0;
    virtual std::shared_ptr<ReviewOperation> LaunchReviewFlow(const ReviewInfo& info) = 0;
};

// The service in use: until another is set, one that writes the request to the log and completes.
ReviewService& Reviews();
void UseReviewService(std::unique_ptr<ReviewService> service);

}  // namespace yuki
