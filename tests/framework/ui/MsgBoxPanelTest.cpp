/*
 * Shows message boxes through the MsgBox singleton and checks what the resulting panel displays,
 * which listener a tap runs and how a modal box affects the panels below it. SetUp puts the sprite
 * list and the panel template in place and registers the panel, so a test calls Show, steps a
 * frame and then looks the panel up. The checks read the live object tree by child name under the
 * "Box" node, so they depend on the names in the template. Listeners made by Record write into
 * m_Clicks, which links a tap to its check.
 */
#include "framework/ui/MsgBoxPanel.h"

#include "engine/backend/headless/HeadlessInput.h"
#include "framework/ui/EngineUI.h"
#include "framework/ui/MsgBox.h"
#include "tests/framework/ui/UIFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace UITest {
namespace {

using Halvern::EngineUI;
using Halvern::MsgBox;
using Halvern::MsgBoxPanel;
using Halvern::MsgBoxUIStyle;

// The shipped message box registered as the game registers it.
class MsgBoxPanelTest : public UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        CopyShipped("Resources/Sprites/common.sprites.json", "Sprites/common.sprites.json");
        CopyShipped("bundles/ui/common/MsgBoxPanel.json", "UI/Panels/Common/MsgBoxPanel.json");
        // The key is the enum's integer value, which Box passes to FindPanel as well, so the two
        // casts must stay in step.
        Halvern::UIDataTable::AddPanelData(static_cast<int>(EngineUI::MsgBoxPanel), &typeid(MsgBoxPanel),
                                           "Common/MsgBoxPanel", true, 1);
        m_Clicks.clear();
    }

    // Gives null when the manager finds no message box and also when the panel it finds has
    // another type. The tests use null to mean that the box has closed.
    static MsgBoxPanel* Box() {
        return dynamic_cast<MsgBoxPanel*>(Mgr().FindPanel(static_cast<int>(EngineUI::MsgBoxPanel)));
    }
    // A missing child counts as not shown, so a renamed node fails the cases that expect it
    // visible but passes those that expect it hidden. Only the node's own active flag is read, not
    // that of its parents.
    static bool IsShown(MsgBoxPanel* box, const std::string& child) {
        Engine::GameObject* node = Find(box->GetGameObject(), "Box/" + child);
        return node && node->IsActiveSelf();
    }
    static std::string TextOf(MsgBoxPanel* box, const std::string& child) {
        Engine::GameObject* node = Find(box->GetGameObject(), "Box/" + child);
        const Engine::Text* text = node ? node->GetComponent<Engine::Text>() : nullptr;
        return text ? text->GetText() : "<none>";
    }
    // Walks down one name at a time and returns null as soon as a name has no match, because a
    // null go ends the loop. For "Box/Ok/Label" start moves through 0, 4 and 7, and the last name
    // has no slash, which breaks out of the loop.
    static Engine::GameObject* Find(Engine::GameObject* go, const std::string& path) {
        std::size_t start = 0;
        while (go && start <= path.size()) {
            const std::size_t slash = path.find('/', start);
            const std::string name = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
            Engine::GameObject* next = nullptr;
            for (int i = 0; i < go->GetChildCount(); ++i) {
                // The scan goes on after a match, so among children with the same name the last
                // one wins.
                if (go->GetChild(i)->GetName() == name) next = go->GetChild(i);
            }
            go = next;
            if (slash == std::string::npos) break;
            start = slash + 1;
        }
        return go;
    }
    // The name is captured by copy because the listener runs after the argument is gone. It also
    // captures this, so it must not run once the fixture has been destroyed.
    Halvern::Run<> Record(const std::string& name) {
        return Halvern::Run<>([this, name] { m_Clicks.push_back(name); });
    }

    std::vector<std::string> m_Clicks;
};

