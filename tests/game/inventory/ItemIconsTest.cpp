/*
 * Bakes item pictures from their models with a real renderer and checks them against the shipped
 * content. Bake draws the pictures, passes each texture to a callback that stores it and returns
 * an id, and registers the sprite under the item's key. The tests then look sprites up by that
 * key, or call Draw to examine the pixels directly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "game/foundation/GameContent.h"
#include "game/inventory/ItemIcons.h"
#include "game/inventory/ItemSprites.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace yuki {
namespace {

constexpr int kPixels = 48;

class ItemIconsTest : public GlTest {
  protected:
    // The sprites refer to textures by id, so they go first. The textures must be freed before the
    // base class tears down the graphics they belong to.
    void TearDown() override {
        ItemSprites::Clear();
        textures.clear();
        GlTest::TearDown();
    }

    // The id is the list's size after the push, so the first texture gets 1 and texture n is found
    // at index n - 1.
    int Bake(const ItemDataBase& items) {
        return ItemIcons::Bake(*renderer, items, kPixels, [this](std::unique_ptr<Texture> texture) {
            textures.push_back(std::move(texture));
            return static_cast<std::uint32_t>(textures.size());
        });
    }

    std::vector<std::unique_ptr<Texture>> textures;
};

// The mean alpha of the picture, from 0 for nothing drawn to 1 for a filled square.
float Coverage(const PixelImage& picture) {
    float covered = 0;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) covered += picture.At(x, y).a;
    return covered / static_cast<float>(picture.width * picture.height);
}

// Every item that can sit in a slot shows a picture there, each its own texture, drawn from its model.
TEST_F(ItemIconsTest, EveryCarriedItemGetsAPictureOfItsOwnModel) {
    const GameContent content = LoadGameContent(YUKI_CONTENT_DIR);
    int made = Bake(content.items);
    // A set, because records that share a sprite key need only one picture and must count once.
    std::set<std::string> sprites;
    for (const Item& item : content.items.itemList) {
        // Important items do not sit in a slot and so need no picture there.
        if (item.isImportantItems) continue;
        SCOPED_TRACE(item.sprite);
        sprites.insert(item.sprite);
        std::optional<Sprite> sprite = ItemSprites::Find(item.sprite);
        ASSERT_TRUE(sprite.has_value());
        // These two bounds must hold before the id is used as an index below.
        ASSERT_GE(sprite->texture, 1u);
        ASSERT_LE(sprite->texture, textures.size());
        EXPECT_EQ(textures[sprite->texture - 1]->width(), kPixels);
    }
    EXPECT_EQ(made, static_cast<int>(sprites.size()));
    EXPECT_EQ(textures.size(), sprites.size()) << "one texture a picture, none wasted";
}

// A picture shows a shape, not a filled square nor nothing, and no two items look the same.
TEST_F(ItemIconsTest, PicturesAreShapesThatDifferFromOneAnother) {
    const GameContent content = LoadGameContent(YUKI_CONTENT_DIR);
    std::set<std::string> seen;
    for (const Item& item : content.items.itemList) {
        if (item.zoomedObject.empty()) continue;
        SCOPED_TRACE(item.zoomedObject);
        PixelImage picture = ItemIcons::Draw(*renderer, item.zoomedObject, kPixels);
        ASSERT_EQ(picture.width, kPixels);
        float coverage = Coverage(picture);
        // Of the 48 * 48 = 2304 pixels, the shape must cover more than about 69 and fewer than
        // about 1958.
        EXPECT_GT(coverage, 0.03f);
        EXPECT_LT(coverage, 0.85f);
        EXPECT_EQ(picture.At(0, 0).a, 0.0f) << "the corners are background";
        // Uses the raw pixel bytes as the key, so insertion fails only when two pictures are
        // identical in every byte.
        EXPECT_TRUE(seen.insert(std::string(picture.rgba.begin(), picture.rgba.end())).second)
            << "looks like another item";
    }
}

TEST_F(ItemIconsTest, ARecordWithoutAModelKeepsItsNamedTile) {
    Item item;
    item.itemName = ItemName::Knife;
    item.sprite = "Knife";
    item.zoomedObject = "NoSuchModel";
    // Earlier messages are cleared so that the one found below was logged by this bake.
    Log::Clear();
    EXPECT_EQ(Bake(ItemDataBase{{item}}), 0);
    EXPECT_FALSE(ItemSprites::Find("Knife").has_value());
    EXPECT_TRUE(textures.empty());
    EXPECT_TRUE(Log::Contains("アイコンを描くモデルがありません: Knife"));
}

}  // namespace
}  // namespace yuki
