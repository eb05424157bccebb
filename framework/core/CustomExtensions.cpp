/*
 * Gathers static helpers for game code: ads, permissions, device queries, day and time stamps,
 * transforms, camera mapping, units, text and delayed calls. Ads, analytics and permissions go
 * through ServiceHooks, looked up at each call, so a hook that is not installed yields false or a
 * dropped request instead of a crash. An ad runs from PlayAd through the hook's result callback to
 * OnAdOutcome. State that lasts between calls is the common ad callback and what CheckIsNewDay
 * writes to Preferences.
 */
#include "framework/core/CustomExtensions.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <netinet/in.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <cmath>
#include <deque>

#include "engine/base/StringUtil.h"
#include "engine/base/WallClock.h"
#include "engine/net/Http.h"
#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Coroutine.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/ui/ToggleGroup.h"
#include "framework/core/CustomVibration.h"
#include "framework/core/EngineDefine.h"
#include "framework/core/EngineEventID.h"
#include "framework/core/EventSystem.h"
#include "framework/core/Log.h"
#include "framework/core/ServiceHooks.h"
#include "framework/core/TimeHelper.h"

namespace Halvern {

namespace {

constexpr const char* kRewardPlacement = "MainReward";
constexpr const char* kAdNotReadyMessage = "Sorry, the video is not ready yet. Please try again later.";
// Clock values are counted in ticks of 100 ns, hence 10,000 to the millisecond and 10,000,000 to
// the second.
constexpr std::int64_t kTicksPerMs = 10'000;
constexpr std::int64_t kTicksPerSec = 10'000'000;
constexpr std::int64_t kTicksPerDayCount = kTicksPerSec * 86'400;

// Integer quotient rounded to the nearest, ties to even (the fractional count of ticks
// turned into whole units).
std::int64_t DivideToEven(std::int64_t value, std::int64_t divisor) {
    std::int64_t quotient = value / divisor;
    std::int64_t remainder = value % divisor;
    // C++ division truncates toward zero, so a negative value is first brought down to the floor
    // with a positive remainder. For -15 / 10 the pair -1, -5 becomes -2, 5, and the tie check
    // below then works for both signs.
    if (remainder < 0) {
        remainder += divisor;
        --quotient;
    }
    const std::int64_t twice = remainder * 2;
    // Above half rounds up, and an exact half only when the quotient is odd: 25 / 10 stays 2,
    // while 35 / 10 becomes 4.
    if (twice > divisor || (twice == divisor && quotient % 2 != 0)) ++quotient;
    return quotient;
}

// Rounds instead of truncating, so a stamp can lie up to half a unit ahead of the clock: 1.7 s
// after the epoch gives 2 in seconds.
std::int64_t SinceEpoch(std::int64_t ticks, std::int64_t unit) { return DivideToEven(ticks - Engine::kUnixEpochTicks, unit); }

// Works on its own copy of v. Axis 0 is x, 1 is y and any other number is z.
Engine::Vector3 WithAxis(Engine::Vector3 v, int axis, float value) {
    (axis == 0 ? v.x : axis == 1 ? v.y : v.z) = value;
    return v;
}

// Reads the whole position, changes one axis and writes it back, since the transform is set as a
// full vector.
void SetWorldAxis(Engine::Transform& t, int axis, float value) { t.SetPosition(WithAxis(t.GetPosition(), axis, value)); }

void SetLocalAxis(Engine::Transform& t, int axis, float value) {
    t.SetLocalPosition(WithAxis(t.GetLocalPosition(), axis, value));
}

// The parameters are taken by value because they must live in the coroutine frame; references
// could dangle after the first suspension.
ENGINE_FREE_COROUTINE Engine::Coroutine DelayedCall(std::function<void()> action, float delay) {
    if (delay <= 0.f) {
        co_await Engine::WaitForNextFrame{};
    } else {
        const float start = Engine::Time::GetRealtimeSinceStartup();
        // The wait comes before the check, so even a tiny delay costs at least one frame, and the
        // action runs on the first frame at or past the deadline, not exactly on it.
        do {
            co_await Engine::WaitForNextFrame{};
        } while (Engine::Time::GetRealtimeSinceStartup() < start + delay);
    }
    if (action) action();
}

}  // namespace

// --- ads

void CustomExtensions::SendAdEvent(const std::string& eventName, const std::string& tag) {
    if (IAnalyticsHook* analytics = ServiceHooks::GetAnalytics()) analytics->CustomEvent(eventName, tag);
}

// Sends a click event, then, if the hook reports an ad for inter, a ready event and the show
// request. The placement pId picks the event names and travels in the request, but readiness is
// asked for inter. When no ad is ready callBack is never called; a reward placement shows a
// message, any other ends silently.
void CustomExtensions::PlayAd(const std::string& tag, AdCallback callBack, const std::string& inter,
                              const std::string& pId) {
    const bool isReward = pId == kRewardPlacement;
    SendAdEvent(isReward ? "c_ads_reward_click" : "c_ads_inter_cilck", tag);
    IAdHook* ads = ServiceHooks::GetAds();
    if (ads != nullptr && ads->IsAdReady(inter)) {
        SendAdEvent(isReward ? "c_ads_reward_ready" : "c_ads_inter_ready", tag);
        AdShowRequest request;
        request.forceShow = true;
        request.placementId = pId;
        // Everything is captured by value, since the result may arrive after PlayAd has returned
        // and its reference parameters are gone.
        request.onResult = [tag, callBack = std::move(callBack), pId](const AdShowOutcome& outcome) {
            OnAdOutcome(tag, callBack, pId, outcome.isShown, outcome.isRewarded, outcome.isClicked);
        };
        ads->Show(std::move(request), tag);
        return;
    }
    if (isReward) {
        if (const auto& show = ServiceHooks::GetFloatMessage()) {
            show(kAdNotReadyMessage);
        } else {
            Log::w("PlayAd: no float message installed for \"{0}\"", kAdNotReadyMessage);
        }
    }
}

void CustomExtensions::OnAdOutcome(const std::string& tag, const AdCallback& callBack, const std::string& pId,
                                   bool isShown, bool isRewarded, bool isClicked) {
    // Both flags are required for every placement, not just the reward one; an ad that was shown
    // but not rewarded runs no callback and sends no success event.
    if (!isShown || !isRewarded) return;
    // The caller's callback runs first, then the common one, and the success event goes out last,
    // so its listeners see what the callbacks have already changed.
    if (callBack) callBack(isClicked);
    if (m_AdShowCommonCallback) m_AdShowCommonCallback();
    if (pId == kRewardPlacement) {
        SendAdEvent("c_ads_reward_succeed", tag);
        EventSystem::S().Send(EngineEventID::OnRewardAdsSuccess);
    } else {
        SendAdEvent("c_ads_inter_success", tag);
    }
}

bool CustomExtensions::IsAdReady(const std::string& adInterface) {
    IAdHook* ads = ServiceHooks::GetAds();
    return ads != nullptr && ads->IsAdReady(adInterface);
}

bool CustomExtensions::IsMixViewAdReady(const std::string& adPlacement) {
    IAdHook* ads = ServiceHooks::GetAds();
    return ads != nullptr && ads->IsMixViewAdReady(adPlacement);
}

// Replaces the earlier callback, as there is room for one; an empty function switches it off.
void CustomExtensions::SetAdCommonCallback(std::function<void()> callback) { m_AdShowCommonCallback = std::move(callback); }

// --- permissions

bool CustomExtensions::IsPermissionGranted(const std::string& permission) {
    // Without a bridge every permission counts as not granted.
    IPermissionHook* bridge = ServiceHooks::GetPermissions();
    return bridge != nullptr && bridge->IsPermissionGranted(permission);
}

void CustomExtensions::RequestPermission(const std::string& permission, PermissionCallback onGranted,
                                         PermissionCallback onDenied, PermissionCallback onDeniedAndDontAskAgain) {
    // A permission already held ends here with none of the callbacks run, so a caller that
    // continues from onGranted must test IsPermissionGranted beforehand.
    if (IsPermissionGranted(permission)) return;
    RequestPermissions({permission}, std::move(onGranted), std::move(onDenied), std::move(onDeniedAndDontAskAgain));
}

void CustomExtensions::RequestPermissions(const std::vector<std::string>& permissions, PermissionCallback onGranted,
                                          PermissionCallback onDenied, PermissionCallback onDeniedAndDontAskAgain) {
    IPermissionHook* bridge = ServiceHooks::GetPermissions();
    // With no bridge the request is dropped: the warning is the only sign, and not even onDenied
    // is called.
    if (bridge == nullptr) {
        Log::w("RequestPermissions: no permission bridge installed");
        return;
    }
    bridge->Request(permissions, PermissionCallbacks{std::move(onGranted), std::move(onDenied),
                                                     std::move(onDeniedAndDontAskAgain)});
}

void CustomExtensions::RequestSensitivePermissions() {
    // Asked one at a time because RequestPermission skips those already granted, a check
    // RequestPermissions does not make. The callbacks are callable no-ops, so the results are
    // ignored.
    for (const char* permission : {"android.permission.READ_PHONE_STATE", "android.permission.WRITE_EXTERNAL_STORAGE",
                                   "android.permission.ACCESS_COARSE_LOCATION"}) {
        RequestPermission(permission, [](const std::string&) {}, [](const std::string&) {}, [](const std::string&) {});
    }
}

// --- remote key-value service

RemoteConfRequest CustomExtensions::GetRequestHelper_GetRemoteConf(const std::string& appName, const std::string& key,
                                                                   const std::string& channelId,
                                                                   const std::string& baseUrl,
                                                                   const std::map<std::string, std::string>& headers) {
    // Only builds the request; sending it is left to the caller. The path order is app, channel,
    // key, which differs from the parameter order: "app", "key", "ch" gives /v1/kv/app/ch/key
    // after the base.
    RemoteConfRequest request;
    // The values may come from outside; escaped, none can add a segment or start a query.
    request.url = baseUrl + Engine::Format("/v1/kv/{0}/{1}/{2}", Engine::Http::EscapePathSegment(appName),
                                           Engine::Http::EscapePathSegment(channelId),
                                           Engine::Http::EscapePathSegment(key));
    request.headers = headers;
    return request;
}

// --- device and platform

bool CustomExtensions::IsAfNonOrganic() {
    std::string attr = Engine::Preferences::GetString("AppsFlyerAttr", "");
    // Takes unsigned char because std::isspace is undefined for negative values, which plain char
    // can hold for non-ASCII bytes.
    const auto notSpace = [](unsigned char c) { return !std::isspace(c); };
    attr.erase(attr.begin(), std::find_if(attr.begin(), attr.end(), notSpace));
    // The base of the reverse iterator is the position just past the last non-space, so the erase
    // removes the trailing blanks alone. A text of blanks is already empty by now and stays so.
    attr.erase(std::find_if(attr.rbegin(), attr.rend(), notSpace).base(), attr.end());
    std::transform(attr.begin(), attr.end(), attr.begin(), [](unsigned char c) { return std::tolower(c); });
    // Trimming and lower-casing let " Non-Organic " match too; a missing preference reads as empty
    // and gives false.
    return attr == "non-organic";
}

void CustomExtensions::DoBuzz(std::int64_t milliseconds) {
    // A missing setting reads as 1, so vibration is on until the stored value is 0 or less.
    if (Engine::Preferences::GetInt(EngineDefine::BUZZ_STATE, 1) > 0) CustomVibration::Vibrate(milliseconds);
}

// Returns the first IPv4 address outside the loopback range, else the first loopback one, else an
// empty string, which is also the result when the interfaces cannot be listed.
std::string CustomExtensions::GetLocalIPv4() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return {};
    std::string found;
    std::string loopback;
    for (ifaddrs* it = list; it != nullptr; it = it->ifa_next) {
        // An interface may carry no address at all, so the null test must come before the family
        // is read.
        if (it->ifa_addr == nullptr || it->ifa_addr->sa_family != AF_INET) continue;
        char text[INET_ADDRSTRLEN] = {};
        const auto* address = reinterpret_cast<const sockaddr_in*>(it->ifa_addr);
        if (inet_ntop(AF_INET, &address->sin_addr, text, sizeof(text)) == nullptr) continue;
        if ((ntohl(address->sin_addr.s_addr) >> 24) == 127) {
            if (loopback.empty()) loopback = text;
            continue;
        }
        found = text;
        // Leaves the loop instead of returning, so that the list is still freed below.
        break;
    }
    freeifaddrs(list);
    return found.empty() ? loopback : found;
}

