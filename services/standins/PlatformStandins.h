#pragma once

#include "services/standins/PlatformAnswer.h"

#include <string>
#include <vector>

namespace Halvern {

// The runtime-permission plugin on the platform side of the native bridge, scripted: how
// each permission of a request is answered (granted, refused, refused for good) and when.
// Every call is recorded ("permissions" in StandinRecorder). Install after the bridge's reset.
class PermissionPluginStandin {
public:
    static constexpr const char* kClassName = "com.fenmark.permissions.PermissionPlugin";
    enum class Kind { kGranted, kDenied, kDeniedForGood };

    struct Script {
        Kind kind = Kind::kGranted;
        PlatformAnswer when;
        bool isEveryPermissionAnswered = true;  // false: only the first permission gets an answer
        bool isGrantedBefore = false;           // IsPermissionGranted's answer
    };

    PermissionPluginStandin() = delete;
    static void Install(Script script);
};

// The install-referrer class and its answers: organic or not, when, and how many times
// (a second answer may contradict the first). Recorded as "referrer".
class InstallReferrerStandin {
public:
    static constexpr const char* kClassName = "com.zozorezove.installreferer.IntallRefererHelper";

    struct Script {
        std::vector<bool> isOrganicAnswers{true};  // one answer per entry, in order
        PlatformAnswer when;
    };

    InstallReferrerStandin() = delete;
    static void Install(Script script);
};

// TalkingData's platform class; records "talkingdata" calls (a scripted failure throws).
class TalkingDataStandin {
public:
    static constexpr const char* kClassName = "com.talkingdata.sdk.TalkingData";
    TalkingDataStandin() = delete;
    static void Install();
};

// The Rangers event SDK's classes (log class, start configuration, picker, JSON object) and
// the player's current activity with its application; records "rangers" calls, JSON objects
// as their text ({"label":5}).
class RangersStandin {
public:
    RangersStandin() = delete;
    static void Install();
};

// The platform's notification centre: initialise, register a channel, send a notification;
// records "notifications" calls.
class NotificationCentreStandin {
public:
    static constexpr const char* kClassName = "com.fenmark.notifications.NotificationCentre";
    NotificationCentreStandin() = delete;
    static void Install();
};

// The current activity, then every stand-in above with the given permission and referrer
// scripts (tests and the headless game).
void InstallPlatformStandins(PermissionPluginStandin::Script permissions, InstallReferrerStandin::Script referrer);

}  // namespace Halvern
