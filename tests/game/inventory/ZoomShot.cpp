// A look check of the zoomed item view and the endings gallery, written to a PNG.
//   yuki_zoom_shot view|models|gallery|icons out.png
// "view" opens the knife in the shipped game scene and turns it, "models" lines up
// every item's model, "gallery" opens the endings gallery with two endings reached,
// "icons" lays every slot picture out on slots at the size a 1080-wide phone shows them.
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/font/Font.h"
#include "engine/font/GlyphAtlas.h"
#include "engine/platform/sdl/SdlBackend.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Texture.h"
#include "engine/save/MemorySaveStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiTextGlyphs.h"
#include "game/endings/EndingGalleryBuilder.h"
#include "game/endings/EndingManager.h"
#include "game/endings/EndingScrollView.h"
#include "game/foundation/GameContent.h"
#include "game/foundation/GameScene.h"
#include "game/inventory/ItemBox.h"
#include "game/inventory/ItemIcons.h"
#include "game/inventory/Slot.h"
#include "game/inventory/ZoomPanel.h"
#include "game/inventory/ZoomedModels.h"
#include "game/inventory/ZoomedObjectRotater.h"
#include "game/ui/Dialogue.h"

namespace yuki {
namespace {

// Sets the hidden window, the frame and the UI layout alike, so quads laid out by UiDrawList land
// on the same pixels the renderer draws.
constexpr Vec2 kWindow{540, 960};

// Holds what one picture needs until it is saved. `frame` keeps raw pointers into `meshes` and
// `pages`, so these must live through Render. Members are destroyed in reverse order: the frame
// first, then textures and meshes, then the renderer, with the backend last.
struct Shot {
    std::unique_ptr<SdlBackend> backend;
    std::unique_ptr<Renderer> renderer;
    std::vector<std::unique_ptr<Mesh>> meshes;
    std::map<TextureHandle, std::unique_ptr<Texture>> pages;
    RenderFrame frame;