bool CustomExtensions::GetInternetState() {
    return Engine::Application::GetInternetReachability() != Engine::NetworkReachability::kNotReachable;
}

// --- days and time stamps

int CustomExtensions::CheckIsNewDay(const std::string& dayKey) {
    // Returns the days since the stored date and moves that date up to today once a full day has
    // passed. The call uses up the change: stored on the 10th and called on the 13th it returns 3,
    // and a second call that day returns 0.
    const Engine::DateTime today = Engine::WallClock::Today();
    const std::string stored = Engine::Preferences::GetString(dayKey, "");
    if (stored.empty()) {
        Engine::Preferences::SetString(dayKey, TimeHelper::ToDateText(today));
        return kNoStoredDay;
    }
    Engine::DateTime storedDay;
    if (!TimeHelper::TryParseDateText(stored, storedDay)) {
        // A damaged day text must not cost the player a daily reset: it counts as a new day.
        Log::w("CheckIsNewDay: \"{0}\" holds \"{1}\", not a date; counting a new day from today", dayKey, stored);
        Engine::Preferences::SetString(dayKey, TimeHelper::ToDateText(today));
        return kNoStoredDay;
    }
    const std::int64_t span = (today - storedDay).Ticks();
    // A stored date in the future is left alone, so the result stays negative until the calendar
    // catches up with it.
    if (span >= kTicksPerDayCount) Engine::Preferences::SetString(dayKey, TimeHelper::ToDateText(today));
    return static_cast<int>(span / kTicksPerDayCount);  // negative for a stored date still to come
}

