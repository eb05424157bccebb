/*
 * Checks the table of UI records that UIDataModule fills, and how the panel manager opens and
 * closes panels by it. The expected rows stand in kRegistrations: one test compares them field by
 * field with UIDataTable, another opens them in order through the manager and watches what closing
 * does. Registration has two steps, the static RegisterStaticPanel and then RegisterAllPanel on a
 * module object; the fixture's RegisterAll runs both, while the first test stops after the static
 * step. Opening a panel takes frames to finish, so the tests ask the manager and then run frames
 * before they look. The log counts as evidence too, since a missing or repeated registration shows
 * itself there.
 */
#include "game/boot/UIDataModule.h"

#include "game/boot/GameComponents.h"

#include "engine/scene/GameObject.h"
#include "framework/res/AssetDataTable.h"
#include "framework/ui/AbstractPanel.h"
#include "framework/ui/EngineUI.h"
#include "framework/ui/PanelList.h"
#include "game/core/SDKUI.h"
#include "game/core/UIID.h"
#include "game/boot/GamePanels.h"
#include "tests/game/ui/GameUIFixture.h"

#include <gtest/gtest.h>

namespace {

using Fenmark::Game::GamePanels;
using Fenmark::Game::SDKUI;
using Fenmark::Game::UIDataModule;
using Fenmark::Game::UIID;
using Halvern::EngineUI;
using Halvern::UIDataTable;

// One expected record. The id is a plain int because the rows mix three enumerations, EngineUI,
// SDKUI and UIID, while the table is looked up by number.
struct Registration {
    int id;
    // Path of the panel below the panels folder. For a built-in panel it is the record's name and,
    // behind the prefix Resources/UI/Panels/, its full path. A record in bundle mode does not
    // carry it, so for those rows it only labels the trace.
    const char* name;
    // Short name. In bundle mode it is both the record's name and its full path, and the key into
    // the asset index. In either mode PanelName2UIID must turn it back into the id, so two rows
    // can't share one.
    const char* loadName;
    bool singleton;
    // How many closed panels of this id may be kept. With 0 a closed panel is destroyed; the rows
    // here use 0 or 1.
    int cacheCount;
};

// Fills the fields in the order Registration declares them, so a field moved there must be moved
// here too. ToIntKey lets one macro take ids of all three enumerations.
#define ROW(id, name, load, single, cache) {Halvern::ToIntKey(id), name, load, single, cache}
// The opening test walks the rows in this order within one running game, so a panel opened by an
// earlier row can still be open or cached at a later one. A new panel needs a row here, or the
// count check against the declarations fails. The id's name and the short name mostly agree, but
// CashoutGradePanel is loaded as CashoutSuccessPanel and CashOutAccoutSuccessPanel as
// CashOutSuccessPanel.
const Registration kRegistrations[] = {
    ROW(EngineUI::FloatMessagePanel, "Common/FloatMessagePanel", "FloatMessagePanel", true, 1),
    ROW(EngineUI::MsgBoxPanel, "Common/MsgBoxPanel", "MsgBoxPanel", true, 1),
    ROW(EngineUI::HighlightMaskPanel, "Guide/HighlightMaskPanel", "HighlightMaskPanel", true, 0),
    ROW(EngineUI::GuideHandPanel, "Guide/GuideHandPanel", "GuideHandPanel", true, 0),
    ROW(EngineUI::MaskPanel, "Common/MaskPanel", "MaskPanel", true, 1),
    ROW(EngineUI::ColorFadeTransition, "Common/ColorFadeTransition", "ColorFadeTransition", true, 1),
    ROW(SDKUI::AdDisplayer, "Common/AdDisplayer", "AdDisplayer", false, 1),
    ROW(SDKUI::OfficialVersionAdPanel, "OfficialVersionAdPanel", "OfficialVersionAdPanel", true, 0),
    ROW(UIID::GuideWordsPanel, "GamePanel/GuidePanel/GuideWordsPanel", "GuideWordsPanel", true, 0),
    ROW(UIID::WorldUIPanel, "GamePanel/WorldUIPanel/WorldUIPanel", "WorldUIPanel", true, 1),
    ROW(EngineUI::RatePanel, "GamePanel/RatePanel", "RatePanel", true, 0),
    ROW(UIID::LoadingPanel, "GamePanel/LoadingPanel/LoadingPanel", "LoadingPanel", true, 1),
    ROW(UIID::GamingPanel, "GamePanel/GamingPanel/GamingPanel", "GamingPanel", true, 1),
    ROW(UIID::MainPanel, "GamePanel/MainPanel/MainPanel", "MainPanel", true, 1),
    ROW(UIID::BattleHintPanel, "GamePanel/GamingPanel/BattleHintPanel", "BattleHintPanel", true, 0),
    ROW(UIID::RulePanel, "GamePanel/RulePanel/RulePanel", "RulePanel", true, 0),
    ROW(UIID::OfflinePanel, "GamePanel/OfflinePanel/OfflinePanel", "OfflinePanel", true, 0),
    ROW(UIID::SettingPanel, "GamePanel/SettingPanel/SettingPanel", "SettingPanel", true, 0),
    ROW(UIID::ShopPanel, "GamePanel/ShopPanel/ShopPanel", "ShopPanel", true, 0),
    ROW(UIID::StaminaPanel, "GamePanel/StaminaPanel/StaminaPanel", "StaminaPanel", true, 0),
    ROW(UIID::LevelFailedPanel, "GamePanel/LevelFailedPanel/LevelFailedPanel", "LevelFailedPanel", true, 0),
    ROW(UIID::LevelPassPanel, "GamePanel/LevelPassPanel/LevelPassPanel", "LevelPassPanel", true, 0),
    ROW(UIID::RevivePanel, "GamePanel/RevivePanel/RevivePanel", "RevivePanel", true, 0),
    ROW(UIID::StarRewardsPanel, "GamePanel/StarRewardsPanel/StarRewardsPanel", "StarRewardsPanel", true, 0),
    ROW(UIID::RedpackGetPanel, "GamePanel/RedpackPanel/RedpackGetPanel", "RedpackGetPanel", true, 0),
    ROW(UIID::ChooseFriendsPanel, "GamePanel/ChooseFriendsPanel/ChooseFriendsPanel", "ChooseFriendsPanel", true, 0),
    ROW(UIID::DisplayFriendsPanel, "GamePanel/DisplayFriendsPanel/DisplayFriendsPanel", "DisplayFriendsPanel", true, 0),
    ROW(UIID::FriendMatsExchangePanel, "GamePanel/DisplayFriendsPanel/FriendMatsExchangePanel", "FriendMatsExchangePanel", true, 0),
    ROW(UIID::FriendsInfoPanel, "GamePanel/DisplayFriendsPanel/FriendsInfoPanel", "FriendsInfoPanel", true, 0),
    ROW(UIID::TopBarPanel, "GamePanel/TopBarPanel/TopBarPanel", "TopBarPanel", true, 0),
    ROW(UIID::PlayerInfoPanel, "GamePanel/PlayerInfoPanel/PlayerInfoPanel", "PlayerInfoPanel", true, 0),
    ROW(UIID::TaskPanel, "GamePanel/TaskPanel/TaskPanel", "TaskPanel", true, 0),
    ROW(UIID::GameWinPanel, "GamePanel/GameResultPanel/GameWinPanel", "GameWinPanel", true, 0),
    ROW(UIID::GameLosePanel, "GamePanel/GameResultPanel/GameLosePanel", "GameLosePanel", true, 0),
    ROW(UIID::GamePausePanel, "GamePanel/GamePausePanel/GamePausePanel", "GamePausePanel", true, 0),
    ROW(UIID::GameLoseTipsPanel, "GamePanel/GameResultPanel/GameLoseTipsPanel", "GameLoseTipsPanel", true, 0),
    ROW(UIID::SignInPanel, "GamePanel/SignInPanel/SignInPanel", "SignInPanel", true, 0),
    ROW(UIID::MenuBarPanel, "GamePanel/MenuBarPanel/MenuBarPanel", "MenuBarPanel", true, 0),
    ROW(UIID::TurntablePanel, "GamePanel/TurntablePanel/TurntablePanel", "TurntablePanel", true, 0),
    ROW(UIID::TurntableClosePanel, "GamePanel/TurntablePanel/TurntableClosePanel", "TurntableClosePanel", true, 0),
    ROW(UIID::MiddleUIPanel, "GamePanel/MiddleUIPanel/MiddleUIPanel", "MiddleUIPanel", true, 0),
    ROW(UIID::AchievementPanel, "GamePanel/AchievementPanel/AchievementPanel", "AchievementPanel", true, 0),
    ROW(UIID::AchievementMainPanel, "GamePanel/AchievementPanel/AchievementMainPanel", "AchievementMainPanel", true, 0),
    ROW(UIID::AchievementTaskPanel, "GamePanel/AchievementPanel/AchievementTaskPanel", "AchievementTaskPanel", true, 0),
    ROW(UIID::AchievementAllStageRewardPanel, "GamePanel/AchievementPanel/AchievementAllStageRewardPanel", "AchievementAllStageRewardPanel", true, 0),
    ROW(UIID::AchievementGetRewardPanel, "GamePanel/AchievementPanel/AchievementGetRewardPanel", "AchievementGetRewardPanel", true, 0),
    ROW(UIID::StoneMainPanel, "GamePanel/StonePanel/StoneMainPanel", "StoneMainPanel", true, 0),
    ROW(UIID::StoneShopPanel, "GamePanel/StonePanel/StoneShopPanel", "StoneShopPanel", true, 0),
    ROW(UIID::StoneFriendPanel, "GamePanel/StonePanel/StoneFriendPanel", "StoneFriendPanel", true, 0),
    ROW(UIID::StoneSummonFinishPanel, "GamePanel/StonePanel/StoneSummonFinishPanel", "StoneSummonFinishPanel", true, 0),
    ROW(UIID::StoneTipsPanel, "GamePanel/StonePanel/StoneTipsPanel", "StoneTipsPanel", true, 0),
    ROW(UIID::GetRewardPanel, "GamePanel/GetRewardPanel/GetRewardPanel", "GetRewardPanel", true, 0),
    ROW(UIID::StarBoxPanel, "GamePanel/StarBoxPanel/StarBoxPanel", "StarBoxPanel", true, 0),
    ROW(UIID::ChooseDungeonPanel, "GamePanel/ChooseDungeonPanel/ChooseDungeonPanel", "ChooseDungeonPanel", true, 0),
    ROW(UIID::EnterLevelPanel, "GamePanel/EnterLevelPanel/EnterLevelPanel", "EnterLevelPanel", true, 0),
    ROW(UIID::HomelandPanel, "GamePanel/HomelandPanel/HomelandPanel", "HomelandPanel", true, 0),
    ROW(UIID::SourceLimitTipsPanel, "GamePanel/HomelandPanel/SourceLimitTipsPanel", "SourceLimitTipsPanel", true, 0),
    ROW(UIID::BuildingInfoPanel, "GamePanel/HomelandPanel/BuildingInfoPanel", "BuildingInfoPanel", true, 0),
    ROW(UIID::BuildingUpgradePanel, "GamePanel/HomelandPanel/BuildingUpgradePanel", "BuildingUpgradePanel", true, 0),
    ROW(UIID::QuickenBuildTipsPanel, "GamePanel/HomelandPanel/QuickenBuildTipsPanel", "QuickenBuildTipsPanel", true, 0),
    ROW(UIID::BuildListTipsPanel, "GamePanel/HomelandPanel/BuildListTipsPanel", "BuildListTipsPanel", true, 0),
    ROW(UIID::StoryPanel, "GamePanel/StoryPanel/StoryPanel", "StoryPanel", true, 0),
    ROW(UIID::GuideButtonClickPanel, "Panels/Guide/GuideButtonClickPanel", "GuideButtonClickPanel", true, 0),
    ROW(UIID::MyGuideWordsPanel, "Panels/Guide/MyGuideWordsPanel", "MyGuideWordsPanel", true, 0),
    ROW(UIID::SimpleGuideHandPanel, "Panels/Guide/SimpleGuideHandPanel", "SimpleGuideHandPanel", true, 0),
    ROW(UIID::ToolsPanel, "GamePanel/ToolsPanel/ToolsPanel", "ToolsPanel", true, 0),
    ROW(UIID::SmallPaymentPanel, "GamePanel/SmallPaymentPanel/SmallPaymentPanel", "SmallPaymentPanel", true, 0),
    ROW(UIID::CashoutWarnPanel, "GamePanel/CashoutWarnPanel/CashoutWarnPanel", "CashoutWarnPanel", true, 0),
    ROW(UIID::ReviewPanel, "GamePanel/ReviewPanel/ReviewPanel", "ReviewPanel", true, 0),
    ROW(UIID::CashoutGradePanel, "GamePanel/CashoutSuccessPanel/CashoutSuccessPanel", "CashoutSuccessPanel", true, 0),
    ROW(UIID::CashOutAccoutSuccessPanel, "GamePanel/CashOutSuccessPanel/CashOutSuccessPanel", "CashOutSuccessPanel", true, 0),
    ROW(UIID::GuideStoreLinkPanel, "GamePanel/GuideStoreLinkPanel/GuideStoreLinkPanel", "GuideStoreLinkPanel", true, 0),
    ROW(UIID::CashoutPanelDanaOvo, "GamePanel/CashoutPanel/CashoutPanelDanaOvo", "CashoutPanelDanaOvo", true, 0),
    ROW(UIID::CashoutPanelPaypal, "GamePanel/CashoutPanel/CashoutPanelPaypal", "CashoutPanelPaypal", true, 0),
    ROW(UIID::GetCoinPanel, "GamePanel/GetCoinPanel/GetCoinPanel", "GetCoinPanel", true, 0),
    ROW(UIID::MoneyBoxPanel, "GamePanel/MoneyBoxPanel/MoneyBoxPanel", "MoneyBoxPanel", true, 0),
};
#undef ROW

// The game's UI fixture with the boot's and the roles' panels registered too. The panels with
// built-in templates (boot and world panels) are opened by the boot's and the roles' tests.
class UIDataModuleTest : public GameUITest::GameUIFixture {
protected:
    // The base fixture is set up first, then the game's component classes are added to the shared
    // registry. This has to happen before a test opens a panel.
    void SetUp() override {
        GameUIFixture::SetUp();
        Fenmark::Game::RegisterGameComponents(Engine::ComponentRegistry::Get());
    }
    // What the game manager does when it wakes, then the start process's module node.
    void RegisterAll() {
        // The static step comes first, as in the game. Tests that need the state between the two
        // steps call RegisterStaticPanel themselves instead of this helper.
        UIDataModule::RegisterStaticPanel();
        m_Module = std::make_unique<UIDataModule>();
        m_Module->RegisterAllPanel();
    }
    // Null until RegisterAll has run, so a test that calls the module directly must call
    // RegisterAll first. It then lives as long as the fixture, which is new for each test.
    std::unique_ptr<UIDataModule> m_Module;
};

// Looks at the state between the two registration steps: the logo has a record and opens, while
// the main panel is still unknown to the manager.
TEST_F(UIDataModuleTest, BeforeTheModuleNodeOnlyTheLogoPanelOpens) {
    UIDataModule::RegisterStaticPanel();
    const Halvern::UIData* logo = UIDataTable::Get(UIID::LogoPanel);
    // An ASSERT rather than an EXPECT, because the lines below read through the pointer.
    ASSERT_NE(logo, nullptr);
    // The logo is loaded from Resources and not from a bundle, so it can be shown before the
    // bundle records exist. Its path therefore has the folder prefix that the built-in rows of the
    // table have as well.
    EXPECT_FALSE(logo->isABMode());
    EXPECT_EQ(logo->fullPath(), "Resources/UI/Panels/LogoPanel/LogoPanel");
    EXPECT_TRUE(logo->isSingleton());
    EXPECT_EQ(logo->cacheCount(), 0);

    Mgr().OpenTopPanel(UIID::LogoPanel);
    // The lambda captures nothing, which works because Mgr() can be called without the fixture
    // object.
    ASSERT_TRUE(RunUntil([] { return Mgr().FindPanel(UIID::LogoPanel) != nullptr; }));
    Mgr().OpenTopPanel(UIID::MainPanel);
    // The frames give the request time to be carried out. Without them the panel would be missing
    // simply because nothing had run yet, and the check below would prove nothing.
    StepFrames(2);
    EXPECT_EQ(Mgr().FindPanel(UIID::MainPanel), nullptr);
    // The manager names the id by its number, and 13 is the value of UIID::MainPanel. Inserting a
    // member before it in the enumeration changes this text.
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kError, "Failed to OpenPanel, Not Find UIData for UIID:13"));
}

