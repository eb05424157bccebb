#include "cash/setup/GameEndToEndRun.h"

#include "cash/country/CountryMgr.h"
#include "cash/rewards/RichOXMgr.h"
#include "cash/rewards/SmallPaymentCtl.h"
#include "cash/setup/CashSetup.h"
#include "cash/standins/BRWalletStandin.h"
#include "cash/standins/RichOXStandin.h"
#include "cash/ui/PayoutRequests.h"
#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/backend/headless/HeadlessInput.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Format.h"
#include "engine/base/WallClock.h"
#include "engine/platform/NativeBridge.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/InputField.h"
#include "framework/core/EngineEventID.h"
#include "framework/core/EventSystem.h"
#include "framework/core/OnEvent.h"
#include "framework/data/AppConfig.h"
#include "framework/data/DataRecord.h"
#include "framework/data/DataRecord_Default.h"
#include "framework/data/TableMgr.h"
#include "framework/ui/AbstractPanel.h"
#include "framework/ui/UIMgr.h"
#include "game/boot/BotTouch.h"
#include "game/boot/GameBootHooks.h"
#include "game/boot/GameMgr.h"
#include "game/boot/GameScenes.h"
#include "game/core/SDKUI.h"
#include "game/core/UIID.h"
#include "game/tables/PreloadTableRegistry.h"
#include "game/tables/TableModule.h"
#include "guide/setup/GuideSetup.h"
#include "services/ads/AdsAnalysisMgr.h"
#include "services/ads/AdsMgr.h"
#include "services/analytics/RangersClientMgr.h"
#include "services/config/SDKConfig.h"
#include "services/sdk/AndroidPermissionsManager.h"
#include "services/sdk/InstallReferrerMgr.h"
#include "services/setup/ServicesSetup.h"
#include "services/standins/FacebookAppEvents.h"
#include "services/standins/GameAnalytics.h"
#include "services/standins/PlatformStandins.h"
#include "services/standins/TaurusXAdScreen.h"
#include "services/standins/TaurusXAds.h"
#include "services/standins/Tenjin.h"

#include <utility>

