/*
 * Checks the two kinds of resource a UI root hands out: sorting orders for panels and parking
 * positions. Both behave like a stack, in that giving back the latest one moves the counter back
 * and giving back an older one changes nothing.
 */
#include "framework/ui/UIRoot.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "tests/support/EngineTest.h"

namespace UITest {
namespace {

using Halvern::PanelType;
using Halvern::UIRoot;

class UIRootTest : public Engine::Testing::EngineTest {
protected:
    UIRoot& Root() {
        // The root is created on first use and then reused, so the counters carry over from call
        // to call within a test.
        if (!m_Root) m_Root = Engine::GameObject::Create("UIRoot")->AddComponent<UIRoot>();
        return *m_Root;
    }
    UIRoot* m_Root = nullptr;
};

struct CounterStep {
    bool isRequire;
    PanelType type;  // require
    int index;       // require: expected; release: given back
    int autoAfter;
    int topAfter;
};

TEST_F(UIRootTest, SortIndicesAreHandedOutPerLayerAndOnlyTheLastOneComesBack) {
    // The rows build on each other and must stay in order. Auto goes 20, 30; releasing 20 is
    // ignored because 30 is the latest, releasing 30 puts the counter back to 20, and the last row
    // gets 30 again. A release passes the index alone, so the type in those rows has no effect.
    const CounterStep steps[] = {
        {true, PanelType::Auto, 20, 20, 10000000},  {true, PanelType::Auto, 30, 30, 10000000},
        {true, PanelType::Top, 10000010, 30, 10000010}, {true, PanelType::Bottom, 0, 30, 10000010},
        {false, PanelType::Auto, 20, 30, 10000010},     // not the last auto: nothing
        {false, PanelType::Auto, 30, 20, 10000010},     {false, PanelType::Auto, 10000010, 20, 10000000},
        {false, PanelType::Auto, 0, 20, 10000000},      {true, PanelType::Auto, 30, 30, 10000000},
    };
    int n = 0;
    for (const CounterStep& s : steps) {
        SCOPED_TRACE(n++);
        if (s.isRequire) {
            EXPECT_EQ(Root().RequireNextPanelSortingOrder(s.type), s.index);
        } else {
            Root().ReleasePanelSortingOrder(s.index);
        }
        EXPECT_EQ(Root().autoPanelOrder(), s.autoAfter);
        EXPECT_EQ(Root().topPanelOrder(), s.topAfter);
    }
}

TEST_F(UIRootTest, ParkingPlacesStackUpInThousands) {
    EXPECT_FLOAT_EQ(Root().RequireNextFreePos().y, 6000.f);
    const Engine::Vector3 second = Root().RequireNextFreePos();
    EXPECT_FLOAT_EQ(second.x, 5000.f);
    EXPECT_FLOAT_EQ(second.y, 7000.f);
    Root().ReleaseFreePos({5000.f, 6000.f, 0.f});  // not the last one: kept
    // nextFreePos reports the place handed out last, here 7000, not the one to come.
    EXPECT_FLOAT_EQ(Root().nextFreePos().y, 7000.f);
    Root().ReleaseFreePos({5000.f, 7000.0001f, 0.f});
    EXPECT_FLOAT_EQ(Root().nextFreePos().y, 6000.f);
}

}  // namespace
}  // namespace UITest
