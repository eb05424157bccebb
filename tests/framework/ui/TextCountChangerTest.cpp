/*
 * Checks when a count label pops, seen as a tween on the label's transform, and that the pop
 * settles back at scale 1 or ends with its label.
 */
#include "framework/ui/TextCountChanger.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "tests/framework/ui/WidgetTestSupport.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

namespace {

class TextCountChangerTest : public Engine::Testing::EngineTest {};

TEST_F(TextCountChangerTest, PopsOnlyWhenACountWasShownBefore) {
    Engine::Text* text = WidgetTest::MakeLabel("Count");
    auto* changer = text->GetGameObject()->AddComponent<Halvern::TextCountChanger>();
    Engine::Transform* transform = text->GetTransform();
    // One changer takes all rows, so each depends on the count before it. The first 5 has no
    // predecessor; the second pops although the value is equal; 7 turns the animation off; 0 pops
    // because 7 was showing; 3 does not, since a shown 0 counts as nothing shown.
    const struct {
        int count;
        bool anim;
        bool pops;
    } steps[] = {{5, true, false}, {5, true, true}, {7, false, false}, {0, true, true}, {3, true, false}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.count);
        changer->SetCount(s.count, s.anim);
        EXPECT_EQ(text->GetText(), std::to_string(s.count));
        EXPECT_EQ(Engine::Tweens::IsTweening(transform), s.pops);
        StepFrames(40, 0.05f);  // 2 s: the pop is over
        EXPECT_FALSE(Engine::Tweens::IsTweening(transform));
        EXPECT_NEAR(transform->GetLocalScale().x, 1.f, 1e-4f);
    }
}

TEST_F(TextCountChangerTest, APopWhoseLabelIsDestroyedIsDroppedUntouched) {
    Engine::Text* text = WidgetTest::MakeLabel("Count");
    auto* changer = text->GetGameObject()->AddComponent<Halvern::TextCountChanger>();
    // Gives the label a previous count, without which the next call would not pop.
    changer->SetCount(2);
    changer->SetCount(3);  // pops
    Step(0.1f);
    Engine::Object::Destroy(text->GetGameObject());
    StepFrames(20, 0.05f);  // the sanitiser catches any write to the dead transform
    EXPECT_FALSE(Engine::Tweens::IsTweening(static_cast<const Engine::Object*>(nullptr)));
}

}  // namespace
