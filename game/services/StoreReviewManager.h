#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/SingleInstance.h"

namespace yuki {

// Asks the store for its in-app review; made on first use when the scene holds none.
class StoreReviewManager : public ComponentOf<StoreReviewManager>, public SingleInstance<StoreReviewManager> {
  public:
    // The review manager of the running world, found or created; nullptr (with the error line)
    // when there is no world to hold one.
    static StoreReviewManager* Instance();

    // Starts the review routine on this object.
    void RequestReview();
    // Waits for the service between its steps; a failed request ends it silently.
    Routine RequestReviewAndroid();
};

}  // namespace yuki
