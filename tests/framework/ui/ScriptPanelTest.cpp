#include "framework/ui/ScriptPanel.h"

#include "framework/ui/UIDataTable.h"
#include "tests/framework/ui/UIFixture.h"

#include <gtest/gtest.h>

namespace UITest {
namespace {

using ScriptPanelTest = UIFixture;

// Opened through the UI manager like any panel, it keeps the script name its template gave it.
TEST_F(ScriptPanelTest, ItOpensAsAPanelAndKeepsItsTemplatesScriptName) {
    WritePanel("Scripted", 0, R"(, "m_ScriptName": "ui/shop_main.lua")", "ScriptPanel");
    Halvern::UIDataTable::AddPanelData(7, &typeid(Halvern::ScriptPanel), "Scripted", true, 0);
    Mgr().OpenPanel(7);
    StepFrames(2);
    auto* panel = dynamic_cast<Halvern::ScriptPanel*>(Mgr().FindPanel(7));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetScriptName(), "ui/shop_main.lua");
    EXPECT_TRUE(panel->hasOpen());
    panel->InitScriptBind();  // nothing to bind
    Mgr().ClosePanel(panel);
    StepFrames(2);
    EXPECT_EQ(Mgr().FindPanel(7), nullptr);
    EXPECT_FALSE(Log().Contains(Engine::LogKind::kError, ""));
}

}  // namespace
}  // namespace UITest
