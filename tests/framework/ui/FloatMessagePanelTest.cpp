/*
 * Sends short texts through FloatMessage and follows them on the panel that shows them, from the
 * first frame to the last fade. The first text makes the manager open the panel; when the last
 * item has faded the panel closes and goes to the cache, and a later text wakes it again. Texts
 * that arrive too close together wait and are let out one per interval. The tests advance time in
 * fixed frames and read the active items under the panel's item root, the waiting count and the
 * open state.
 */
#include "framework/ui/FloatMessagePanel.h"

#include "engine/scene/Time.h"
#include "engine/ui/Text.h"
#include "framework/core/ComponentSingleton.h"
#include "framework/ui/EngineUI.h"
#include "framework/ui/FloatMessage.h"
#include "tests/framework/ui/UIFixture.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace UITest {
namespace {

using Halvern::EngineUI;
using Halvern::FloatMessage;
using Halvern::FloatMessagePanel;

constexpr float kDt = 0.04f;  // frames that never land on the 0.1 s send interval exactly

// The shipped float-message panel registered as the game registers it.
class FloatMessagePanelTest : public UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        CopyShipped("Resources/Sprites/common.sprites.json", "Sprites/common.sprites.json");
        CopyShipped("bundles/ui/common/FloatMessagePanel.json", "UI/Panels/Common/FloatMessagePanel.json");
        Halvern::UIDataTable::AddPanelData(static_cast<int>(EngineUI::FloatMessagePanel), &typeid(FloatMessagePanel),
                                           "Common/FloatMessagePanel", true, 1);
    }

    static FloatMessagePanel* Panel() {
        // Gives null both when no panel is found and when the one found has another class.
        return dynamic_cast<FloatMessagePanel*>(Mgr().FindPanel(static_cast<int>(EngineUI::FloatMessagePanel)));
    }
    // Texts of the items now on screen.
    static std::set<std::string> Shown(const FloatMessagePanel& panel) {
        std::set<std::string> texts;
        Engine::GameObject* root = panel.itemRoot()->GetGameObject();
        for (int i = 0; i < root->GetChildCount(); ++i) {
            Engine::GameObject* item = root->GetChild(i);
            // Items that finished stay as inactive children for reuse, so only active ones count
            // as shown. The result is a set: order and repeated texts are lost.
            if (!item->IsActiveSelf()) continue;
            if (auto* text = item->GetComponentInChildren<Engine::Text>()) texts.insert(text->GetText());
        }
        return texts;
    }
    // Shows one text on a fresh panel and lets it float away, so the panel sits in the cache.
    Engine::Ref<FloatMessagePanel> LoadAndCache() {
        FloatMessage::S().ShowMsg("warm-up");
        Step(kDt);
        Engine::Ref<FloatMessagePanel> panel(Panel());
        EXPECT_TRUE(panel);
        // The Ref is tested before it is used, so a panel that was destroyed instead of cached
        // fails the wait rather than being dereferenced.
        EXPECT_TRUE(RunUntil([&] { return panel && !panel->isOpen(); }, 200));
        Step(kDt);
        return panel;
    }
};

TEST_F(FloatMessagePanelTest, ATextSentBeforeLoadingShowsAtTheOpenPassAndTheLastFadeClosesThePanel) {
    FloatMessage::S().ShowMsg("first");
    FloatMessagePanel* panel = Panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(Shown(*panel).empty());  // its open callback runs at the next pass
    Step(kDt);
    EXPECT_EQ(Shown(*panel), std::set<std::string>{"first"});
    EXPECT_EQ(panel->sortIndex(), 20000001);
    // Moves for 1 s, fades for 1 s: still open just before, closed just after.
    StepFrames(static_cast<int>(1.9f / kDt), kDt);
    EXPECT_TRUE(panel->isOpen());
    EXPECT_EQ(panel->animItemCount(), 1);
    StepFrames(static_cast<int>(0.3f / kDt), kDt);
    EXPECT_FALSE(panel->isOpen());
    EXPECT_EQ(panel->animItemCount(), 0);
    for (const auto& line : Log().Lines()) {  // the shipped template builds cleanly
        if (line.kind != Engine::LogKind::kInfo) ADD_FAILURE() << line.text;
    }
}

