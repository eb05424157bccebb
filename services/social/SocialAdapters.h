#pragma once

#include "services/config/AbstractSDKAdapter.h"
#include "services/social/ISocialAdapter.h"

#include <memory>

namespace Engine {
class NativeObject;
}

namespace Halvern {

// Sharing and store pages on Android: the system share sheet, the application's share and
// market helper classes, store addresses opened as URLs. Leaderboards, achievements and
// scheduled messages do nothing here. Main thread.
class AndroidSocialAdapter : public AbstractSDKAdapter, public ISocialAdapter {
public:
    static constexpr const char* kShareClass = "com.solen.share.AndroidShare";
    static constexpr const char* kMarketClass = "com.solen.share.MarketHelper";

    void ShowLeaderboardUI() override {}
    void ReportScore(const std::string&, std::int64_t) override {}
    void ShowAchievmentsUI() override {}
    void ReportAchievementsUI(const std::string&, double) override {}
    void ShareTextWithURL(const std::string& title, const std::string& msg, const std::string& url) override;
    void ShareTextWithURLByPackage(const std::string& title, const std::string& msg, const std::string& url,
                                   const std::string& package) override;
    void OpenMarketRatePage() override;
    void OpenMarketDownloadPage(const std::string& identifyer) override;
    void ShareImage(const std::string& title, const std::string& path) override;
    void RecommandApp(const std::string& appId) override;
    [[nodiscard]] std::string GetMarketDetailPageURL() override;
    [[nodiscard]] bool supportShare2Social() const override { return true; }
    void NotificationMessage(const std::string&, const std::string&, const Engine::DateTime&) override {}
    void CleanNotification() override {}

protected:
    bool DoAdapterInit(const SDKConfig& /*config*/, const SDKAdapterConfig& /*adapterConfig*/) override { return true; }

private:
    [[nodiscard]] std::shared_ptr<Engine::NativeObject> ActivityObject();

    std::shared_ptr<Engine::NativeObject> m_ActivityObject;
};

// The platform's game-centre service as the iOS adapter sees it; a stand-in here, where
// there is no such platform: a local player (present or not, signed in or not) and the
// reports it was handed.
class GameCenterStandin {
public:
    struct State {
        bool hasLocalPlayer = false;
        bool isAuthenticated = false;
        bool authAnswer = true;  // what a sign-in started now answers
    };
    static State& state();
    static void ResetForTest() { state() = State{}; }
};

// Leaderboards and achievements through the game centre; sharing and stores do nothing.
// Never made by this game. Main thread.
class IOSSocialAdapter : public AbstractSDKAdapter, public ISocialAdapter {
public:
    void ShowLeaderboardUI() override;
    void ReportScore(const std::string& leaderboard, std::int64_t score) override;
    void ShowAchievmentsUI() override;
    void ReportAchievementsUI(const std::string& achievementID, double progress) override;
    void ShareTextWithURL(const std::string&, const std::string&, const std::string&) override {}
    void ShareTextWithURLByPackage(const std::string&, const std::string&, const std::string&,
                                   const std::string&) override {}
    void OpenMarketRatePage() override {}
    void OpenMarketDownloadPage(const std::string&) override {}
    void ShareImage(const std::string&, const std::string&) override {}
    void RecommandApp(const std::string&) override {}
    [[nodiscard]] std::string GetMarketDetailPageURL() override;
    [[nodiscard]] bool supportShare2Social() const override { return true; }
    void NotificationMessage(const std::string&, const std::string&, const Engine::DateTime&) override {}
    void CleanNotification() override {}
    [[nodiscard]] bool gameCenterState() const { return m_GameCenterState; }

    static constexpr const char* kStoreHost = "apps.apple.com";

protected:
    bool DoAdapterInit(const SDKConfig& config, const SDKAdapterConfig& adapterConfig) override;

private:
    bool m_GameCenterState = false;
};

// The adapter of a platform without social services: store pages only record the rating.
class DefauleSocialAdapter : public AbstractSDKAdapter, public ISocialAdapter {
public:
    bool InitWithConfig(const SDKConfig& /*config*/) { return true; }
    using AbstractSDKAdapter::InitWithConfig;
    void ShowLeaderboardUI() override {}
    void ReportScore(const std::string&, std::int64_t) override {}
    void ShowAchievmentsUI() override {}
    void ReportAchievementsUI(const std::string&, double) override {}
    void ShareTextWithURL(const std::string&, const std::string&, const std::string&) override {}
    void ShareTextWithURLByPackage(const std::string&, const std::string&, const std::string&,
                                   const std::string&) override {}
    void OpenMarketRatePage() override;
    void OpenMarketDownloadPage(const std::string& identifyer) override;
    void ShareImage(const std::string&, const std::string&) override {}
    void RecommandApp(const std::string&) override {}
    [[nodiscard]] std::string GetMarketDetailPageURL() override { return {}; }
    [[nodiscard]] bool supportShare2Social() const override { return false; }
    void NotificationMessage(const std::string&, const std::string&, const Engine::DateTime&) override {}
    void CleanNotification() override {}
};

}  // namespace Halvern
