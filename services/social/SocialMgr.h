#pragma once

#include "framework/core/OnEvent.h"
#include "framework/core/TSingleton.h"
#include "services/config/ISDKAdapter.h"
#include "services/social/ISocialAdapter.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Halvern {

// The one entry for sharing, store pages and the rating page (with leaderboards,
// achievements and scheduled messages behind the same interface): forwards each operation to
// the platform adapter Init makes, counts text shares, measures the player's focused play
// time across runs and records when the store rating page was opened, which ends the
// rating prompts. Main thread.
class SocialMgr : public TSingleton<SocialMgr>, public ISocialAdapter, public ISDKAdapter {
public:
    static constexpr const char* RATE_RECORD_KEY = "record_rate_1202";
    static constexpr const char* APP_RUNTIME_RECORD_KEY = "record_runtime_12143";
    static constexpr const char* SHARE_TIME_RECORD_KEY = "share_key100";
    static constexpr const char* ANDROID_FACEBOOK_PACKAGE = "com.facebook.katana";
    static constexpr const char* ANDROID_INSTAGRAM_PACKAGE = "com.instagram.android";
    static constexpr const char* ANDROID_TWITTER_PACKAGE = "com.twitter.android";
    static constexpr float kRatePromptSeconds = 1200.f;
    static constexpr float kShareImageFinishSeconds = 5.f;

    // Makes the Android adapter, starts the play-time count and follows the focus.
    void Init();
    [[nodiscard]] bool supportShare2Social() const override;

    // --- sharing
    void ShareTextWithURL(const std::string& title, const std::string& msg, const std::string& url) override;
    void ShareTextWithURLByPackage(const std::string& title, const std::string& msg, const std::string& url,
                                   const std::string& package) override;
    void ShareImage(const std::string& title, const std::string& path) override;
    [[nodiscard]] int GetShareTime() const;

    // --- stores and rating
    void OpenMarketRatePage() override;
    void OpenMarketDownloadPage(const std::string& identifyer) override;
    [[nodiscard]] std::string GetMarketDetailPageURL() override;
    [[nodiscard]] float GetGameTotalPlayingTime() const;
    [[nodiscard]] bool NeedShowRatePanel() const;
    void RecordShowRatePanel();
    void RecordOpenRatePanel();
    // A localised text drawn from the "social_adapter" table's prefix rows, or none.
    [[nodiscard]] std::optional<std::string> GetRandomLanguageConfig(const std::string& prefix) const;

    // --- forwarded unchanged
    void RecommandApp(const std::string& appId) override;
    void ShowLeaderboardUI() override;
    void ReportScore(const std::string& leaderboard, std::int64_t score) override;
    void ShowAchievmentsUI() override;
    void ReportAchievementsUI(const std::string& achievementID, double progress) override;
    void NotificationMessage(const std::string& title, const std::string& message, const Engine::DateTime& date) override;
    void CleanNotification() override;

    // The manager is no adapter of its own: these refuse.
    [[nodiscard]] int GetPriorityScore() const override;
    bool InitWithConfig(const SDKConfig& config, const SDKAdapterConfig& adapterConfig) override;

    [[nodiscard]] ISocialAdapter* adapter() const { return s_Adapter.get(); }
    void ResetForTest();

private:
    friend class TSingleton<SocialMgr>;
    SocialMgr() = default;
    void OnFocusChange(int key, const EventParam& args);

    static inline std::shared_ptr<ISocialAdapter> s_Adapter;  // class-wide, as the platform is
    std::int64_t m_StartRunningSecond = 0;
    bool m_IsFocusHeard = false;
};

}  // namespace Halvern
