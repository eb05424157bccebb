#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/TimeSpan.h"
#include "framework/core/TComponentSingleton.h"

#include <cstdint>
#include <string>

namespace Halvern {

// The look of a notification the platform's service would take; every field is ignored here.
struct NotificationLook {
    std::string color;
    std::string sound;
    bool isVibrating = false;
    bool hasLights = false;
    std::string largeIcon;
    std::string soundName;
};

// The game's one notification channel ("001_", shown as "GP") on the platform's
// notification centre, registered once at start-up, and local notifications on it, once or
// repeating. Scheduled notifications belong to the platform. Main thread.
class NotificationMgr : public TComponentSingleton<NotificationMgr> {
public:
    static constexpr const char* kCentreClass = "com.fenmark.notifications.NotificationCentre";
    static constexpr const char* kChannelId = "001_";
    static constexpr const char* kChannelName = "GP";
    static constexpr const char* kChannelDescription = "Generic notifications";
    static constexpr int kChannelImportance = 4;

    // Logs "NotificationMgr init", starts the centre and registers the channel.
    void Init();

    // --- sending
    // The core send: the repeat interval only when isrepeat, the small icon only when named.
    void SendNotification(const std::string& title, const std::string& text, Engine::DateTime date, bool isrepeat,
                          Engine::TimeSpan span, const std::string& smallIcon);
    // Today at hour:00:00 local time (tomorrow when already past).
    void SendNotification(const std::string& title, const std::string& message, int hour, bool isRepeatDay,
                          std::int64_t repeatInteralMinute);
    // At the local date-time, a day later when already past; repeating every repeatMinute.
    void SendNotification(const std::string& title, const std::string& message, Engine::DateTime dateTime,
                          bool isRepeatDay, std::int64_t repeatMinute);
    // Once, after the delay.
    void SendNotification(Engine::TimeSpan delay, const std::string& title, const std::string& message,
                          const NotificationLook& look = {});
    // After the delay, then every timeout.
    void SendRepeatingNotification(Engine::TimeSpan delay, Engine::TimeSpan timeout, const std::string& title,
                                   const std::string& message, const NotificationLook& look = {});
    // Does nothing: scheduled notifications stay with the platform.
    void CleanNotification() {}
    // The player acted on a notification: "Notification_Action" to analytics.
    void OnAction(const std::string& identifier);

    void OnSingletonInit() override;
    void OnApplicationPause(bool isPaused) override;
};

}  // namespace Halvern
