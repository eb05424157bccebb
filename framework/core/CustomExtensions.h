#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Exceptions.h"
#include "engine/base/Format.h"
#include "engine/base/Math.h"
#include "engine/input/Rigidbody.h"
#include "engine/scene/CoroutineHandle.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Sprite.h"
#include "framework/core/HandlerRegistry.h"
#include "framework/core/Log.h"
#include "framework/core/RandomHelper.h"
#include "framework/core/RemoteConfRequest.h"

namespace Engine {
class Animation;
class Animator;
class Behaviour;
class Camera;
class RenderTexture;
class Texture2D;
class Toggle;
class ToggleGroup;
}  // namespace Engine

namespace Halvern {

class ResLoader;
class SpritesHandler;

// The framework's helpers that game code calls directly: ads, permissions, device and day
// checks, time stamps, and small helpers on scene objects, numbers and collections.
class CustomExtensions {
public:
    using AdCallback = std::function<void(bool isClicked)>;
    using PermissionCallback = std::function<void(const std::string& permission)>;

    CustomExtensions() = delete;

    // Tick count (100 ns) of 1970-01-01 00:00:00.
    static constexpr std::int64_t Jan1st1970Ms = Engine::kUnixEpochTicks;
    // CheckIsNewDay's answer when there is no usable stored day (none yet, or a damaged text).
    static constexpr int kNoStoredDay = 999999;

    // --- ads
    // Asks for an ad at placement pId once the ad interface inter is ready; callBack gets
    // whether the player clicked, only after a shown and rewarded ad.
    static void PlayAd(const std::string& tag, AdCallback callBack, const std::string& inter, const std::string& pId);
    [[nodiscard]] static bool IsAdReady(const std::string& adInterface);
    [[nodiscard]] static bool IsMixViewAdReady(const std::string& adPlacement);
    static void SetAdCommonCallback(std::function<void()> callback);

    // --- permissions
    [[nodiscard]] static bool IsPermissionGranted(const std::string& permission);
    static void RequestPermission(const std::string& permission, PermissionCallback onGranted,
                                  PermissionCallback onDenied, PermissionCallback onDeniedAndDontAskAgain);
    static void RequestPermissions(const std::vector<std::string>& permissions, PermissionCallback onGranted,
                                   PermissionCallback onDenied, PermissionCallback onDeniedAndDontAskAgain);
    static void RequestSensitivePermissions();

    // --- remote key-value service
    using RemoteConfCallback = std::function<void(const std::string& value)>;
    // GETs the entry built by GetRequestHelper_GetRemoteConf, retrying a request that got no
    // answer or a server error. responseCallback runs later, on the main thread, only when
    // the service found the entry and its value is not empty; everything else is logged and
    // calls nothing. Defined in framework/data (CustomExtensionsRemoteConf.cpp), beside the
    // reader of the service's answer.
    static void FetchRemoteConfParams(const std::string& appName, const std::string& key,
                                      RemoteConfCallback responseCallback, const std::string& channelId,
                                      const std::string& baseUrl, const std::map<std::string, std::string>& headers);
    // baseUrl + "/v1/kv/{app}/{channel}/{key}", each value escaped to stay one path segment.
    [[nodiscard]] static RemoteConfRequest GetRequestHelper_GetRemoteConf(
        const std::string& appName, const std::string& key, const std::string& channelId, const std::string& baseUrl,
        const std::map<std::string, std::string>& headers);

    // --- device and platform
    [[nodiscard]] static bool IsAfNonOrganic();
    static void DoBuzz(std::int64_t milliseconds);
    [[nodiscard]] static std::string GetSDKChannel() { return "googleplay"; }
    // Portrait, or landscape with auto-rotation between the two landscape sides, and the UI
    // root canvas's reference resolution to match (750 x 1334 or 1334 x 750). Defined in
    // framework/ui (CustomExtensionsOrientation.cpp), beside the UI root.
    static void SetGameOrientatio(bool isPortrait);
    [[nodiscard]] static std::string GetLocalIPv4();  // empty when the host has no IPv4 address
    // The device reaches a network in any way.
    [[nodiscard]] static bool GetInternetState();

