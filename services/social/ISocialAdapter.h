/*
 * The contract between the social code and a platform. Every operation is pure virtual, so an
 * implementation has to define each one, with an empty body where its platform offers nothing;
 * callers therefore cannot take a silent return for success.
 */
#pragma once

#include "engine/base/DateTime.h"

#include <cstdint>
#include <string>

namespace Halvern {

// One platform's sharing, store pages, leaderboards, achievements and scheduled messages.
class ISocialAdapter {
public:
    // Virtual, so that an adapter can be deleted through this interface.
    virtual ~ISocialAdapter() = default;
    virtual void ShowLeaderboardUI() = 0;
    // The leaderboard is a key of the social table, which the iOS adapter translates into the
    // platform's own id, and not that id itself.
    virtual void ReportScore(const std::string& leaderboard, std::int64_t score) = 0;
    virtual void ShowAchievmentsUI() = 0;
    virtual void ReportAchievementsUI(const std::string& achievementID, double progress) = 0;
    virtual void ShareTextWithURL(const std::string& title, const std::string& msg, const std::string& url) = 0;
    virtual void ShareTextWithURLByPackage(const std::string& title, const std::string& msg, const std::string& url,
                                           const std::string& package) = 0;
    virtual void OpenMarketRatePage() = 0;
    virtual void OpenMarketDownloadPage(const std::string& identifyer) = 0;
    virtual void ShareImage(const std::string& title, const std::string& path) = 0;
    virtual void RecommandApp(const std::string& appId) = 0;
    [[nodiscard]] virtual std::string GetMarketDetailPageURL() = 0;
    [[nodiscard]] virtual bool supportShare2Social() const = 0;
    virtual void NotificationMessage(const std::string& title, const std::string& message, const Engine::DateTime& date) = 0;
    virtual void CleanNotification() = 0;
};

}  // namespace Halvern
