#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Halvern {

// What the ad panel reports once an ad display ends.
struct AdShowOutcome {
    bool isShown = false;
    bool isRewarded = false;
    bool isClicked = false;
    std::string rewardId;
};

// One ad display as the ad displayer's builder puts it together.
struct AdShowRequest {
    std::function<void(const AdShowOutcome&)> onResult;
    bool forceShow = false;  // shown also to a player who bought the no-ads status
    std::string placementId;
};

// Analytics hub: one custom event with its label.
class IAnalyticsHook {
public:
    virtual ~IAnalyticsHook() = default;
    virtual void CustomEvent(const std::string& eventName, const std::string& tag) = 0;
    // The same event sent to the attribution adapter too; a hub without one sends it plainly.
    virtual void CustomEventWithAttribution(const std::string& eventName, const std::string& tag) {
        CustomEvent(eventName, tag);
    }
};

// Ad manager and ad displayer together: readiness and the display itself.
class IAdHook {
public:
    virtual ~IAdHook() = default;
    // True when an ad interface of that name exists and has an ad loaded.
    [[nodiscard]] virtual bool IsAdReady(const std::string& adInterface) = 0;
    // True when the placement's first interface is ready and its time interval allows a show.
    [[nodiscard]] virtual bool IsMixViewAdReady(const std::string& placementId) = 0;
    // Opens the ad panel; the outcome arrives later through request.onResult, on the main thread.
    virtual void Show(AdShowRequest request, const std::string& tag) = 0;
};

// The three answers a permission request can get, each with the permission's name.
struct PermissionCallbacks {
    std::function<void(const std::string&)> onGranted;
    std::function<void(const std::string&)> onDenied;
    std::function<void(const std::string&)> onDeniedAndDontAskAgain;
};

// The platform's permission bridge.
class IPermissionHook {
public:
    virtual ~IPermissionHook() = default;
    [[nodiscard]] virtual bool IsPermissionGranted(const std::string& permission) = 0;
    virtual void Request(const std::vector<std::string>& permissions, PermissionCallbacks callbacks) = 0;
};

// Where the services install themselves at start-up, so framework helpers can reach them
// without depending on them. Pointers are not owned; a service removes itself (Set...(nullptr))
// before it goes away. With nothing installed the helpers behave as "no ad, nothing granted".
class ServiceHooks {
public:
    using FloatMessageHook = std::function<void(const std::string& message)>;
    // The social manager's share sheet: a title, a text and a link.
    using ShareHook = std::function<void(const std::string& title, const std::string& text, const std::string& url)>;

    ServiceHooks() = delete;

    static void SetAnalytics(IAnalyticsHook* analytics) { s_Analytics = analytics; }
    [[nodiscard]] static IAnalyticsHook* GetAnalytics() { return s_Analytics; }
    static void SetAds(IAdHook* ads) { s_Ads = ads; }
    [[nodiscard]] static IAdHook* GetAds() { return s_Ads; }
    static void SetPermissions(IPermissionHook* permissions) { s_Permissions = permissions; }
    [[nodiscard]] static IPermissionHook* GetPermissions() { return s_Permissions; }
    // The UI's short message toast.
    static void SetFloatMessage(FloatMessageHook hook) { s_FloatMessage = std::move(hook); }
    [[nodiscard]] static const FloatMessageHook& GetFloatMessage() { return s_FloatMessage; }
    static void SetShare(ShareHook hook) { s_Share = std::move(hook); }
    [[nodiscard]] static const ShareHook& GetShare() { return s_Share; }

    static void ResetForTest();

private:
    static inline IAnalyticsHook* s_Analytics = nullptr;
    static inline IAdHook* s_Ads = nullptr;
    static inline IPermissionHook* s_Permissions = nullptr;
    static inline FloatMessageHook s_FloatMessage;
    static inline ShareHook s_Share;
};

}  // namespace Halvern
