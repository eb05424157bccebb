#pragma once

#include "engine/base/Value.h"
#include "engine/scene/Ref.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Component;
}

namespace Halvern {

// What the attribution SDK calls back on its receiver object: conversion data, app-open
// attribution, generated links and receipt checks, each as the SDK's JSON or error text.
class IAppsFlyerConversionData {
public:
    virtual ~IAppsFlyerConversionData() = default;
    virtual void onConversionDataSuccess(const std::string& conversionData) = 0;
    virtual void onConversionDataFail(const std::string& error) = 0;
    virtual void onAppOpenAttribution(const std::string& attributionData) = 0;
    virtual void onAppOpenAttributionFailure(const std::string& error) = 0;
};

// The attribution SDK. A stand-in: every call is recorded ("appsflyer" in StandinRecorder;
// the developer key is recorded only as set or empty, never its text). After startSDK the
// scripted conversion answer is delivered to the receiver registered under the name given to
// getConversionData, on the main thread's task loop, as the engine's message delivery would.
// By default the answer is a non-organic install. Main thread.
class AppsFlyer {
public:
    // The conversion answer the next start delivers.
    struct ConversionScript {
        bool isSuccess = true;
        std::string text = kNonOrganicConversion;  // conversion JSON, or the error text on failure
        bool isAnswering = true;                   // false: the SDK never answers
    };
    static constexpr const char* kNonOrganicConversion =
        R"({"af_status":"Non-organic","media_source":"standin_network","campaign":"standin","is_first_launch":true})";
    static constexpr const char* kOrganicConversion = R"({"af_status":"Organic","is_first_launch":true})";

    AppsFlyer() = delete;

    // --- the SDK's calls
    static void setIsDebug(bool isDebug);
    static void setCollectIMEI(bool isCollecting);
    static void setCollectOAID(bool isCollecting);
    static void setCollectAndroidID(bool isCollecting);
    static void setMinTimeBetweenSessions(int seconds);
    static void initSDK(const std::string& devKey, const std::string& appId, IAppsFlyerConversionData* receiver);
    static void getConversionData(const std::string& objectName);
    static void startSDK();
    static void sendEvent(const std::string& eventName, const std::map<std::string, std::string>& eventValues);
    static void setCustomerUserId(const std::string& id);
    // The SDK's own debug log line.
    static void AFLog(const std::string& methodName, const std::string& text);
    // The callback's JSON object as a map; none when the text is not a JSON object.
    [[nodiscard]] static std::optional<std::map<std::string, Engine::Value>> CallbackStringToDictionary(
        const std::string& json);

    // --- receivers by object name (the engine's message delivery): a component that
    // implements IAppsFlyerConversionData, held by a handle, so a destroyed one gets nothing
    static void RegisterReceiver(const std::string& objectName, Engine::Component* receiver);
    static void UnregisterReceiver(const std::string& objectName, const Engine::Component* receiver);

    // --- scripting (tests, the desktop game)
    static void ScriptConversion(ConversionScript script);
    // Forgets the receivers, the script and the calls' state.
    static void ResetForTest();
};

}  // namespace Halvern
