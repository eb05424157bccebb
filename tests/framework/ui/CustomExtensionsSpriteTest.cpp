/*
 * Checks how a sprite is found from an asset path and a sprite name. A name of the form
 * "atlas/name" is tried on its own first; otherwise the asset is loaded as a sprite set, which
 * then becomes the one global set and is searched. The tests therefore check two results: the
 * sprite returned and what the global handler holds afterwards.
 */
#include "framework/core/CustomExtensions.h"

#include "framework/res/ResLoader.h"
#include "framework/ui/SpritesHandler.h"
#include "tests/framework/ui/UIFixture.h"

#include <gtest/gtest.h>

namespace Halvern {
namespace {

class CustomExtensionsSpriteTest : public UITest::UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        // "coin" is in both atlases with different sizes, 10 and 48, so the size tells which atlas
        // answered. "box" and "gem" are each in only one.
        Write("Sprites/common.sprites.json",
              R"({ "atlas": "common", "sprites": [ { "name": "box", "size": [64, 64] }, { "name": "coin", "size": [10, 10] } ] })");
        Write("Sprites/icons.sprites.json",
              R"({ "atlas": "icons", "sprites": [ { "name": "coin", "size": [48, 48] }, { "name": "gem", "size": [32, 32] } ] })");
        Write("UI/Panels/Plain.json", R"({ "name": "Plain" })");
        m_Loader = ResLoader::Allocate("CustomExtensionsSpriteTest");
        CustomExtensions::GetGlobalSprHandler().SetData({});
    }
    void TearDown() override {
        // The global handler outlives the test, so its set is emptied here as well as in SetUp,
        // before the loader is handed back.
        CustomExtensions::GetGlobalSprHandler().SetData({});
        ResLoader::Recycle2Cache(std::move(m_Loader));
        UIFixture::TearDown();
    }

    std::unique_ptr<ResLoader> m_Loader;
};

TEST_F(CustomExtensionsSpriteTest, ASpriteIsFoundByItsOwnNameOrThroughTheSpriteSet) {
    struct Case {
        const char* name;
        const char* assetName;
        const char* spriteName;
        float size;             // 0: no sprite
        const char* globalGem;  // what the global lookup gives for "gem" afterwards; nullptr: nothing
    };
    // In the "common/gem" row the set is searched for the name as given: icons does hold "gem",
    // yet no sprite comes back. The set still becomes global, since that happens whether or not
    // the search succeeds.
    const Case cases[] = {
        // "atlas/name" loads on its own; the global lookup is left alone.
        {"directly", "Resources/Sprites/icons", "common/box", 64.f, nullptr},
        {"directly, its atlas wins over the set", "Resources/Sprites/icons", "common/coin", 10.f, nullptr},
        {"through the set", "Resources/Sprites/icons", "coin", 48.f, "gem"},
        {"full name missing from its atlas, bare name not in the set", "Resources/Sprites/icons", "common/gem", 0.f, "gem"},
        {"absent from the set", "Resources/Sprites/icons", "star", 0.f, "gem"},
        {"not a sprite set", "Resources/UI/Panels/Plain", "coin", 0.f, nullptr},
        {"no such asset", "Resources/Sprites/none", "coin", 0.f, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied for each row, so a "gem" found afterwards can only come from this row's look-up.
        CustomExtensions::GetGlobalSprHandler().SetData({});
        const Engine::Sprite sprite = CustomExtensions::FindSprite(*m_Loader, c.assetName, c.spriteName);
        EXPECT_EQ(sprite.IsValid(), c.size > 0.f);
        if (c.size > 0.f) {
            EXPECT_EQ(sprite.size.x, c.size);
        }
        const Engine::Sprite* gem = CustomExtensions::GetGlobalSprHandler().FindSprite("gem");
        // Only presence is compared; the text in globalGem serves as a flag. "gem" is in icons
        // alone, so finding it means that icons became the global set.
        EXPECT_EQ(gem != nullptr, c.globalGem != nullptr);
    }
}

// The set a look-up went through replaces whatever the global lookup held before.
TEST_F(CustomExtensionsSpriteTest, TheLastSetLookedThroughIsTheOnlyGlobalSet) {
    EXPECT_EQ(CustomExtensions::FindSprite(*m_Loader, "Resources/Sprites/icons", "gem").size.x, 32.f);
    EXPECT_EQ(CustomExtensions::FindSprite(*m_Loader, "Resources/Sprites/common", "box").size.x, 64.f);
    // A reference to the shared handler, so the checks below also see what the later look-up
    // through Plain does to it.
    const SpritesHandler& handler = CustomExtensions::GetGlobalSprHandler();
    EXPECT_EQ(handler.FindSprite("gem"), nullptr);
    ASSERT_NE(handler.FindSprite("coin"), nullptr);
    // The 10 is the coin of common; 48 would mean that icons was still being searched.
    EXPECT_EQ(handler.FindSprite("coin")->size.x, 10.f);
    EXPECT_EQ(CustomExtensions::FindSprite(*m_Loader, "Resources/UI/Panels/Plain", "box").IsValid(), false);
    EXPECT_NE(handler.FindSprite("box"), nullptr) << "an asset that is no sprite set leaves the global set as it was";
}

}  // namespace
}  // namespace Halvern
