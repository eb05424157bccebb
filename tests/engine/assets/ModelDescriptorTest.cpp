#include "engine/assets/ModelDescriptor.h"

#include "tests/engine/assets/AssetsFixture.h"

#include <gtest/gtest.h>

namespace Engine::Testing {
namespace {

using ModelDescriptorTest = AssetsFixture;

TEST_F(ModelDescriptorTest, AModelListsItsBonesAndAnimationsWithTheirEvents) {
    Write("Models/hero.model.json", R"({ "size": [1.6, 2.2], "color": "#6FCF97", "label": "Wood",
        "bones": ["root", "body", "head"], "skins": ["default"], "defaultAnimation": "idle",
        "animations": [ { "name": "idle", "duration": 1.2, "loop": true },
                        { "name": "attack", "duration": 0.8, "events": [ { "name": "hit", "time": 0.4 } ] } ] })");
    auto model = Resources::Load<ModelDescriptor>("Models/hero");
    ASSERT_TRUE(model);
    EXPECT_EQ(model->GetData().size, Vector2(1.6f, 2.2f));
    EXPECT_EQ(model->GetData().pivot, Vector2(0.5f, 0.f));
    EXPECT_TRUE(model->HasBone("head"));
    EXPECT_FALSE(model->HasBone("tail"));
    const ModelAnimation* attack = model->FindAnimation("attack");
    ASSERT_NE(attack, nullptr);
    EXPECT_FALSE(attack->loop);
    ASSERT_EQ(attack->events.size(), 1u);
    EXPECT_EQ(attack->events[0].time, 0.4f);
    EXPECT_TRUE(model->FindAnimation("idle")->loop);
    EXPECT_EQ(model->FindAnimation("run"), nullptr);
}

TEST_F(ModelDescriptorTest, InconsistentAnimationsRefuseTheModel) {
    struct Case {
        const char* json;
        const char* expected;
    };
    const Case cases[] = {
        {R"({ "animations": [ { "duration": 1 } ] })", "animations[0]: an animation needs a name"},
        {R"({ "animations": [ { "name": "a", "duration": -1 } ] })", "animations[0].duration: must not be negative"},
        {R"({ "animations": [ { "name": "a" }, { "name": "a" } ] })", "animations[1]: a second animation named 'a'"},
        {R"({ "animations": [ { "name": "a", "duration": 1, "events": [ { "name": "hit", "time": 2 } ] } ] })",
         "animations[0]: event 'hit' lies outside the animation"},
        {R"({ "defaultAnimation": "idle" })", "defaultAnimation: no animation 'idle'"},
        {R"({ "animations": [ { "name": "a", "speed": 2 } ] })", "animations[0].speed: unknown field"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        Log().Clear();
        Resources::ClearCache();
        Write("Models/bad.model.json", c.json);
        EXPECT_FALSE(Resources::Load<ModelDescriptor>("Models/bad"));
        EXPECT_TRUE(Log().Contains(LogKind::kError, std::string("Models/bad.model.json: ") + c.expected));
    }
}

}  // namespace
}  // namespace Engine::Testing
