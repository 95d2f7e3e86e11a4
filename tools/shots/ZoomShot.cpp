// A look check of the zoomed item view and the endings gallery, written to a PNG.
//   yuki_zoom_shot view|models|gallery|icons out.png [ITEM [WIDTHxHEIGHT [over]]]
//   yuki_zoom_shot field out.png - WIDTHxHEIGHT SCENE DIRECTION [ITEM]
// "view" opens the knife (or ITEM) in the shipped game scene and turns the knife a step (ITEM is left as it
// comes, or turned over with "over"), in a window of the size asked for; "models" lines up
// every item's model, "gallery" opens the endings gallery with two endings reached,
// "icons" lays every slot picture out on slots at the size a 1080-wide phone shows them.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/save/MemorySaveStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/endings/EndingGalleryBuilder.h"
#include "game/endings/EndingManager.h"
#include "game/endings/EndingScrollView.h"
#include "game/foundation/Enums.h"
#include "game/inventory/ItemBox.h"
#include "game/inventory/ItemIcons.h"
#include "game/inventory/Slot.h"
#include "game/inventory/ZoomPanel.h"
#include "game/inventory/ZoomedModels.h"
#include "game/inventory/ZoomedObjectRotater.h"
#include "game/session/GameContent.h"
#include "game/session/GameScene.h"
#include "game/ui/Dialogue.h"
#include "game/world/CameraController.h"
#include "tools/shots/Shot.h"

namespace yuki {
namespace {

using shots::Shot;
using shots::Steps;

int View(Shot& shot, const char* path, const char* itemName, bool over) {
    World world;
    MemorySaveStore store;
    GameContent content = LoadGameContent(YUKI_CONTENT_DIR);
    RegisterGameScene(world, store, content);
    world.LoadSceneNow("GameScene");
    Steps(world, 45);
    ItemBox& box = *ItemBox::instance();
    std::optional<ItemName> item = itemName ? EnumFromText<ItemName>(itemName) : ItemName::Knife;
    if (!item) return 2;
    box.SetItem(*item);
    Dialogue::instance()->EndDialogue();
    Steps(world, 15);
    box.slots[0]->TapSlot();
    box.slots[0]->TapSlot();
    Steps(world, 20);
    ZoomPanel& view = *ZoomPanel::instance();
    if (!view.zoomedPrefab) return 1;
    auto* rotater = view.zoomedPrefab->GetComponent<ZoomedObjectRotater>();
    if (!itemName) rotater->TurnLeftItemPosZ();
    if (over) rotater->TurnOverItem();
    Steps(world, 2);
    return shot.Save(world, path) ? 0 : 1;
}

// The field at a scene and direction, with ITEM's zoom view open when one is named.
int Field(Shot& shot, const char* path, int scene, int direction, const char* itemName) {
    World world;
    MemorySaveStore store;
    GameContent content = LoadGameContent(YUKI_CONTENT_DIR);
    RegisterGameScene(world, store, content);
    world.LoadSceneNow("GameScene");
    Steps(world, 45);
    Dialogue::instance()->EndDialogue();
    CameraController& camera = *CameraController::instance();
    camera.ChangeCurrentSceneImmediately(scene);
    Steps(world, 30);
    for (int turn = 0; turn < direction; ++turn) {
        camera.TurnRight();
        Steps(world, 45);
    }
    Dialogue::instance()->EndDialogue();
    if (itemName) {
        std::optional<ItemName> item = EnumFromText<ItemName>(itemName);
        if (!item) return 2;
        ItemBox& box = *ItemBox::instance();
        box.SetItem(*item);
        Dialogue::instance()->EndDialogue();
        Steps(world, 15);
        box.slots[0]->TapSlot();
        box.slots[0]->TapSlot();
        Steps(world, 20);
        return shot.Save(world, path) ? 0 : 1;
    }
    // The opening's pages stand over the field: the field alone, without the interface.
    shot.TakeScene(world);
    return shot.Save(path) ? 0 : 1;
}

// Only fills the frame; main draws and saves it. No world is taken here, so the camera has to be
// set by hand.
int Models(Shot& shot) {
    std::vector<std::string_view> names = ZoomedModels::Names();
    constexpr int kColumns = 4;
    shot.frame.camera.position = {0, 0, -4.2f};
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Centres four columns on x = 0, at -0.9, -0.3, 0.3 and 0.9. Name 5 is column 1, row 1,
        // and lands at (-0.3, 0.9).
        float x = (static_cast<float>(i % kColumns) - 1.5f) * 0.6f;
        // Integer division gives the row. Six rows, 24 names, are centred on y = 0, from 1.5 down
        // to -1.5; a seventh row would sit lower and break the balance.
        float y = (2.5f - static_cast<float>(i / kColumns)) * 0.6f;
        shot.AddMesh(*ZoomedModels::Mesh(names[i]), Mat4::Translation({x, y, 0}));
    }
    return 0;
}

// Builds just a canvas, the ending manager and the gallery instead of the whole game scene, then
// adds that UI to the frame for main to save.
int Gallery(Shot& shot) {
    World world;
    GameContent content = LoadGameContent(YUKI_CONTENT_DIR);
    GameObject& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<Canvas>();
    canvas.AddComponent<RectTransform>().Stretch();
    EndingManager& endings = BuildEndingManager(content.endings);
    EndingScrollView& gallery = BuildEndingScrollView(canvas);
    Steps(world, 1);
    gallery.SetEndingFlagState();
    // Endings 1 and 4 are marked before the gallery is shown, so it opens with two reached.
    endings.ChangeEndingFlagById(1, true);
    endings.ChangeEndingFlagById(4, true);
    gallery.ShowEndingScrollView();
    Steps(world, 2);
    shot.AddUi(world);
    return 0;
}

// Paints `colour` over the square [from, to) of each axis within the cell at (cx, cy).
void Fill(PixelImage& sheet, int cx, int cy, int from, int to, Color colour) {
    // `to` is exclusive: 5 to 130 paints 125 pixels a side. Nothing is clipped, so the cell must
    // lie inside the sheet.
    for (int y = cy + from; y < cy + to; ++y)
        for (int x = cx + from; x < cx + to; ++x) {
            auto* p = &sheet.rgba[static_cast<std::size_t>(y * sheet.width + x) * 4];
            float c[4] = {colour.r, colour.g, colour.b, colour.a};
            // Channels must be within 0 to 1 to fit a byte; 0.84 becomes 214. Alpha is overwritten
            // too, not blended.
            for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(std::lround(c[i] * 255));
        }
}

// Lays `picture` over the sheet with its top-left corner at (x0, y0).
void Over(PixelImage& sheet, const PixelImage& picture, int x0, int y0) {
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            const auto* src = &picture.rgba[static_cast<std::size_t>(y * picture.width + x) * 4];
            auto* dst = &sheet.rgba[static_cast<std::size_t>((y0 + y) * sheet.width + x0 + x) * 4];
            // Blends by the picture's alpha: source 200 over 100 at alpha 51 gives a = 0.2 and a
            // result of 120. The sheet's own alpha is left as it was.
            float a = src[3] / 255.0f;
            for (int i = 0; i < 3; ++i)
                dst[i] = static_cast<std::uint8_t>(std::lround(src[i] * a + dst[i] * (1 - a)));
        }
}