// Truncates to whole milliseconds, unlike the GetTimeStamp family without arguments, which rounds.
// Jan1st1970Ms is subtracted before the division, so it has to be a tick count despite its name.
std::int64_t CustomExtensions::CurrentTimeMillis() {
    return (Engine::WallClock::UtcNowTicks() - Jan1st1970Ms) / kTicksPerMs;
}

std::int64_t CustomExtensions::CurrentTimeMillis(std::int64_t ticks) { return (ticks - Jan1st1970Ms) / kTicksPerMs; }

// Milliseconds read from NowTicks, where the Uni variants read UtcNowTicks; stamps from the two
// clocks must not be compared with each other.
std::string CustomExtensions::GetTimeStamp() {
    return std::to_string(SinceEpoch(Engine::WallClock::NowTicks(), kTicksPerMs));
}

std::string CustomExtensions::GetTimeStampSec() {
    return std::to_string(SinceEpoch(Engine::WallClock::NowTicks(), kTicksPerSec));
}

std::string CustomExtensions::GetTimeStampUni() {
    return std::to_string(SinceEpoch(Engine::WallClock::UtcNowTicks(), kTicksPerMs));
}

std::string CustomExtensions::GetTimeStampUniSec() {
    return std::to_string(SinceEpoch(Engine::WallClock::UtcNowTicks(), kTicksPerSec));
}

