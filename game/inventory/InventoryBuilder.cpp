#include "game/inventory/InventoryBuilder.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/foundation/ManagerCalls.h"
#include "game/foundation/Texts.h"
#include "game/inventory/ItemBox.h"
#include "game/inventory/ItemGenerator.h"
#include "game/inventory/RequiredItemBox.h"
#include "game/inventory/RequiredItemSlot.h"
#include "game/inventory/Slot.h"
#include "game/ui/BottomUIButton.h"
#include "game/ui/PopUpParts.h"
#include "game/ui/UpperUIButton.h"

namespace yuki {

namespace {

using PopUpParts::AddImage;
using PopUpParts::AddLabelText;
using PopUpParts::AddPanelButton;
using PopUpParts::kDimColor;
using PopUpParts::kWindowColor;
using PopUpParts::PlaceTopLeft;
using PopUpParts::UiObject;

// Reference canvas units. Each slot's whole cell is its touch target; the gap
// between the tiles lies inside the cells, so eight fit across at 135 each.
constexpr float kBannerStrip = 160;  // kept free at the very bottom for the advert banner
constexpr int kSlotsPerRow = 8;
constexpr float kMaxSlotSize = 160;
constexpr float kBarPadding = 8;
constexpr float kTileInset = 5;
// The frame starts at 5 units and the well at 13, so 8 units of the frame stay visible around the
// well.
constexpr float kBackingInset = kTileInset + 8;  // the selection frame shows around the well
constexpr float kPictureInset = kBackingInset + 2;

constexpr Color kBarColor{0.05f, 0.07f, 0.10f, 0.78f};
constexpr Color kSlotColor{0.20f, 0.26f, 0.34f, 1};
constexpr Color kFrameColor{1.00f, 0.78f, 0.18f, 1};
constexpr Color kBackingColor{0.84f, 0.88f, 0.93f, 1};
constexpr Color kCaptionColor{0.10f, 0.12f, 0.16f, 1};
constexpr Color kRowOpenColor{0.45f, 0.50f, 0.58f, 1};
constexpr Color kRowInnerColor{0.12f, 0.15f, 0.22f, 1};
constexpr Color kMarkOpenColor{0.70f, 0.72f, 0.78f, 1};
constexpr Color kAlertButtonColor{0.68f, 0.22f, 0.20f, 1};

RectTransform& RectOf(GameObject& object) { return *object.GetComponent<RectTransform>(); }

// At least one column, so that SlotSize never divides by zero, and at most a full row.
int Columns(std::int32_t slotOfNum) { return std::clamp(slotOfNum, 1, kSlotsPerRow); }

// Rounds up: 8 slots give 15 / 8 = 1 row and 9 give 16 / 8 = 2. A count of zero or less is taken
// as one slot.
int Rows(std::int32_t slotOfNum) { return (std::max(slotOfNum, 1) + kSlotsPerRow - 1) / kSlotsPerRow; }

float SlotSize(std::int32_t slotOfNum) {
    // A full row of eight gives 135 units each; with six the share would be 180, so the cap of 160
    // applies.
    return std::min(kMaxSlotSize, Canvas::kReferenceSize.x / static_cast<float>(Columns(slotOfNum)));
}

float BarHeight(std::int32_t slotOfNum) {
    // Nine slots need two rows of 135 plus 16 of padding, 286 units in all.
    return static_cast<float>(Rows(slotOfNum)) * SlotSize(slotOfNum) + 2 * kBarPadding;
}

// The hidden template the bar copies: the cell with its button, then tile, frame, well, picture and caption.
GameObject& BuildSlotTemplate(GameObject& parent, float size) {
    GameObject& object = UiObject(parent, "SlotTemplate");
    // Hidden before its parts are added: a template never wakes, so its copies start clean.
    object.SetActive(false);
    RectOf(object).sizeDelta = {size, size};
    // The cell catches the taps; the tile drawn inside it leaves the gap to the next one.
    AddImage(object, Color::Clear(), true);
    object.AddComponent<Button>();
    auto& slot = object.AddComponent<Slot>();

    GameObject& tile = UiObject(object, "Tile");
    RectOf(tile).Stretch(kTileInset, kTileInset, kTileInset, kTileInset);
    AddImage(tile, kSlotColor, false);

    GameObject& frame = UiObject(object, "Frame");
    RectOf(frame).Stretch(kTileInset, kTileInset, kTileInset, kTileInset);
    AddImage(frame, kFrameColor, false);
    // The slot gets pointers to its own parts; frame and well start hidden, as a new slot is
    // neither selected nor filled.
    slot.backGroundPanel = &frame;
    frame.SetActive(false);

    GameObject& backing = UiObject(object, "Backing");
    RectOf(backing).Stretch(kBackingInset, kBackingInset, kBackingInset, kBackingInset);
    AddImage(backing, kBackingColor, false);
    slot.backing = &backing;
    backing.SetActive(false);

    GameObject& picture = UiObject(object, "Picture");
    RectOf(picture).Stretch(kPictureInset, kPictureInset, kPictureInset, kPictureInset);
    // Clear until an item supplies a picture, so an empty slot shows only its tile.
    slot.image = &AddImage(picture, Color::Clear(), false);

    GameObject& caption = UiObject(object, "Caption");
    // Four units further in than the picture, which leaves a caption 135 - 2 x 19 = 97 units
    // across in a 135 unit cell.
    RectOf(caption).Stretch(kPictureInset + 4, kPictureInset + 4, kPictureInset + 4, kPictureInset + 4);
    auto& text = AddLabelText(caption, "", 32, TextAnchor::MiddleCenter, kCaptionColor);
    text.bestFit = true;
    text.bestFitMinSize = 32;
    text.bestFitMaxSize = 32;
    slot.label = &text;
    return object;
}

void BuildRow(GameObject& parent, const RequiredItemRow& authored, RequiredItemBox& checklist) {
    GameObject& row = UiObject(parent, std::string(EnumText(authored.itemName)));
    AddImage(row, kRowOpenColor, true);
    row.AddComponent<Button>();
    // The row's own image is its frame; the inner panel keeps the tick readable on it.
    GameObject& inner = UiObject(row, "Inner");
    RectOf(inner).Stretch(6, 6, 6, 6);
    AddImage(inner, kRowInnerColor, false);
    // The mark comes first, so it is the text the row ticks.
    GameObject& mark = UiObject(row, "Mark");
    RectOf(mark).Stretch(0, 0, 24, 0);
    AddLabelText(mark, TextOf("checklist.open"), 60, TextAnchor::MiddleRight, kMarkOpenColor);
    GameObject& caption = UiObject(row, "Caption");
    // The caption's right edge keeps clear of the mark, and leaves the longest caption (もう一人の遭難者)
    // room on one line at the smallest legible size in every window.
    RectOf(caption).Stretch(28, 0, 96, 0);
    auto& text = AddLabelText(caption, authored.caption, 40, TextAnchor::MiddleLeft, Color::White());
    text.bestFit = true;
    text.bestFitMinSize = 32;
    text.bestFitMaxSize = 40;
    text.wrap = false;

    auto& slot = row.AddComponent<RequiredItemSlot>();
    slot.itemName = authored.itemName;
    slot.itemDescriptinHide = authored.itemDescriptinHide;
    slot.itemDescriptinUnHide = authored.itemDescriptinUnHide;
    checklist._requiredItemSlots.push_back(&slot);
}

}  // namespace

ItemGenerator& BuildItemGenerator(ItemDataBase itemDataBase, GameObject* parent) {
    auto& generator = GameObject::Create("ItemGenerator", parent).AddComponent<ItemGenerator>();
    // The data base is taken by value and moved in, so the generator holds its own.
    generator.itemDataBase = std::move(itemDataBase);
    return generator;
}

ItemBox& BuildItemBox(GameObject& canvas, std::int32_t slotOfNum) {
    GameObject& bar = UiObject(canvas, "Inventory");
    RectTransform& barRect = RectOf(bar);
    barRect.anchorMin = {0, 1};
    barRect.anchorMax = {1, 1};
    barRect.pivot = {0.5f, 1};
    // Anchor and pivot lie on the bottom edge, so the negative y lifts the whole bar above the
    // banner's strip.
    barRect.anchoredPosition = {0, -kBannerStrip};
    barRect.sizeDelta = {0, BarHeight(slotOfNum)};
    AddImage(bar, kBarColor, true);

    float size = SlotSize(slotOfNum);
    // The template is a child of the bar and not of the grid below, so the grid does not give it a
    // cell.
    GameObject& slotTemplate = BuildSlotTemplate(bar, size);

    GameObject& grid = UiObject(bar, "ItemBox");
    RectOf(grid).Stretch(0, kBarPadding, 0, kBarPadding);
    auto& layout = grid.AddComponent<GridLayoutGroup>();
    layout.cellSize = {size, size};
    layout.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    // The same column count that set the cell size, so a full row never exceeds the screen's
    // width.
    layout.constraintCount = Columns(slotOfNum);
    // Centres rows that do not fill the width: five cells of 160 take 800 units, and the rest is
    // shared between both sides.
    layout.childAlignment = TextAnchor::UpperCenter;
    // Hidden while its authored fields are filled: the bar builds its slots when it wakes.
    grid.SetActive(false);
    auto& box = grid.AddComponent<ItemBox>();
    box.slotPrefab = &slotTemplate;
    box.slotOfNum = slotOfNum;
    // Must stay last: slotPrefab and slotOfNum have to be set by the time the box wakes.
    grid.SetActive(true);
    return box;
}

RequiredItemBox& BuildRequiredItemBox(GameObject& canvas, const std::vector<RequiredItemRow>& rows) {
    GameObject& root = UiObject(canvas, "RequiredItems");
    RectOf(root).Stretch();
    auto& checklist = root.AddComponent<RequiredItemBox>();

    GameObject& panel = UiObject(root, "Panel");
    RectOf(panel).Stretch();
    // The dimmed screen keeps taps away from the field while the list is open.
    AddImage(panel, kDimColor, true);
    checklist.requiredItemsBox = &panel;

    constexpr float width = 1000, rowHeight = 130, rowGap = 16, columns = 2;
    float rowCount = std::ceil(static_cast<float>(rows.size()) / columns);
    float listHeight = rowCount * rowHeight + std::max(0.0f, rowCount - 1) * rowGap;
    float height = 150 + listHeight + 40 + 150 + 30 + 150 + 40;
    GameObject& window = UiObject(panel, "Window");
    PlaceTopLeft(window, {40, std::max(80.0f, (Canvas::kReferenceSize.y - height) / 2 - 120)},
                 {width, height});
    AddImage(window, kWindowColor, true);

    GameObject& title = UiObject(window, "Title");
    PlaceTopLeft(title, {40, 30}, {width - 80, 100});
    AddLabelText(title, TextOf("checklist.title"), 56, TextAnchor::MiddleCenter, Color::White());

    GameObject& list = UiObject(window, "Rows");
    PlaceTopLeft(list, {30, 150}, {width - 60, listHeight});
    auto& grid = list.AddComponent<GridLayoutGroup>();
    grid.cellSize = {(width - 60 - rowGap) / columns, rowHeight};
    grid.spacing = {rowGap, rowGap};
    grid.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid.constraintCount = static_cast<int>(columns);
    for (const RequiredItemRow& row : rows) BuildRow(list, row, checklist);

    float buttonsTop = 150 + listHeight + 40;
    Button& gameOver =
        AddPanelButton(window, "GameOverButton", TextOf("checklist.waitForRescue"), kAlertButtonColor);
    PlaceTopLeft(gameOver.gameObject(), {140, buttonsTop}, {width - 280, 150});
    gameOver.gameObject().SetActive(false);
    // Ending the day early asks first: the GameOver event's own question leads to the night.
    gameOver.AddListener([&checklist] {
        checklist.CloseRequiredItemsPanel();
        if (auto* events = EventCalls::instance()) events->StartEvent(EventName::GameOver, 0);
    });
    checklist.gameOverButton = &gameOver.gameObject();

    Button& close = AddPanelButton(window, "ChecklistCloseButton", TextOf("popup.close"));
    PlaceTopLeft(close.gameObject(), {140, buttonsTop + 180}, {width - 280, 150});
    close.AddListener([&checklist] { checklist.CloseRequiredItemsPanel(); });

    checklist.CloseRequiredItemsPanel();
    return checklist;
}

// The cell less the picture's inset of 15 on both sides, so 105 units in a 135 unit cell. It
// matches the real bar only if BuildItemBox is given maxSlots too, and the same holds for
// InventoryBarReach.
float SlotPictureSize() { return SlotSize(InventoryContent::maxSlots) - 2 * kPictureInset; }

// Measured from the bottom of the screen: with eight slots, 160 for the strip plus 151 for the bar
// make 311.
float InventoryBarReach() { return kBannerStrip + BarHeight(InventoryContent::maxSlots); }

BottomUIButton& BuildBottomUIButton(GameObject& canvas) {
    // Passes on the bar's reach, so that the button's place follows the bar when the number of
    // slots changes.
    return BuildBottomUIButton(canvas, InventoryBarReach());
}

Button& BuildChecklistButton(GameObject& parent, RequiredItemBox& checklist) {
    Button& button = FitUpperButton(AddPanelButton(parent, "ChecklistButton", TextOf("checklist.button")),
                                    kChecklistButtonWidth);
    RectTransform& r = RectOf(button.gameObject());
    r.anchorMin = r.anchorMax = {1, 0};
    r.pivot = {1, 0};
    r.anchoredPosition = {-24, 24};
    button.AddListener([&checklist] { checklist.ShowRequiredItemsPanel(); });
    return button;
}

}  // namespace yuki
