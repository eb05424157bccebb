/*
 * Keeps the game's table of panels, where each entry joins a class, an id and a load name, and
 * answers questions about single ids. The table is one object built on first use: List hands it
 * out read-only, Logo takes its first entry, and ProvidePanel swaps an entry in place and
 * registers the class that came with it. IsSuppliedAbove and IsBuiltIn do not consult the table.
 * They work from id lists of their own, which must be kept in step with it by hand when a panel is
 * added, moved or gets its real class.
 */
#include "game/boot/GamePanels.h"

#include "engine/assets/ComponentRegistry.h"
#include "framework/ui/EngineUI.h"
#include "framework/ui/FloatMessagePanel.h"
#include "framework/ui/MaskPanel.h"
#include "framework/ui/MsgBoxPanel.h"
#include "framework/ui/PanelList.h"
#include "game/core/SDKUI.h"
#include "game/core/UIID.h"
#include "game/battle/BattleHintPanel.h"
#include "game/battle/GamingPanel.h"
#include "game/boot/GameLosePanel.h"
#include "game/boot/GamePausePanel.h"
#include "game/boot/GameWinPanel.h"
#include "game/boot/LoadingPanel.h"
#include "game/boot/LogoPanel.h"
#include "game/boot/MainPanel.h"
#include "game/boot/StoryPanel.h"
#include "game/meta/ChooseDungeonPanel.h"
#include "game/meta/ChooseFriendsPanel.h"
#include "game/meta/DisplayFriendsPanel.h"
#include "game/meta/EnterLevelPanel.h"
#include "game/meta/FriendMatsExchangePanel.h"
#include "game/meta/FriendsInfoPanel.h"
#include "game/meta/GetCoinPanel.h"
#include "game/meta/GetRewardPanel.h"
#include "game/meta/BuildListTipsPanel.h"
#include "game/meta/BuildingInfoPanel.h"
#include "game/meta/BuildingUpgradePanel.h"
#include "game/meta/HomelandPanel.h"
#include "game/meta/QuickenBuildTipsPanel.h"
#include "game/meta/SourceLimitTipsPanel.h"
#include "game/meta/MoneyBoxPanel.h"
#include "game/meta/ShopPanel.h"
#include "game/meta/SignInPanel.h"
#include "game/meta/StaminaPanel.h"
#include "game/meta/StarBoxPanel.h"
#include "game/meta/StarRewardsPanel.h"
#include "game/meta/StoneFriendPanel.h"
#include "game/meta/StoneMainPanel.h"
#include "game/meta/StoneShopPanel.h"
#include "game/meta/AchievementAllStageRewardPanel.h"
#include "game/meta/AchievementGetRewardPanel.h"
#include "game/meta/AchievementMainPanel.h"
#include "game/meta/AchievementPanel.h"
#include "game/meta/AchievementTaskPanel.h"
#include "game/boot/ToolsPanel.h"
#include "game/meta/StoneSummonFinishPanel.h"
#include "game/meta/StoneTipsPanel.h"
#include "game/meta/TaskPanel.h"
#include "game/meta/TurntableClosePanel.h"
#include "game/meta/TurntablePanel.h"
#include "game/roles/WorldUIPanel.h"
#include "game/ui/MenuBarPanel.h"
#include "game/ui/MiddleUIPanel.h"
#include "game/ui/OfflinePanel.h"
#include "game/ui/PlaceholderPanel.h"
#include "game/ui/PlayerInfoPanel.h"
#include "game/ui/RatePanel.h"
#include "game/ui/RevivePanel.h"
#include "game/ui/RulePanel.h"
#include "game/ui/SettingPanel.h"
#include "game/ui/TopBarPanel.h"