// Gives seconds, whereas the overload without arguments gives milliseconds, and cuts off the
// fraction: 1.9 s after the epoch becomes "1".
std::string CustomExtensions::GetTimeStamp(Engine::DateTime dt) {
    return std::to_string((dt.Ticks() - Engine::kUnixEpochTicks) / kTicksPerSec);
}

bool CustomExtensions::ParseMilliseconds(const std::string& ms, std::int64_t& value) {
    const char* end = ms.data() + ms.size();
    const auto [ptr, ec] = std::from_chars(ms.data(), end, value);
    // The whole text must be one number: "12a" stops early and is refused, as are an empty text, a
    // leading space or plus sign, and a value outside 64 bits. A minus sign is accepted.
    if (ec != std::errc{} || ptr != end) {
        Log::w("time stamp \"{0}\" is not a whole number of milliseconds; using 0", ms);
        // Needed because from_chars has already stored 12 when it stops at the "a" of "12a".
        value = 0;
        return false;
    }
    return true;
}

// A text that does not parse is logged and becomes the epoch itself, since value is then 0.
Engine::DateTime CustomExtensions::GetTimeFromTimestamp(const std::string& ms) {
    std::int64_t value = 0;
    (void)ParseMilliseconds(ms, value);
    return Engine::DateTime::FromUnixMilliseconds(value);
}