// Compares each row with the record held under its id, then checks the way back from short name to
// id and whether the asset index knows the panel.
TEST_F(UIDataModuleTest, EveryRegistrationHoldsItsIdNameAndKeeping) {
    RegisterAll();
    // The declarations hold one entry more than the table, which has no row for LogoPanel. An
    // ASSERT, so that a missing or surplus row is reported once and not as a string of later
    // failures.
    ASSERT_EQ(GamePanels::List().declarations().size(), std::size(kRegistrations) + 1);
    for (const Registration& r : kRegistrations) {
        SCOPED_TRACE(r.name);
        const Halvern::UIData* data = UIDataTable::Get(r.id);
        ASSERT_NE(data, nullptr);
        // Decides which half of the expectations holds. For LoadingPanel as a built-in panel, the
        // name would be GamePanel/LoadingPanel/LoadingPanel and the full path Resources/UI/Panels/
        // plus that; in bundle mode both would be just LoadingPanel.
        const bool isBuiltIn = GamePanels::IsBuiltIn(r.id);
        EXPECT_EQ(data->isABMode(), !isBuiltIn);
        EXPECT_EQ(data->name(), isBuiltIn ? r.name : r.loadName);  // a built-in record is named by its path
        EXPECT_EQ(data->fullPath(), isBuiltIn ? std::string("Resources/UI/Panels/") + r.name : std::string(r.loadName));
        EXPECT_EQ(data->isSingleton(), r.singleton);
        EXPECT_EQ(data->cacheCount(), r.cacheCount);
        // The records are made without a panel class, whichever way the panel is loaded.
        EXPECT_EQ(data->panelClassType(), nullptr);
        EXPECT_EQ(UIDataTable::PanelName2UIID(r.loadName), r.id) << "the short name is the registry's key";
        if (isBuiltIn) {
            // A built-in panel must not be in the bundle index as well, or the same short name
            // would stand for two assets.
            EXPECT_EQ(Halvern::AssetDataTable::S().GetAssetData(r.loadName), nullptr) << "a placeholder left in the bundles";
        } else {
            EXPECT_NE(Halvern::AssetDataTable::S().GetAssetData(r.loadName), nullptr) << "not in the bundle index";
        }
    }
    // This is the mode of the table as a whole. Single records can still differ from it, as the
    // built-in ones in the loop do.
    EXPECT_TRUE(UIDataTable::isABMode());
    // Fixed numbers check the lookup apart from the enumeration, which the loop above uses on both
    // sides. A name without a record gives -1, which is no valid id.
    EXPECT_EQ(UIDataTable::PanelName2UIID("MenuBarPanel"), 40);
    EXPECT_EQ(UIDataTable::PanelName2UIID("ProcessWinPanel"), -1);
    // Names that differ only in case are two keys.
    EXPECT_EQ(UIDataTable::PanelName2UIID("CashoutSuccessPanel"), 66);
    EXPECT_EQ(UIDataTable::PanelName2UIID("CashOutSuccessPanel"), 69);
    // RegisterAll must not add the same id twice, not even across its two steps.
    EXPECT_FALSE(Log().Contains(Engine::LogKind::kWarning, "Already Add UIData"));
}