// Composes the sheet in memory and writes the PNG itself, bypassing the frame, which is why main
// returns its result directly.
int Icons(Shot& shot, const char* path) {
    constexpr int kCell = 135, kColumns = 8;
    GameContent content = LoadGameContent(YUKI_CONTENT_DIR);
    // These point into content.items.itemList, so content must outlive them and the list must not
    // change.
    std::vector<const Item*> items;
    for (const Item& item : content.items.itemList)
        if (!item.sprite.empty()) items.push_back(&item);
    PixelImage sheet;
    sheet.width = kCell * kColumns;
    // Rounds the row count up: 17 items give (17 + 7) / 8 = 3 rows, 405 pixels high.
    sheet.height = kCell * static_cast<int>((items.size() + kColumns - 1) / kColumns);
    sheet.rgba.assign(static_cast<std::size_t>(sheet.width * sheet.height) * 4, 255);
    for (std::size_t i = 0; i < items.size(); ++i) {
        int cx = static_cast<int>(i % kColumns) * kCell, cy = static_cast<int>(i / kColumns) * kCell;
        // Three nested squares, largest first since each covers the middle of the one before: a
        // 5-pixel edge, an 8-pixel frame and a 109-pixel face.
        Fill(sheet, cx, cy, 0, kCell, Color{0.05f, 0.07f, 0.10f, 1});
        Fill(sheet, cx, cy, 5, kCell - 5, Color{0.20f, 0.26f, 0.34f, 1});
        Fill(sheet, cx, cy, 13, kCell - 13, Color{0.84f, 0.88f, 0.93f, 1});
        // A 105-pixel picture offset by 15 is centred in the 135-pixel cell.
        PixelImage picture = ItemIcons::Draw(shot.Gl(), items[i]->zoomedObject, kCell - 30);
        // An empty picture abandons the whole sheet, and nothing is written.
        if (picture.width == 0) return 1;
        Over(sheet, picture, cx + 15, cy + 15);
    }
    return WritePng(path, sheet) ? 0 : 1;
}

}  // namespace
}  // namespace yuki

int main(int argc, char** argv) {
    using namespace yuki;
    if (argc < 3) return 2;
    Shot shot;
    shots::ShotWindow window;
    if (argc > 4 && std::sscanf(argv[4], "%fx%f", &window.size.x, &window.size.y) != 2) return 2;
    if (!shot.Open(window)) return 1;
    if (std::strcmp(argv[1], "view") == 0)
        return View(shot, argv[2], argc > 3 ? argv[3] : nullptr,
                    argc > 5 && std::strcmp(argv[5], "over") == 0);
    if (std::strcmp(argv[1], "icons") == 0) return Icons(shot, argv[2]);
    if (std::strcmp(argv[1], "field") == 0 && argc > 6)
        return Field(shot, argv[2], std::atoi(argv[5]), std::atoi(argv[6]), argc > 7 ? argv[7] : nullptr);
    int result = 2;
    if (std::strcmp(argv[1], "models") == 0) result = Models(shot);
    if (std::strcmp(argv[1], "gallery") == 0) result = Gallery(shot);
    return result == 0 && shot.Save(argv[2]) ? 0 : 1;
}
