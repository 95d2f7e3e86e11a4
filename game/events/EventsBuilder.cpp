#include "game/events/EventsBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/scene/Light.h"
#include "engine/scene/VisualEffect.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/events/CompassGimic.h"
#include "game/events/DayClosing.h"
#include "game/events/EventManager.h"
#include "game/events/EventObject.h"

namespace yuki {

namespace {
// The blizzard of the night is far denser than the day's snow.
constexpr float kBlizzardSpawnRate = 12000.0f;
constexpr float kTorchRange = 12.0f;

GameObject& Hidden(GameObject& object) {
    object.SetActive(false);
    return object;
}
}  // namespace

EventManager& BuildEventManager(EventDataBase eventDataBase, GameObject& canvas, GameObject* torchParent) {
    GameObject& root = GameObject::Create("EventManager");
    // Made hidden so that Awake finds the records in place.
    root.SetActive(false);
    auto& events = root.AddComponent<EventManager>();
    events.eventDataBase = std::move(eventDataBase);

    GameObject& picture = Hidden(GameObject::Create("GameOverObject", &canvas));
    picture.AddComponent<RectTransform>().Stretch();
    // The field stays in sight under it while the day closes; the fade to black follows.
    picture.AddComponent<DayClosing>().veil = &picture.AddComponent<Image>();
    events.gameOverObject = &picture;

    // Named as the renderer knows falling snow; the night's is the thicker, so it is what falls.
    GameObject& snow = Hidden(GameObject::Create("Snow", &root));
    snow.AddComponent<VisualEffect>().SetFloat("Spawn Rate", kBlizzardSpawnRate);
    events.eventSnow = &snow;

    GameObject& torch = Hidden(GameObject::Create("TorchLight", torchParent ? torchParent : &root));
    auto& light = torch.AddComponent<Light>();
    light.type = Light::Type::Point;
    light.color = Color{1.0f, 0.62f, 0.3f, 1};
    light.range = kTorchRange;
    events.torchLight = &torch;

    root.SetActive(true);
    return events;
}

EventObject& BindEventObject(GameObject& target, EventName eventName, std::int32_t subType) {
    auto& spot = target.AddComponent<EventObject>();
    spot.eventName = eventName;
    spot.eventSubType = subType;
    return spot;
}

CompassGimic& BuildCompassGimic(GameObject& stand) {
    auto& gimic = stand.AddComponent<CompassGimic>();
    gimic.compass_part = &Hidden(GameObject::Create("compass_part", &stand));
    return gimic;
}

}  // namespace yuki
