#include "game/services/StoreReviewManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/services/ReviewService.h"

namespace yuki {
namespace {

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
    if (!Usable(manager) && World::HasCurrent()) {
        manager = FindInScene();
        if (!manager) manager = &GameObject::Create("StoreReviewManager").AddComponent<StoreReviewManager>();
    }
    if (!Usable(manager)) {
        Log::Error("Not Found StoreReviewManager.");
        return nullptr;
    }
    return manager;
}

void StoreReviewManager::RequestReview() { StartRoutine(RequestReviewAndroid()); }

Routine StoreReviewManager::RequestReviewAndroid() {
    auto request = Reviews().RequestReviewFlow();
    co_await WaitUntil([request] { return request->isDone; });
    if (request->error != ReviewErrorCode::NoError) co_return;
    auto launch = Reviews().LaunchReviewFlow(request->info);
    co_await WaitUntil([launch] { return launch->isDone; });
}

}  // namespace yuki