// These four ids are members of UIID but have no row in the table. Opening one must leave no panel
// behind and log an error with the id's number.
TEST_F(UIDataModuleTest, UnregisteredIdsLogTheManagersError) {
    RegisterAll();
    for (UIID id : {UIID::SplashPanel, UIID::EnterGamePanel, UIID::GameplayPanel, UIID::ProcessWinPanel}) {
        SCOPED_TRACE(Engine::EnumName(id));
        // Cleared for each id so that the message found below belongs to this request and not to
        // the one before.
        Log().Clear();
        Mgr().OpenTopPanel(id);
        StepFrames(2);
        EXPECT_EQ(Mgr().FindPanel(id), nullptr);
        EXPECT_TRUE(Log().Contains(Engine::LogKind::kError,
                                   "Failed to OpenPanel, Not Find UIData for UIID:" + std::to_string(static_cast<int>(id))));
    }
}

// Runs the module's step a second time. The repeated record is refused with a warning that carries
// its id, and the record can still be read afterwards.
TEST_F(UIDataModuleTest, ARegistrationMadeTwiceKeepsTheFirst) {
    RegisterAll();
    m_Module->RegisterAllPanel();
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kWarning, "Already Add UIData:100001"));
    EXPECT_EQ(UIDataTable::Get(SDKUI::AdDisplayer)->cacheCount(), 1);
}

