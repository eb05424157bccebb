#include "framework/data/TablePreloadGate.h"

#include "framework/core/EngineEventID.h"
#include "framework/core/EventSystem.h"
#include "framework/data/TDLanguageTable.h"
#include "framework/data/TableConfig.h"
#include "tests/framework/data/TableTestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace Halvern::TableTesting {
namespace {

using Engine::LogKind;

class TablePreloadGateTest : public TableTest {
protected:
    void SetUp() override {
        TableTest::SetUp();
        ClearTable<ItemsTable>();
        ClearTable<TDLanguageTable>();
        EventSystem::S().Register(EngineEventID::OnLanguageTableSwitchFinish, m_Listener);
    }
    void TearDown() override {
        EventSystem::S().UnRegister(EngineEventID::OnLanguageTableSwitchFinish, m_Listener);
        TableConfig::preLoadTableArray().clear();
        TableTest::TearDown();
    }
    // Starts the start-up read of the gated item table and the language table.
    void StartPreload() {
        TableConfig::preLoadTableArray() = {m_Gate.Gated<ItemsTable>(), TDLanguageTable::MetaDataFor("language")};
        Start(TableMgr::S().PreReadAll(Halvern::Run<>([this] {
            ++m_FinishCount;
            m_HeldAtFinish = TablePreloadGate::heldCount();
        })));
        ASSERT_TRUE(m_Gate.WaitArrived(1));
    }
    void OnSwitchFinish(int, const EventParam&) { ++m_SwitchCount; }

    OnEvent m_Listener{this, &TablePreloadGateTest::OnSwitchFinish};
    int m_FinishCount = 0;
    int m_HeldAtFinish = -1;
    int m_SwitchCount = 0;
};

TEST_F(TablePreloadGateTest, ALookUpDuringTheStartUpReadWaitsForItAndSeesEveryTableLive) {
    StartPreload();
    Step();
    EXPECT_TRUE(TablePreloadGate::IsPreloadPending());
    // The worker is held inside the item table's parse; another thread lets it go a little later.
    std::thread releaser([this] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        m_Gate.OpenAll();
    });
    const TDFxItem* row = ItemsTable::Find(1);
    releaser.join();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(ItemsTable::count(), 3);
    EXPECT_EQ(TDLanguageTable::Get("hello"), "Hello");
    EXPECT_FALSE(TablePreloadGate::IsPreloadPending());
    EXPECT_TRUE(Log().Contains(LogKind::kInfo, "a look-up before the start-up tables were live waited"));
    EXPECT_EQ(m_FinishCount, 0);  // the finish callback still comes with the frame
    FinishBatches();
    EXPECT_EQ(m_FinishCount, 1);
    EXPECT_EQ(ItemsTable::Find(1), row);  // committed once: the rows looked up stay the table's
}

TEST_F(TablePreloadGateTest, ACloudCopyArrivingDuringTheStartUpReadIsAppliedAfterIt) {
    StartPreload();
    TDLanguageTable::OnGetCloudTextSuccess(kCloudLanguageText);
    EXPECT_EQ(TablePreloadGate::heldCount(), 1);
    EXPECT_EQ(m_SwitchCount, 0);
    m_Gate.OpenAll();
    FinishBatches();
    ASSERT_EQ(m_FinishCount, 1);
    EXPECT_EQ(m_HeldAtFinish, 1);  // still held while the finish callback ran
    EXPECT_EQ(TablePreloadGate::heldCount(), 0);
    // The local file went live first and the cloud copy over it, so the cloud's text stands.
    EXPECT_EQ(TDLanguageTable::Get("hello"), "Hello from the cloud");
    EXPECT_EQ(m_SwitchCount, 1);
    // Once the read is over a cloud copy goes live at once.
    TDLanguageTable::OnGetCloudTextSuccess(kCloudLanguageText);
    EXPECT_EQ(m_SwitchCount, 2);
}

TEST_F(TablePreloadGateTest, AStartUpReadStoppedWithItsOwnerLetsReadersAndCopiesGo) {
    StartPreload();
    TDLanguageTable::OnGetCloudTextSuccess(kCloudLanguageText);
    m_Gate.OpenAll();
    Engine::Object::DestroyImmediate(m_Host->GetGameObject());  // the read's task ends with its host
    StepFrames(3);
    EXPECT_FALSE(TablePreloadGate::IsPreloadPending());
    EXPECT_EQ(TablePreloadGate::heldCount(), 0);
    EXPECT_EQ(m_FinishCount, 0);
    EXPECT_EQ(TDLanguageTable::Get("hello"), "Hello from the cloud");
    EXPECT_EQ(ItemsTable::count(), 0);  // nothing of the stopped read went live
}

}  // namespace
}  // namespace Halvern::TableTesting