    // The renderer is tried only once a backend exists. If either one fails, `renderer` stays null
    // and the result is false.
    bool Open() {
        SdlBackendOptions options;
        options.width = static_cast<int>(kWindow.x);
        options.height = static_cast<int>(kWindow.y);
        options.hidden = true;
        options.vsync = false;
        backend = SdlBackend::Create(options);
        renderer = backend ? Renderer::Create() : nullptr;
        frame.width = options.width;
        frame.height = options.height;
        return renderer != nullptr;
    }
    void AddMesh(const MeshData& data, const Mat4& model) {
        // Each mesh sits in its own heap allocation, so the pointer put in `frame.items` stays
        // valid when the vector grows.
        meshes.push_back(std::make_unique<Mesh>(data));
        frame.items.push_back({meshes.back().get(), model, Color::White()});
    }
    void AddUi(const World& world, GlyphAtlas& atlas) {
        // Handles are page numbers plus one, because 0 marks a quad without a texture: page 0
        // becomes handle 1.
        auto quads = UiTextGlyphs::Flatten(UiDrawList::Build(world, kWindow), atlas,
                                           [](int page) { return static_cast<TextureHandle>(page + 1); });
        // The pages are uploaded after Flatten has been through the text, so glyphs it put in the
        // atlas are in the pixels copied here.
        for (int page = 0; page < atlas.pageCount(); ++page) {
            const AtlasPage& p = atlas.Page(page);
            pages[page + 1] = Texture::Create(p.size, p.size, Texture::Format::Alpha8, p.pixels.data());
        }
        for (const auto& q : quads) {
            UiQuad out;
            out.rect = {q.rect.x, q.rect.y, q.rect.width, q.rect.height};
            out.uv = {q.uv.x, q.uv.y, q.uv.width, q.uv.height};
            out.color = q.color;
            // Looks up the texture uploaded above under the same page + 1 handle; a plain coloured
            // quad gets null.
            out.texture = q.texture ? pages[q.texture].get() : nullptr;
            out.clip = true;
            out.clipRect = {q.clip.x, q.clip.y, q.clip.width, q.clip.height};
            frame.ui.push_back(out);
        }
    }
    bool Save(const char* path) {
        renderer->Render(frame);
        return renderer->SaveScreenshot(path);
    }
};

void Steps(World& world, int frames) {
    for (int i = 0; i < frames; ++i) world.Step(1.0 / 30);
}

int View(Shot& shot, const char* path) {
    World world;
    MemorySaveStore store;
    GameContent content = LoadGameContent(YUKI_CONTENT_DIR);
    RegisterGameScene(world, store, content);
    world.LoadSceneNow("GameScene");
    // Lets the scene's opening fade from black run out before anything is done in it.
    Steps(world, 45);
    ItemBox& box = *ItemBox::instance();
    box.SetItem(ItemName::Knife);
    // Getting an item brings up a message; it is ended and given half a second to go before the
    // slot is tapped.
    Dialogue::instance()->EndDialogue();
    Steps(world, 15);
    // The first tap only selects the knife, the second opens its zoomed view. The store is fresh,
    // so the knife is in slot 0.
    box.slots[0]->TapSlot();
    box.slots[0]->TapSlot();
    Steps(world, 20);
    ZoomPanel& view = *ZoomPanel::instance();
    if (!view.zoomedPrefab) return 1;
    view.zoomedPrefab->GetComponent<ZoomedObjectRotater>()->TurnLeftItemPosZ();
    // The game's own path from the world to the frame: camera, lights, meshes and UI.
    SceneRenderer scene(Font::OpenDefault());
    // Replaces the whole frame, including the size set in Open. It is rendered here rather than by
    // Save in main, while the world and the scene renderer it was built from still exist.
    shot.frame = scene.Build(world, static_cast<int>(kWindow.x), static_cast<int>(kWindow.y));
    shot.renderer->Render(shot.frame);
    return shot.renderer->SaveScreenshot(path) ? 0 : 1;
}

int Models(Shot& shot) {
    std::vector<std::string_view> names = ZoomedModels::Names();
    constexpr int kColumns = 4;
    shot.frame.camera.position = {0, 0, -4.2f};
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Centres four columns on x = 0, at -0.9, -0.3, 0.3 and 0.9. Rows run down from y = 1.5
        // and six of them centre on 0. Model 5 is in column 1, row 1, at (-0.3, 0.9).
        float x = (static_cast<float>(i % kColumns) - 1.5f) * 0.6f;
        float y = (2.5f - static_cast<float>(i / kColumns)) * 0.6f;
        shot.AddMesh(*ZoomedModels::Mesh(names[i]), Mat4::Translation({x, y, 0}));
    }
    return 0;
}

int Gallery(Shot& shot, GlyphAtlas& atlas) {
    World world;
    GameContent content = LoadGameContent(YUKI_CONTENT_DIR);
    GameObject& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<Canvas>();
    canvas.AddComponent<RectTransform>().Stretch();
    EndingManager& endings = BuildEndingManager(content.endings);
    EndingScrollView& gallery = BuildEndingScrollView(canvas);
    Steps(world, 1);
    gallery.SetEndingFlagState();
    endings.ChangeEndingFlagById(1, true);
    endings.ChangeEndingFlagById(4, true);
    gallery.ShowEndingScrollView();
    Steps(world, 2);
    // Copies the quads into the shot, which also owns their textures, so main can save after this
    // world is gone.
    shot.AddUi(world, atlas);
    return 0;
}

// Paints `colour` over the square [from, to) of each axis within the cell at (cx, cy).
void Fill(PixelImage& sheet, int cx, int cy, int from, int to, Color colour) {
    for (int y = cy + from; y < cy + to; ++y)
        for (int x = cx + from; x < cx + to; ++x) {
            // Four bytes a pixel, rows from the top. Nothing is clamped, so the square must lie
            // within the sheet and the colour's components within 0 to 1.
            auto* p = &sheet.rgba[static_cast<std::size_t>(y * sheet.width + x) * 4];
            float c[4] = {colour.r, colour.g, colour.b, colour.a};
            for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(std::lround(c[i] * 255));
        }
}

// Lays `picture` over the sheet with its top-left corner at (x0, y0).
void Over(PixelImage& sheet, const PixelImage& picture, int x0, int y0) {
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            const auto* src = &picture.rgba[static_cast<std::size_t>(y * picture.width + x) * 4];
            auto* dst = &sheet.rgba[static_cast<std::size_t>((y0 + y) * sheet.width + x0 + x) * 4];
            // Blends by the picture's own alpha: 200 over 100 at alpha 128 gives 150. The sheet's
            // alpha is left alone, so it stays opaque.
            float a = src[3] / 255.0f;
            for (int i = 0; i < 3; ++i)
                dst[i] = static_cast<std::uint8_t>(std::lround(src[i] * a + dst[i] * (1 - a)));
        }
}

