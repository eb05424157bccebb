/*
 * Settles whether the install counts as organic, then starts the game exactly once. The answer
 * comes from the stored preference, else from the referrer hook, else from an event that races a
 * real-time timer, and every path ends in StartGameplay. The event and timer handlers share
 * m_IsInstallReferInit and m_IsGameplayStarted, so the first to arrive starts the game and the
 * other is dropped or becomes a change of control. Once started, a repeating timer stamps and
 * saves the play time, while losing focus and quitting save as well.
 */
#include "game/boot/GameplayMgr.h"

#include "engine/base/StringUtil.h"
#include "engine/base/WallClock.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "framework/core/EngineEventID.h"
#include "framework/core/EventSystem.h"
#include "framework/core/Log.h"
#include "framework/core/SDKEventID.h"
#include "framework/core/Timer.h"
#include "framework/data/TDConstTable.h"
#include "framework/res/AudioMgr.h"
#include "framework/res/ResLoader.h"
#include "framework/res/SoundButton.h"
#include "framework/ui/SpritesHandler.h"
#include "framework/ui/UIMgr.h"
#include "game/battle/EffectControl.h"
#include "game/boot/GameBootHooks.h"
#include "game/boot/GameMgr.h"
#include "game/boot/SceneLogicMgr.h"
#include "game/meta/FriendsMgr.h"
#include "game/boot/TimerIds.h"
#include "game/core/EventID.h"
#include "game/core/GameEnums.h"
#include "game/core/UIID.h"
#include "game/meta/BoxBase.h"
#include "game/meta/StaminaMgr.h"
#include "game/save/PlayerInfoMgr.h"
#include "game/ui/MenuRowGate.h"

#include <string>

