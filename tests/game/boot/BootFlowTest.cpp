#include "tests/game/boot/BootFixture.h"

#include <algorithm>

#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/AbstractStartProcess.h"
#include "framework/ui/UIRoot.h"
#include "game/boot/CommonResModule.h"
#include "game/boot/InputModule.h"
#include "game/boot/StartProcessModule.h"
#include "game/boot/UIDataModule.h"
#include "game/tables/TableModule.h"

#ifdef FM_BUILD_PACKAGE

namespace Fenmark::Game::Testing {
namespace {

class BootFlowTest : public BootFixture {
protected:
    // Counts the gameplay starts through the hooks the start runs just before it.
    void CountStarts() {
        GameBootHooks& hooks = GameBootHooks::Get();
        hooks.countryInit = [this] { m_Sequence.push_back("CountryInit"); };
        hooks.richOXInit = [this] { m_Sequence.push_back("RichOXInit"); };
        hooks.preloadAllAd = [this] { m_Sequence.push_back("PreloadAllAd"); };
        hooks.initAllAdData = [this] { m_Sequence.push_back("InitAllAdData"); };
    }
    static int CountOf(const std::vector<std::string>& lines, const std::string& what) {
        return static_cast<int>(std::count(lines.begin(), lines.end(), what));
    }
};

TEST_F(BootFlowTest, AHeadlessBootLogsItsStepsInOrderReadsTheTablesAndReachesTheHomeScenesMainPanel) {
    ScriptReferrer(true, false);
    CountStarts();
    Boot();
    // Frame by frame up to the main panel: the modules of the third step never exist while
    // the tables are still being read, and the logo shows until the gameplay starts.
    bool wasReadingSeen = false;
    for (int frame = 0; frame < 600 && !IsPanelOpen(UIID::MainPanel); ++frame) {
        Step();
        GameMgr* gameMgr = GameMgr::Find();
        const TableModule* tables = gameMgr ? gameMgr->GetModule<TableModule>() : nullptr;
        if (tables && !tables->isTableLoadFinish()) {
            wasReadingSeen = true;
            EXPECT_EQ(gameMgr->GetModule<UIDataModule>(), nullptr) << "frame " << frame;
            EXPECT_TRUE(IsPanelOpen(UIID::LogoPanel)) << "frame " << frame;
            // The frames after this one must not race the worker's real time.
            ASSERT_TRUE(Halvern::TableMgr::S().WaitForWorkers());
        }
    }
    ASSERT_TRUE(IsPanelOpen(UIID::MainPanel));
    EXPECT_TRUE(wasReadingSeen) << "the tables are read on the worker over frames";

    EXPECT_EQ(InfoLines({"Init[ApplicationMgr]", "Init[GameMgr]", "ExecuteNode:", "#BaseStartProcess:"}),
              (std::vector<std::string>{"Init[ApplicationMgr]", "Init[GameMgr]", "ExecuteNode:InitEnvironmentNode",
                                        "ExecuteNode:LoadTableNode", "ExecuteNode:InitModuleNode",
                                        "ExecuteNode:LoginNode", "#BaseStartProcess: OnAllExecuteNodeEnd"}));
    EXPECT_EQ(InfoLines({"Init[I18Mgr]", "Init[ResMgr]", "Init ColorModule."}),
              (std::vector<std::string>{"Init[I18Mgr]", "Init[ResMgr]", "Init ColorModule."}));

    // The game manager's modules, the start process gone, the logo closed, home current.
    GameMgr* gameMgr = GameMgr::Find();
    ASSERT_NE(gameMgr, nullptr);
    ASSERT_NE(gameMgr->GetModule<TableModule>(), nullptr);
    EXPECT_TRUE(gameMgr->GetModule<TableModule>()->isTableLoadFinish());
    EXPECT_NE(gameMgr->GetModule<UIDataModule>(), nullptr);
    EXPECT_NE(gameMgr->GetModule<InputModule>(), nullptr);
    EXPECT_NE(gameMgr->GetModule<CommonResModule>(), nullptr);
    EXPECT_EQ(gameMgr->GetCom<StartProcessModule>(), nullptr);
    EXPECT_EQ(gameMgr->gameplayInitSchedule(), 2);
    EXPECT_EQ(FindPanel(UIID::LogoPanel), nullptr);
    EXPECT_EQ(Flow()->CurSceneEnum(), SceneEnum::Home);
    EXPECT_NE(PlayerInfoMgr::data(), nullptr);

    // The gameplay start ran once, in its order, after the ad data of the third step.
    EXPECT_EQ(m_Sequence, (std::vector<std::string>{"InitAllAdData", "CountryInit", "RichOXInit", "PreloadAllAd",
                                                    "OnIsControlChanged started=0", "OnSceneLoaded started=1",
                                                    "SmallPaymentInit", "OnIsControlChanged started=1"}));
    StepFrames(120);
    EXPECT_EQ(CountOf(m_Sequence, "PreloadAllAd"), 1);
    EXPECT_TRUE(BootErrors().empty()) << BootErrors().front();
}

struct PreconditionOrder {
    const char* name;
    float logoSeconds;    // the logo's showing time
    bool isLogoFirst;     // which precondition is done first
};

class BootPreconditionTest : public BootFlowTest, public ::testing::WithParamInterface<PreconditionOrder> {};

TEST_P(BootPreconditionTest, TheGameplayStartsOnceWhicheverPreconditionFinishesFirst) {
    const PreconditionOrder& order = GetParam();
    ScriptReferrer(true, true);
    CountStarts();
    LogoPanel::SetShowTimeOverride(order.logoSeconds);
    Boot();
    // The tables are read on the worker in real time: let it finish, so frames decide the order.
    ASSERT_TRUE(WaitForTables());
    // Up to the first precondition: the other one is still open and nothing has started.
    ASSERT_TRUE(RunUntil([] { return GameMgr::Find() && GameMgr::Find()->gameplayInitSchedule() == 1; }));
    GameMgr* gameMgr = GameMgr::Find();
    const bool isProcessDone = gameMgr->GetCom<StartProcessModule>() == nullptr;
    EXPECT_EQ(isProcessDone, !order.isLogoFirst);
    EXPECT_EQ(CountOf(m_Sequence, "CountryInit"), 0);
    ASSERT_TRUE(RunUntil([] { return IsGameplayStarted(); }, 900));
    StepFrames(60);
    EXPECT_EQ(gameMgr->gameplayInitSchedule(), 2);
    EXPECT_EQ(CountOf(m_Sequence, "CountryInit"), 1);
    EXPECT_EQ(CountOf(m_Sequence, "PreloadAllAd"), 1);
    EXPECT_FALSE(Gameplay()->IsOrganic());
}

INSTANTIATE_TEST_SUITE_P(Orders, BootPreconditionTest,
                         ::testing::Values(PreconditionOrder{"LogoFirst", 0.f, true},
                                           PreconditionOrder{"ProcessFirst", 5.f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ScreenCase {
    const char* name;
    int width, height;
    float top;  // the panel root's top offset after the boot
};

class LongScreenTest : public BootFlowTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(LongScreenTest, OnlyAScreenMoreThanTwiceAsTallAsWideMovesThePanelAreaDown) {
    const ScreenCase& c = GetParam();
    Engine::Screen::SetSize(c.width, c.height);
    ScriptReferrer(true, false);
    Boot();
    ASSERT_TRUE(RunUntil([] { return GameMgr::Find() != nullptr; }));
    auto* root = dynamic_cast<Engine::RectTransform*>(Halvern::UIMgr::S()->uiRoot()->panelRoot());
    ASSERT_NE(root, nullptr);
    EXPECT_FLOAT_EQ(root->GetOffsetMax().y, c.top);
}

INSTANTIATE_TEST_SUITE_P(Screens, LongScreenTest,
                         ::testing::Values(ScreenCase{"Tall1920", 1080, 1920, 0.f}, ScreenCase{"Exactly2", 1080, 2160, 0.f},
                                           ScreenCase{"Long2340", 1080, 2340, -60.f}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Fenmark::Game::Testing

#endif  // FM_BUILD_PACKAGE