// Each id registered in bundle mode opens from its bundle and closes: cached when its count allows, else
// destroyed.
TEST_F(UIDataModuleTest, EveryRegisteredIdOpensAndClosesByItsCacheCount) {
    // One game runs through the whole loop. Rows for built-in panels and for those supplied by a
    // higher layer are skipped, several panels that close themselves have their own branches, and
    // the remaining rows go through the full cycle of open, close and count.
    RegisterAll();
    for (const Registration& r : kRegistrations) {
        // The guide's panels open in the guide layer's tests, which bring their classes.
        if (GamePanels::IsBuiltIn(r.id) || GamePanels::IsSuppliedAbove(r.id)) continue;
        SCOPED_TRACE(r.name);
        // The error check at the end of the loop reads the whole log, so it must hold only what
        // this row caused.
        Log().Clear();
        // Taken before the opening, because earlier rows with a count of 1 have left panels in the
        // cache. Only the difference made by this row is compared.
        const int cachedBefore = Mgr().cachedPanelCount();
        Mgr().OpenTopPanel(r.id);
        // The branches for panels that close themselves end with continue: there is no open panel
        // left to close, and some log errors on purpose that the final log check would reject.
        if (r.id == Halvern::ToIntKey(UIID::EnterLevelPanel)) {
            // Opened without a level it has nothing to show: it loads, closes itself and says so.
            StepFrames(3);
            EXPECT_EQ(Mgr().FindPanel(r.id), nullptr);
            EXPECT_EQ(Mgr().FindPanel(EngineUI::MaskPanel), nullptr) << "its dimming mask went with it";
            EXPECT_NE(Mgr().FindPanel(EngineUI::FloatMessagePanel), nullptr) << "the float message says why";
            continue;
        }
        if (r.id == Halvern::ToIntKey(UIID::StarBoxPanel)) {
            // Without a box to show (no save, no star-box row here) it closes with its message.
            StepFrames(3);
            EXPECT_EQ(Mgr().FindPanel(r.id), nullptr);
            EXPECT_NE(Mgr().FindPanel(EngineUI::FloatMessagePanel), nullptr) << "the float message says why";
            continue;
        }
        if (r.id == Halvern::ToIntKey(UIID::BuildListTipsPanel)) {
            // The queue-full notice with room in the queue has nothing to tell: it closes itself.
            StepFrames(3);
            EXPECT_EQ(Mgr().FindPanel(r.id), nullptr);
            EXPECT_EQ(Mgr().FindPanel(EngineUI::MaskPanel), nullptr) << "its dimming mask went with it";
            continue;
        }
        // The error is expected here. It is searched by a part of its text, so the same check
        // serves both panels.
        if (r.id == Halvern::ToIntKey(UIID::FriendsInfoPanel) || r.id == Halvern::ToIntKey(UIID::DisplayFriendsPanel)) {
            // Opened without a hero they have nothing to show: they load, log why and close.
            StepFrames(3);
            EXPECT_EQ(Mgr().FindPanel(r.id), nullptr);
            EXPECT_EQ(Mgr().FindPanel(EngineUI::MaskPanel), nullptr) << "its dimming mask went with it";
            EXPECT_TRUE(Log().Contains(Engine::LogKind::kError, "has no record"));
            continue;
        }
        // These four share the end of their message, and the check looks for that part only,
        // whatever the stated reason is.
        if (r.id == Halvern::ToIntKey(UIID::AchievementMainPanel) || r.id == Halvern::ToIntKey(UIID::AchievementTaskPanel) ||
            r.id == Halvern::ToIntKey(UIID::AchievementAllStageRewardPanel) ||
            r.id == Halvern::ToIntKey(UIID::AchievementGetRewardPanel)) {
            // Without a save's stage records (or the type or rank to show) they load, log why and close.
            StepFrames(3);
            EXPECT_EQ(Mgr().FindPanel(r.id), nullptr);
            EXPECT_EQ(Mgr().FindPanel(EngineUI::MaskPanel), nullptr) << "its dimming mask went with it";
            EXPECT_TRUE(Log().Contains(Engine::LogKind::kError, "; the panel closes"));
            continue;
        }
        // Being found is not enough: the object must also be active in the hierarchy, so that a
        // panel that is still loading or hidden isn't closed too early. A failed ASSERT leaves the
        // test, and the rows after this one are not tried.
        ASSERT_TRUE(RunUntil([&] {
            const Halvern::AbstractPanel* open = Mgr().FindPanel(r.id);
            return open && open->GetGameObject()->IsActiveInHierarchy();
        }, 30));
        Halvern::AbstractPanel* panel = Mgr().FindPanel(r.id);
        // The reference tells after the close whether the object still exists, which the raw
        // pointer can't. Don't use the raw pointer after ClosePanelAsUIID, as it may then point to
        // a destroyed panel.
        Engine::Ref<Halvern::AbstractPanel> ref(panel);
        Mgr().ClosePanelAsUIID(r.id);
        StepFrames(3);
        EXPECT_EQ(Mgr().FindPanel(r.id), nullptr);
        // For a row with count 1 the cache grows by one, say from 2 to 3; for a row with count 0
        // it stays at 2.
        EXPECT_EQ(Mgr().cachedPanelCount(), cachedBefore + (r.cacheCount > 0 ? 1 : 0));
        // The same rule seen from the object: a cached panel is still alive and its reference
        // gives it back, a destroyed one reads as null.
        EXPECT_EQ(ref.Get() != nullptr, r.cacheCount > 0);
        // Any error line fails the row, even if the panel opened and closed as expected. The one
        // exception holds for a single panel and only for lines that begin with the given text.
        for (const Engine::LogLine& line : Log().Lines()) {
            // The reward popup plays its sound as it opens; this package has no audio bundle.
            if (r.id == Halvern::ToIntKey(UIID::GetRewardPanel) && line.text.find("Not Find ResCreate For Res:") == 0) continue;
            EXPECT_NE(line.kind, Engine::LogKind::kError) << line.text;
        }
    }
}