namespace Fenmark::Game {

namespace {
// A limit for each of the three frame waits in BootToHome that use it, not for the boot as a
// whole: 1800 frames each, so up to 5400 together.
constexpr int kBootFrames = 60 * 30;  // the logo waits for the answers; the tables read on workers
// A first fight in which a hero's skill charges while the tutorial points at it.
constexpr int kTutorialSeed = 8;

using BotTouch::OpenPanel;
using BotTouch::PathOf;

}  // namespace

void GameEndToEndRun::ForgetProcessServices() {
    (void)Halvern::AdsMgr::ResetInstance();  // its handlers hold the network's objects
    Halvern::TaurusX::TaurusXAds::ResetForTest();
    Halvern::AdsAnalysisMgr::ResetForTest();
    RichOXMgr::S().ResetForTest();
    CountryMgr::S().ResetForTest();
    SmallPaymentCtl::S().ResetForTest();
    PayoutRequests::ResetForTest();
    Halvern::InstallReferrerMgr::S().ResetForTest();
    Halvern::FacebookAppEvents::ResetForTest();
    Halvern::GameAnalytics::ResetForTest();
    Halvern::Tenjin::ResetForTest();
    (void)Halvern::RangersClientMgr::ResetInstance();
    Halvern::AndroidPermissionsManager::ResetForTest();
    Halvern::SDKConfig::ResetForTest();
    // InstallCashLayer fills both the registry and the hooks, so this clearing has to come before
    // the layers are installed, never after.
    PreloadTableRegistry::Clear();
    GameBootHooks::Reset();
}

// Counts the rewards of watched videos as the bus announces them.
struct GameEndToEndRun::Listener {
    // Both members are initialised before this body runs, so the bus gets a finished handler. The
    // count is a reference to the run's own counter.
    explicit Listener(int& count) : rewards(count) {
        Halvern::EventSystem::S().Register(Halvern::EngineEventID::OnRewardAdsSuccess, onReward);
    }
    // The handler is bound to this object, so it has to leave the bus before the object goes.
    ~Listener() { Halvern::EventSystem::S().UnRegister(Halvern::EngineEventID::OnRewardAdsSuccess, onReward); }
    void On(int /*key*/, const Halvern::EventParam& /*args*/) { ++rewards; }
    int& rewards;
    Halvern::OnEvent onReward{this, &Listener::On};
};

// The listener takes a reference to m_RewardedAds, which the class declares earlier: the counter
// is set to 0 before the listener exists and outlives it on destruction. Keep that order of
// members.
GameEndToEndRun::GameEndToEndRun(Engine::HeadlessDriver& driver)
    : m_Driver(driver),
      m_Loop(driver),
      m_Input(std::make_unique<Engine::HeadlessInput>(driver)),
      m_Listener(std::make_unique<Listener>(m_RewardedAds)) {}

// Defaulted here and not in the header, because the unique_ptr members need the full types of
// Listener and HeadlessInput to delete them.
GameEndToEndRun::~GameEndToEndRun() = default;

void GameEndToEndRun::StartProcess() {
    ForgetProcessServices();
    Halvern::AppConfig::Reset();  // read from the package at the first call, the guide switch with it
    // The key-value record (the guide's progress among it) is read from the preferences.
    auto record = std::make_unique<Halvern::DataRecord_Default>();
    record->Init();
    Halvern::DataRecord::SetInstance(std::move(record));
    InstallGuideLayer();
    InstallServicesLayer();
    InstallCashLayer();
    Engine::NativeBridge::Reset();
    Halvern::InstallPlatformStandins({Halvern::PermissionPluginStandin::Kind::kGranted, {Halvern::AnswerTiming::kLate, 1.f}},
                                     {{false}, {Halvern::AnswerTiming::kWorkerThread}});
    BRWalletStandin::Install();
    Halvern::TaurusX::TaurusXAdScreen::Install();
}

void GameEndToEndRun::Restart(Engine::HeadlessDriver& driver) {
    // Answers still on their way land before the quit, as the service's threads outlive it.
    (void)RichOXStandin::S().WaitIdle();
    MetaLoopRun::Restart(driver);
    Halvern::TaurusX::TaurusXAdScreen::Uninstall();
    // Only what reached the preferences file survives the process.
    Engine::Preferences::ReloadForTest();
    // Comes after the reload, since the record created in there is filled from the preferences. It
    // also installs the ad screen again.
    StartProcess();
}

void GameEndToEndRun::EndForTest() {
    RichOXStandin::ResetForTest();
    Halvern::TaurusX::TaurusXAdScreen::Uninstall();
    ForgetProcessServices();
}

// Returns false so that a caller can write "return Fail(...)". A later call replaces the text of
// an earlier one.
bool GameEndToEndRun::Fail(std::string problem) {
    m_Problem = std::move(problem);
    return false;
}

// Waits for the service before every three frames, so an answer that leads to another request is
// followed up in the next round. The count is rounded up to a multiple of three: 30 gives 10
// rounds, while 10 gives 4 rounds and 12 frames.
void GameEndToEndRun::Settle(int frames) {
    for (int i = 0; i < frames; i += 3) {
        (void)RichOXStandin::S().WaitIdle();
        m_Driver.StepFrames(3, 0.05f);
    }
}

bool GameEndToEndRun::TapWhenShown(const std::string& path, int maxFrames) {
    if (!m_Driver.RunUntil([&] { return BotTouch::IsShownButton(Engine::GameObject::Find(path)); }, maxFrames)) {
        return Fail(Engine::Format("'{0}' never showed", path));
    }
    // The result is kept while one frame runs, so the game gets that frame whether or not the tap
    // was taken.
    const bool isTapped = m_Input->Tap(path);
    m_Driver.Step();
    return isTapped || Fail(Engine::Format("'{0}' took no tap", path));
}

// Serves both directions: with isOpen false it waits until the panel is gone. The id is a plain
// int because the header does not declare UIID.
bool GameEndToEndRun::WaitPanel(int id, bool isOpen, int maxFrames) {
    const UIID panel = static_cast<UIID>(id);
    if (m_Driver.RunUntil([&] { return (OpenPanel(panel) != nullptr) == isOpen; }, maxFrames)) return true;
    return Fail(Engine::Format("panel {0} did not {1}", Engine::EnumName(panel), isOpen ? "open" : "close"));
}

bool GameEndToEndRun::BootToHome() {
    if (!GameScenes::LoadFirstScene()) return Fail("the first scene does not load");
    // The manager is looked up anew on each check, as it may not exist yet; the module is asked
    // for only once it does.
    if (!m_Driver.RunUntil([] { return GameMgr::Find() && GameMgr::Find()->GetModule<TableModule>(); }, kBootFrames)) {
        return Fail("the game manager's tables never started");
    }
    if (!Halvern::TableMgr::S().WaitForWorkers()) return Fail("the tables were not read");
    if (!WaitPanel(static_cast<int>(UIID::MainPanel), true, kBootFrames)) return false;
    // The cash-reward service signs in beside the boot; its answers come on its own threads.
    if (!m_Driver.RunUntil(
            [] {
                (void)RichOXStandin::S().WaitIdle(50);
                // Being ready is not enough: the country code picks the cash-out strategy, so the
                // wait also lasts until the code is known.
                return RichOXMgr::S().ready() && CountryMgr::S().countryCodeISO() != CountryCodeISO::UNKNOWN;
            },
            kBootFrames)) {
        return Fail("the cash-reward service never got ready");
    }
    Settle();
    return true;
}

// Only builds the list; nothing is played until Run. The steps refer to this object and its loop,
// so they must not outlive it. The order counts too: the summon step comes before the rewarded ad,
// which expects no stone to be left.
std::vector<GameEndToEndRun::Step> GameEndToEndRun::FirstDay(int seed) {
    std::vector<Step> steps;
    // A reference to the member, so the steps that capture it reach m_Loop itself and not
    // something local to this function.
    MetaLoopRun& loop = m_Loop;
    const auto add = [&steps](std::string name, std::function<bool()> run) { steps.push_back({std::move(name), std::move(run)}); };
    add("the tutorial", [this, &loop] { return loop.FollowTutorial(kTutorialSeed, [this] { return CloseAdScreen(); }); });
    // A level won after the tutorial's two may bring the network's interstitial over the map.
    add("the first level again", [this, &loop, seed] { return loop.WinFirstLevel(seed) && DismissAdScreen(); });
    add("a hero's level", [&loop] { return loop.LevelUpHero(); });
    add("a summon", [&loop] { return loop.Summon(); });
    add("the sign-in", [&loop] { return loop.SignIn(); });
    add("a building unlocked", [&loop] { return loop.UnlockBuilding(); });
    add("a harvest three hours later", [&loop] {
        // Moves the clock on by 10800 seconds before harvesting, so this step belongs after the
        // one that unlocks the building.
        Engine::WallClock::AdvanceForTest(3 * 3600.0);
        return loop.Harvest();
    });
    add("a daily task", [&loop] { return loop.ClaimTask(); });
    add("a rewarded ad", [this] { return WatchRewardedAd(); });
    add("the first cash-out", [this] { return CashOutFirstTier("ana@mail.com"); });
    return steps;
}

// An empty list succeeds.
bool GameEndToEndRun::Run(const std::vector<Step>& steps) {
    for (const Step& step : steps) {
        // Cleared for each step, so an empty text after a failure means that the meta loop holds
        // the reason.
        m_Problem.clear();
        if (step.run()) continue;
        const std::string& where = m_Problem.empty() ? m_Loop.problem() : m_Problem;
        // The reference may point at m_Problem itself; the joined text is complete before it is
        // assigned, so nothing is lost. A result reads "a rewarded ad: the watched ad gave no
        // reward".
        m_Problem = step.name + ": " + where;
        return false;
    }
    return true;
}

// Returns true even on the call that taps the close button; only a later call that finds no screen
// returns false. It runs no frames, so the caller has to keep stepping.
bool GameEndToEndRun::CloseAdScreen() {
    using Halvern::TaurusX::TaurusXAdScreen;
    TaurusXAdScreen* ad = TaurusXAdScreen::Current();
    if (ad == nullptr) return false;
    Engine::GameObject* close = ad->GetGameObject()->FindChild("Close");
    if (ad->isClosable() && close != nullptr) (void)m_Input->Tap(PathOf(close));
    return true;
}

bool GameEndToEndRun::DismissAdScreen() {
    // The condition does the work: each check also tries the tap, until no screen is left. With no
    // ad up it holds at once, so the step after a won level can call this whether or not an ad
    // came.
    if (!m_Driver.RunUntil([this] { return !CloseAdScreen(); }, MetaLoopRun::kScreenFrames)) {
        return Fail("the ad screen did not close");
    }
    Settle();
    return true;
}

bool GameEndToEndRun::WatchRewardedAd() {
    using Halvern::TaurusX::TaurusXAdScreen;
    // Remembered before the show, so that only a new reward counts: starting from 1, the wait
    // below needs 2.
    const int rewards = m_RewardedAds;
    if (!TapWhenShown("MiddleUIPanel/Right/Aerolite")) return false;
    if (!WaitPanel(static_cast<int>(UIID::StoneMainPanel), true)) return false;
    Settle();
    // No stone left: the summon asks for a video.
    if (!TapWhenShown("StoneMainPanel/Box/Summon/Once")) return false;
    if (!m_Driver.RunUntil([] { return TaurusXAdScreen::Current() != nullptr; }, MetaLoopRun::kScreenFrames)) {
        return Fail("the rewarded ad never came up");
    }
    if (Halvern::UIMgr::S()->FindPanel(SDKUI::AdDisplayer) == nullptr) return Fail("the ad displayer does not run the show");
    // The close button takes the player's tap only once the countdown has run out.
    if (!DismissAdScreen()) return false;
    // The reward is awaited apart from the closing, as the screen may be gone before the bus
    // announces it.
    if (!m_Driver.RunUntil([this, rewards] { return m_RewardedAds > rewards; }, MetaLoopRun::kScreenFrames)) {
        return Fail("the watched ad gave no reward");
    }
    if (!m_Driver.RunUntil([] { return Halvern::UIMgr::S()->FindPanel(SDKUI::AdDisplayer) == nullptr; },
                           MetaLoopRun::kScreenFrames)) {
        return Fail("the ad displayer stayed after the show");
    }
    // Replaces the general text from WaitPanel with one that names the summon.
    if (!WaitPanel(static_cast<int>(UIID::StoneFriendPanel), true)) return Fail("the video's summon drew nothing");
    return m_Loop.EndSummon();
}

bool GameEndToEndRun::CashOutFirstTier(const std::string& account) {
    if (!TapWhenShown("MiddleUIPanel/Right/CashoutBtn")) return false;
    if (!WaitPanel(static_cast<int>(UIID::SmallPaymentPanel), true)) return false;
    Settle();
    if (!TapWhenShown("SmallPaymentPanel/Box/Claim")) return false;
    Settle();
    // Optional: when the review does not open, the flow goes straight on to the payout form.
    if (OpenPanel(UIID::ReviewPanel) != nullptr) {
        // Asked once: five stars and confirm.
        if (!TapWhenShown("ReviewPanel/Box/Stars/Star5")) return false;
        Settle();
        if (!TapWhenShown("ReviewPanel/Box/Sure")) return false;
        if (!WaitPanel(static_cast<int>(UIID::ReviewPanel), false)) return false;
    }
    if (!WaitPanel(static_cast<int>(UIID::CashoutPanelPaypal), true)) return false;
    Settle();
    // The form asks for the account twice, and both entries get the same text.
    for (const char* entry : {"CashoutPanelPaypal/Box/Id/Input", "CashoutPanelPaypal/Box/IdAgain/Input"}) {
        Engine::GameObject* field = Engine::GameObject::Find(entry);
        Engine::InputField* input = field ? field->GetComponent<Engine::InputField>() : nullptr;
        // A missing field leaves input null, so the test stops there and never reads through the
        // null field.
        if (input == nullptr || !field->IsActiveInHierarchy()) return Fail(Engine::Format("'{0}' is not there", entry));
        input->SetText(account);
    }
    if (!TapWhenShown("CashoutPanelPaypal/Box/Confirm")) return false;
    Settle();
    // The success card sits inside the payout panel, and the wait below expects its button to
    // close the whole panel, not just the card.
    if (!TapWhenShown("CashoutPanelPaypal/Success/Box/Close2")) return false;
    if (!WaitPanel(static_cast<int>(UIID::CashoutPanelPaypal), false)) return false;
    Settle();
    if (!TapWhenShown("SmallPaymentPanel/Box/Close")) return false;
    if (!WaitPanel(static_cast<int>(UIID::SmallPaymentPanel), false)) return false;
    Settle();
    return true;
}

}  // namespace Fenmark::Game
