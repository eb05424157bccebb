/*
 * Exercises the tween helpers for text, scale and delay, together with the bubble animations that
 * share their handles. Each test starts a tween, steps time by hand and reads the object and the
 * handle in between. Besides the normal course, the tests cover missing arguments, targets
 * destroyed while a tween runs, and a keyed tween replaced by a later one.
 */
#include "framework/ui/TweenHelper.h"

#include "framework/ui/BubbleAnim.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/framework/ui/WidgetTestSupport.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Halvern::TweenHelper;

class TweenHelperTest : public Engine::Testing::EngineTest {};

TEST_F(TweenHelperTest, DoTextTypesOneCharacterAtATime) {
    Engine::Text* text = WidgetTest::MakeLabel("Story");
    text->SetText("old");
    // The last argument is the time for one character, so three characters give the 0.3 s expected
    // below.
    Engine::Tween tween = TweenHelper::DoText(text, "abc", 0.1f);
    ASSERT_TRUE(tween.IsActive());
    EXPECT_EQ(text->GetText(), "");
    EXPECT_NEAR(tween.GetDuration(), 0.3f, 1e-5f);
    // Collects each distinct text in order, starting with the empty one. Steps of 0.01 s are ten
    // times finer than one character's time, so a skipped or repeated stage would show in the
    // list.
    std::vector<std::string> seen{text->GetText()};
    for (int i = 0; i < 40; ++i) {
        Step(0.01f);
        if (seen.back() != text->GetText()) seen.push_back(text->GetText());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"", "a", "ab", "abc"}));
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenHelperTest, RefusesMissingPartsWithEmptyHandles) {
    Engine::Text* text = WidgetTest::MakeLabel("Story");
    EXPECT_FALSE(TweenHelper::DoText(nullptr, "abc", 0.1f).IsActive());
    // The label is valid here, so the empty text alone is the reason for the refusal.
    EXPECT_FALSE(TweenHelper::DoText(text, "", 0.1f).IsActive());
    EXPECT_FALSE(TweenHelper::DoSpriteScale(nullptr, nullptr, true).IsActive());
}

TEST_F(TweenHelperTest, ATweenWhoseObjectIsDestroyedIsDroppedUntouched) {
    struct Case {
        const char* name;
        // The common handle base lets one loop run helpers that return different kinds of tween.
        std::function<Engine::TweenHandleBase(Engine::GameObject*)> start;
    };
    const Case cases[] = {
        {"typewriter", [](Engine::GameObject* go) -> Engine::TweenHandleBase {
             return TweenHelper::DoText(go->GetComponent<Engine::Text>(), "a long story", 0.5f);
         }},
        {"pulse", [](Engine::GameObject* go) -> Engine::TweenHandleBase {
             return TweenHelper::DoScale(go->GetTransform(), 1.5f, 1.f);
         }},
        {"bubble", [](Engine::GameObject* go) -> Engine::TweenHandleBase {
             return Halvern::BubbleAnim::PlayBubbleAction2(go->GetTransform(), 0.5f, 0.2f);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Text* text = WidgetTest::MakeLabel("Target");
        Engine::TweenHandleBase tween = c.start(text->GetGameObject());
        Step(0.1f);
        // Shows that the tween was running before the destruction, so that its end can be put down
        // to the destroyed object. The typewriter, for one, has 12 characters at 0.5 s and would
        // last 6 s.
        ASSERT_TRUE(tween.IsActive());
        Engine::Object::Destroy(text->GetGameObject());
        StepFrames(5, 0.1f);  // the sanitiser catches any write to the dead object
        EXPECT_FALSE(tween.IsActive());
    }
}

TEST_F(TweenHelperTest, SpriteScalePopsHoldsShrinksThenCallsBack) {
    auto* image = Engine::GameObject::CreateWith<Engine::RectTransform>("Win")->AddComponent<Engine::Image>();
    // Starts invisible, so a scale of 1 after the first second can only come from the pop.
    image->GetTransform()->SetLocalScale({0, 0, 0});
    std::vector<bool> results;
    TweenHelper::DoSpriteScale(image, [&results](bool win) { results.push_back(win); }, true);
    StepFrames(10, 0.1f);  // 1 s: popped in
    EXPECT_NEAR(image->GetTransform()->GetLocalScale().x, 1.f, 1e-4f);
    StepFrames(18, 0.1f);  // 2.8 s: still holding
    EXPECT_NEAR(image->GetTransform()->GetLocalScale().x, 1.f, 1e-4f);
    EXPECT_TRUE(results.empty());
    // Reaches 3.8 s in all, by which time the image has shrunk and the callback has run exactly
    // once with the value passed in.
    StepFrames(10, 0.1f);
    EXPECT_NEAR(image->GetTransform()->GetLocalScale().x, 0.f, 1e-4f);
    EXPECT_EQ(results, std::vector<bool>{true});
}

TEST_F(TweenHelperTest, PlayTweenToTargetEndsTheEarlierTweenOfTheSameKey) {
    for (bool complete : {true, false}) {
        SCOPED_TRACE(complete);
        auto* go = Engine::GameObject::Create("Icon");
        Engine::Transform* t = go->GetTransform();
        Engine::Sequence first = Halvern::BubbleAnim::PlayPopAction(t, 1.f);
        Halvern::BubbleAnim::playTweenToTarget(go, first, "pop", complete);
        Step(0.1f);
        // A plain delay does not touch the scale, so what is read below was left by the first
        // tween alone.
        Engine::Tween second = TweenHelper::DoDelay(1.f);
        Halvern::BubbleAnim::playTweenToTarget(go, second, "pop", complete);
        // The earlier tween ends in both modes; the flag only decides whether its target jumps to
        // the final scale of 1 or keeps the larger one it had after 0.1 s.
        EXPECT_FALSE(first.IsActive());
        EXPECT_TRUE(second.IsActive());
        if (complete) {
            EXPECT_NEAR(t->GetLocalScale().x, 1.f, 1e-4f);  // jumped to its end
        } else {
            EXPECT_GT(t->GetLocalScale().x, 1.f);  // stopped where it was
        }
        // The key is made of the object and the name, so a tween under another name runs beside
        // the one called "pop".
        Halvern::BubbleAnim::playTweenToTarget(go, TweenHelper::DoDelay(1.f), "other", complete);
        EXPECT_TRUE(second.IsActive());  // another name, another key
        Engine::Object::Destroy(go);
        Step();
    }
}

}  // namespace