TEST_F(FloatMessagePanelTest, ABurstShowsOnePerIntervalNewestWaitingFirst) {
    Engine::Ref<FloatMessagePanel> panel = LoadAndCache();
    ASSERT_TRUE(panel);
    FloatMessage::S().ShowMsg("one");
    FloatMessage::S().ShowMsg("two");
    FloatMessage::S().ShowMsg("three");
    EXPECT_EQ(Shown(*panel), std::set<std::string>{"one"});  // a cached panel plays at once, inside the call
    struct Frame {
        float at;  // real seconds after the burst
        std::set<std::string> shown;
    };
    // The interval counts from the frame that really sent the last text. "three" is due at 0.1 s
    // and appears on the frame at 0.12 s; "two" is then due at 0.22 s and appears at 0.24 s, so it
    // is still absent at 0.20 s. "three" overtakes "two" because the newest waiting text goes
    // first.
    const Frame frames[] = {
        {0.f, {"one"}},
        {0.08f, {"one"}},
        {0.12f, {"one", "three"}},
        {0.20f, {"one", "three"}},
        {0.24f, {"one", "three", "two"}},
    };
    float now = 0.f;
    for (const Frame& f : frames) {
        SCOPED_TRACE(f.at);
        // The small margin absorbs rounding in the summed frame times; without it a sum slightly
        // below 0.12 would cost one frame too many.
        while (now + 1e-4f < f.at) {
            Step(kDt);
            now += kDt;
        }
        EXPECT_EQ(Shown(*panel), f.shown);
    }
    EXPECT_EQ(panel->waitingCount(), 0);
    EXPECT_EQ(panel->animItemCount(), 3);
}

TEST_F(FloatMessagePanelTest, ItemsSpanTheScreenWidthWithAHeightByOrientation) {
    struct Case {
        int width;
        int height;
        float itemHeight;
    };
    // In landscape 192 is 0.1 of the width 1920; in portrait 226.8 is 0.21 of the width 1080.
    const Case cases[] = {{1920, 1080, 192.f}, {1080, 1920, 226.8f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        Driver().SetScreenSize(c.width, c.height);
        FloatMessage::S().ShowMsg("size");
        Step(kDt);
        FloatMessagePanel* panel = Panel();
        ASSERT_NE(panel, nullptr);
        Engine::GameObject* root = panel->itemRoot()->GetGameObject();
        Engine::RectTransform* item = nullptr;
        for (int i = 0; i < root->GetChildCount(); ++i) {
            if (root->GetChild(i)->IsActiveSelf()) item = Engine::RectTransform::From(root->GetChild(i)->GetTransform());
        }
        ASSERT_NE(item, nullptr);
        EXPECT_FLOAT_EQ(item->GetRect().width, static_cast<float>(c.width));
        EXPECT_NEAR(item->GetRect().height, c.itemHeight, 1e-3f);
        // The panel must close before the next case, so that just one item is active when the loop
        // above looks for it.
        ASSERT_TRUE(RunUntil([&] { return !panel->isOpen(); }, 200));
        Step(kDt);
    }
}

TEST_F(FloatMessagePanelTest, ALightMessageIsRefusedAsAnUnregisteredPanel) {
    FloatMessage::S().ShowLightMsg("light");
    Step(kDt);
    EXPECT_EQ(Mgr().FindPanel(static_cast<int>(EngineUI::LightMessagePanel)), nullptr);
    EXPECT_GT(Log().Count(Engine::LogKind::kError), 0);
}

TEST_F(FloatMessagePanelTest, AReusedItemGetsItsTextColourBackAndTextsAreDroppedWhileQuitting) {
    Engine::Ref<FloatMessagePanel> panel = LoadAndCache();  // the warm-up item faded out and went back
    ASSERT_TRUE(panel);
    FloatMessage::S().ShowMsg("again");
    Engine::GameObject* root = panel->itemRoot()->GetGameObject();
    // One child means the second text took the warm-up item instead of making another.
    ASSERT_EQ(root->GetChildCount(), 1);
    const Engine::Text* text = root->GetChild(0)->GetComponentInChildren<Engine::Text>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetText(), "again");
    EXPECT_FLOAT_EQ(text->GetColor().a, 1.f);  // not the alpha 0 the last fade left

    // The flag is shared by the whole process, so it is set back right after the call, before any
    // check can leave the test. The text goes straight to the panel, which has to drop it itself:
    // afterwards it is neither waiting nor shown.
    Halvern::ComponentSingleton::SetIsApplicationQuit(true);
    panel->PlayFloatMessage("late");
    Halvern::ComponentSingleton::SetIsApplicationQuit(false);
    EXPECT_EQ(panel->waitingCount(), 0);
    EXPECT_EQ(Shown(*panel), std::set<std::string>{"again"});
}

}  // namespace
}  // namespace UITest
