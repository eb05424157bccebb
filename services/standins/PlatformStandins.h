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

// The publisher's embedded SDK: its class with the instance whose builder chain starts it,
// the statics that take the reports, and the platform's hash map for event values (shown as
// "{k=v}"). Records "embed" calls: the builder's steps and init, then every static with its
// arguments (the application as "android.app.Application"). Scripted: no instance at all, or
// a builder step that gives nothing back; a call set failing throws as the platform would.
class EmbedSDKStandin {
public:
    static constexpr const char* kClassName = "orv.studio.embed.EmbedSDK";
    static constexpr const char* kBuilderClassName = "orv.studio.embed.EmbedSDK$Builder";

    struct Script {
        bool hasInstance = true;        // false: getInstance gives nothing
        std::string brokenBuilderStep;  // a builder step that gives nothing back; empty: none
    };

    EmbedSDKStandin() = delete;
    static void Install();
    static void Install(Script script);
};

// The platform's notification centre: initialise, register a channel, send a notification;
// records "notifications" calls.
class NotificationCentreStandin {
public:
    static constexpr const char* kClassName = "com.fenmark.notifications.NotificationCentre";
    NotificationCentreStandin() = delete;
    static void Install();
};

// The current activity, then every stand-in above (the embedded SDK with its default script) with the given permission and referrer
// scripts (tests and the headless game).
void InstallPlatformStandins(PermissionPluginStandin::Script permissions, InstallReferrerStandin::Script referrer);

}  // namespace Halvern
