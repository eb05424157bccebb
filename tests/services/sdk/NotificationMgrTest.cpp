/*
 * Checks the notification service by comparing, as text, the calls that reach a scripted
 * notification centre. The wall clock is frozen at 10:00 on 2 March 2026, so a fire time given as
 * an hour of the day, or as midnight plus some hours, has one exact expected string. The last test
 * runs the other way, from an action on a notification into the analytics hub and its recording
 * adapters.
 */
#include "tests/services/sdk/ServicesFixture.h"

#include "services/notify/NotificationMgr.h"

namespace Halvern::Testing {
namespace {

// Notifications on the scripted notification centre; the wall clock stands at 10:00.
class NotificationMgrTest : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        NotificationCentreStandin::Install();
    }
    NotificationMgr& Mgr() {
        NotificationMgr* mgr = NotificationMgr::S();
        EXPECT_NE(mgr, nullptr);
        return *mgr;
    }
    static std::string LastSent() {
        const auto sent = StandinRecorder::CallsOf("notifications", "SendNotification");
        // The placeholder turns a missing send into a plain text mismatch, as back() must not be
        // called on an empty list.
        return sent.empty() ? std::string("(none)") : sent.back().args;
    }
};

TEST_F(NotificationMgrTest, TheChannelIsRegisteredOnce) {
    Mgr().Init();
    EXPECT_EQ(StandinRecorder::Lines("notifications"),
              (std::vector<std::string>{"notifications.Initialize()",
                                        "notifications.RegisterNotificationChannel(001_, GP, Generic notifications, 4)"}));
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kInfo, "NotificationMgr init"));
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kInfo, "NotificationMgr OnSingletonInit"));
}

TEST_F(NotificationMgrTest, SendsFireAtTheirTimesOnTheChannelWithTheirRepeatAndIcon) {
    struct Case {
        const char* name;
        std::function<void(NotificationMgr&)> send;
        const char* sent;  // title, text, fire time, repeat seconds, icon, channel
    };
    const Engine::DateTime today = Engine::WallClock::Today();
    // At 10:00 the hours 8 and 9 are past and move to 3 March, while 20 stays on 2 March. The
    // repeat interval goes in as minutes and comes out as seconds: 1440 * 60 = 86400. With the
    // repeat flag false it comes out as 0, even for an interval of 60.
    const Case cases[] = {
        {"an hour already past fires tomorrow", [](auto& m) { m.SendNotification("t", "m", 8, false, std::int64_t{0}); },
         "t, m, 2026-03-03 08:00:00, 0, , 001_"},
        {"an hour still ahead fires today", [](auto& m) { m.SendNotification("t", "m", 20, false, std::int64_t{0}); },
         "t, m, 2026-03-02 20:00:00, 0, , 001_"},
        {"one hour ahead, once",
         [today](auto& m) { m.SendNotification("t", "m", today.AddHours(11), false, std::int64_t{60}); },
         "t, m, 2026-03-02 11:00:00, 0, , 001_"},
        {"daily repeat", [](auto& m) { m.SendNotification("t", "m", 9, true, std::int64_t{1440}); },
         "t, m, 2026-03-03 09:00:00, 86400, , 001_"},
        {"with an icon",
         [today](auto& m) { m.SendNotification("t", "x", today.AddHours(12), false, Engine::TimeSpan(), "ic_gift"); },
         "t, x, 2026-03-02 12:00:00, 0, ic_gift, 001_"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.send(Mgr());
        EXPECT_EQ(LastSent(), c.sent);
    }
}

TEST_F(NotificationMgrTest, AnActionOnANotificationIsReportedToAllButAttribution) {
    StartedHub(HubConfig());
    // Cleared after the hub has started, so that front() is the first call the action caused.
    // Attribution stands before rec1 in the hub's configuration, so finding rec1 in front shows
    // that it was passed over.
    AdapterJournal().clear();
    Mgr().OnAction("daily");
    EXPECT_EQ(AdapterJournal().front(), "rec1.CustomEvent(Notification_Action, null)");
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kInfo, "Notification OnAction"));
}

}  // namespace
}  // namespace Halvern::Testing