// Measured against Now rather than UtcNow, so it goes with stamps from GetTimeStamp. The result is
// negative for a stamp still to come, and an unreadable one counts as the epoch, giving a very
// large age.
std::int64_t CustomExtensions::GetSecFromTimestamps(const std::string& ms) {
    return (Engine::WallClock::Now() - GetTimeFromTimestamp(ms)).Ticks() / kTicksPerSec;
}

std::string CustomExtensions::GetTimeStampAfterSec(const std::string& ms, int sec) {
    std::int64_t value = 0;
    (void)ParseMilliseconds(ms, value);
    // Widened before the multiplication: 3,000,000 s times 1000 would overflow a 32-bit int.
    // "1000" plus 5 s gives "6000"; a negative sec goes back in time.
    return std::to_string(value + static_cast<std::int64_t>(sec) * 1000);
}

// --- scene objects and transforms

void CustomExtensions::ResetTrans(Engine::Transform& transform, float scaleRate, bool /*local*/) {
    transform.SetLocalPosition(Engine::Vector3::Zero());
    transform.SetLocalEulerAngles(Engine::Vector3::Zero());
    // Scales all three axes alike; a scaleRate of 1 gives the same scale as ResetTrs.
    transform.SetLocalScale(Engine::Vector3::One() * scaleRate);
}

void CustomExtensions::ResetTrs(Engine::GameObject& object) {
    Engine::Transform& t = *object.GetTransform();
    t.SetLocalPosition(Engine::Vector3::Zero());
    t.SetLocalScale(Engine::Vector3::One());
    t.SetLocalRotation(Engine::Quaternion::Identity());
}

void CustomExtensions::ResetLocalAngle(Engine::GameObject& object) {
    object.GetTransform()->SetLocalEulerAngles(Engine::Vector3::Zero());
}

void CustomExtensions::ResetLocalPos(Engine::GameObject& object) {
    object.GetTransform()->SetLocalPosition(Engine::Vector3::Zero());
}

void CustomExtensions::SetLocalPos(Engine::GameObject& object, Engine::Vector3 position) {
    object.GetTransform()->SetLocalPosition(position);
}

void CustomExtensions::SetPos(Engine::GameObject& object, Engine::Vector3 position) {
    object.GetTransform()->SetPosition(position);
}

// The angles are relative to the parent, while SetPos above takes a world position.
void CustomExtensions::SetAngle(Engine::GameObject& object, Engine::Vector3 angles) {
    object.GetTransform()->SetLocalEulerAngles(angles);
}

void CustomExtensions::SetX(Engine::Transform& transform, float x) { SetWorldAxis(transform, 0, x); }
void CustomExtensions::SetY(Engine::Transform& transform, float y) { SetWorldAxis(transform, 1, y); }
void CustomExtensions::SetZ(Engine::Transform& transform, float z) { SetWorldAxis(transform, 2, z); }
void CustomExtensions::SetLocalX(Engine::Transform& transform, float x) { SetLocalAxis(transform, 0, x); }
void CustomExtensions::SetLocalY(Engine::Transform& transform, float y) { SetLocalAxis(transform, 1, y); }
void CustomExtensions::SetLocalZ(Engine::Transform& transform, float z) { SetLocalAxis(transform, 2, z); }

