/*
 * Turns every form of notification request into one call on the platform's notification centre.
 * The hour form becomes a date-time, the date-time form becomes a delay, and the two delay forms
 * turn that into an absolute fire time for the core send, which alone hands the request over. Init
 * has to run first, as the sends name the channel it registers. No request is kept here, so
 * nothing can be looked up later.
 */
#include "services/notify/NotificationMgr.h"

#include "engine/base/WallClock.h"
#include "engine/platform/NativeClass.h"
#include "framework/core/Log.h"
#include "services/analytics/DataAnalysisMgr.h"

namespace Halvern {

namespace {
Engine::NativeClass Centre() { return Engine::NativeClass(NotificationMgr::kCentreClass); }
}  // namespace

void NotificationMgr::OnSingletonInit() { Log::i("NotificationMgr OnSingletonInit"); }

void NotificationMgr::OnApplicationPause(bool isPaused) {
    if (!isPaused) Log::i("NotificationMgr pause back");
}

void NotificationMgr::Init() {
    Log::i("NotificationMgr init");
    Centre().CallStatic("Initialize");
    Centre().CallStatic("RegisterNotificationChannel", std::string(kChannelId), std::string(kChannelName),
                        std::string(kChannelDescription), kChannelImportance);
}

void NotificationMgr::SendNotification(const std::string& title, const std::string& text, Engine::DateTime date,
                                       bool isrepeat, Engine::TimeSpan span, const std::string& smallIcon) {
    // The repeat interval in whole seconds, 0 for none; the icon empty for none.
    const std::int64_t repeatSeconds = isrepeat ? static_cast<std::int64_t>(span.TotalSeconds()) : 0;
    // The native side takes these values by position, the date as text. A daily repeat of 1440
    // minutes reaches this method as a span and leaves it as 86400 seconds.
    Centre().CallStatic("SendNotification",
                        Engine::NativeArgs{title, text, date.ToString(), repeatSeconds, smallIcon, std::string(kChannelId)});
}

void NotificationMgr::SendNotification(const std::string& title, const std::string& message, int hour,
                                       bool isRepeatDay, std::int64_t repeatInteralMinute) {
    const Engine::DateTime today = Engine::WallClock::Today();
    SendNotification(title, message, today.AddHours(hour), isRepeatDay, repeatInteralMinute);
}

void NotificationMgr::SendNotification(const std::string& title, const std::string& message, Engine::DateTime dateTime,
                                       bool isRepeatDay, std::int64_t repeatMinute) {
    const Engine::DateTime now = Engine::WallClock::Now();
    // At 15:00 a request for 09:00 moves to tomorrow, a delay of 18 hours. Only one day is added,
    // so dateTime must be less than a day past.
    if (dateTime < now) dateTime = dateTime.AddDays(1);
    const Engine::TimeSpan delay = dateTime - now;
    if (isRepeatDay) {
        SendRepeatingNotification(delay, Engine::TimeSpan::FromMinutes(static_cast<double>(repeatMinute)), title, message);
    } else {
        SendNotification(delay, title, message);
    }
}

void NotificationMgr::SendNotification(Engine::TimeSpan delay, const std::string& title, const std::string& message,
                                       const NotificationLook& /*look*/) {
    // The delay counts from a fresh reading of the clock; the empty span and icon stand for no
    // repeat and no icon.
    const Engine::DateTime fire = Engine::WallClock::Now().AddSeconds(delay.TotalSeconds());
    SendNotification(title, message, fire, false, Engine::TimeSpan(), std::string());
}

void NotificationMgr::SendRepeatingNotification(Engine::TimeSpan delay, Engine::TimeSpan timeout,
                                                const std::string& title, const std::string& message,
                                                const NotificationLook& /*look*/) {
    const Engine::DateTime fire = Engine::WallClock::Now().AddSeconds(delay.TotalSeconds());
    SendNotification(title, message, fire, true, timeout, std::string());
}

void NotificationMgr::OnAction(const std::string& /*identifier*/) {
    // Analytics is optional here: without its manager the action is only logged.
    if (DataAnalysisMgr* hub = DataAnalysisMgr::S()) hub->CustomEvent("Notification_Action", {});
    Log::i("Notification OnAction");
}

}  // namespace Halvern