namespace Fenmark::Game {

using Halvern::EngineUI;

namespace {

// The one way to a writable table. It stays inside this unnamed namespace so that code elsewhere
// can change an entry through ProvidePanel alone, where the swap and the class registration go
// together. Being a function with a local static, it also works when another static object asks
// for the table during program start, whatever the order of initialisation between source files.
Halvern::PanelList& MutableList() {
    // Order matters for the first entry, which Logo returns by position; a panel put above it
    // would be taken for the logo. The id and the load name need not match:
    // FriendMatsExchangePanel lives in the DisplayFriendsPanel folder, and CashoutGradePanel loads
    // as CashoutSuccessPanel. Several ids may share one class, as those declared with
    // PlaceholderPanel do, so the id tells panels apart, not the class. An entry without braces
    // takes the default options; those with braces override just the options they name, as
    // AdDisplayer does with singleton and cacheCount.
    static Halvern::PanelList s_List{
        DECLARE_PANEL(LogoPanel, UIID::LogoPanel, "LogoPanel/LogoPanel"),
        DECLARE_PANEL(Halvern::FloatMessagePanel, EngineUI::FloatMessagePanel, "Common/FloatMessagePanel", {.cacheCount = 1}),
        DECLARE_PANEL(Halvern::MsgBoxPanel, EngineUI::MsgBoxPanel, "Common/MsgBoxPanel", {.cacheCount = 1}),
        DECLARE_PANEL(PlaceholderPanel, EngineUI::HighlightMaskPanel, "Guide/HighlightMaskPanel"),
        DECLARE_PANEL(PlaceholderPanel, EngineUI::GuideHandPanel, "Guide/GuideHandPanel"),
        DECLARE_PANEL(Halvern::MaskPanel, EngineUI::MaskPanel, "Common/MaskPanel", {.cacheCount = 1}),
        DECLARE_PANEL(PlaceholderPanel, EngineUI::ColorFadeTransition, "Common/ColorFadeTransition", {.cacheCount = 1}),
        DECLARE_PANEL(PlaceholderPanel, SDKUI::AdDisplayer, "Common/AdDisplayer", {.singleton = false, .cacheCount = 1}),
        DECLARE_PANEL(PlaceholderPanel, SDKUI::OfficialVersionAdPanel, "OfficialVersionAdPanel"),
        DECLARE_PANEL(PlaceholderPanel, UIID::GuideWordsPanel, "GamePanel/GuidePanel/GuideWordsPanel"),
        DECLARE_PANEL(WorldUIPanel, UIID::WorldUIPanel, "GamePanel/WorldUIPanel/WorldUIPanel", {.cacheCount = 1}),
        DECLARE_PANEL(RatePanel, EngineUI::RatePanel, "GamePanel/RatePanel"),
        DECLARE_PANEL(LoadingPanel, UIID::LoadingPanel, "GamePanel/LoadingPanel/LoadingPanel", {.cacheCount = 1}),
        DECLARE_PANEL(GamingPanel, UIID::GamingPanel, "GamePanel/GamingPanel/GamingPanel", {.cacheCount = 1}),
        DECLARE_PANEL(MainPanel, UIID::MainPanel, "GamePanel/MainPanel/MainPanel", {.cacheCount = 1}),
        DECLARE_PANEL(BattleHintPanel, UIID::BattleHintPanel, "GamePanel/GamingPanel/BattleHintPanel"),
        DECLARE_PANEL(RulePanel, UIID::RulePanel, "GamePanel/RulePanel/RulePanel"),
        DECLARE_PANEL(OfflinePanel, UIID::OfflinePanel, "GamePanel/OfflinePanel/OfflinePanel"),
        DECLARE_PANEL(SettingPanel, UIID::SettingPanel, "GamePanel/SettingPanel/SettingPanel"),
        DECLARE_PANEL(ShopPanel, UIID::ShopPanel, "GamePanel/ShopPanel/ShopPanel"),
        DECLARE_PANEL(StaminaPanel, UIID::StaminaPanel, "GamePanel/StaminaPanel/StaminaPanel"),
        DECLARE_PANEL(PlaceholderPanel, UIID::LevelFailedPanel, "GamePanel/LevelFailedPanel/LevelFailedPanel"),
        DECLARE_PANEL(PlaceholderPanel, UIID::LevelPassPanel, "GamePanel/LevelPassPanel/LevelPassPanel"),
        DECLARE_PANEL(RevivePanel, UIID::RevivePanel, "GamePanel/RevivePanel/RevivePanel"),
        DECLARE_PANEL(StarRewardsPanel, UIID::StarRewardsPanel, "GamePanel/StarRewardsPanel/StarRewardsPanel"),
        DECLARE_PANEL(PlaceholderPanel, UIID::RedpackGetPanel, "GamePanel/RedpackPanel/RedpackGetPanel"),
        DECLARE_PANEL(ChooseFriendsPanel, UIID::ChooseFriendsPanel, "GamePanel/ChooseFriendsPanel/ChooseFriendsPanel"),
        DECLARE_PANEL(DisplayFriendsPanel, UIID::DisplayFriendsPanel, "GamePanel/DisplayFriendsPanel/DisplayFriendsPanel"),
        DECLARE_PANEL(FriendMatsExchangePanel, UIID::FriendMatsExchangePanel, "GamePanel/DisplayFriendsPanel/FriendMatsExchangePanel"),
        DECLARE_PANEL(FriendsInfoPanel, UIID::FriendsInfoPanel, "GamePanel/DisplayFriendsPanel/FriendsInfoPanel"),
        DECLARE_PANEL(TopBarPanel, UIID::TopBarPanel, "GamePanel/TopBarPanel/TopBarPanel"),
        DECLARE_PANEL(PlayerInfoPanel, UIID::PlayerInfoPanel, "GamePanel/PlayerInfoPanel/PlayerInfoPanel"),
        DECLARE_PANEL(TaskPanel, UIID::TaskPanel, "GamePanel/TaskPanel/TaskPanel"),
        DECLARE_PANEL(GameWinPanel, UIID::GameWinPanel, "GamePanel/GameResultPanel/GameWinPanel"),
        DECLARE_PANEL(GameLosePanel, UIID::GameLosePanel, "GamePanel/GameResultPanel/GameLosePanel"),
        DECLARE_PANEL(GamePausePanel, UIID::GamePausePanel, "GamePanel/GamePausePanel/GamePausePanel"),
        DECLARE_PANEL(GameLoseTipsPanel, UIID::GameLoseTipsPanel, "GamePanel/GameResultPanel/GameLoseTipsPanel"),
        DECLARE_PANEL(SignInPanel, UIID::SignInPanel, "GamePanel/SignInPanel/SignInPanel"),
        DECLARE_PANEL(MenuBarPanel, UIID::MenuBarPanel, "GamePanel/MenuBarPanel/MenuBarPanel"),
        DECLARE_PANEL(TurntablePanel, UIID::TurntablePanel, "GamePanel/TurntablePanel/TurntablePanel"),
        DECLARE_PANEL(TurntableClosePanel, UIID::TurntableClosePanel, "GamePanel/TurntablePanel/TurntableClosePanel"),
        DECLARE_PANEL(MiddleUIPanel, UIID::MiddleUIPanel, "GamePanel/MiddleUIPanel/MiddleUIPanel"),
        DECLARE_PANEL(AchievementPanel, UIID::AchievementPanel, "GamePanel/AchievementPanel/AchievementPanel"),
        DECLARE_PANEL(AchievementMainPanel, UIID::AchievementMainPanel, "GamePanel/AchievementPanel/AchievementMainPanel"),
        DECLARE_PANEL(AchievementTaskPanel, UIID::AchievementTaskPanel, "GamePanel/AchievementPanel/AchievementTaskPanel"),
        DECLARE_PANEL(AchievementAllStageRewardPanel, UIID::AchievementAllStageRewardPanel, "GamePanel/AchievementPanel/AchievementAllStageRewardPanel"),
        DECLARE_PANEL(AchievementGetRewardPanel, UIID::AchievementGetRewardPanel, "GamePanel/AchievementPanel/AchievementGetRewardPanel"),
        DECLARE_PANEL(StoneMainPanel, UIID::StoneMainPanel, "GamePanel/StonePanel/StoneMainPanel"),
        DECLARE_PANEL(StoneShopPanel, UIID::StoneShopPanel, "GamePanel/StonePanel/StoneShopPanel"),
        DECLARE_PANEL(StoneFriendPanel, UIID::StoneFriendPanel, "GamePanel/StonePanel/StoneFriendPanel"),
        DECLARE_PANEL(StoneSummonFinishPanel, UIID::StoneSummonFinishPanel, "GamePanel/StonePanel/StoneSummonFinishPanel"),
        DECLARE_PANEL(StoneTipsPanel, UIID::StoneTipsPanel, "GamePanel/StonePanel/StoneTipsPanel"),
        DECLARE_PANEL(GetRewardPanel, UIID::GetRewardPanel, "GamePanel/GetRewardPanel/GetRewardPanel"),
        DECLARE_PANEL(StarBoxPanel, UIID::StarBoxPanel, "GamePanel/StarBoxPanel/StarBoxPanel"),
        DECLARE_PANEL(ChooseDungeonPanel, UIID::ChooseDungeonPanel, "GamePanel/ChooseDungeonPanel/ChooseDungeonPanel"),
        DECLARE_PANEL(EnterLevelPanel, UIID::EnterLevelPanel, "GamePanel/EnterLevelPanel/EnterLevelPanel"),
        DECLARE_PANEL(HomelandPanel, UIID::HomelandPanel, "GamePanel/HomelandPanel/HomelandPanel"),
        DECLARE_PANEL(SourceLimitTipsPanel, UIID::SourceLimitTipsPanel, "GamePanel/HomelandPanel/SourceLimitTipsPanel"),
        DECLARE_PANEL(BuildingInfoPanel, UIID::BuildingInfoPanel, "GamePanel/HomelandPanel/BuildingInfoPanel"),
        DECLARE_PANEL(BuildingUpgradePanel, UIID::BuildingUpgradePanel, "GamePanel/HomelandPanel/BuildingUpgradePanel"),
        DECLARE_PANEL(QuickenBuildTipsPanel, UIID::QuickenBuildTipsPanel, "GamePanel/HomelandPanel/QuickenBuildTipsPanel"),
        DECLARE_PANEL(BuildListTipsPanel, UIID::BuildListTipsPanel, "GamePanel/HomelandPanel/BuildListTipsPanel"),
        DECLARE_PANEL(StoryPanel, UIID::StoryPanel, "GamePanel/StoryPanel/StoryPanel"),
        DECLARE_PANEL(PlaceholderPanel, UIID::GuideButtonClickPanel, "Panels/Guide/GuideButtonClickPanel"),
        DECLARE_PANEL(PlaceholderPanel, UIID::MyGuideWordsPanel, "Panels/Guide/MyGuideWordsPanel"),
        DECLARE_PANEL(PlaceholderPanel, UIID::SimpleGuideHandPanel, "Panels/Guide/SimpleGuideHandPanel"),
        DECLARE_PANEL(ToolsPanel, UIID::ToolsPanel, "GamePanel/ToolsPanel/ToolsPanel"),
        DECLARE_PANEL(PlaceholderPanel, UIID::SmallPaymentPanel, "GamePanel/SmallPaymentPanel/SmallPaymentPanel"),
        DECLARE_PANEL(PlaceholderPanel, UIID::CashoutWarnPanel, "GamePanel/CashoutWarnPanel/CashoutWarnPanel"),
        DECLARE_PANEL(PlaceholderPanel, UIID::ReviewPanel, "GamePanel/ReviewPanel/ReviewPanel"),
        DECLARE_PANEL(PlaceholderPanel, UIID::CashoutGradePanel, "GamePanel/CashoutSuccessPanel/CashoutSuccessPanel"),
        DECLARE_PANEL(PlaceholderPanel, UIID::CashOutAccoutSuccessPanel, "GamePanel/CashOutSuccessPanel/CashOutSuccessPanel"),
        DECLARE_PANEL(PlaceholderPanel, UIID::GuideStoreLinkPanel, "GamePanel/GuideStoreLinkPanel/GuideStoreLinkPanel"),
        DECLARE_PANEL(PlaceholderPanel, UIID::CashoutPanelDanaOvo, "GamePanel/CashoutPanel/CashoutPanelDanaOvo"),
        DECLARE_PANEL(PlaceholderPanel, UIID::CashoutPanelPaypal, "GamePanel/CashoutPanel/CashoutPanelPaypal"),
        DECLARE_PANEL(GetCoinPanel, UIID::GetCoinPanel, "GamePanel/GetCoinPanel/GetCoinPanel"),
        DECLARE_PANEL(MoneyBoxPanel, UIID::MoneyBoxPanel, "GamePanel/MoneyBoxPanel/MoneyBoxPanel"),
    };
    // The same object is returned on each call, so a reference taken before a ProvidePanel call
    // shows the new entry afterwards.
    return s_List;
}

}  // namespace

// Adds const to the shared table and makes no copy. The reference stays valid until the statics
// are destroyed at program exit, but a caller that copies an entry out of it keeps the old class
// if that entry is swapped later.
const Halvern::PanelList& GamePanels::List() { return MutableList(); }

// Swaps first and registers second, so a refused declaration leaves both the table and the
// component registry as they were. Call it before the panel in question is opened: an instance
// already built from the earlier declaration is not touched here.
bool GamePanels::ProvidePanel(const Halvern::PanelDeclaration& declaration) {
    // The swap can change an existing entry but does not add one, so a new panel needs its own
    // line in the table before a layer above can provide its class.
    if (!MutableList().Replace(declaration)) return false;
    // Registers the class of the declaration passed in, the one now in the table, so that
    // templates naming this component can be built.
    declaration.RegisterComponent(Engine::ComponentRegistry::Get());
    return true;
}

// Relies on the logo being written first in the table. The table is built with its entries and
// nothing here removes one, so there is a first entry to return.
const Halvern::PanelDeclaration& GamePanels::Logo() { return List().declarations().front(); }

// Decides by id alone and keeps its answer after ProvidePanel has run: a true result says who has
// to supply the panel, not whether that has happened yet. Being declared with PlaceholderPanel is
// not the test either, since LevelFailedPanel and RedpackGetPanel use that class and still give
// false.
bool GamePanels::IsSuppliedAbove(int uiID) {
    // These ids come from the EngineUI and SDKUI enums, not from UIID, so they are compared as
    // plain integers before the value is read as a UIID below. This works as long as the enums
    // share one number space without overlaps; a UIID with the same number as one of these would
    // be answered here by mistake.
    if (uiID == Halvern::ToIntKey(EngineUI::HighlightMaskPanel) || uiID == Halvern::ToIntKey(EngineUI::GuideHandPanel) ||
        uiID == Halvern::ToIntKey(SDKUI::AdDisplayer)) {
        return true;
    }
    // The guide's words and pointing panels and the cash-out panels of the cash layer; the
    // grade panel's load name finds the success panel's template (the bundle index ignores case).
    switch (static_cast<UIID>(uiID)) {
        // The guide panels that have a UIID. GuideButtonClickPanel sits beside two of them in the
        // table, under the same load folder, but is not in this list and gives false.
        case UIID::GuideWordsPanel:
        case UIID::MyGuideWordsPanel:
        case UIID::SimpleGuideHandPanel:
        // From here on the cash-out group. A new panel for that layer needs a case here as well as
        // its line in the table, or it counts as one the game can open alone.
        case UIID::CashoutGradePanel:
        case UIID::SmallPaymentPanel:
        case UIID::ReviewPanel:
        case UIID::CashoutWarnPanel:
        case UIID::GuideStoreLinkPanel:
        case UIID::CashoutPanelDanaOvo:
        case UIID::CashoutPanelPaypal:
        case UIID::CashOutAccoutSuccessPanel:
            return true;
        // Also reached by numbers that are no UIID at all, such as the remaining EngineUI ids:
        // MaskPanel and MsgBoxPanel have their real classes in the table and end here.
        default:
            return false;
    }
}

// Sorts panels by where their template lives, which the table does not record: the load names of
// MainPanel and ShopPanel have the same form, yet the first gives true and the second false.
// Moving a template between the built-in resources and a bundle therefore means changing this list
// too.
bool GamePanels::IsBuiltIn(int uiID) {
    switch (static_cast<UIID>(uiID)) {
        case UIID::LogoPanel:
        case UIID::LoadingPanel:
        case UIID::MainPanel:
        case UIID::StoryPanel:
        case UIID::WorldUIPanel:
            return true;
        // Ids of the other enums end here too, so FloatMessagePanel and the rest of EngineUI count
        // as not built in, again provided their numbers do not meet one of the cases above.
        default:
            return false;
    }
}

}  // namespace Fenmark::Game
