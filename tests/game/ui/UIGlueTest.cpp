/*
 * Exercises small pieces of UI glue in a stepped scene: a content rectangle that rescales with the
 * screen's aspect, a root object that moves to the persistent scene, a sub-controller driven by
 * hand, and the random and string helpers. The screen size is shared by the tests, so those that
 * depend on it set it before they build their rectangle. Layout results are read after a Step,
 * while the helpers are called directly and report a refused request through their return value
 * and the error log.
 */
#include "game/ui/PlaceholderPanel.h"
#include "game/ui/UIBaseCtrller.h"
#include "game/ui/UIContentScaler.h"
#include "game/ui/UIRootMgr.h"
#include "game/ui/UtilTools.h"

#include "engine/platform/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "tests/game/ui/GameUIFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

using Fenmark::Game::UIContentScaler;
using Fenmark::Game::UtilTools;

class UIGlueTest : public GameUITest::GameUIFixture {
protected:
    // Puts the screen back before the base fixture goes down, so a test that ends on 1080 x 2340
    // does not pass that aspect on to the next one.
    void TearDown() override {
        Engine::Screen::SetSize(1080, 1920);
        GameUIFixture::TearDown();
    }
    // A 600 x 1000 content rectangle with one child, woken on the current screen.
    Engine::RectTransform* MakeContent(bool lockX) {
        Engine::GameObject* go = Engine::GameObject::CreateWith<Engine::RectTransform>("Content");
        auto* rect = Engine::RectTransform::From(go->GetTransform());
        rect->SetSizeDelta({600, 1000});
        Engine::GameObject* child = Engine::GameObject::CreateWith<Engine::RectTransform>("Sub", go->GetTransform());
        m_Child = child->GetTransform();
        // The object is switched off while the component is added, so the scaler wakes only at
        // SetActive(true), when lockX already has its value. Added to an active object, it would
        // wake with the default.
        go->SetActive(false);
        go->AddComponent<UIContentScaler>()->lockX = lockX;
        go->SetActive(true);
        return rect;
    }
    // Child of the rectangle made last; each MakeContent call replaces it, and it dangles once
    // that rectangle is destroyed.
    Engine::Transform* m_Child = nullptr;
};

// The factor is the screen's height/width divided by that of 1080 x 1920. For 1080 x 2340 this is
// 2340 / 1920 = 1.21875; for 1200 x 1600 it is 1.3333 / 1.7778 = 0.75; 720 x 1280 has the same
// aspect and gives 1. lockX keeps only the rectangle's width at 600: the height and the child's
// scale still follow the factor.
TEST_F(UIGlueTest, TheContentScalerFollowsTheScreensAspect) {
    struct Case {
        int width, height;
        bool lockX;
        float sizeX, sizeY, childScale;
    } cases[] = {
        {1080, 1920, false, 600, 1000, 1.0f},
        {1080, 2340, false, 600 * 1.21875f, 1000 * 1.21875f, 1.21875f},
        {1080, 2340, true, 600, 1000 * 1.21875f, 1.21875f},
        {1200, 1600, false, 450, 750, 0.75f},
        {720, 1280, true, 600, 1000, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + (c.lockX ? " lockX" : ""));
        Engine::Screen::SetSize(c.width, c.height);
        Engine::RectTransform* rect = MakeContent(c.lockX);
        Step();
        EXPECT_NEAR(rect->GetRect().width, c.sizeX, 0.01f);
        EXPECT_NEAR(rect->GetRect().height, c.sizeY, 0.01f);
        EXPECT_NEAR(m_Child->GetLocalScale().x, c.childScale, 1e-4f);
        EXPECT_NEAR(m_Child->GetLocalScale().z, c.childScale, 1e-4f);
        // Destroy takes effect with the following Step, so the next case starts without the old
        // rectangle.
        Engine::Object::Destroy(rect->GetGameObject());
        Step();
    }
}

