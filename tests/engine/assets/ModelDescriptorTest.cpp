/*
 * Loads model descriptions from JSON: size, bones, animations with timed events, and optional bone
 * placement and pose pictures. Two tests read a valid hero model back, including defaults for
 * values the JSON leaves out. The last one runs a table of contradictory models, each of which
 * must fail to load and log where in the JSON the fault lies.
 */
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
    // The JSON gives no pivot, so this is the default.
    EXPECT_EQ(model->GetData().pivot, Vector2(0.5f, 0.f));
    EXPECT_TRUE(model->HasBone("head"));
    EXPECT_FALSE(model->HasBone("tail"));
    const ModelAnimation* attack = model->FindAnimation("attack");
    ASSERT_NE(attack, nullptr);
    // An animation plays once unless it asks to loop; "attack" leaves the key out and "idle" sets
    // it.
    EXPECT_FALSE(attack->loop);
    ASSERT_EQ(attack->events.size(), 1u);
    EXPECT_EQ(attack->events[0].time, 0.4f);
    EXPECT_TRUE(model->FindAnimation("idle")->loop);
    EXPECT_EQ(model->FindAnimation("run"), nullptr);
}

TEST_F(ModelDescriptorTest, AModelMayPlaceItsBonesAndNameItsPosePicturesAndMotions) {
    // Not every bone needs a placement: "root" is listed among the bones but has no entry in
    // boneSetup, and the model still loads.
    Write("Models/hero.model.json", R"({ "size": [1, 2], "bones": ["root", "body", "head"], "skins": ["hero_1"],
        "boneSetup": [ { "name": "body", "position": [0, 1] }, { "name": "head", "parent": "body", "position": [0, 0.8] } ],
        "poseAtlas": "figures", "posePivot": [0.5, 0.03],
        "animations": [ { "name": "attack", "duration": 0.4, "motion": "Lunge" }, { "name": "idle" } ] })");
    auto model = Resources::Load<ModelDescriptor>("Models/hero");
    ASSERT_TRUE(model);
    const ModelDescriptor::Data& data = model->GetData();
    ASSERT_EQ(data.boneSetup.size(), 2u);
    // A parent is given by name and must be one of the listed bones too.
    EXPECT_EQ(data.boneSetup[1].parent, "body");
    EXPECT_EQ(data.boneSetup[1].position, Vector2(0.f, 0.8f));
    EXPECT_EQ(data.poseAtlas, "figures");
    EXPECT_EQ(data.posePivot, Vector2(0.5f, 0.03f));
    EXPECT_EQ(model->FindAnimation("attack")->motion, ModelMotion::kLunge);
    EXPECT_EQ(model->FindAnimation("idle")->motion, ModelMotion::kNone) << "no motion unless named";
}

TEST_F(ModelDescriptorTest, InconsistentAnimationsRefuseTheModel) {
    struct Case {
        const char* json;
        const char* expected;
    };
    // Names must agree across the model: the default animation must exist, and placed bones and
    // their parents must be listed. An event must fall within its animation, so time 2 in a
    // duration of 1 is refused. In the last row a hangs on b, b on c and c on a again, so no bone
    // would be the top one; the problem names the first, 'a'. The motion row expects only the
    // field's path, not the reason.
    const Case cases[] = {
        {R"({ "animations": [ { "duration": 1 } ] })", "animations[0]: an animation needs a name"},
        {R"({ "animations": [ { "name": "a", "duration": -1 } ] })", "animations[0].duration: must not be negative"},
        {R"({ "animations": [ { "name": "a" }, { "name": "a" } ] })", "animations[1]: a second animation named 'a'"},
        {R"({ "animations": [ { "name": "a", "duration": 1, "events": [ { "name": "hit", "time": 2 } ] } ] })",
         "animations[0]: event 'hit' lies outside the animation"},
        {R"({ "defaultAnimation": "idle" })", "defaultAnimation: no animation 'idle'"},
        {R"({ "animations": [ { "name": "a", "speed": 2 } ] })", "animations[0].speed: unknown field"},
        {R"({ "animations": [ { "name": "a", "motion": "Dance" } ] })", "animations[0].motion"},
        {R"({ "bones": ["root"], "boneSetup": [ { "name": "head" } ] })", "boneSetup[0]: 'head' is not one of the bones"},
        {R"({ "bones": ["head"], "boneSetup": [ { "name": "head", "parent": "neck" } ] })",
         "boneSetup[0]: the parent 'neck' is not one of the bones"},
        {R"({ "bones": ["head"], "boneSetup": [ { "name": "head", "parent": "head" } ] })",
         "boneSetup[0]: 'head' cannot be its own parent"},
        {R"({ "bones": ["head"], "boneSetup": [ { "name": "head" }, { "name": "head" } ] })",
         "boneSetup[1]: 'head' is placed twice"},
        {R"({ "bones": ["a", "b", "c"], "boneSetup": [ { "name": "a", "parent": "b" }, { "name": "b", "parent": "c" },
                                                    { "name": "c", "parent": "a" } ] })",
         "boneSetup: the parents of 'a' go round in a loop"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // Clearing the log ties the expected line to this row, and clearing the cache makes the
        // load read the JSON just written to the shared path.
        Log().Clear();
        Resources::ClearCache();
        Write("Models/bad.model.json", c.json);
        EXPECT_FALSE(Resources::Load<ModelDescriptor>("Models/bad"));
        EXPECT_TRUE(Log().Contains(LogKind::kError, std::string("Models/bad.model.json: ") + c.expected));
    }
}

}  // namespace
}  // namespace Engine::Testing