// Turns about the vertical axis only: the height difference is ignored, and any pitch or roll the
// transform had is replaced by zero.
void CustomExtensions::LookAtXZ(Engine::Transform& transform, Engine::Vector3 target) {
    const Engine::Vector3 from = transform.GetPosition();
    const float dx = target.x - from.x;
    const float dz = target.z - from.z;
    if (dx == 0.f && dz == 0.f) return;  // already there: no direction to face
    // The x difference comes first because yaw 0 faces along +z: a target straight along +x gives
    // 90 degrees, one along -z gives 180.
    const float yaw = std::atan2(dx, dz) * 180.f / 3.14159265358979f;
    transform.SetRotation(Engine::Quaternion::Euler(Engine::Vector3(0.f, yaw, 0.f)));
}

// Lists direct children only, in child order. The list is a snapshot, so the caller can reparent
// children while walking it without skipping any.
std::vector<Engine::Transform*> CustomExtensions::GetChildTrsList(const Engine::Transform& transform) {
    std::vector<Engine::Transform*> children;
    const int count = transform.GetChildCount();
    children.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) children.push_back(transform.GetChild(i));
    return children;
}

// Walks breadth first, root included: a root with children A and C, where A holds B, is visited as
// root, A, C, B.
void CustomExtensions::IterateSceneObject(Engine::GameObject& root,
                                          const std::function<void(Engine::GameObject&)>& visit) {
    std::deque<Engine::GameObject*> queue{&root};
    while (!queue.empty()) {
        Engine::GameObject* current = queue.front();
        queue.pop_front();
        const Engine::Transform& t = *current->GetTransform();
        // Children are queued before visit runs, so those that visit adds to current are not
        // walked, and visit must not destroy an object still waiting in the queue.
        for (int i = 0; i < t.GetChildCount(); ++i) queue.push_back(t.GetChild(i)->GetGameObject());
        if (visit) visit(*current);
    }
}

void CustomExtensions::SetAllLayer(Engine::GameObject& object, int layer) {
    IterateSceneObject(object, [layer](Engine::GameObject& go) { go.SetLayer(layer); });
}

// Tries Find on this transform before going into its children, so a match here beats one further
// down. After that the search is depth first: the whole subtree of the first child is searched
// before the second child.
Engine::Transform* CustomExtensions::FindFunc(const Engine::Transform& transform, std::string_view name) {
    if (Engine::Transform* direct = transform.Find(name)) return direct;
    for (int i = 0; i < transform.GetChildCount(); ++i) {
        if (Engine::Transform* found = FindFunc(*transform.GetChild(i), name)) return found;
    }
    return nullptr;
}

Engine::Toggle* CustomExtensions::GetActive(const Engine::ToggleGroup& group) { return group.GetFirstActiveToggle(); }

// --- cameras

namespace {

// Takes viewport coordinates because they are relative to the view and so carry over from one
// camera to another. The world position is set first; the local one is then read back and its z
// cleared, which keeps the target in its parent's plane.
void PlaceOnUi(const Engine::Camera& uiCamera, Engine::Vector3 viewport, Engine::Transform& uiTarget) {
    uiTarget.SetPosition(uiCamera.ViewportToWorldPoint(viewport));
    Engine::Vector3 local = uiTarget.GetLocalPosition();
    local.z = 0.f;
    uiTarget.SetLocalPosition(local);
}

}  // namespace

void CustomExtensions::ScreenPosition2UIPosition(const Engine::Camera& sceneCamera, const Engine::Camera& uiCamera,
                                                 Engine::Vector3 screenPos, Engine::Transform& uiTarget) {
    PlaceOnUi(uiCamera, sceneCamera.ScreenToViewportPoint(screenPos), uiTarget);
}

void CustomExtensions::ScenePosition2UIPosition(const Engine::Camera& sceneCamera, const Engine::Camera& uiCamera,
                                                Engine::Vector3 scenePos, Engine::Transform& uiTarget) {
    PlaceOnUi(uiCamera, sceneCamera.WorldToViewportPoint(scenePos), uiTarget);
}

