/*
 * Checks sprite lookup by name at two levels: in one set of sprites, and across the list of sets
 * given to a handler. The atlas name marks where each sprite came from, so a test can tell which
 * of two sprites with one name was found. Lookups that fail give null at both levels.
 */
#include "framework/ui/SpritesHandler.h"

#include "framework/ui/SpritesData.h"

#include "engine/assets/SpriteSet.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Halvern::SpritesData;

Engine::Sprite MakeSprite(std::string name, std::string atlas) {
    Engine::Sprite sprite;
    sprite.name = std::move(name);
    sprite.atlas = std::move(atlas);
    return sprite;
}

class SpritesHandlerTest : public Engine::Testing::EngineTest {};

TEST_F(SpritesHandlerTest, FindsAcrossSetsWithTheLaterSetWinning) {
    auto common = std::make_shared<SpritesData>(
        "common", std::vector<Engine::Sprite>{MakeSprite("box", "common"), MakeSprite("coin", "common")});
    auto event = std::make_shared<SpritesData>("event", std::vector<Engine::Sprite>{MakeSprite("coin", "event")});
    Halvern::SpritesHandler handler;
    EXPECT_EQ(handler.FindSprite("coin"), nullptr);  // no sets
    // The null entry between the sets must be skipped. Both sets have a coin and the later one is
    // taken; box is only in the first, so a miss in the event set does not end the search.
    handler.SetData({common, nullptr, event});
    const struct {
        const char* name;
        const char* atlas;  // nullptr: not found
    } cases[] = {{"coin", "event"}, {"box", "common"}, {"gem", nullptr}, {"", nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Engine::Sprite* sprite = handler.FindSprite(c.name);
        if (!c.atlas) {
            EXPECT_EQ(sprite, nullptr);
            continue;
        }
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->atlas, c.atlas);
    }
}

TEST_F(SpritesHandlerTest, AddSpriteReplacesTheStoredListAndKeepsNamesUnique) {
    SpritesData data("common", {MakeSprite("old", "common")});
    data.AddSprite(MakeSprite("star", "common"));
    data.AddSprite(MakeSprite("star", "other"));  // same name: ignored
    data.AddSprite(MakeSprite("", "common"));     // no name: ignored
    // The sprite given to the constructor is gone after the adds, and the two refused adds leave
    // the size at 1.
    ASSERT_EQ(data.spritesList().size(), 1u);
    EXPECT_EQ(data.Find("old"), nullptr);
    ASSERT_NE(data.Find("star"), nullptr);
    EXPECT_EQ(data.Find("star")->atlas, "common");
    data.ClearAllSprites();
    EXPECT_EQ(data.Find("star"), nullptr);
}

TEST_F(SpritesHandlerTest, CopiesAnEngineSpriteSet) {
    std::vector<Engine::TemplateProblem> problems;
    auto set = Engine::SpriteSet::Parse(
        "Sprites/common", R"({ "atlas": "common", "sprites": [ { "name": "box" }, { "name": "icon_coin" } ] })",
        problems);
    ASSERT_NE(set, nullptr);
    auto data = SpritesData::FromSpriteSet(*set);
    EXPECT_EQ(data->atlasName(), "common");
    ASSERT_NE(data->Find("icon_coin"), nullptr);
    // The JSON names the atlas once for the whole set; the copied sprite has to carry it itself.
    EXPECT_EQ(data->Find("icon_coin")->atlas, "common");
}

}  // namespace