int Icons(Shot& shot, const char* path) {
    constexpr int kCell = 135, kColumns = 8;
    GameContent content = LoadGameContent(YUKI_CONTENT_DIR);
    std::vector<const Item*> items;
    for (const Item& item : content.items.itemList)
        if (!item.sprite.empty()) items.push_back(&item);
    PixelImage sheet;
    sheet.width = kCell * kColumns;
    // Rounds up to whole rows: 9 items make (9 + 7) / 8 = 2 rows. Cells left over in the last row
    // keep the white fill.
    sheet.height = kCell * static_cast<int>((items.size() + kColumns - 1) / kColumns);
    sheet.rgba.assign(static_cast<std::size_t>(sheet.width * sheet.height) * 4, 255);
    for (std::size_t i = 0; i < items.size(); ++i) {
        int cx = static_cast<int>(i % kColumns) * kCell, cy = static_cast<int>(i / kColumns) * kCell;
        // Three nested squares of 135, 125 and 109 pixels make the edge, the frame and the light
        // face. Each covers the middle of the one before, so the order matters.
        Fill(sheet, cx, cy, 0, kCell, Color{0.05f, 0.07f, 0.10f, 1});
        Fill(sheet, cx, cy, 5, kCell - 5, Color{0.20f, 0.26f, 0.34f, 1});
        Fill(sheet, cx, cy, 13, kCell - 13, Color{0.84f, 0.88f, 0.93f, 1});
        // A 105 pixel picture set in by 15 is centred in the cell, 2 pixels inside the light face
        // on each side.
        PixelImage picture = ItemIcons::Draw(*shot.renderer, items[i]->zoomedObject, kCell - 30);
        if (picture.width == 0) return 1;
        Over(sheet, picture, cx + 15, cy + 15);
    }
    return WritePng(path, sheet) ? 0 : 1;
}

}  // namespace
}  // namespace yuki

int main(int argc, char** argv) {
    using namespace yuki;
    Log::SetEcho(false);
    if (argc < 3) return 2;
    auto font = Font::OpenDefault();
    if (!font) return 1;
    GlyphAtlas atlas(*font);
    Shot shot;
    if (!shot.Open()) return 1;
    // These two modes write the file themselves; the two below only fill the frame, which Save
    // then renders.
    if (std::strcmp(argv[1], "view") == 0) return View(shot, argv[2]);
    if (std::strcmp(argv[1], "icons") == 0) return Icons(shot, argv[2]);
    int result = 2;
    if (std::strcmp(argv[1], "models") == 0) result = Models(shot);
    if (std::strcmp(argv[1], "gallery") == 0) result = Gallery(shot, atlas);
    // An unknown mode leaves `result` at 2, so Save is skipped and the exit code is 1. Exit code 2
    // is kept for missing arguments.
    return result == 0 && shot.Save(argv[2]) ? 0 : 1;
}