namespace Fenmark::Game {

GameplayMgr::GameplayMgr() {
    // The home screen's hub shows the cash-out entries only to installs that are not organic.
    MenuRowGate::SetIsOrganicQuery([] {
        // With no manager the answer is organic, so the cash-out entries stay hidden until an
        // instance can say otherwise.
        const GameplayMgr* gameplay = GameplayMgr::S();
        return gameplay == nullptr || gameplay->IsOrganic();
    });
}

// The loader is moved back to the cache instead of being destroyed with the member; it is null
// when the gameplay never started.
GameplayMgr::~GameplayMgr() {
    if (m_Loader) Halvern::ResLoader::Recycle2Cache(std::move(m_Loader));
}

// --- the gate

void GameplayMgr::InitGameplay() {
    if (m_IsGateStarted) {
        Halvern::Log::w("GameplayMgr: the gameplay gate already ran");
        return;
    }
    // Set before any other work, so a repeated call cannot register the referrer listener or post
    // the time-out twice.
    m_IsGateStarted = true;
    Engine::Input::SetMultiTouchEnabled(false);
    // The battle's coin boxes pick their look by this install's attribution.
    BoxBase::SetOrganicCheck([] {
        const GameplayMgr* gameplay = GameplayMgr::Live();
        return gameplay == nullptr || gameplay->IsOrganic();
    });
    GameBootHooks& hooks = GameBootHooks::Get();
    // A stored answer wins over the hook and needs no waiting. Without either, InitGameplay
    // returns with the game not yet started.
    const std::string stored = Engine::Preferences::GetString(kAttributionPreference);
    if (!stored.empty()) {
        m_IsInstallReferInit = true;
        m_IsOrganic = IsInstallReferOrganic();
        StartGameplay();
    } else if (GameBootHooks::Ask(hooks.isInstallReferrerInit)) {
        m_IsInstallReferInit = true;
        m_IsOrganic = !GameBootHooks::Ask(hooks.isNonOrganicUser);
        // Sent after m_IsOrganic is set, so a listener that asks IsOrganic gets the new answer.
        SendControlChanged();
        StartGameplay();
    } else {
        Halvern::EventSystem::S().Register(Halvern::SDKEventID::OnAFStatusFetched,
                                           Halvern::OnEvent(this, &GameplayMgr::OnAFStatusFetched));
        // An answer that never comes must not keep the player on the logo: after the
        // time-out the game starts as organic (no cash features) and a later answer is
        // applied as a change of control.
        if (s_AttributionTimeoutSeconds > 0.f) {
            if (Halvern::Timer* timer = Halvern::Timer::S()) {
                // The id is kept so that an answer in time can cancel the time-out.
                m_AttributionTimer = timer->Post2Really(Halvern::Run<int>(this, &GameplayMgr::OnAttributionTimeout),
                                                        s_AttributionTimeoutSeconds);
            }
        }
    }
    GameBootHooks::Call(hooks.smallPaymentInit);
    // On the hook path this is the second send of the same event, so listeners must accept a
    // repeat with an unchanged flag.
    if (m_IsInstallReferInit) SendControlChanged();
}

// Trimming and lower-casing make " Organic " count as organic; other text, and an empty
// preference, gives false. InitGameplay asks only after finding the preference non-empty.
bool GameplayMgr::IsInstallReferOrganic() {
    const std::string stored = Engine::Preferences::GetString(kAttributionPreference);
    return Engine::ToLower(Engine::Trim(stored)) == "organic";
}

// True means organic, which switches the small cash-out off. The flag changes before the event
// goes out, so listeners read the new state.
void GameplayMgr::SetIsControl(bool state) {
    m_IsOrganic = state;
    if (const auto& setActive = GameBootHooks::Get().setSmallPaymentActive) setActive(!state);
    SendControlChanged();
}

// Only the first answer counts. With the default 3 seconds, an answer after 2 cancels the timer
// and starts the game here; one after 5 finds it already running as organic and goes through
// SetIsControl.
void GameplayMgr::OnAFStatusFetched(int /*key*/, const Halvern::EventParam& /*args*/) {
    if (m_IsInstallReferInit) return;
    m_IsInstallReferInit = true;
    const bool isOrganic = !GameBootHooks::Ask(GameBootHooks::Get().isNonOrganicUser);
    if (m_IsGameplayStarted) {
        // Started as organic after the time-out: the answer changes the control.
        SetIsControl(isOrganic);
        return;
    }
    CancelTimerId(m_AttributionTimer);
    m_IsOrganic = isOrganic;
    SendControlChanged();
    StartGameplay();
}

void GameplayMgr::OnAttributionTimeout(int /*count*/) {
    // The timer has fired, so its id is forgotten. m_IsInstallReferInit stays false, because
    // setting it would make OnAFStatusFetched ignore the late answer.
    m_AttributionTimer = -1;
    if (m_IsInstallReferInit || m_IsGameplayStarted) return;
    Halvern::Log::w("GameplayMgr: no install attribution after {0} s; the game starts as organic",
                    s_AttributionTimeoutSeconds);
    m_IsOrganic = true;
    StartGameplay();
}

void GameplayMgr::SendControlChanged() { Halvern::EventSystem::S().Send(EventID::OnIsControlChanged); }

// --- the start

void GameplayMgr::StartGameplay() {
    if (m_IsGameplayStarted) {
        Halvern::Log::w("GameplayMgr: the gameplay already started");
        return;
    }
    // Set first, so a call that comes back here during the start is refused.
    m_IsGameplayStarted = true;
    if (Halvern::UIMgr* uiMgr = Halvern::UIMgr::S()) uiMgr->ClosePanelAsUIID(UIID::LogoPanel);
    LoadGameplayRes();
    // Must come before CheckTimeReward, which reads the record through PlayerInfoMgr::data().
    m_PlayInfoMgr = std::make_unique<PlayerInfoMgr>();
    StaminaMgr::S().Init();
    // The guides' triggers read the player's record (a passed level skips a guide), so
    // tracking starts once it is loaded, before the first scene is entered.
    const GameBootHooks& hooks = GameBootHooks::Get();
    if (GameMgr* gameMgr = GameMgr::S(); gameMgr && hooks.startGuideTrack) hooks.startGuideTrack(*gameMgr);
    if (!m_IsEventsRegistered) {
        m_IsEventsRegistered = true;
        Halvern::EventSystem& bus = Halvern::EventSystem::S();
        bus.Register(Halvern::EngineEventID::OnApplicationPauseChange,
                     Halvern::OnEvent(this, &GameplayMgr::OnApplicationPause));
        bus.Register(Halvern::EngineEventID::OnApplicationFocusChange,
                     Halvern::OnEvent(this, &GameplayMgr::OnApplicationFocus));
        bus.Register(Halvern::EngineEventID::OnApplicationQuit, Halvern::OnEvent(this, &GameplayMgr::OnApplicationQuit));
    }
    CheckTimeReward(false);
    // The scene flow begins only when the record, the save listeners and the play-time clock are
    // in place.
    SceneLogicMgr::S()->Init();
    FriendsMgr::S().Init();
}

void GameplayMgr::LoadGameplayRes() {
    m_Loader = Halvern::ResLoader::Allocate("GameplayMgr");
    // The effects get a plain pointer; m_Loader keeps the ownership.
    if (EffectControl* effects = EffectControl::S()) effects->InitEffectControl(m_Loader.get());
    m_SprHandler = std::make_unique<Halvern::SpritesHandler>();
    PlayBGM("main_bgm", 1.f);
    Halvern::SoundButton::SetDefaultClickSound(
        Halvern::TDConstTable::QueryString(ConstType::SOUND_DEFAULT_BUTTON, ""));
}

void GameplayMgr::PlayBGM(const std::string& name, float volume) {
    Halvern::AudioMgr* audio = Halvern::AudioMgr::S();
    if (!audio) return;
    // The volume is set on the id PlayBg returns, so the music has to be started first.
    const int id = audio->PlayBg(name, true);
    audio->SetVolume(id, volume);
}

bool GameplayMgr::CheckisOnline() {
    return Engine::Application::GetInternetReachability() != Engine::NetworkReachability::kNotReachable;
}

// --- the play-time clock

void GameplayMgr::CheckTimeReward(bool isPauseCheck) {
    const GameData* data = PlayerInfoMgr::data();
    // The stamp is Unix milliseconds kept as text; empty or "0" means there is no earlier play to
    // measure from.
    if (data && !data->lastPlayTimeString.empty() && data->lastPlayTimeString != "0") {
        std::int64_t last = 0;
        if (!Engine::TryParseInt64(data->lastPlayTimeString, last)) last = 0;
        // Whole seconds, rounded towards zero: 90,500 ms away gives 90. A device clock set back
        // gives a negative number, which reaches only the log.
        const std::int64_t awaySeconds = (Engine::WallClock::Now().ToUnixMilliseconds() - last) / 1000;
        Halvern::Log::i("Away time: {0} s", awaySeconds);
    }
    // Must follow the log above, because starting the clock overwrites the last play time.
    if (!isPauseCheck) StartTimeRecord();
}

void GameplayMgr::StartTimeRecord() {
    // Stamps at once instead of waiting for the timer's first run, and does so even when there is
    // no timer.
    OnGameTimeRecord(0);
    Halvern::Timer* timer = Halvern::Timer::S();
    if (!timer) return;
    // Drops the earlier timer, so calling this again does not leave two clocks running.
    CancelTimerId(m_GameplayTimer);
    m_GameplayTimer = timer->Post2Really(Halvern::Run<int>(this, &GameplayMgr::OnGameTimeRecord), kPlayTimeRecordSeconds, -1);
}

void GameplayMgr::OnGameTimeRecord(int /*count*/) {
    GameData* data = PlayerInfoMgr::data();
    if (!data) return;
    // The stamp and the daily reset come before the save, so one save carries both.
    data->SetLastPlayTime(std::to_string(Engine::WallClock::Now().ToUnixMilliseconds()));
    data->ResetDailyParams();
    SaveWhenDirty();
}

// The result is dropped on purpose: callers here go on whether or not the save succeeds.
void GameplayMgr::SaveWhenDirty() { (void)PlayerInfoMgr::Save(false); }

// --- pause, focus, quit

void GameplayMgr::OnApplicationPause(int /*key*/, const Halvern::EventParam& args) {
    // The state arrives as text and only "True" means paused, so an empty argument list is handled
    // as a resume.
    const bool isPaused = !args.empty() && args[0].ToString() == "True";
    if (isPaused) return;
    Halvern::Log::i("Game Unpause.");
    // Passing true only logs the time away; the clock from the start is left as it is.
    CheckTimeReward(true);
}

void GameplayMgr::OnApplicationFocus(int /*key*/, const Halvern::EventParam& args) {
    // An empty argument list reads as lost focus here, so it leads to a save.
    const bool hasFocus = !args.empty() && args[0].ToString() == "True";
    if (!hasFocus) SaveWhenDirty();
}

void GameplayMgr::OnApplicationQuit(int /*key*/, const Halvern::EventParam& /*args*/) { SaveWhenDirty(); }

// The listeners and timers call methods on this object, so they are removed before it goes away.
void GameplayMgr::OnDestroy() {
    Halvern::EventSystem& bus = Halvern::EventSystem::S();
    bus.UnRegister(Halvern::SDKEventID::OnAFStatusFetched, Halvern::OnEvent(this, &GameplayMgr::OnAFStatusFetched));
    bus.UnRegister(Halvern::EngineEventID::OnApplicationPauseChange,
                   Halvern::OnEvent(this, &GameplayMgr::OnApplicationPause));
    bus.UnRegister(Halvern::EngineEventID::OnApplicationFocusChange,
                   Halvern::OnEvent(this, &GameplayMgr::OnApplicationFocus));
    bus.UnRegister(Halvern::EngineEventID::OnApplicationQuit, Halvern::OnEvent(this, &GameplayMgr::OnApplicationQuit));
    CancelTimerId(m_GameplayTimer);
    CancelTimerId(m_AttributionTimer);
}

}  // namespace Fenmark::Game