Engine::Vector3 CustomExtensions::UIPosToScenePos(const Engine::Camera& sceneCamera, const Engine::Camera& uiCamera,
                                                  Engine::Vector3 uiPos) {
    // The reverse path: UI world position to viewport, then viewport to scene world. Here z is
    // cleared in world space, so the result lies on the plane z = 0.
    Engine::Vector3 scene = sceneCamera.ViewportToWorldPoint(uiCamera.WorldToViewportPoint(uiPos));
    scene.z = 0.f;
    return scene;
}

// --- units

float CustomExtensions::Pixel2DP(float pixel) {
    const float dpi = Engine::Screen::GetDpi();
    // Android defines 1 dp as one pixel at 160 dpi, so 100 px at 320 dpi are 50 dp, and DP2Pixel
    // turns 50 back into 100. When the screen reports no dpi both methods return the number
    // unchanged.
    return dpi > 0.f ? pixel * 160.f / dpi : pixel;
}

float CustomExtensions::DP2Pixel(float dp) {
    const float dpi = Engine::Screen::GetDpi();
    return dpi > 0.f ? dpi / 160.f * dp : dp;
}

// --- text and numbers

Engine::Color CustomExtensions::HexToColor(std::string_view hex, bool alpha) {
    // Strips one leading mark only; a '#' further in stays and makes its pair fail.
    if (const size_t mark = hex.find('#'); hex.starts_with('#') && mark != std::string_view::npos) {
        hex = hex.substr(mark + 1);
    }
    // Reads two hex digits at the given offset into a channel of 0 to 1; "80" is 128 and gives
    // about 0.502. Both digits must be consumed, so a pair like "f#" fails.
    const auto pair = [&](size_t at, float& channel) {
        unsigned value = 0;  // unsigned: a sign is not a hex digit
        if (at + 2 > hex.size()) return false;
        const auto [ptr, ec] = std::from_chars(hex.data() + at, hex.data() + at + 2, value, 16);
        if (ec != std::errc{} || ptr != hex.data() + at + 2) return false;
        channel = static_cast<float>(value) / 255.f;
        return true;
    };
    Engine::Color color{0.f, 0.f, 0.f, 1.f};
    // The pairs are read in order and the first failure stops the rest. With alpha set, a
    // six-digit colour is refused and becomes white; without it alpha stays 1 and anything after
    // the sixth digit is ignored.
    if (!pair(0, color.r) || !pair(2, color.g) || !pair(4, color.b) || (alpha && !pair(6, color.a))) {
        Log::e("HexToColor: \"{0}\" is not a hex colour, using white", hex);
        return Engine::Color::White();
    }
    return color;
}

std::string CustomExtensions::GetScienceValueString(float originValue) {
    // From 1000 up the number is shown in thousands: 1500 gives "1.5k", while 999.5 stays "999.5".
    // Negative numbers never take the short form, however large.
    if (std::trunc(originValue) >= 1000.f) return Engine::Format("{0:0.###}k", originValue / 1000.f);
    return Engine::Format("{0:0.##}", originValue);
}

// Compares one byte at a time, so item has to be a single char: "0012" with "0" gives "12", but an
// empty or longer item matches nothing and the text comes back whole.
std::string CustomExtensions::TrimHeadChar(std::string_view str, std::string_view item) {
    while (!str.empty() && str.substr(0, 1) == item) str.remove_prefix(1);
    return std::string(str);
}

// --- calls

Engine::CoroutineHandle CustomExtensions::CallWithDelay(Engine::Behaviour& component, std::function<void()> action,
                                                        float delay) {
    // The coroutine is started on component, and the returned handle refers to that one pending
    // call.
    return component.StartCoroutine(DelayedCall(std::move(action), delay));
}

void CustomExtensions::ProcessFuncRunTime(const std::string& tag, const std::function<void()>& run) {
    // A steady clock, so a change of the system time during run cannot distort the measurement. If
    // run throws, nothing is logged.
    const auto start = std::chrono::steady_clock::now();
    if (run) run();
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    Log::i("{0} 运行用时 : {1} ", tag, ms);
}

// The common ad callback is static and would otherwise carry over from one test to the next.
void CustomExtensions::ResetForTest() { m_AdShowCommonCallback = nullptr; }

}  // namespace Halvern
