/*
 * Holds the advert network in use in a function-local static that starts as NoAdverts and is never
 * left null, so Adverts() can dereference it unchecked.
 */
#include "game/services/AdvertService.h"

#include "game/services/AdvertSettings.h"
#include "game/services/NoAdverts.h"
#include "game/services/PlaceholderAdverts.h"

namespace yuki {
namespace {

std::unique_ptr<AdvertService>& Current() {
    static std::unique_ptr<AdvertService> service = std::make_unique<NoAdverts>();
    return service;
}

}  // namespace

AdvertService& Adverts() { return *Current(); }

void UseAdvertService(std::unique_ptr<AdvertService> service) {
    // Replacing the network destroys the previous one, so no reference from Adverts() may be kept
    // across this.
    Current() = service ? std::move(service) : std::make_unique<NoAdverts>();
}

void UseSampleAdverts() {
    UseAdvertService(std::make_unique<PlaceholderAdverts>(ShippedAdvertSettings().placeholder));
}

}  // namespace yuki
