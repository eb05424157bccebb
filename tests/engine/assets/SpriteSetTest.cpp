/*
 * Checks how sprite sets are parsed, looked up and validated. A full name such as "common/box"
 * goes through the static FindSprite, which loads the set from the Sprites folder, while Find on a
 * loaded set takes the bare name. The fixture writes one shared set with a deliberate duplicate
 * and two PNG files, and the later tests add their own sets beside it. Hard errors refuse the
 * whole set; lesser flaws load it with a warning.
 */
#include "engine/assets/SpriteSet.h"

#include "tests/engine/assets/AssetsFixture.h"

#include <gtest/gtest.h>

namespace Engine::Testing {
namespace {

class SpriteSetTest : public AssetsFixture {
protected:
    void SetUp() override {
        AssetsFixture::SetUp();
        // The fourth entry repeats "box" with another size, so a lookup that returned the later
        // one would give 1 by 1 in place of 64 by 64.
        Write("Sprites/common.sprites.json", R"({ "atlas": "common", "sprites": [
            { "name": "box", "size": [64, 64], "shape": "round", "color": "#2E3B55", "border": 16 },
            { "name": "icon_coin", "size": [48, 48], "shape": "circle", "color": "#F2C94C", "label": "C" },
            { "name": "frame", "size": [32, 32], "border": [1, 2, 3, 4], "png": "art/frame.png" },
            { "name": "box", "size": [1, 1] } ] })");
        // The two images are found in different ways. This one sits in a folder named after the
        // set and carries the sprite's name, while the next is named by the "png" field, relative
        // to the folder that holds the set file.
        Write("Sprites/common/icon_coin.png", "png bytes");
        Write("Sprites/art/frame.png", "png bytes");
    }
};

TEST_F(SpriteSetTest, SpritesAreFoundByAtlasAndNameAndByBareNameInTheirSet) {
    struct Case {
        const char* fullName;
        bool isFound;
    };
    // A full name is the atlas and the sprite, not a resource path, so the "Resources/" prefix
    // that loads accept is not dropped here. A bare "box" fails as well, since it names no atlas.
    const Case cases[] = {
        {"common/box", true}, {"Resources/common/box", false}, {"common/nope", false},
        {"other/box", false}, {"box", false},                 {"common/", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fullName);
        EXPECT_EQ(SpriteSet::FindSprite(c.fullName).IsValid(), c.isFound);
    }
    Sprite box = SpriteSet::FindSprite("common/box");
    EXPECT_EQ(box.name, "box");
    EXPECT_EQ(box.atlas, "common");
    EXPECT_EQ(box.size, Vector2(64.f, 64.f));
    EXPECT_EQ(box.shape, SpriteShape::kRound);
    // Colour channels are bytes scaled to 0 to 1: hex 2E is 46, and 46 / 255 is about 0.18.
    EXPECT_NEAR(box.color.r, 0x2E / 255.f, 1e-6f);
    // A single number for the border fills all four sides; "frame" gives the sides one by one.
    EXPECT_EQ(box.border, (Vector4{16.f, 16.f, 16.f, 16.f}));
    EXPECT_TRUE(box.pngPath.empty());

    auto set = Resources::Load<SpriteSet>("Sprites/common");
    ASSERT_TRUE(set);
    EXPECT_EQ(set->GetAtlasName(), "common");
    ASSERT_NE(set->Find("icon_coin"), nullptr);
    EXPECT_EQ(set->Find("icon_coin")->label, "C");
    EXPECT_EQ(set->Find("common/icon_coin"), nullptr);
    // Four entries were written, but the repeated "box" is dropped, which leaves three.
    EXPECT_EQ(set->GetSprites().size(), 3u);
}

TEST_F(SpriteSetTest, APngBesideTheSetIsUsedWhenItExists) {
    EXPECT_EQ(SpriteSet::FindSprite("common/icon_coin").pngPath, "Sprites/common/icon_coin.png");
    Sprite frame = SpriteSet::FindSprite("common/frame");
    EXPECT_EQ(frame.pngPath, "Sprites/art/frame.png");
    EXPECT_EQ(frame.border, (Vector4{1.f, 2.f, 3.f, 4.f}));
    // The entry names no shape, so this checks the default.
    EXPECT_EQ(frame.shape, SpriteShape::kRect);
}

TEST_F(SpriteSetTest, ARepeatedNameKeepsTheFirstSpriteAndWarns) {
    EXPECT_EQ(SpriteSet::FindSprite("common/box").size, Vector2(64.f, 64.f));
    EXPECT_TRUE(Log().Contains(LogKind::kWarning,
                               "Sprites/common.sprites.json: sprites[3]: a second sprite named 'box'; the first one is kept"));
}

TEST_F(SpriteSetTest, BrokenEntriesRefuseTheSetAndQuietFlawsOnlyWarn) {
    struct Case {
        const char* json;
        bool isLoaded;
        const char* expected;
    };
    const Case cases[] = {
        {R"({ "sprites": [ { "name": "a", "shape": "star" } ] })", false, "sprites[0].shape: 'star' is not rect, round or circle"},
        {R"({ "sprites": [ { "size": [1, 1] } ] })", false, "sprites[0]: a sprite needs a name without '/'"},
        {R"({ "sprites": [ { "name": "a/b" } ] })", false, "sprites[0]: a sprite needs a name without '/'"},
        {R"({ "sprites": [ { "name": "a", "size": [-1, 1] } ] })", false, "sprites[0]: size must not be negative"},
        {R"({ "sprites": [ { "name": "a", "png": "../../outside.png" } ] })", false, "sprites[0].png: '../../outside.png' is not a file beside the set"},
        {R"({ "sprites": [ { "name": "a", "colour": "#fff" } ] })", false, "sprites[0].colour: unknown field"},
        {R"({ "sprites": [ { "name": "a" } ], })", false, "malformed JSON"},
        {R"({ "sprites": [ { "name": "a", "png": "gone.png" } ] })", true, "sprites[0].png: no file Sprites/gone.png; the shape is drawn instead"},
        {R"({ "atlas": "icons", "sprites": [] })", true, "the atlas is named 'icons'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // The log is emptied as well as the cache, since several cases expect the same message and
        // one left from an earlier round would hide a missing one.
        Log().Clear();
        Resources::ClearCache();
        Write("Sprites/test.sprites.json", c.json);
        EXPECT_EQ(static_cast<bool>(Resources::Load<SpriteSet>("Sprites/test")), c.isLoaded);
        // The level of the message follows the outcome: a refused set must log an error, a loaded
        // one a warning.
        EXPECT_TRUE(Log().Contains(c.isLoaded ? LogKind::kWarning : LogKind::kError,
                                   std::string("Sprites/test.sprites.json: ") + c.expected));
    }
}

TEST_F(SpriteSetTest, ASetWithoutAnAtlasNameTakesItsFileName) {
    Write("Sprites/plain.sprites.json", R"({ "sprites": [ { "name": "dot", "size": [4, 4] } ] })");
    EXPECT_EQ(SpriteSet::FindSprite("plain/dot").atlas, "plain");
}

}  // namespace
}  // namespace Engine::Testing
