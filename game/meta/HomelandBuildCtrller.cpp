/*
 * Runs the building upgrades while its panel is open. Bus events ask it to queue an upgrade,
 * announce a finished one or shorten a running one, and a timer keeps sending OnStartBuild so that
 * ended upgrades get completed. Buildings travel as keys and are looked up in the save for each
 * event, so no pointer to one outlives a handler. Listeners and timer start in OnOpen and are
 * dropped in OnClose and again in OnDestroy.
 */
#include "game/meta/HomelandBuildCtrller.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/base/Format.h"
#include "framework/core/CustomExtensions.h"
#include "framework/core/EventSystem.h"
#include "framework/core/Log.h"
#include "framework/core/Timer.h"
#include "framework/res/AudioMgr.h"
#include "framework/ui/UIMgr.h"
#include "game/core/Define.h"
#include "game/core/EventID.h"
#include "game/core/UIID.h"
#include "game/meta/HomelandUiTools.h"
#include "game/save/HomelandData.h"
#include "game/save/HomelandDatas.h"
#include "game/tables/TDHomelandConfigTable.h"
#include "game/ui/HubAds.h"

#include <string>

namespace Fenmark::Game {

void HomelandBuildCtrller::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<HomelandBuildCtrller>().Base<UIBaseCtrller>();
}

void HomelandBuildCtrller::OnOpen(const Halvern::EventParam& args) {
    UIBaseCtrller::OnOpen(args);
    StopListening();  // an opening over an open panel keeps one of each
    Halvern::EventSystem& bus = Halvern::EventSystem::S();
    // Registered before OnStartBuild is sent below, so an OnOverBuild raised in answer to it
    // already finds its listener.
    bus.Register(EventID::OnAddBuildList, m_OnAddBuildList);
    bus.Register(EventID::OnOverBuild, m_OnOverBuild);
    bus.Register(EventID::OnQuickenBuild, m_OnQuickenBuild);
    // Upgrades that ended while the panel was closed complete now.
    bus.Send(EventID::OnStartBuild);
    // Without this, a second opening would overwrite m_Timer and leave the earlier timer ticking
    // with no handle to cancel it.
    StopTimer();
    if (Halvern::Timer* timer = Halvern::Timer::S()) {
        m_Timer = timer->Post2Really(Halvern::Run<int>(this, &HomelandBuildCtrller::OnTick), 1.f, -1);
    }
}

void HomelandBuildCtrller::OnClose() {
    UIBaseCtrller::OnClose();
    StopTimer();
    StopListening();
}

// Covers a controller destroyed without being closed. After a normal close both stops run a second
// time.
void HomelandBuildCtrller::OnDestroy() {
    StopTimer();
    StopListening();
}

void HomelandBuildCtrller::OnTick(int /*count*/) { Halvern::EventSystem::S().Send(EventID::OnStartBuild); }

void HomelandBuildCtrller::StopTimer() { HomelandUiTools::CancelTimer(m_Timer); }

void HomelandBuildCtrller::StopListening() {
    Halvern::EventSystem& bus = Halvern::EventSystem::S();
    bus.UnRegister(EventID::OnAddBuildList, m_OnAddBuildList);
    bus.UnRegister(EventID::OnOverBuild, m_OnOverBuild);
    bus.UnRegister(EventID::OnQuickenBuild, m_OnQuickenBuild);
}

// Takes [building key, quick flag] and ignores shorter lists. The checks run from material to list
// to the adding itself, and the first that fails gives its own notice and ends the request with
// nothing queued.
void HomelandBuildCtrller::OnAddBuildList(int /*key*/, const Halvern::EventParam& args) {
    if (args.size() < 2) return;
    const std::string key = args[0].ToString();
    const bool quick = HomelandUiTools::ReadBool(args[1]);
    HomelandDatas* homeland = HomelandUiTools::Homeland();
    HomelandData* building = homeland ? homeland->GetData(key) : nullptr;
    if (building == nullptr) return;
    // Checked before the build list, so a player short of material is told that even when the list
    // would refuse too.
    if (!HomelandUiTools::HasUpgradeMaterial(*building)) {
        HomelandUiTools::ShowLanguage(Define::HomelandDefine::NOT_ENOUGH);
        return;
    }
    if (!homeland->CheckBuildList()) {
        if (Halvern::UIMgr* ui = Halvern::UIMgr::Find()) ui->OpenTopPanel(UIID::BuildListTipsPanel);
        return;
    }
    if (!homeland->AddBuildList(key)) {
        HomelandUiTools::ShowMessage(HomelandUiTools::kSystemError);
        return;
    }
    HomelandUiTools::ShowMessage(HomelandUiTools::kStartBuilding);
    if (Halvern::AudioMgr* audio = Halvern::AudioMgr::S()) audio->PlaySound(std::string(HomelandUiTools::kUpgradeSound));
    // A bought upgrade loses its whole time and one second more, so the next check completes it.
    if (quick) SubBuildTime(key, building->GetLastBuildTime() + 1);
    // Reached only after a successful start; a refused request leaves the upgrade panel open.
    // OnCheckCanUpgrade goes last, so its listeners see the changed build list and time.
    if (Halvern::UIMgr* ui = Halvern::UIMgr::Find()) ui->ClosePanelAsUIID(UIID::BuildingUpgradePanel);
    Halvern::EventSystem::S().Send(EventID::OnCheckCanUpgrade);
}