// The mask panel (cache count 1) is reused after its close; the top bar (0) is made anew.
TEST_F(UIDataModuleTest, TheMaskPanelIsReusedAndTheTopBarRebuilt) {
    // Both panels go through open, close and open again. The second opening is then compared with
    // the object of the first.
    RegisterAll();
    struct Case {
        int id;
        bool isReused;
    } cases[] = {{Halvern::ToIntKey(EngineUI::MaskPanel), true}, {Halvern::ToIntKey(UIID::TopBarPanel), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Mgr().OpenTopPanel(c.id);
        ASSERT_TRUE(RunUntil([&] { return Mgr().FindPanel(c.id) != nullptr; }, 30));
        // Held as a reference and not as a raw pointer. A rebuilt panel could be placed at the
        // address of the destroyed one and look reused, whereas the reference reads as null by
        // then.
        Engine::Ref<Halvern::AbstractPanel> first(Mgr().FindPanel(c.id));
        Mgr().ClosePanelAsUIID(c.id);
        // Lets the close finish before the next request, so that the second opening finds the
        // panel either cached or gone.
        StepFrames(3);
        Mgr().OpenTopPanel(c.id);
        ASSERT_TRUE(RunUntil([&] { return Mgr().FindPanel(c.id) != nullptr; }, 30));
        // The ASSERT above has shown that a panel is open. For the top bar it is therefore
        // compared with null and must differ; for the mask panel both sides must be the same
        // object.
        EXPECT_EQ(Mgr().FindPanel(c.id) == first.Get(), c.isReused);
        // Closed again so that the next case starts without this panel open.
        Mgr().ClosePanelAsUIID(c.id);
        StepFrames(3);
    }
}

}  // namespace
