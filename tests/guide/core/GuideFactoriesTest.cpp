/*
 * Checks the three registries that turn names from the guide tables into commands, triggers and
 * runtime parameters. The framework's classes are registered once, each Create call makes a fresh
 * object, and a name that is already taken keeps its first creator. An unknown name gives null
 * without a log line, which leaves the message to the caller.
 */
#include "guide/core/GuideCommandFactory.h"
#include "guide/core/GuideTriggerFactory.h"
#include "guide/core/RuntimeParamFactory.h"

#include "guide/core/ComponentFuncCall.h"
#include "guide/core/EmptyTrigger.h"
#include "tests/guide/core/GuideTestSupport.h"

#include <gtest/gtest.h>

namespace GuideTest {
namespace {

using Halvern::GuideCommandFactory;
using Halvern::GuideTriggerFactory;
using Halvern::RuntimeParamFactory;

class GuideFactoriesTest : public GuideFixture {};

TEST_F(GuideFactoriesTest, TheFrameworksClassesAreRegisteredUnderTheirNames) {
    for (const char* name : {"ButtonHackCommand", "DelayCommand", "HighlightUICommand", "GuideHandCommand",
                             "PlayAudioCommand", "EventPauseCommand", "ComponentFuncCall", "OpenPanelCommand",
                             "ButtonCommand"}) {
        SCOPED_TRACE(name);
        EXPECT_NE(GuideCommandFactory::S().Create(name), nullptr);
    }
    for (const char* name : {"TopPanelTrigger", "UINodeVisibleTrigger", "EventTrigger", "EmptyTrigger"}) {
        SCOPED_TRACE(name);
        EXPECT_NE(GuideTriggerFactory::S().Create(name), nullptr);
    }
    for (const char* name : {"UINodeFinder", "ComponentFuncCall"}) {
        SCOPED_TRACE(name);
        EXPECT_NE(RuntimeParamFactory::S().Create(name), nullptr);
    }
    // The log is emptied first, because the check below expects no line of any kind.
    Log().Clear();
    EXPECT_EQ(GuideCommandFactory::S().Create("NoSuchCommand"), nullptr);
    EXPECT_EQ(Log().Lines().size(), 0u);  // the list loaders log, not the factory
}

TEST_F(GuideFactoriesTest, EveryCreateGivesANewObjectAndOneNameServesTwoRegistries) {
    const auto a = GuideCommandFactory::S().Create("ComponentFuncCall");
    const auto b = GuideCommandFactory::S().Create("ComponentFuncCall");
    // Both objects are still held here, so their addresses can differ only if they are separate
    // objects.
    EXPECT_NE(a.get(), b.get());
    const auto param = RuntimeParamFactory::S().Create("ComponentFuncCall");
    // Looks at the object's real type: the parameter registry has to give the same class under
    // this name as the command registry, not just something non-null.
    EXPECT_NE(std::dynamic_pointer_cast<Halvern::ComponentFuncCall>(param), nullptr);
}

TEST_F(GuideFactoriesTest, ASecondRegistrationOfANameKeepsTheFirstWithOneWarning) {
    const std::size_t before = GuideTriggerFactory::S().Count();
    // The framework has already registered this trigger, so the call must change nothing but the
    // log: the count stays, one warning appears and the name still creates an EmptyTrigger.
    Halvern::GuideMgr::RegisterGuideTrigger<Halvern::EmptyTrigger>();
    EXPECT_EQ(GuideTriggerFactory::S().Count(), before);
    EXPECT_EQ(Log().Count(Engine::LogKind::kWarning), 1);
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kWarning, "Already Add Creator for :EmptyTrigger"));
    EXPECT_NE(dynamic_cast<Halvern::EmptyTrigger*>(GuideTriggerFactory::S().Create("EmptyTrigger").get()), nullptr);
}

TEST_F(GuideFactoriesTest, ANewManagerDoesNotRegisterTheFrameworkAgain) {
    // Destroyed at once, so the next Mgr() call has to make a new manager. If that one registered
    // the framework's classes again, every name would be taken and each would leave a warning.
    Engine::Object::DestroyImmediate(Mgr().GetGameObject());
    Log().Clear();
    (void)Mgr();
    EXPECT_EQ(Log().Count(Engine::LogKind::kWarning), 0);
}

}  // namespace
}  // namespace GuideTest
