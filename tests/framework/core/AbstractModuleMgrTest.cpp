/*
 * Checks how AbstractModuleMgr files the modules among its components by class name without
 * namespace, and how it forgets them again. The manager is itself an actor, so modules arrive
 * through AddCom or AddSceneCom and are looked up with GetModule. TestModuleMgr records the
 * registration hook, which separates being hosted as a component from being filed as a module.
 */
#include "framework/core/AbstractModuleMgr.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/GameObject.h"
#include "framework/core/AbstractModule.h"
#include "framework/core/AbstractSceneModule.h"
#include "tests/support/EngineTest.h"

using Halvern::AbstractModuleMgr;
using Halvern::IModule;

namespace {

namespace boot {
// Two namespaces allow two distinct classes with one short name, which makes the name clash
// possible without tripping the actor's refusal of a repeated class.
class TableModule : public Halvern::AbstractModule {};
}  // namespace boot
namespace tools {
class TableModule : public Halvern::AbstractModule {};  // same short name, another class
}  // namespace tools
class GuideModule : public Halvern::AbstractSceneModule {};
class PlainHelper : public Halvern::AbstractCom {};

class TestModuleMgr : public AbstractModuleMgr {
public:
    // Keeps modules in registration order; plain components never reach it.
    std::vector<IModule*> m_Registered;

protected:
    void OnModuleRegister(IModule* module) override { m_Registered.push_back(module); }
};

class AbstractModuleMgrTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        m_Mgr = Engine::GameObject::Create("GameMgr")->AddComponent<TestModuleMgr>();
    }
    TestModuleMgr* m_Mgr = nullptr;
};

TEST_F(AbstractModuleMgrTest, ModulesAreFiledUnderTheirShortClassName) {
    auto* table = m_Mgr->AddCom<boot::TableModule>();
    auto* guide = m_Mgr->AddSceneCom<GuideModule>();
    m_Mgr->AddCom<PlainHelper>();
    EXPECT_EQ(m_Mgr->GetModule("TableModule"), table);
    EXPECT_EQ(m_Mgr->GetModule<GuideModule>(), guide);
    EXPECT_EQ(m_Mgr->GetModule("PlainHelper"), nullptr);  // not a module
    EXPECT_EQ(m_Mgr->m_Registered, (std::vector<IModule*>{table, guide}));
}

TEST_F(AbstractModuleMgrTest, ASecondModuleOfTheSameNameIsHostedButNotFiled) {
    auto* first = m_Mgr->AddCom<boot::TableModule>();
    auto* second = m_Mgr->AddCom<tools::TableModule>();
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kError, "ModuleMgr Already Add Module:TableModule"));
    EXPECT_EQ(m_Mgr->GetModule("TableModule"), first);
    // The clash costs the second module its entry and its registration hook, but the actor still
    // owns it as a component.
    EXPECT_EQ(second->actor(), m_Mgr);
    EXPECT_EQ(m_Mgr->m_Registered.size(), 1u);
}

TEST_F(AbstractModuleMgrTest, ARemovedModuleIsNeverHandedOutAgain) {
    m_Mgr->AddCom<boot::TableModule>();
    auto* guide = m_Mgr->AddSceneCom<GuideModule>();
    Step();
    m_Mgr->RemoveCom<boot::TableModule>();
    EXPECT_EQ(m_Mgr->GetModule("TableModule"), nullptr);
    // This path bypasses RemoveCom, so the entry must also be cleared when the engine ends the
    // module.
    Engine::Object::Destroy(guide);  // the engine ends it directly
    Step();
    EXPECT_EQ(m_Mgr->GetModule("GuideModule"), nullptr);

    // The name is free again for a new module of that class.
    auto* again = m_Mgr->AddCom<boot::TableModule>();
    EXPECT_EQ(m_Mgr->GetModule("TableModule"), again);
}

TEST_F(AbstractModuleMgrTest, DestroyingTheManagerEmptiesItsMap) {
    m_Mgr->AddCom<boot::TableModule>();
    Engine::Ref<TestModuleMgr> handle(m_Mgr);
    // The handle reads as null once the object is destroyed, so a raw pointer is needed to
    // question the manager afterwards. It may be used only until the Step below.
    TestModuleMgr* raw = m_Mgr;
    Engine::Object::DestroyImmediate(m_Mgr->GetGameObject());
    EXPECT_EQ(handle, nullptr);
    EXPECT_EQ(raw->GetModule("TableModule"), nullptr);  // memory lives until the frame ends
    Step();
}

}  // namespace