    // --- days and time stamps
    // Whole days from the date stored under dayKey to today; see the constants above.
    [[nodiscard]] static int CheckIsNewDay(const std::string& dayKey);
    [[nodiscard]] static std::int64_t CurrentTimeMillis();
    [[nodiscard]] static std::int64_t CurrentTimeMillis(std::int64_t ticks);
    [[nodiscard]] static std::string GetTimeStamp();
    [[nodiscard]] static std::string GetTimeStampSec();
    [[nodiscard]] static std::string GetTimeStampUni();
    [[nodiscard]] static std::string GetTimeStampUniSec();
    [[nodiscard]] static std::string GetTimeStamp(Engine::DateTime dt);
    [[nodiscard]] static Engine::DateTime GetTimeFromTimestamp(const std::string& ms);
    [[nodiscard]] static std::int64_t GetSecFromTimestamps(const std::string& ms);
    [[nodiscard]] static std::string GetTimeStampAfterSec(const std::string& ms, int sec);

    // --- scene objects and transforms
    static void ResetTrans(Engine::Transform& transform, float scaleRate = 1.f, bool local = true);
    static void ResetTrs(Engine::GameObject& object);
    static void ResetLocalAngle(Engine::GameObject& object);
    static void ResetLocalPos(Engine::GameObject& object);
    static void SetLocalPos(Engine::GameObject& object, Engine::Vector3 position);
    static void SetPos(Engine::GameObject& object, Engine::Vector3 position);
    static void SetAngle(Engine::GameObject& object, Engine::Vector3 angles);
    static void SetX(Engine::Transform& transform, float x);
    static void SetY(Engine::Transform& transform, float y);
    static void SetZ(Engine::Transform& transform, float z);
    static void SetLocalX(Engine::Transform& transform, float x);
    static void SetLocalY(Engine::Transform& transform, float y);
    static void SetLocalZ(Engine::Transform& transform, float z);
    static void LookAtXZ(Engine::Transform& transform, Engine::Vector3 target);
    [[nodiscard]] static std::vector<Engine::Transform*> GetChildTrsList(const Engine::Transform& transform);
    // The object, then its children, then theirs, level by level; inactive ones included.
    static void IterateSceneObject(Engine::GameObject& root, const std::function<void(Engine::GameObject&)>& visit);
    static void SetAllLayer(Engine::GameObject& object, int layer);
    // Depth-first search for a descendant by name or "/" path; null when none matches.
    [[nodiscard]] static Engine::Transform* FindFunc(const Engine::Transform& transform, std::string_view name);
    template <class T>
    [[nodiscard]] static T* FindWithSubString(const Engine::Transform& transform, std::string_view name);
    template <class T>
    static T* AddMissingComponent(Engine::GameObject& object);
    // The first toggle of the group that is on, else null.
    [[nodiscard]] static Engine::Toggle* GetActive(const Engine::ToggleGroup& group);

    // --- physics: the rigid bodies and colliders of the object and its active descendants
    // Kinematic flag = state, except that a body whose object is tagged "StayKinematic" always is.
    static void SetRigidBodiesKinematic(Engine::GameObject& object, bool state);
    static void SetColliderEnable(Engine::GameObject& object, bool state);
    static void AddRigidBodiesForce(Engine::GameObject& object, Engine::Vector3 force, Engine::ForceMode mode);
    static void SetRigidBodiesDrag(Engine::GameObject& object, float drag);
    static void SetRigidBodiesAngularDrag(Engine::GameObject& object, float angularDrag);

    // --- animations
    // The state played on the layer from normalizedTime and held there (playback mode).
    static void SampleAnim(Engine::Animator& animator, std::string_view stateName, float normalizedTime, int layer);
    // The clip played and held at normalizedTime (speed 0).
    static void SampleAnim(Engine::Animation& animation, std::string_view stateName, float normalizedTime);
    // The clip played at speed 1.
    static void PlayAnim(Engine::Animation& animation, std::string_view stateName);
    // Adds an event calling evnetFunction at the clip's length; does not play it. An unknown
    // clip warns.
    static void AddAnimationEventAndPlay(Engine::Animation& animation, std::string_view clipName,
                                         const std::string& evnetFunction);

