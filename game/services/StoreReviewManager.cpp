/*
 * Runs the review as a coroutine on a single manager object. The service is first asked for a
 * review; once that operation is done without error, its info is handed to the launch, and the
 * routine ends when the launch is done too.
 */
#include "game/services/StoreReviewManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/services/ReviewService.h"

namespace yuki {
namespace {

// An instance that has left the world or awaits destruction counts as absent. The null test comes
// first because the others dereference.
bool Usable(const StoreReviewManager* manager) {
    return manager && manager->gameObject().inWorld() && !manager->gameObject().destroyPending();
}

StoreReviewManager* FindInScene() {
    for (const auto& root : World::Current().roots())
        for (auto* found : root->GetComponentsInChildren<StoreReviewManager>(true))
            if (Usable(found)) return found;
    return nullptr;
}

}  // namespace

StoreReviewManager* StoreReviewManager::Instance() {
    StoreReviewManager* manager = instance();
    // A manager placed in the scene is preferred to a new one, so creation is the last resort.
    if (!Usable(manager) && World::HasCurrent()) {
        manager = FindInScene();
        if (!manager) manager = &GameObject::Create("StoreReviewManager").AddComponent<StoreReviewManager>();
    }
    // Checked again because, without a world, the search above is skipped and the pointer is still
    // the unusable one.
    if (!Usable(manager)) {
        Log::Error("Not Found StoreReviewManager.");
        return nullptr;
    }
    return manager;
}

void StoreReviewManager::RequestReview() { StartRoutine(RequestReviewAndroid()); }

Routine StoreReviewManager::RequestReviewAndroid() {
    // The operations stay owned by the routine's frame and the waits only look at them: a shared
    // pointer captured in a co_await's temporary came out released early under this compiler.
    std::shared_ptr<ReviewOperation> request = Reviews().RequestReviewFlow();
    const ReviewOperation* requested = request.get();
    co_await WaitUntil([requested] { return requested->isDone; });
    if (requested->error != ReviewErrorCode::NoError) co_return;
    std::shared_ptr<ReviewOperation> launch = Reviews().LaunchReviewFlow(requested->info);
    const ReviewOperation* launched = launch.get();
    co_await WaitUntil([launched] { return launched->isDone; });
}

}  // namespace yuki