void HomelandBuildCtrller::OnOverBuild(int /*key*/, const Halvern::EventParam& args) {
    if (args.empty()) return;
    const HomelandData* building = HomelandUiTools::Building(args[0].ToString());
    const TDHomelandConfig* row = building ? building->GetConf() : nullptr;
    // An unknown key or a building without a table row is passed over without a message, since the
    // text needs the row's name.
    if (row == nullptr) return;
    HomelandUiTools::ShowMessage(Engine::Format(HomelandUiTools::kOverBuild, row->name()));
}

// Takes [building key, buy at once]. Buying only checks the material and opens the confirming
// popup, changing nothing itself. Otherwise the building must be upgrading, and the time left
// decides between a free finish, an ad and the popup.
void HomelandBuildCtrller::OnQuickenBuild(int /*key*/, const Halvern::EventParam& args) {
    if (args.size() < 2) return;
    const std::string key = args[0].ToString();
    const bool buyAtOnce = HomelandUiTools::ReadBool(args[1]);
    HomelandDatas* homeland = HomelandUiTools::Homeland();
    HomelandData* building = homeland ? homeland->GetData(key) : nullptr;
    if (building == nullptr) return;
    Halvern::UIMgr* ui = Halvern::UIMgr::Find();
    if (buyAtOnce) {
        if (!HomelandUiTools::HasUpgradeMaterial(*building)) {
            HomelandUiTools::ShowLanguage(Define::HomelandDefine::NOT_ENOUGH);
        } else if (ui) {
            ui->OpenTopPanel(UIID::QuickenBuildTipsPanel, nullptr, {Engine::Value(key), Engine::Value(true)});
        }
        return;
    }
    if (!HomelandUiTools::IsUpgrading(*building)) return;
    const int freeTime = homeland->GetFreeBuildTime();
    const int left = building->GetLastBuildTime();
    // The comparison is strict: with a free time of 300 seconds, 299 left ends at once, while
    // exactly 300 goes on to the ad or the popup. The cut is larger than what is left, so the
    // upgrade is over.
    if (left < freeTime) {
        SubBuildTime(key, freeTime);
    } else if (!building->isAdQuicken) {
        // The callback copies the key and calls a static method, so it depends on neither this
        // controller nor the building pointer when the ad ends.
        Halvern::CustomExtensions::PlayAd(
            "SignInPanel", [key](bool /*isClicked*/) { OnAdQuickenRewarded(key); }, HubAds::kReadyKey, HubAds::kPlacement);
    } else if (ui) {
        // The flag false tells the popup that a running upgrade is being shortened; the purchase
        // above passes true.
        ui->OpenTopPanel(UIID::QuickenBuildTipsPanel, nullptr, {Engine::Value(key), Engine::Value(false)});
    }
}

void HomelandBuildCtrller::SubBuildTime(std::string_view key, int seconds) { (void)HomelandUiTools::SubBuildTime(key, seconds); }

void HomelandBuildCtrller::OnAdQuickenRewarded(const std::string& key) {
    HomelandDatas* homeland = HomelandUiTools::Homeland();
    HomelandData* building = homeland ? homeland->GetData(key) : nullptr;
    // Tested again because the state may have changed during the ad: the upgrade can have ended,
    // or another ad can have been used on it.
    if (building == nullptr || !HomelandUiTools::IsUpgrading(*building) || building->isAdQuicken) {
        Halvern::Log::w("HomelandBuildCtrller: the quicken ad of {0} ended with no upgrade to quicken", key);
        return;
    }
    building->UseQuickenByAd();
    // The reward is a cut, not a finish: with 900 seconds left and a free time of 300, 600 remain.
    SubBuildTime(key, homeland->GetFreeBuildTime());
}

}  // namespace Fenmark::Game
