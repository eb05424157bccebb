/*
 * Checks that a renderer's sorting order is the canvas order plus a fixed offset. The observer is
 * called by hand after each change to the canvas, and calls before Bind or after the canvas is
 * destroyed must leave the renderer's order alone.
 */
#include "framework/ui/SortingOrderObserver.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

namespace {

class SortingOrderObserverTest : public Engine::Testing::EngineTest {};

TEST_F(SortingOrderObserverTest, RendererFollowsTheCanvasOrderPlusTheOffset) {
    auto* canvas = Engine::GameObject::CreateWith<Engine::RectTransform>("Panel")->AddComponent<Engine::Canvas>();
    auto* renderer = Engine::GameObject::Create("Effect")->AddComponent<Engine::SpriteRenderer>();
    auto* observer = renderer->GetGameObject()->AddComponent<Halvern::SortingOrderObserver>();
    observer->OnSortingOrderUpdate();  // nothing bound yet
    EXPECT_EQ(renderer->GetSortingOrder(), 0);
    observer->Bind(canvas, renderer, 3);
    // With the offset 3 the orders become 13, 253 and -1, and the last is the value kept at the
    // end.
    for (int order : {10, 250, -4}) {
        SCOPED_TRACE(order);
        canvas->SetSortingOrder(order);
        observer->OnSortingOrderUpdate();
        EXPECT_EQ(renderer->GetSortingOrder(), order + 3);
    }
    Engine::Object::Destroy(canvas->GetGameObject());
    Step();
    observer->OnSortingOrderUpdate();  // the canvas is gone: the order stays
    EXPECT_EQ(renderer->GetSortingOrder(), -1);
}

}  // namespace
