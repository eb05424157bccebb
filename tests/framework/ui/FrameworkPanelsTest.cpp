/*
 * Compares the framework's panel declarations with a table of ids, names, paths, classes and cache
 * settings, and then opens one of them for real. The plain test needs no scene, since it only
 * reads the list. The bundle test turns the declarations into records and lets the UI manager load
 * the mask panel from them.
 */
#include "framework/ui/FrameworkPanels.h"

#include "framework/ui/EngineUI.h"
#include "framework/ui/FloatMessagePanel.h"
#include "framework/ui/MaskPanel.h"
#include "framework/ui/MsgBoxPanel.h"
#include "framework/ui/PanelList.h"
#include "tests/framework/ui/BundleFixture.h"

#include <gtest/gtest.h>

namespace {

using Halvern::EngineUI;
using Halvern::FrameworkPanels;

TEST(FrameworkPanelsTest, DeclaresTheFrameworkPanelsTheGameRegisters) {
    struct Case {
        EngineUI id;
        const char* name;
        const char* path;
        const std::type_info* type;
    } cases[] = {
        {EngineUI::FloatMessagePanel, "FloatMessagePanel", "Common/FloatMessagePanel", &typeid(Halvern::FloatMessagePanel)},
        {EngineUI::MsgBoxPanel, "MsgBoxPanel", "Common/MsgBoxPanel", &typeid(Halvern::MsgBoxPanel)},
        {EngineUI::MaskPanel, "MaskPanel", "Common/MaskPanel", &typeid(Halvern::MaskPanel)},
    };
    // The count is checked first, so a panel declared without a row in the table fails here and
    // not just one that is missing or different.
    ASSERT_EQ(FrameworkPanels::List().declarations().size(), std::size(cases));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Halvern::PanelDeclaration* panel = FrameworkPanels::List().Find(Halvern::ToIntKey(c.id));
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->idName(), c.name);
        EXPECT_EQ(panel->idName(), Engine::EnumName(c.id)) << "the same name as the id's own table";
        EXPECT_EQ(panel->path(), c.path);
        EXPECT_EQ(panel->classType(), c.type);
        EXPECT_TRUE(panel->settings().singleton);
        EXPECT_EQ(panel->settings().cacheCount, 1);
    }
    // The ids the game leaves unregistered stay undeclared, so opening them fails as it should.
    EXPECT_EQ(FrameworkPanels::List().Find(Halvern::ToIntKey(EngineUI::ExitPanel)), nullptr);
    EXPECT_EQ(FrameworkPanels::List().Find(Halvern::ToIntKey(EngineUI::LightMessagePanel)), nullptr);
}

// The game's registration in bundle mode, then an open from the shipped bundle.
class FrameworkPanelsBundleTest : public UITest::BundleFixture {};

TEST_F(FrameworkPanelsBundleTest, TheDeclaredMaskPanelOpensFromTheShippedBundle) {
    // Bundle mode goes on before the records are added, as in the game's own start.
    Halvern::UIDataTable::SetABMode(true);
    FrameworkPanels::List().AddRecords();
    Mgr().OpenPanel(EngineUI::MaskPanel);
    // Loading from a bundle takes some frames, so the test waits for the panel and stops if it
    // never comes.
    ASSERT_TRUE(RunUntil([] { return Mgr().FindPanel(EngineUI::MaskPanel) != nullptr; }));
    EXPECT_NE(dynamic_cast<Halvern::MaskPanel*>(Mgr().FindPanel(EngineUI::MaskPanel)), nullptr);
    EXPECT_FALSE(Log().Contains(Engine::LogKind::kError, "Not The Registered Class"));
}

}  // namespace
