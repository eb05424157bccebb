/*
 * Passes sharing, store, score and message calls to one platform adapter and keeps a few records
 * around them in the preferences. Init creates the adapter; until then the forwarded calls do
 * nothing, so Init has to come first. Play time is a saved total plus the seconds since a start
 * point, and focus changes fold the running seconds into the total or move that point. The rating
 * prompt compares this total with a saved mark, which opening the store page turns negative.
 */
#include "services/social/SocialMgr.h"

#include "engine/platform/Preferences.h"
#include "framework/core/EngineEventID.h"
#include "framework/core/EventSystem.h"
#include "framework/core/Helper.h"
#include "framework/core/I18Mgr.h"
#include "framework/core/Log.h"
#include "framework/core/RandomHelper.h"
#include "framework/core/SDKEventID.h"
#include "framework/core/Timer.h"
#include "services/analytics/DataAnalysisMgr.h"
#include "services/social/SocialAdapters.h"
#include "services/social/TDSocialAdapterTable.h"

#include <charconv>
#include <stdexcept>

namespace Halvern {

namespace {
// "Share2Social", "CrossExt": to every analytics service, attribution included.
void ReportToAll(const char* eventId, const Engine::Value& label = {}) {
    if (DataAnalysisMgr* hub = DataAnalysisMgr::S()) hub->CustomEventWithAppsflyer(eventId, label);
}
}  // namespace

void SocialMgr::Init() {
    auto android = std::make_shared<AndroidSocialAdapter>();
    // The outcome of InitWithConfig is deliberately dropped: the adapter is installed whatever it
    // returns, and also when there is no SDKConfig to configure it from.
    if (const SDKConfig* config = SDKConfig::S()) (void)android->InitWithConfig(*config, SDKAdapterConfig{});
    s_Adapter = android;
    m_StartRunningSecond = Helper::GetCurrentTimeSecond();
    // The flag keeps a repeated Init from registering the same handler twice, which would run
    // OnFocusChange twice for one focus change.
    if (!m_IsFocusHeard) {
        m_IsFocusHeard = true;
        EventSystem::S().Register(EngineEventID::OnApplicationFocusChange, OnEvent(this, &SocialMgr::OnFocusChange));
    }
    Log::i("Init[SocialMgr]");
}

// Answers false before Init, when there is no adapter to ask.
bool SocialMgr::supportShare2Social() const { return s_Adapter && s_Adapter->supportShare2Social(); }

// --- play time

void SocialMgr::OnFocusChange(int /*key*/, const EventParam& args) {
    // An event without arguments is treated as a loss of focus, so the time played so far is saved
    // rather than risked.
    const bool hasFocus = !args.empty() && args[0].Get<bool>();
    if (!hasFocus) {
        // The total must be written before the start point moves, because it is computed from that
        // point. With 100 saved and 40 seconds running, 140 is stored; moving the start then
        // brings the running part to 0, so those 40 seconds are not added a second time.
        Engine::Preferences::SetFloat(APP_RUNTIME_RECORD_KEY, GetGameTotalPlayingTime());
        m_StartRunningSecond = Helper::GetCurrentTimeSecond();
        Engine::Preferences::Save();
    } else {
        m_StartRunningSecond = Helper::GetCurrentTimeSecond();  // time out of focus never counts
    }
}

// Seconds over all runs: the part saved at the last loss of focus plus the part still running.
// Calling it changes nothing, so it can be polled freely.
float SocialMgr::GetGameTotalPlayingTime() const {
    return Engine::Preferences::GetFloat(APP_RUNTIME_RECORD_KEY, 0.f) +
           static_cast<float>(Helper::GetCurrentTimeSecond() - m_StartRunningSecond);
}

bool SocialMgr::NeedShowRatePanel() const {
    // With no record the mark is 1, so the first prompt is due once the total exceeds 1201
    // seconds. If RecordOpenRatePanel then stores 1500, the next is due beyond 2700.
    const float mark = Engine::Preferences::GetFloat(RATE_RECORD_KEY, 1.f);
    if (mark < 0.f) return false;  // the store rating page was opened
    return GetGameTotalPlayingTime() - mark > kRatePromptSeconds;
}

// Writes the negative mark that makes NeedShowRatePanel answer false from then on.
// OpenMarketRatePage calls it after sending the player to the store.
void SocialMgr::RecordShowRatePanel() {
    Engine::Preferences::SetFloat(RATE_RECORD_KEY, -1.f);
    Engine::Preferences::Save();
    if (DataAnalysisMgr* hub = DataAnalysisMgr::S()) hub->CustomEvent("OpenMarketRatePage", {});
}

// Moves the mark to the present total, so a further kRatePromptSeconds of focused play must pass
// before the next prompt. It would also overwrite the negative mark and so bring the prompts back.
void SocialMgr::RecordOpenRatePanel() {
    Engine::Preferences::SetFloat(RATE_RECORD_KEY, GetGameTotalPlayingTime());
    Engine::Preferences::Save();
}

// --- sharing

void SocialMgr::ShareTextWithURL(const std::string& title, const std::string& msg, const std::string& url) {
    if (!s_Adapter) return;
    s_Adapter->ShareTextWithURL(title, msg, url);
    // The count is raised before the event goes out, so a listener that calls GetShareTime already
    // sees this share included.
    Engine::Preferences::SetInt(SHARE_TIME_RECORD_KEY, GetShareTime() + 1);
    EventSystem::S().Send(EngineEventID::OnShare2Social);
    ReportToAll("Share2Social");
}

void SocialMgr::ShareTextWithURLByPackage(const std::string& title, const std::string& msg, const std::string& url,
                                          const std::string& package) {
    if (!s_Adapter) return;
    s_Adapter->ShareTextWithURLByPackage(title, msg, url, package);
    // Shares the counter with ShareTextWithURL, so GetShareTime gives the sum of both kinds of
    // text share.
    Engine::Preferences::SetInt(SHARE_TIME_RECORD_KEY, GetShareTime() + 1);
    EventSystem::S().Send(EngineEventID::OnShare2Social);
    ReportToAll("Share2Social");
}

void SocialMgr::ShareImage(const std::string& title, const std::string& path) {
    if (!s_Adapter) return;
    s_Adapter->ShareImage(title, path);
    // The finish event is sent on a delay, not on word from the adapter, so it does not tell
    // whether the player completed the share. Image shares leave the text share count alone.
    // Without a Timer no finish event follows.
    if (Timer* timer = Timer::S()) {
        timer->Post2Really([](int) { EventSystem::S().Send(SDKEventID::OnShareImageFinish); }, kShareImageFinishSeconds);
    }
    ReportToAll("Share2Social");
}

int SocialMgr::GetShareTime() const { return Engine::Preferences::GetInt(SHARE_TIME_RECORD_KEY, 0); }

// --- stores

void SocialMgr::OpenMarketRatePage() {
    if (!s_Adapter) return;
    s_Adapter->OpenMarketRatePage();
    // Reached only with an adapter, so a call made before Init does not end the rating prompts.
    RecordShowRatePanel();
}

void SocialMgr::OpenMarketDownloadPage(const std::string& identifyer) {
    if (!s_Adapter) return;
    s_Adapter->OpenMarketDownloadPage(identifyer);
    ReportToAll("CrossExt", Engine::Value(identifyer));
}

std::string SocialMgr::GetMarketDetailPageURL() { return s_Adapter ? s_Adapter->GetMarketDetailPageURL() : std::string(); }

// Picks one of several numbered texts. For prefix "Tip" and language "en" it looks for
// "Tipen_Count", and if its param1 is "3" it draws an index with Range(0, 3) and returns param1 of
// a row such as "Tipen_1".
std::optional<std::string> SocialMgr::GetRandomLanguageConfig(const std::string& prefix) const {
    const std::string language = I18Mgr::S().langugePrefix();
    std::string base = prefix + language;
    const TDSocialAdapter* countRow = TDSocialAdapterTable::Find(base + "_Count");
    if (!countRow) {
        // The base changes together with the count row, so the index is later looked up in the
        // same set the count came from. Mixing the two could ask for a row that set does not have.
        base = prefix;
        countRow = TDSocialAdapterTable::Find(prefix + "_Count");
        if (!countRow) {
            Log::e("Not Find RandomLanguageConfig:{0}", prefix);
            return std::nullopt;
        }
    }
    int count = 0;
    const std::string_view text = countRow->param1();
    // Takes explicit bounds because a string_view need not end in a null. Text that is empty, not
    // a number or too large for an int leaves count at 0.
    std::from_chars(text.data(), text.data() + text.size(), count);
    // A count of 0 or less skips the draw and tries row "_0", so a set with an unreadable count
    // can still yield its first text.
    const int index = count > 0 ? RandomHelper::Range(0, count) : 0;
    const TDSocialAdapter* row = TDSocialAdapterTable::Find(base + "_" + std::to_string(index));
    if (!row) {
        Log::e("Invalid Count Config For RandomLanguageConfig:{0}", prefix);
        return std::nullopt;
    }
    return std::string(row->param1());
}

// --- forwarded

void SocialMgr::RecommandApp(const std::string& appId) {
    if (s_Adapter) s_Adapter->RecommandApp(appId);
}
void SocialMgr::ShowLeaderboardUI() {
    if (s_Adapter) s_Adapter->ShowLeaderboardUI();
}
void SocialMgr::ReportScore(const std::string& leaderboard, std::int64_t score) {
    if (s_Adapter) s_Adapter->ReportScore(leaderboard, score);
}
void SocialMgr::ShowAchievmentsUI() {
    if (s_Adapter) s_Adapter->ShowAchievmentsUI();
}
void SocialMgr::ReportAchievementsUI(const std::string& achievementID, double progress) {
    if (s_Adapter) s_Adapter->ReportAchievementsUI(achievementID, progress);
}
void SocialMgr::NotificationMessage(const std::string& title, const std::string& message, const Engine::DateTime& date) {
    if (s_Adapter) s_Adapter->NotificationMessage(title, message, date);
}
void SocialMgr::CleanNotification() {
    if (s_Adapter) s_Adapter->CleanNotification();
}

// These two exist because ISDKAdapter demands them; calling either is a programming error and
// throws.
int SocialMgr::GetPriorityScore() const { throw std::logic_error("SocialMgr::GetPriorityScore is not implemented"); }
bool SocialMgr::InitWithConfig(const SDKConfig&, const SDKAdapterConfig&) {
    throw std::logic_error("SocialMgr::InitWithConfig is not implemented");
}

void SocialMgr::ResetForTest() {
    // Unregisters with a handler built from the same object and method as in Init; clearing the
    // flag afterwards lets the next Init register again. The saved preferences stay as they are.
    if (m_IsFocusHeard) EventSystem::S().UnRegister(EngineEventID::OnApplicationFocusChange, OnEvent(this, &SocialMgr::OnFocusChange));
    m_IsFocusHeard = false;
    s_Adapter.reset();
    m_StartRunningSecond = 0;
}

}  // namespace Halvern
