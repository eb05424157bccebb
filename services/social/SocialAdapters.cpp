/*
 * Carries out social requests for three kinds of platform. The Android adapter builds intents or
 * calls static Java helpers, passing them a cached activity. The iOS adapter copies the sign-in
 * state at initialisation and lets that copy gate its leaderboard and achievement methods, which
 * then write to a recorder. The default adapter only tells the social manager that a store page
 * was asked for.
 */
#include "services/social/SocialAdapters.h"

#include "engine/base/Format.h"
#include "engine/platform/Application.h"
#include "engine/platform/NativeBridge.h"
#include "engine/platform/NativeClass.h"
#include "engine/platform/NativeObject.h"
#include "framework/core/Log.h"
#include "services/social/SocialMgr.h"
#include "services/social/TDSocialAdapterTable.h"
#include "services/standins/StandinRecorder.h"

namespace Halvern {

namespace {
std::string MarketAddress(const std::string& appId) { return Engine::Format("market://details?id={0}", appId); }
const char* TrueFalse(bool value) { return value ? "True" : "False"; }
}  // namespace

// --- Android

std::shared_ptr<Engine::NativeObject> AndroidSocialAdapter::ActivityObject() {
    // Fetched at first use and then kept. A null answer is not final: the next call asks again.
    if (!m_ActivityObject) m_ActivityObject = Engine::NativeBridge::CurrentActivity();
    return m_ActivityObject;
}

// This application's own identifier, so the rating page below opens its own store entry.
std::string AndroidSocialAdapter::GetMarketDetailPageURL() { return MarketAddress(Engine::Application::GetIdentifier()); }

void AndroidSocialAdapter::OpenMarketRatePage() { Engine::Application::OpenURL(GetMarketDetailPageURL()); }

void AndroidSocialAdapter::OpenMarketDownloadPage(const std::string& identifyer) {
    Engine::Application::OpenURL(MarketAddress(identifyer));
}

void AndroidSocialAdapter::ShareTextWithURL(const std::string& title, const std::string& msg, const std::string& url) {
    // The system's share sheet: a plain-text send intent inside a chooser captioned with the title.
    const std::shared_ptr<Engine::NativeObject> intent = Engine::NativeBridge::NewObject("android.content.Intent", {});
    if (!intent) return;  // no platform side
    // The action and the extras' names are read from the Java class's constants instead of being
    // spelled out here.
    Engine::NativeClass intentClass("android.content.Intent");
    intent->Call("setAction", intentClass.GetStatic("ACTION_SEND"));
    intent->Call("setType", std::string("text/plain"));
    intent->Call("putExtra", intentClass.GetStatic("EXTRA_SUBJECT"), title);
    // The link has no extra of its own: it follows the message on a new line of the same text.
    intent->Call("putExtra", intentClass.GetStatic("EXTRA_TEXT"), msg + "\n" + url);
    const Engine::Value chooser = intentClass.CallStatic("createChooser", intent, title);
    // Starting the chooser needs an activity; without one the prepared intent is simply dropped.
    if (const std::shared_ptr<Engine::NativeObject> activity = ActivityObject()) activity->Call("startActivity", chooser);
}

void AndroidSocialAdapter::ShareTextWithURLByPackage(const std::string& title, const std::string& msg, const std::string& url,
                                                     const std::string& package) {
    // Here the text and link are joined as above, but the helper class receives the target
    // package, so no chooser is built on this side.
    Engine::NativeClass(kShareClass).CallStatic("shareText", ActivityObject(), title, msg + "\n" + url, package);
}

void AndroidSocialAdapter::ShareImage(const std::string& title, const std::string& path) {
    // Where the helper class is absent, the request ends without an error.
    if (!Engine::NativeBridge::HasClass(kShareClass)) return;
    Engine::NativeClass(kShareClass).CallStatic("sharePicture", ActivityObject(), title, path);
}

void AndroidSocialAdapter::RecommandApp(const std::string& appId) {
    Engine::NativeClass(kMarketClass).CallStatic("openMarket", ActivityObject(), appId);
}

// --- iOS

GameCenterStandin::State& GameCenterStandin::state() {
    // One state for the whole process, created at first use, so that what is set through this
    // reference is what the adapter reads.
    static State s_State;
    return s_State;
}

bool IOSSocialAdapter::DoAdapterInit(const SDKConfig& /*config*/, const SDKAdapterConfig& /*adapterConfig*/) {
    GameCenterStandin::State& center = GameCenterStandin::state();
    // Without a local player the initialisation fails and the gate stays closed.
    if (!center.hasLocalPlayer) return false;
    if (center.isAuthenticated) m_GameCenterState = true;
    // The sign-in answers at once here; the platform would answer later.
    const bool result = center.authAnswer;
    // A refused answer does not sign out a player who was already in: true with a false answer
    // stays true, and only false with false stays false. The adapter's copy is taken after this,
    // so a later change to the shared state is not noticed.
    center.isAuthenticated = center.isAuthenticated || result;
    m_GameCenterState = center.isAuthenticated;
    Log::i("[GameCenter]OnAuthenticatedEvent:{0} Auth:{1}", TrueFalse(result), TrueFalse(m_GameCenterState));
    return true;
}

void IOSSocialAdapter::ShowLeaderboardUI() {
    if (!m_GameCenterState) {
        Log::i("GameCenter Not Auth Now.");
        return;
    }
    StandinRecorder::Record("gamecenter", "ShowLeaderboardUI");
}

// Unlike the leaderboard request, this one is dropped without a log line when nobody is signed in.
void IOSSocialAdapter::ShowAchievmentsUI() {
    if (m_GameCenterState) StandinRecorder::Record("gamecenter", "ShowAchievementsUI");
}

void IOSSocialAdapter::ReportAchievementsUI(const std::string& achievementID, double progress) {
    if (!m_GameCenterState) return;
    StandinRecorder::Record("gamecenter", "ReportProgress", Engine::Format("{0}, {1}", achievementID, progress));
    Log::i("[GameCenter]OnReportAchievementsEvent:{0}", "True");
}

// The name passes through the social table: it finds a row, and the row's first parameter is the
// id that is reported. An empty name, an unknown name and a row without an id each end with their
// own log line and no report.
void IOSSocialAdapter::ReportScore(const std::string& leaderboard, std::int64_t score) {
    if (!m_GameCenterState) return;
    if (leaderboard.empty()) {
        Log::e("Invalid Leaderboard.");
        return;
    }
    const TDSocialAdapter* row = TDSocialAdapterTable::Find(leaderboard);
    if (!row) {
        Log::w("Not Find Leaderboard Data:{0}", leaderboard);
        return;
    }
    if (row->param1().empty()) {
        Log::w("Invalid GameCenter leaderboard Config");
        return;
    }
    StandinRecorder::Record("gamecenter", "ReportScore", Engine::Format("{0}, {1}", row->param1(), score));
    Log::i("[GameCenter]OnReportScoreEvent:{0}", "True");
}

// Without a configuration the address still comes back, ending right after "id" with no number.
std::string IOSSocialAdapter::GetMarketDetailPageURL() {
    const SDKConfig* config = SDKConfig::S();
    return std::string("itms-apps://") + kStoreHost + "/app/id" + (config ? config->iosAppID : std::string());
}

// --- default

void DefauleSocialAdapter::OpenMarketRatePage() { SocialMgr::S().RecordShowRatePanel(); }
// The identifier is ignored, so asking for another application's page is recorded just like asking
// for the rating page.
void DefauleSocialAdapter::OpenMarketDownloadPage(const std::string& /*identifyer*/) { SocialMgr::S().RecordShowRatePanel(); }

}  // namespace Halvern