    // --- renderers and render targets
    // The size of the bounds of the object's own renderer; zero without one.
    [[nodiscard]] static Engine::Vector3 GetMeshSize(const Engine::GameObject& object);
    // The mean of the bounds centres of the active renderers of the object and its
    // descendants; the object's own position when it has none.
    [[nodiscard]] static Engine::Vector3 GetMeshCenter(const Engine::GameObject& object);
    // A new size x size 32-bit texture without mipmaps, filled from the target's whole
    // picture at (0, 0) and applied. The target is active while it is read; the one active
    // before is restored. Null (a warning) without a target.
    [[nodiscard]] static std::unique_ptr<Engine::Texture2D> toTexture2D(
        const std::shared_ptr<Engine::RenderTexture>& rTex, int size);

    // --- cameras: scene positions and UI positions
    // A screen position of the scene camera placed on uiTarget through the UI camera (local z 0).
    static void ScreenPosition2UIPosition(const Engine::Camera& sceneCamera, const Engine::Camera& uiCamera,
                                          Engine::Vector3 screenPos, Engine::Transform& uiTarget);
    // The same from a world position seen by the scene camera.
    static void ScenePosition2UIPosition(const Engine::Camera& sceneCamera, const Engine::Camera& uiCamera,
                                         Engine::Vector3 scenePos, Engine::Transform& uiTarget);
    [[nodiscard]] static Engine::Vector3 UIPosToScenePos(const Engine::Camera& sceneCamera,
                                                         const Engine::Camera& uiCamera, Engine::Vector3 uiPos);

    // --- units
    [[nodiscard]] static float Pixel2DP(float pixel);
    [[nodiscard]] static float DP2Pixel(float dp);

    // --- sprites (defined in framework/ui, CustomExtensionsSprite.cpp, above the loader and the sprite sets)
    // An "atlas/name" spriteName straight from the atlas's set, which the loader loads (and
    // holds) from "Resources/Sprites/atlas"; otherwise the sprite of that name in assetName
    // when that is a sprite set, which then becomes the only set of the global sprite lookup.
    // An empty sprite when neither has it.
    [[nodiscard]] static Engine::Sprite FindSprite(ResLoader& loader, const std::string& assetName,
                                                   const std::string& spriteName);
    // The class-wide sprite lookup FindSprite fills (m_GlobalSprHandler).
    [[nodiscard]] static SpritesHandler& GetGlobalSprHandler();

    // --- text and numbers
    [[nodiscard]] static Engine::Color HexToColor(std::string_view hex, bool alpha);
    [[nodiscard]] static std::string GetScienceValueString(float originValue);
    [[nodiscard]] static std::string TrimHeadChar(std::string_view str, std::string_view item);
    template <class T>
    [[nodiscard]] static std::string ToStr(const std::vector<T>& list);

    // --- collections and enumerations
    template <class T>
    [[nodiscard]] static std::vector<T> GetRandomList(std::vector<T>& list);
    template <class T>
    static void ShuffleList(std::vector<T>& list);
    template <class T>
    [[nodiscard]] static std::vector<T> SubArray(const std::vector<T>& array, int index, int length);
    template <class M>
    [[nodiscard]] static typename M::key_type GetKey(const M& map, const typename M::mapped_type& value);
    template <class M>
    [[nodiscard]] static typename M::mapped_type GetValue(const M& map, const typename M::key_type& key);
    template <class M>
    [[nodiscard]] static typename M::mapped_type TryGetValue(const M& map, const typename M::key_type& key) {
        return GetValue(map, key);
    }
    template <class M>
    static bool AddAndCover(M& map, const typename M::key_type& key, typename M::mapped_type value);
    // A new instance of the class registered under className (namespace included) when it is
    // a T; null (with an error log when the class is unknown or its creation failed) otherwise.
    template <class T>
    [[nodiscard]] static std::unique_ptr<T> CreateHandler(std::string_view className);
    // The member named by val (member name or decimal value); Engine::ArgumentException otherwise.
    template <Engine::NamedEnum E>
    [[nodiscard]] static E GetStringEnum(std::string_view val);

    // --- calls
    // Runs action on the next frame (delay <= 0) or once delay real seconds have passed;
    // the task stops with the behaviour.
    static Engine::CoroutineHandle CallWithDelay(Engine::Behaviour& component, std::function<void()> action,
                                                 float delay);
    static void ProcessFuncRunTime(const std::string& tag, const std::function<void()>& run);

