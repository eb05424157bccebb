/*
 * Loads sprites by "atlas/sprite" names into a sprite renderer, both at once and asynchronously,
 * from an atlas description that SetUp writes. The tests also cover names that lead nowhere and an
 * object destroyed while its load is under way.
 */
#include "framework/ui/AsyncSpriteRenderer.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "tests/framework/ui/UIFixture.h"

#include <gtest/gtest.h>

namespace UITest {
namespace {

class AsyncSpriteRendererTest : public UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        Write("Sprites/icons.sprites.json",
              R"({ "atlas": "icons", "sprites": [ { "name": "coin", "size": [8, 8] }, { "name": "gem", "size": [6, 6] } ] })");
    }
    Engine::SpriteRenderer* MakeRenderer() {
        return Engine::GameObject::Create("Icon")->AddComponent<Engine::SpriteRenderer>();
    }
};

TEST_F(AsyncSpriteRendererTest, LoadsTheNamedSpriteSyncOrAsync) {
    struct Case {
        const char* name;
        bool isAsync;
        const char* sprite;
        float width;  // 0: no sprite shown
    };
    const Case cases[] = {
        {"sync", false, "icons/coin", 8.f},
        {"async", true, "icons/gem", 6.f},
        {"missing sprite", false, "icons/none", 0.f},
        {"missing atlas", false, "nothing/coin", 0.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::SpriteRenderer* renderer = MakeRenderer();
        auto* loader = renderer->GetGameObject()->AddComponent<Halvern::AsyncSpriteRenderer>();
        // Set before Load, since it decides how that load is carried out.
        loader->SetAsync(c.isAsync);
        loader->Load(c.sprite);
        // In the two cases without a sprite the condition never comes true, so the wait runs to
        // its limit of 10 and the width is then compared with 0.
        RunUntil([&] { return renderer->GetSprite().IsValid(); }, 10);
        EXPECT_EQ(renderer->GetSprite().size.x, c.width);
        // The requested name is kept even when no sprite was found for it.
        EXPECT_EQ(loader->spriteName(), c.sprite);
        Engine::Object::Destroy(renderer->GetGameObject());
        Step();
    }
}

TEST_F(AsyncSpriteRendererTest, NothingWithoutNameOrAtlasPart) {
    Engine::SpriteRenderer* renderer = MakeRenderer();
    auto* loader = renderer->GetGameObject()->AddComponent<Halvern::AsyncSpriteRenderer>();
    loader->Load("");
    EXPECT_EQ(loader->spriteName(), "");
    // Without a slash there is no atlas to load from, so the name is reported and the renderer
    // stays empty. The empty name before it is simply accepted.
    loader->Load("coin");
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kWarning, "Not Find Sprite:coin"));
    EXPECT_FALSE(renderer->GetSprite().IsValid());
}

TEST_F(AsyncSpriteRendererTest, DestroyedBeforeAnAsyncLoadArrivesIsNotCalled) {
    Engine::SpriteRenderer* renderer = MakeRenderer();
    auto* loader = renderer->GetGameObject()->AddComponent<Halvern::AsyncSpriteRenderer>();
    loader->SetAsync(true);
    loader->Load("icons/coin");
    // Destroyed with no frame in between, so the load is still waiting. The frames below give it
    // time to arrive after the component is gone.
    Engine::Object::Destroy(renderer->GetGameObject());
    StepFrames(5);  // the sanitiser catches a call into the dead component
}

}  // namespace
}  // namespace UITest
