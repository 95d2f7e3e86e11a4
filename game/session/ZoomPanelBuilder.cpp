#include "game/session/ZoomPanelBuilder.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/events/EventsBuilder.h"
#include "game/foundation/Texts.h"
#include "game/inventory/CompassNeedle.h"
#include "game/inventory/InventoryBuilder.h"
#include "game/inventory/MemoBoard.h"
#include "game/inventory/ZoomPanel.h"
#include "game/inventory/ZoomedModels.h"
#include "game/inventory/ZoomedObjectRotater.h"

namespace yuki {

namespace {

// The least depth of a tap box, so that a flat item can still be tapped when turned edge-on.
constexpr float kLeastTapDepth = 0.12f;
// Metres in front of the camera, a little above the middle so the message window leaves it free.
constexpr Vec3 kPlacement{0, 0.06f, 0.9f};
// Reference canvas units; the turn buttons take the places of the field's turn arrows.
constexpr Color kButtonColor{0.05f, 0.07f, 0.10f, 0.55f};
constexpr Vec2 kTurnSize{180, 240};
constexpr float kMargin = 24;
constexpr Vec2 kCloseSize{360, 150};
constexpr float kCloseTop = 230;
// The turn buttons' top edge: they stand beside the item, clear above the message window that shows its
// description (its top at about 1180).
constexpr float kTurnTop = 880;
constexpr Vec2 kFlipSize{220, 150};
// The cave memo is shown this much larger than the other items.
constexpr float kMemoScale = 1.1f;
constexpr const char* kCompass = "Compass";
constexpr Color kGuidePlateColor{0.04f, 0.06f, 0.10f, 0.66f};
// A see-through dark sheet behind the item, so the live field reads as background while the item is shown.
constexpr float kBackdropDepth = 2.2f;
constexpr float kBackdropSide = 14;
constexpr float kBackdropAlpha = 0.5f;

// Shows the sheet behind the item exactly while the view's panel is shown.
class ZoomBackdrop : public ComponentOf<ZoomBackdrop> {
  public:
    GameObject* panel = nullptr;
    GameObject* sheet = nullptr;
    void Update() override {
        bool shown = panel && panel->activeSelf();
        if (sheet && sheet->activeSelf() != shown) sheet->SetActive(shown);
    }
};

GameObject& Placed(GameObject& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size) {
    GameObject& object = GameObject::Create(std::move(name), &parent);
    object.AddComponent<RectTransform>().PinAt(anchor, position, size);
    return object;
}

Text& Label(GameObject& parent, std::string caption, float size) {
    GameObject& label = GameObject::Create("Text", &parent);
    label.AddComponent<RectTransform>().Stretch();
    auto& text = label.AddComponent<Text>();
    text.text = std::move(caption);
    text.fontSize = size;
    text.alignment = TextAnchor::MiddleCenter;
    return text;
}

Button& CaptionButton(GameObject& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size,
                      std::string caption, float fontSize) {
    GameObject& object = Placed(parent, std::move(name), anchor, position, size);
    object.AddComponent<Image>().color = kButtonColor;
    auto& button = object.AddComponent<Button>();
    Label(object, std::move(caption), fontSize);
    return button;
}

ZoomedObjectRotater* ShownRotater() {
    auto* view = ZoomPanel::instance();
    return view && view->zoomedPrefab ? view->zoomedPrefab->GetComponent<ZoomedObjectRotater>() : nullptr;
}

// The item's model with what content writes on it, drawn at the object; its copies share the one mesh.
void AttachZoomedMesh(GameObject& object, const InventoryContent& inventory) {
    auto writing = inventory.zoomedWriting.find(object.name());
    std::optional<MeshData> mesh = ZoomedModels::Mesh(
        object.name(), writing == inventory.zoomedWriting.end() ? ZoomedModels::Writing{} : writing->second);
    if (!mesh) {
        Log::Info("ズーム表示のモデルがありません: " + object.name());
        return;
    }
    object.AddComponent<MeshRenderer>().mesh = std::make_shared<MeshData>(std::move(*mesh));
}

// A box over the model that starts every event authored for it: a tap on the item in hand.
void BindZoomedEvents(GameObject& object, const std::vector<ZoomedEvent>& events) {
    bool bound = false;
    for (const ZoomedEvent& e : events) {
        if (e.zoomedObject != object.name()) continue;
        BindEventObject(object, e.event, e.subType);
        bound = true;
    }
    auto* renderer = object.GetComponent<MeshRenderer>();
    if (!bound || !renderer || !renderer->mesh) return;
    const Bounds bounds = renderer->mesh->ComputeBounds();
    auto& box = object.AddComponent<BoxCollider>();
    box.center = bounds.Center();
    const Vec3 size = bounds.size();
    box.size = {std::max(size.x, kLeastTapDepth), std::max(size.y, kLeastTapDepth),
                std::max(size.z, kLeastTapDepth)};
}

// The compass's dial, with its needle apart on it so that the needle can find north.
void AttachCompass(GameObject& object) {
    ZoomedModels::CompassModel model = ZoomedModels::Compass();
    object.AddComponent<MeshRenderer>().mesh = std::make_shared<MeshData>(std::move(model.dial));
    GameObject& needle = GameObject::Create("Needle", &object);
    needle.transform().localPosition = model.facePosition;
    needle.AddComponent<MeshRenderer>().mesh = std::make_shared<MeshData>(std::move(model.needle));
    needle.AddComponent<CompassNeedle>().faceRotation = model.faceRotation;
}

// One template per zoom object name, under a hidden holder so that the templates never wake.
void BuildTemplates(ZoomPanel& view, Transform& placement, const ItemDataBase& items,
                    const InventoryContent& inventory) {
    const std::vector<ZoomedEvent>& events = inventory.zoomedEvents;
    GameObject& holder = GameObject::Create("ZoomedObjectTemplates", &placement.gameObject());
    holder.SetActive(false);
    std::set<std::string> made;
    for (const Item& item : items.itemList) {
        if (item.zoomedObject.empty() || !made.insert(item.zoomedObject).second) continue;
        GameObject& object = GameObject::Create(item.zoomedObject, &holder);
        if (item.zoomedObject == kCompass)
            AttachCompass(object);
        else
            AttachZoomedMesh(object, inventory);
        if (item.zoomedObject == MemoBoard::kModel) {
            MemoBoard::Write(object);
            // Shown larger, so that its cells are big enough for a fingertip on a phone.
            object.transform().localScale = Vec3::One() * kMemoScale;
        }
        BindZoomedEvents(object, events);
        auto& rotater = object.AddComponent<ZoomedObjectRotater>();
        rotater.baseTranseform = &placement;
        rotater.sensitivity_rotation = 1;
        rotater.sensitivity_scale = 400;
        rotater.vMin = 0.6f;
        rotater.vMax = 1.8f;
        view.zoomedObjects.push_back(&object);
    }
}

// Shows the turn-over button only while the item shown has a back to read.
class FlipButtonShower : public ComponentOf<FlipButtonShower> {
  public:
    GameObject* button = nullptr;
    std::vector<std::string> twoSided;
    void Update() override {
        auto* view = ZoomPanel::instance();
        const GameObject* shown = view && view->IsOpen() ? view->zoomedPrefab : nullptr;
        bool wanted = shown && std::find(twoSided.begin(), twoSided.end(), shown->name()) != twoSided.end();
        if (button && button->activeSelf() != wanted) button->SetActive(wanted);
    }
};

void BuildTurnButtons(GameObject& group) {
    CaptionButton(group, "TurnLeftItem", {0, 0}, {kMargin, kTurnTop}, kTurnSize, TextOf("zoom.turnLeft"), 60)
        .AddListener([] {
            if (auto* rotater = ShownRotater()) rotater->TurnLeftItemPosZ();
        });
    CaptionButton(group, "TurnRightItem", {1, 0}, {-kMargin, kTurnTop}, kTurnSize, TextOf("zoom.turnRight"),
                  60)
        .AddListener([] {
            if (auto* rotater = ShownRotater()) rotater->TurnRightItemPosZ();
        });
}

// One tap turns the item over about its upright axis, to read its back.
void BuildFlipButton(GameObject& root, GameObject& group, const InventoryContent& inventory) {
    Button& flip = CaptionButton(group, "TurnOverItem", {1, 0}, {-kMargin, kCloseTop}, kFlipSize,
                                 inventory.zoomedFlipCaption, 56);
    flip.AddListener([] {
        if (auto* rotater = ShownRotater()) rotater->TurnOverItem();
    });
    flip.gameObject().SetActive(false);
    auto& shower = root.AddComponent<FlipButtonShower>();
    shower.button = &flip.gameObject();
    shower.twoSided = inventory.zoomedTwoSided;
}

}  // namespace

ZoomPanel& BuildZoomPanel(GameObject& canvas, GameObject& camera, const ItemDataBase& items,
                          const InventoryContent& inventory, GameObject* turnButtons) {
    GameObject& point = GameObject::Create("ZoomPoint", &camera);
    point.transform().localPosition = kPlacement;

    GameObject& root = GameObject::Create("ZoomPanel", &canvas);
    root.AddComponent<RectTransform>().Stretch();
    // Hidden while its authored fields are filled: the view hides its panel when it wakes.
    root.SetActive(false);
    auto& view = root.AddComponent<ZoomPanel>();
    view.targetHierarchy = &point.transform();
    BuildTemplates(view, point.transform(), items, inventory);

    GameObject& panel = GameObject::Create("Panel", &root);
    panel.AddComponent<RectTransform>().Stretch();
    view.zoomPanel = &panel;
    CaptionButton(panel, "ZoomCloseButton", {0.5f, 0}, {0, kCloseTop}, kCloseSize, TextOf("popup.close"), 56)
        .AddListener([] {
            if (auto* zoom = ZoomPanel::instance()) zoom->ClosePanel();
        });
    GameObject& hint = Placed(panel, "Guide", {0.5f, 0}, {0, kCloseTop + kCloseSize.y + 16}, {920, 80});
    auto& plate = hint.AddComponent<Image>();
    plate.color = kGuidePlateColor;
    plate.raycastTarget = false;
    Label(hint, TextOf("zoom.howTo"), 40);

    GameObject& sheet = GameObject::Create("ZoomBackdrop", &camera);
    sheet.transform().localPosition = {0, 0, kBackdropDepth};
    auto& look = sheet.AddComponent<MeshRenderer>();
    look.mesh = std::make_shared<MeshData>(
        MeshBuilder::Box({kBackdropSide, kBackdropSide, 0.01f}, Color{0.02f, 0.03f, 0.06f, 1}));
    look.tint = Color{1, 1, 1, kBackdropAlpha};
    sheet.SetActive(false);
    auto& backdrop = root.AddComponent<ZoomBackdrop>();
    backdrop.panel = &panel;
    backdrop.sheet = &sheet;
    BuildTurnButtons(turnButtons ? *turnButtons : panel);
    BuildFlipButton(root, turnButtons ? *turnButtons : panel, inventory);
    root.SetActive(true);
    return view;
}

}  // namespace yuki
