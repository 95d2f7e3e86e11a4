/*
 * Holds the review service in use behind a function-local static, which starts as one that only
 * logs. Replacing it destroys the former service, so a reference from Reviews() must not be kept
 * across the change.
 */
#include "game/services/ReviewService.h"

#include "engine/core/Log.h"

namespace yuki {
namespace {

// No store on this machine: the request is reported and answered at once.
class LoggedReviews : public ReviewService {
  public:
    std::shared_ptr<ReviewOperation> RequestReviewFlow() override {
        Log::Info("review: in-app review requested");
        return Done();
    }
    std::shared_ptr<ReviewOperation> LaunchReviewFlow(const ReviewInfo&) override {
        Log::Info("review: review flow launched");
        return Done();
    }

  private:
    static std::shared_ptr<ReviewOperation> Done() {
        // Each call gets an operation of its own; error keeps its default NoError, so a waiting
        // caller goes on to the launch.
        auto op = std::make_shared<ReviewOperation>();
        op->isDone = true;
        return op;
    }
};

std::unique_ptr<ReviewService>& Current() {
    static std::unique_ptr<ReviewService> service = std::make_unique<LoggedReviews>();
    return service;
}

}  // namespace

ReviewService& Reviews() { return *Current(); }

void UseReviewService(std::unique_ptr<ReviewService> service) {
    // Null brings the logging service back, which keeps the dereference in Reviews() valid.
    Current() = service ? std::move(service) : std::make_unique<LoggedReviews>();
}

}  // namespace yuki
