/*
 * Runs a table module through its life on an actor: the reads begun when it wakes, a language
 * switch, removal in mid-read and a reload on request. Reads end outside the frame, but their
 * results go live only in later frames, so the tests step frames before looking at tables or
 * counters. A gate can hold the item table's read to make an unfinished load observable. Tables,
 * the event system and the gate pointer are shared by the tests, so the fixture resets them around
 * each one.
 */
#include "framework/data/AbstractTableModule.h"

#include "engine/platform/Preferences.h"
#include "framework/core/AbstractActor.h"
#include "framework/core/EngineEventID.h"
#include "framework/core/EventSystem.h"
#include "framework/core/I18Mgr.h"
#include "framework/data/AutoTranslation.h"
#include "engine/ui/Text.h"
#include "framework/data/TDLanguageTable.h"
#include "framework/data/TableConfig.h"
#include "tests/framework/data/TableTestSupport.h"

#include <gtest/gtest.h>

namespace Halvern::TableTesting {
namespace {

using Engine::LogKind;

// The application's table module as a game would write it.
class FxTableModule : public AbstractTableModule {
public:
    int m_FinishCount = 0;
    static inline ParseGate* s_Gate = nullptr;  // holds the item table's read when set

protected:
    void InitPreLoadTableMetaData() override {
        // The second and third entries cover the outcomes besides a plain success: a language
        // table that falls back to its default, and a table whose read fails.
        TableConfig::preLoadTableArray() = {s_Gate ? s_Gate->Gated<ItemsTable>() : ItemsTable::metaData(),
                                            TDLanguageTable::GetLanguageMetaData(), MissingTable::metaData()};
    }
    void OnTableLoadFinish() override { ++m_FinishCount; }
};

class AbstractTableModuleTest : public TableTest {
protected:
    void SetUp() override {
        TableTest::SetUp();
        ClearTable<ItemsTable>();
        ClearTable<TDLanguageTable>();
        // Stored before the manager is recreated and initialised, so that it starts in English
        // whatever language an earlier test switched to.
        Engine::Preferences::SetInt(I18Mgr::LAN_KEY, static_cast<int>(Engine::SystemLanguage::English));
        I18Mgr::ResetInstance().Init();
        EventSystem::S().Register(EngineEventID::OnLanguageTableSwitchFinish, m_Listener);
        m_Actor = Engine::GameObject::Create("[Game]")->AddComponent<AbstractActor>();
    }
    void TearDown() override {
        FxTableModule::s_Gate = nullptr;
        // The listener points into this fixture, so it must leave the shared event system before
        // the fixture is destroyed.
        EventSystem::S().UnRegister(EngineEventID::OnLanguageTableSwitchFinish, m_Listener);
        TableConfig::preLoadTableArray().clear();
        TableTest::TearDown();
    }
    void OnSwitchFinish(int, const EventParam&) { ++m_SwitchFinishCount; }

    AbstractActor* m_Actor = nullptr;
    OnEvent m_Listener{this, &AbstractTableModuleTest::OnSwitchFinish};
    int m_SwitchFinishCount = 0;
};

TEST_F(AbstractTableModuleTest, WakingReadsTheStartUpTablesAndTellsWhichFailed) {
    FxTableModule::s_Gate = &m_Gate;
    auto* module = m_Actor->AddCom<FxTableModule>();
    ASSERT_NE(module, nullptr);
    // No frame has been stepped yet, so the read was started by AddCom itself.
    ASSERT_TRUE(m_Gate.WaitArrived(1));
    Step();
    // With the item table still held, a frame must not report the load as finished.
    EXPECT_FALSE(module->isTableLoadFinish());
    m_Gate.OpenAll();
    FinishBatches();
    ASSERT_TRUE(module->isTableLoadFinish());
    EXPECT_EQ(module->m_FinishCount, 1);
    EXPECT_EQ(ItemsTable::count(), 3);
    EXPECT_EQ(TDLanguageTable::Get("hello"), "Hello");  // no language_en file: the default table
    const TableReadReport& report = module->lastReadReport();
    // A failed table still counts among the three and does not stop the module from finishing.
    EXPECT_EQ(report.tableCount, 3);
    ASSERT_EQ(report.failures.size(), 1u);
    EXPECT_EQ(report.failures[0].tableName, "fx_missing");
}

TEST_F(AbstractTableModuleTest, ALanguageChangeReadsTheNewLanguageAndRefreshesTheTexts) {
    auto* module = m_Actor->AddCom<FxTableModule>();
    FinishBatches();
    ASSERT_TRUE(module->isTableLoadFinish());
    Engine::GameObject* label = Engine::GameObject::Create("Label");
    auto* text = label->AddComponent<Engine::Text>();
    label->AddComponent<AutoTranslation>()->SetKey("hello");
    ASSERT_EQ(text->GetText(), "Hello");

    // Cleared so that the message looked for below can only come from the switch.
    Log().Clear();
    I18Mgr::S().SwitchLanguage(Engine::SystemLanguage::Portuguese);
    FinishBatches();
    ASSERT_TRUE(module->isTableLoadFinish());
    // Nothing here touches the label after the switch; the module's refresh rewrites its text.
    EXPECT_EQ(text->GetText(), "Olá");
    EXPECT_EQ(m_SwitchFinishCount, 1);
    EXPECT_TRUE(Log().Contains(LogKind::kInfo, "OnLanguageSwitchLoadFinish."));
    EXPECT_EQ(module->m_FinishCount, 1);  // the start-up hook is not run again
}

TEST_F(AbstractTableModuleTest, AModuleRemovedWhileReadingHearsNothingMore) {
    FxTableModule::s_Gate = &m_Gate;
    auto* module = m_Actor->AddCom<FxTableModule>();
    ASSERT_TRUE(m_Gate.WaitArrived(1));
    m_Gate.OpenAll();  // its read may end now, but it only goes live in a frame of the module's task
    m_Actor->RemoveCom(module);
    StepFrames(5);
    // A live module would answer this by reading the new language and sending the finish event, so
    // a count of 0 shows that the removed one no longer listens.
    I18Mgr::S().SwitchLanguage(Engine::SystemLanguage::Portuguese);
    StepFrames(5);
    EXPECT_EQ(m_SwitchFinishCount, 0);
    EXPECT_EQ(ItemsTable::count(), 0);
}

TEST_F(AbstractTableModuleTest, ReloadTableReadsTheGivenTablesOnTheActor) {
    auto* module = m_Actor->AddCom<FxTableModule>();
    FinishBatches();
    ASSERT_TRUE(module->isTableLoadFinish());
    int done = 0;
    // The callback holds done by reference, so the batch has to finish inside this test. DupTable
    // is not in the start-up list, which shows that the tables passed in are the ones read.
    module->ReloadTable({DupTable::metaData()}, Halvern::Run<>([&] { ++done; }));
    FinishBatches();
    ASSERT_EQ(done, 1);
    EXPECT_EQ(DupTable::count(), 3);
    EXPECT_EQ(AbstractTableModule::FormatTableName("language", "en"), "language_en");
}

}  // namespace
}  // namespace Halvern::TableTesting