TEST_F(MsgBoxPanelTest, StylesShowTheirPartsAndButtons) {
    struct Case {
        MsgBoxUIStyle style;
        bool title, context, ok, cancel, center;
    };
    // No style first, on the fresh box, then again on a box a one-button style left behind:
    // both show the template's two buttons, side by side, never three or none.
    const Case cases[] = {
        {MsgBoxUIStyle::NONE, true, true, true, true, false},
        {MsgBoxUIStyle::S_Title_YesNo, true, false, true, true, false},
        {MsgBoxUIStyle::S_Context_OK, false, true, false, false, true},
        {MsgBoxUIStyle::Default, true, true, true, true, false},
        {MsgBoxUIStyle::S_Title_Ok, true, false, false, false, true},
        {MsgBoxUIStyle::NONE, true, true, true, true, false},
    };
    // The box stays open through the loop, so from the second case on Show restyles the panel that
    // the previous case left, and a part not reset would show up here.
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.style));
        MsgBox::S().Show("T", "C", false, c.style, nullptr, nullptr, "Go", "");
        Step();
        MsgBoxPanel* box = Box();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(IsShown(box, "Title"), c.title);
        EXPECT_EQ(IsShown(box, "Context"), c.context);
        EXPECT_EQ(IsShown(box, "Ok"), c.ok);
        EXPECT_EQ(IsShown(box, "Cancel"), c.cancel);
        EXPECT_EQ(IsShown(box, "Center"), c.center);
        // The caption reaches both the Center and the Ok label in each case, even when the style
        // hides that button.
        EXPECT_EQ(TextOf(box, "Center/Label"), "Go");
        EXPECT_EQ(TextOf(box, "Ok/Label"), "Go");
        EXPECT_EQ(TextOf(box, "Cancel/Label"), "Cancel");  // an empty title falls back
        EXPECT_EQ(box->hideMask(), Halvern::PanelHideMask::None);
    }
    for (const auto& line : Log().Lines()) {  // the shipped template builds cleanly
        if (line.kind != Engine::LogKind::kInfo) ADD_FAILURE() << line.text;
    }
}

TEST_F(MsgBoxPanelTest, ButtonsRunTheirListenerAndCloseTheBox) {
    Engine::HeadlessInput input(Driver());
    struct Case {
        const char* button;
        const char* heard;
    };
    const Case cases[] = {{"Ok", "ok"}, {"Cancel", "cancel"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Emptied for each case so that the comparison below sees this tap alone.
        m_Clicks.clear();
        MsgBox::S().Show("T", "C", true, MsgBoxUIStyle::Default, Record("ok"), Record("cancel"));
        Step();
        ASSERT_NE(Box(), nullptr);
        EXPECT_EQ(Box()->hideMask(), Halvern::PanelHideMask::UnInteractive);  // modal
        ASSERT_TRUE(input.Tap(std::string("MsgBoxPanel/Box/") + c.button));
        Step();
        // Comparing the whole list also proves that the other button's listener stayed silent and
        // that this one ran just once.
        EXPECT_EQ(m_Clicks, std::vector<std::string>{c.heard});
        EXPECT_EQ(Box(), nullptr);
    }
}

TEST_F(MsgBoxPanelTest, ASecondShowAppliesToTheOpenBoxAndACallersBuilderKeepsItsValues) {
    MsgBox::S().Show("first", "", false, MsgBoxUIStyle::S_Title_Ok);
    Step();
    MsgBoxPanel* box = Box();
    ASSERT_NE(box, nullptr);
    // No frame is stepped before the checks below, so they fail if the new text has to wait for
    // the next update.
    MsgBox::S().Show("second", "", false, MsgBoxUIStyle::S_Title_Ok);
    EXPECT_EQ(Box(), box);
    EXPECT_EQ(TextOf(box, "Title"), "second");  // single instance: applied at once, not stacked

    MsgBox::MsgBoxBuilder own = MsgBox::CreateBuilder();
    own.SetTitle("kept").SetUIStyle(MsgBoxUIStyle::S_Title_Ok);
    own.Show();
    own.Show();
    EXPECT_EQ(TextOf(box, "Title"), "kept");  // no auto-reset: the second show still has the title
    MsgBox::S().sharedBuilder().Show();
    EXPECT_EQ(TextOf(box, "Title"), "");  // the shared builder was cleared after its show
}

TEST_F(MsgBoxPanelTest, AModalBoxLeavesThePanelsBelowVisibleButWithoutInputUntilItCloses) {
    using State = PanelInfo::ePanelState;
    WriteAndRegister(1, "Below");
    Mgr().OpenPanel(1);
    StepFrames(2);
    ASSERT_NE(InfoOf(1), nullptr);
    // The panel must start as Interactive, otherwise the state seen under the box could not be put
    // down to the box.
    ASSERT_EQ(InfoOf(1)->panelState(), State::Interactive);
    struct Case {
        bool modal;
        State below;
    };
    const Case cases[] = {{true, State::OnlyVisible}, {false, State::Interactive}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.modal);
        MsgBox::S().Show("T", "C", c.modal, MsgBoxUIStyle::S_Title_Context_OK);
        StepFrames(2);
        ASSERT_NE(Box(), nullptr);
        EXPECT_EQ(InfoOf(1)->panelState(), c.below);
        // Closing through the manager instead of a button shows that the panel below recovers
        // however the box goes away, and clears the way for the next case.
        Mgr().ClosePanel(Box());
        StepFrames(2);
        EXPECT_EQ(InfoOf(1)->panelState(), State::Interactive);  // restored at the next re-sort
    }
}

}  // namespace
}  // namespace UITest
