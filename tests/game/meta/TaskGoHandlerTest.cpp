/*
 * Checks that task shortcut handlers are made by class name from a fixed list and that running one
 * sends the menu button event. The fixture installs the handlers, then puts a listener on the
 * event bus that stores the first argument of each button event. A test makes a handler, runs it
 * with an argument list and compares the stored names; refusals are read from the engine log.
 */
#include "game/save/TaskGoHandler.h"

#include "framework/core/EventSystem.h"
#include "game/core/EventID.h"
#include "game/meta/MetaComponents.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Fenmark::Game::Testing {
namespace {

using Engine::LogKind;

class TaskGoHandlerTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        InstallTaskGoHandlers();
        Halvern::EventSystem::S().Register(static_cast<int>(EventID::OnRefreshMenuButton), m_Listener);
    }
    void TearDown() override {
        // The bus is reached through a static accessor and outlives the fixture, so the listener,
        // which points at this object, has to go before the object does.
        Halvern::EventSystem::S().UnRegister(static_cast<int>(EventID::OnRefreshMenuButton), m_Listener);
        EngineTest::TearDown();
    }
    // An event without arguments is stored too, as a placeholder, so the checks for an empty list
    // also catch a send that names no button.
    void OnMenuButton(int, const Halvern::EventParam& args) {
        m_Buttons.push_back(args.empty() ? std::string("<none>") : args.front().ToString());
    }

    Halvern::OnEvent m_Listener{this, &TaskGoHandlerTest::OnMenuButton};
    std::vector<std::string> m_Buttons;
};

TEST_F(TaskGoHandlerTest, OnlyTheListedShortcutClassesCanBeMade) {
    struct Case {
        const char* name;
        bool isMade;
    };
    const Case cases[] = {
        {"TaskGoHandler_SwitchMenu", true},
        {"TaskGoHandler_OpenChapterSubUI", true},
        {"TaskGoHandler", false},
        {"Fenmark.Game.TaskGoHandler_SwitchMenu", false},  // the table gives the name without its namespace
        {"taskgohandler_switchmenu", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the error of the case before, so the count below is for this name alone.
        Log().Clear();
        EXPECT_EQ(TaskGoHandler::Create(c.name) != nullptr, c.isMade);
        EXPECT_EQ(Log().Count(LogKind::kError), c.isMade ? 0 : 1);
    }
    Log().Clear();
    EXPECT_EQ(TaskGoHandler::Create("TaskGoHandler_DeleteSave"), nullptr);
    EXPECT_TRUE(Log().Contains(LogKind::kError, "Not Find Handler Class:Fenmark.Game.TaskGoHandler_DeleteSave"));
}

TEST_F(TaskGoHandlerTest, SwitchingTheMenuNamesTheButton) {
    const auto handler = TaskGoHandler::Create("TaskGoHandler_SwitchMenu");
    ASSERT_NE(handler, nullptr);
    handler->DoGoLogic({});
    EXPECT_TRUE(m_Buttons.empty());
    handler->DoGoLogic({Engine::Value(std::string("Stone"))});
    EXPECT_EQ(m_Buttons, (std::vector<std::string>{"Stone"}));
}

TEST_F(TaskGoHandlerTest, OpeningAChapterScreenPanelGoesBackToTheChapterFirst) {
    const auto handler = TaskGoHandler::Create("TaskGoHandler_OpenChapterSubUI");
    ASSERT_NE(handler, nullptr);
    handler->DoGoLogic({});
    EXPECT_TRUE(m_Buttons.empty());
    Log().Clear();
    // Only the part before the first bar names the panel. The chapter button is sent although no
    // such panel exists.
    handler->DoGoLogic({Engine::Value(std::string("NoSuchPanel|top|1"))});
    EXPECT_EQ(m_Buttons, (std::vector<std::string>{"Chapter"}));
    EXPECT_TRUE(Log().Contains(LogKind::kError, "TaskGoHandler_OpenChapterSubUI: \"NoSuchPanel\" names no panel"));
}

}  // namespace
}  // namespace Fenmark::Game::Testing