TEST_F(UIGlueTest, TheContentScalerResizesAgainOnlyWhenTheHeightChanges) {
    Engine::Screen::SetSize(1080, 1920);
    Engine::RectTransform* rect = MakeContent(false);
    Step();
    rect->SetSizeDelta({10, 10});  // stays until the height changes
    Step();
    EXPECT_NEAR(rect->GetRect().width, 10, 0.01f);
    // The new width is 600 * 1.21875 = 731.25, not 10 * 1.21875: the scaler works from the size it
    // first saw and overwrites the one set in between.
    Engine::Screen::SetSize(1080, 2340);
    Step();
    EXPECT_NEAR(rect->GetRect().width, 600 * 1.21875f, 0.01f);
}

TEST_F(UIGlueTest, TheUIRootSurvivesSceneLoads) {
    Engine::GameObject* go = Engine::GameObject::Create("UIRoot");
    EXPECT_FALSE(go->GetScene() == Engine::SceneManager::GetDontDestroyOnLoadScene());
    // No Step follows, so the move to the persistent scene has to happen inside AddComponent.
    go->AddComponent<Fenmark::Game::UIRootMgr>();
    EXPECT_TRUE(go->GetScene() == Engine::SceneManager::GetDontDestroyOnLoadScene());
}

// A panel binds, opens and closes its sub-controllers itself.
class RecordingCtrller : public Fenmark::Game::UIBaseCtrller {
public:
    void OnOpen(const Halvern::EventParam& args) override { opened = args.size(); }
    void OnClose() override { isClosed = true; }
    std::size_t opened = 0;
    bool isClosed = false;
};

TEST_F(UIGlueTest, ASubControllerIsBoundOpenedAndClosedByItsPanel) {
    Engine::GameObject* go = Engine::GameObject::Create("Panel");
    auto* panel = go->AddComponent<Fenmark::Game::PlaceholderPanel>();
    auto* ctrl = go->AddComponent<RecordingCtrller>();
    ctrl->OnInit(panel);
    EXPECT_EQ(ctrl->holdingPanel(), panel);
    ctrl->OnOpen({Engine::Value(1), Engine::Value(2)});
    EXPECT_EQ(ctrl->opened, 2u);
    ctrl->OnClose();
    EXPECT_TRUE(ctrl->isClosed);
    Engine::Object::Destroy(go);
    Step();
}

TEST_F(UIGlueTest, RandomPicksAreDistinctAndRefuseImpossibleCounts) {
    // The upper bound is exclusive: 10 to 15 holds five numbers, so drawing five distinct ones
    // must give exactly 10 to 14, whatever the random order.
    const std::vector<int> drawn = UtilTools::GetRandomArray(5, 10, 15);
    ASSERT_EQ(drawn.size(), 5u);
    EXPECT_EQ(std::set<int>(drawn.begin(), drawn.end()), (std::set<int>{10, 11, 12, 13, 14}));

    // More distinct numbers than the range holds: refused at once instead of drawing for ever.
    EXPECT_TRUE(UtilTools::GetRandomArray(6, 10, 15).empty());
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kError, "GetRandomArray"));

    const std::vector<int> list{1, 2, 3};
    // The list overload answers an impossible count with nullopt, where the range overload above
    // gives an empty vector.
    EXPECT_EQ(UtilTools::GetRandomArray(list, 4), std::nullopt);
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kError, "tempLst.Count = 3  sum = 4"));
    const std::optional<std::vector<int>> two = UtilTools::GetRandomArray(list, 2);
    ASSERT_TRUE(two.has_value());
    EXPECT_EQ(two->size(), 2u);
    EXPECT_NE((*two)[0], (*two)[1]);

    // A shuffle may return any order, so the result is sorted before the comparison; this proves
    // that no element was lost or doubled.
    std::vector<int> shuffled = UtilTools::GetDisturbArray(list);
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, list);
    // The empty piece between two separators is kept, so later pieces do not change their index.
    EXPECT_EQ(UtilTools::GetArrStringSplit("a|b||c"), (std::vector<std::string>{"a", "b", "", "c"}));
    EXPECT_TRUE(UtilTools::GetYesterdayMonthStrDay().ends_with("th"));
}

}  // namespace