    static void ResetForTest();

private:
    static void SendAdEvent(const std::string& eventName, const std::string& tag);
    static void OnAdOutcome(const std::string& tag, const AdCallback& callBack, const std::string& pId,
                            bool isShown, bool isRewarded, bool isClicked);
    [[nodiscard]] static bool ParseMilliseconds(const std::string& ms, std::int64_t& value);

    static inline std::function<void()> m_AdShowCommonCallback;
};

// --- templates

template <class T>
T* CustomExtensions::FindWithSubString(const Engine::Transform& transform, std::string_view name) {
    Engine::Transform* found = FindFunc(transform, name);
    return found ? found->GetGameObject()->GetComponent<T>() : nullptr;
}

template <class T>
T* CustomExtensions::AddMissingComponent(Engine::GameObject& object) {
    T* component = object.GetComponent<T>();
    return component ? component : object.AddComponent<T>();
}

template <class T>
std::string CustomExtensions::ToStr(const std::vector<T>& list) {
    std::string out = "List ToString:";
    for (const T& item : list) out += Engine::Format("{0}", item);
    return out;
}

template <class T>
std::vector<T> CustomExtensions::GetRandomList(std::vector<T>& list) {
    std::vector<T> result;
    result.reserve(list.size());
    while (!list.empty()) {
        const int index = RandomHelper::Range(0, static_cast<int>(list.size()));
        // The first item equal to the picked one leaves the input.
        auto first = std::find(list.begin(), list.end(), list[static_cast<size_t>(index)]);
        result.push_back(std::move(*first));
        list.erase(first);
    }
    return result;
}

template <class T>
void CustomExtensions::ShuffleList(std::vector<T>& list) {
    std::mt19937 generator(std::random_device{}());
    for (size_t n = list.size(); n > 1; --n) {
        std::uniform_int_distribution<size_t> pick(0, n - 1);
        using std::swap;
        swap(list[pick(generator)], list[n - 1]);
    }
}

template <class T>
std::vector<T> CustomExtensions::SubArray(const std::vector<T>& array, int index, int length) {
    if (index < 0 || length < 0 || static_cast<size_t>(index) + static_cast<size_t>(length) > array.size()) {
        throw Engine::ArgumentOutOfRangeException(
            Engine::Format("SubArray: {0} items from {1} of {2}", length, index, array.size()));
    }
    return std::vector<T>(array.begin() + index, array.begin() + index + length);
}

template <class M>
typename M::key_type CustomExtensions::GetKey(const M& map, const typename M::mapped_type& value) {
    typename M::key_type key{};
    for (const auto& entry : map) {
        const auto& v = entry.second;  // a plain reference: the requires-expression below names it
        if constexpr (requires { v == nullptr; }) {
            if (v == nullptr) continue;  // a stored null never matches
        }
        if (v == value) key = entry.first;
    }
    return key;
}

template <class M>
typename M::mapped_type CustomExtensions::GetValue(const M& map, const typename M::key_type& key) {
    auto it = map.find(key);
    return it == map.end() ? typename M::mapped_type{} : it->second;
}

template <class M>
bool CustomExtensions::AddAndCover(M& map, const typename M::key_type& key, typename M::mapped_type value) {
    auto [it, isAdded] = map.insert_or_assign(key, std::move(value));
    (void)it;
    return !isAdded;
}

template <class T>
std::unique_ptr<T> CustomExtensions::CreateHandler(std::string_view className) {
    if (className.empty()) return nullptr;
    const HandlerRegistry::Factory* factory = HandlerRegistry::Get().Find(className);
    if (factory == nullptr) {
        Log::e("Not Find Handler Class:{0}", className);
        return nullptr;
    }
    std::unique_ptr<ICreatableByName> made;
    try {
        made = (*factory)();
    } catch (const std::exception& e) {
        Log::e("CreateHandler {0}: {1}", className, e.what());
        return nullptr;
    }
    T* handler = dynamic_cast<T*>(made.get());
    if (handler == nullptr) return nullptr;
    (void)made.release();
    return std::unique_ptr<T>(handler);
}

template <Engine::NamedEnum E>
E CustomExtensions::GetStringEnum(std::string_view val) {
    E value{};
    if (!Engine::EnumParse(val, value)) {
        throw Engine::ArgumentException(
            Engine::Format("\"{0}\" is not a member of {1}", val, Engine::EnumTypeName<E>()));
    }
    return value;
}

}  // namespace Halvern
