#include "services/standins/PlatformStandins.h"

#include "engine/platform/NativeBridge.h"
#include "engine/platform/NativeObject.h"
#include "engine/platform/NativeProxy.h"
#include "services/analytics/AnalyticsDic.h"
#include "services/standins/StandinRecorder.h"

namespace Halvern {

namespace {

using Engine::NativeArgs;
using Engine::NativeBridge;
using Engine::NativeObject;
using Engine::Value;

// One argument as the record writes it: lists joined, maps as "{k=v}", objects by class.
std::string ArgText(const Value& v) {
    // The types are tried in turn, and the first that matches decides. A list of a and b becomes
    // "[a, b]", an empty one "[]".
    if (auto list = v.GetShared<std::vector<std::string>>()) {
        std::string out = "[";
        for (size_t i = 0; i < list->size(); ++i) out += (i ? ", " : "") + (*list)[i];
        return out + "]";
    }
    if (auto dic = v.GetShared<ValueDic>()) return DicText(*dic);
    if (auto object = v.GetShared<NativeObject>()) {
        const Value json = object->Get("json");
        if (!json.IsNull()) return json.ToString();
        const Value text = object->Get("text");
        return text.IsNull() ? object->className() : text.ToString();
    }
    if (auto proxy = v.GetShared<Engine::NativeProxy>()) return proxy->interfaceName();
    return v.IsNull() ? "null" : v.ToString();
}

// Starts at argument number from: with from = 1, the arguments x, a, b give "a, b". Fewer
// arguments than that give empty text.
std::string ArgsText(const NativeArgs& args, size_t from = 0) {
    std::string out;
    for (size_t i = from; i < args.size(); ++i) {
        if (i > from) out += ", ";
        out += ArgText(args[i]);
    }
    return out;
}

// A static method that records its call, fails when scripted to, and returns null.
void RecordingStatic(const char* className, const char* service, const char* method, size_t firstShownArg = 0) {
    // The lambda keeps the bare character pointers, so className's methods need service and method
    // texts that outlive the registration, as string literals do.
    NativeBridge::DefineStatic(className, method, [service, method, firstShownArg](const NativeArgs& args) {
        StandinRecorder::Record(service, method, ArgsText(args, firstShownArg));
        StandinRecorder::ThrowIfFailing(service, method);
        return Value();
    });
}

// The current activity's application (the SDKs take it as their context).
void DefineActivityApplication() {
    NativeBridge::DefineMethod("android.app.Activity", "getApplication", [](NativeObject&, const NativeArgs&) {
        // A new object on every call, so two results are not the same instance.
        return Value(std::make_shared<NativeObject>("android.app.Application"));
    });
}

}  // namespace

// --- permissions

void PermissionPluginStandin::Install(Script script) {
    constexpr const char* kService = "permissions";
    NativeBridge::DefineClass(kClassName);
    NativeBridge::DefineConstructor(kClassName, [](NativeObject&, const NativeArgs&) {});
    NativeBridge::DefineMethod(kClassName, "IsPermissionGranted", [script](NativeObject&, const NativeArgs& args) {
        StandinRecorder::Record(kService, "IsPermissionGranted", ArgsText(args, 1));
        // The scripted answer holds for whatever permission is asked, and a granted request does
        // not change it.
        return Value(script.isGrantedBefore);
    });
    NativeBridge::DefineMethod(kClassName, "RequestPermissionAsync", [script](NativeObject&, const NativeArgs& args) {
        StandinRecorder::Record(kService, "RequestPermissionAsync", args.size() > 1 ? ArgText(args[1]) : "");
        StandinRecorder::ThrowIfFailing(kService, "RequestPermissionAsync");
        // Argument 1 is the list of names and argument 2 the callback; a missing or differently
        // typed one gives null and ends the call below without an answer.
        auto names = args.size() > 1 ? args[1].GetShared<std::vector<std::string>>() : nullptr;
        auto callback = args.size() > 2 ? args[2].GetShared<Engine::NativeProxy>() : nullptr;
        // Raised ahead of the loop, because an empty list of names would not reach Deliver there.
        // The method and arguments can be empty, since kFail throws without using them.
        if (script.when.timing == AnswerTiming::kFail) script.when.Deliver(callback, {}, {});
        if (!names || !callback) return Value();
        const char* method = script.kind == Kind::kGranted  ? "OnPermissionGranted"
                             : script.kind == Kind::kDenied ? "OnPermissionDenied"
                                                            : "OnPermissionDeniedAndDontAskAgain";
        // One answer for each name, in order: names a and b give two callbacks, or just the one
        // for a when isEveryPermissionAnswered is false.
        for (const std::string& name : *names) {
            script.when.Deliver(callback, method, Engine::MakeNativeArgs(name));
            if (!script.isEveryPermissionAnswered) break;
        }
        return Value();
    });
}

// --- install referrer

void InstallReferrerStandin::Install(Script script) {
    NativeBridge::DefineClass(kClassName);
    NativeBridge::DefineStatic(kClassName, "initInstallReferer", [script](const NativeArgs& args) {
        StandinRecorder::Record("referrer", "initInstallReferer");
        StandinRecorder::ThrowIfFailing("referrer", "initInstallReferer");
        auto callback = args.size() > 1 ? args[1].GetShared<Engine::NativeProxy>() : nullptr;
        // Raised here because with no scripted answers the loop below would not call Deliver, and
        // the failure would be lost.
        if (script.when.timing == AnswerTiming::kFail) script.when.Deliver(callback, {}, {});
        // Each entry is a separate callback: {true, false} reports organic and then not organic,
        // and an empty list reports nothing. A null callback needs no check, as Deliver ignores
        // it.
        for (bool isOrganic : script.isOrganicAnswers) {
            script.when.Deliver(callback, "onReceiveRefererResult", Engine::MakeNativeArgs(isOrganic));
        }
        return Value();
    });
}

// --- TalkingData

void TalkingDataStandin::Install() {
    NativeBridge::DefineClass(kClassName);
    // These calls have no answer to script: each is recorded with all its arguments and returns
    // null.
    for (const char* method : {"SessionStarted", "SetExceptionReportEnabled", "TrackEvent", "TrackEventWithLabel",
                               "TrackEventWithParameters"}) {
        RecordingStatic(kClassName, "talkingdata", method);
    }
}

// --- Rangers

void RangersStandin::Install() {
    constexpr const char* kService = "rangers";
    constexpr const char* kLog = "com.bytedance.applog.AppLog";
    constexpr const char* kConfig = "com.bytedance.applog.InitConfig";
    constexpr const char* kPicker = "com.bytedance.applog.picker.Picker";
    constexpr const char* kJson = "org.json.JSONObject";
    NativeBridge::DefineClass(kLog);
    // The 1 leaves the first argument out of the record.
    RecordingStatic(kLog, kService, "init", 1);
    RecordingStatic(kLog, kService, "onEventV3");
    RecordingStatic(kLog, kService, "setUserUniqueID");
    NativeBridge::DefineStatic(kLog, "getAbConfig", [](const NativeArgs& args) {
        StandinRecorder::Record(kService, "getAbConfig", ArgsText(args));
        // Gives back the caller's own second argument: asked for "speed" with 3, it returns 3.
        // With fewer than two arguments it returns null.
        return args.size() > 1 ? args[1] : Value();
    });
    NativeBridge::DefineStatic(kLog, "getAbSdkVersion", [](const NativeArgs&) {
        StandinRecorder::Record(kService, "getAbSdkVersion");
        return Value("standin-1");
    });

    NativeBridge::DefineClass(kConfig);
    NativeBridge::DefineConstructor(kConfig, [](NativeObject&, const NativeArgs& args) {
        StandinRecorder::Record(kService, "InitConfig", ArgsText(args));
    });
    // Each setter records itself and gives the configuration back, as the builder does.
    for (const char* setter : {"setUriConfig", "setPicker", "setEnablePlay", "setAutoStart", "setAbEnable"}) {
        NativeBridge::DefineMethod(kConfig, setter, [setter](NativeObject& self, const NativeArgs& args) {
            StandinRecorder::Record(kService, setter, ArgsText(args));
            // The same object, so chained setters all act on one configuration. shared_from_this
            // needs the object to be owned by a shared_ptr already.
            return Value(self.shared_from_this());
        });
    }
    NativeBridge::DefineClass(kPicker);
    NativeBridge::DefineConstructor(kPicker, [](NativeObject&, const NativeArgs&) {});

    NativeBridge::DefineClass(kJson);
    // Starts as an empty object, because put works by reopening the closing brace of this text.
    NativeBridge::DefineConstructor(kJson, [](NativeObject& self, const NativeArgs&) { self.Set("json", "{}"); });
    NativeBridge::DefineMethod(kJson, "put", [](NativeObject& self, const NativeArgs& args) {
        if (args.size() < 2) return Value(self.shared_from_this());
        // The entries so far without the closing brace, then this one: texts quoted, numbers bare.
        std::string text = self.Get("json").ToString();
        if (!text.empty()) text.pop_back();
        // Only the opening brace is left for the first entry, so no comma is added. Putting a=1
        // and then b="x" goes from {} to {"a":1} to {"a":1,"b":"x"}.
        if (text.size() > 1) text.append(",");
        const Value& v = args[1];
        const char* quote = v.Is<std::string>() ? "\"" : "";
        text.append("\"").append(args[0].ToString()).append("\":");
        text.append(quote).append(v.ToString()).append(quote).append("}");
        self.Set("json", text);
        // Returns the object itself, so puts can be chained.
        return Value(self.shared_from_this());
    });
    // The activity's application, for the picker.
    DefineActivityApplication();
}

// --- embedded SDK

void EmbedSDKStandin::Install() { Install(Script{}); }

void EmbedSDKStandin::Install(Script script) {
    constexpr const char* kService = "embed";
    NativeBridge::DefineClass(kClassName);
    NativeBridge::DefineStatic(kClassName, "getInstance", [script](const NativeArgs&) {
        StandinRecorder::Record(kService, "getInstance");
        // No instance lets a test play a device where the SDK is absent. Otherwise each call makes
        // a new object, which is harmless to the script because the answers live in the lambdas,
        // not in the object.
        return script.hasInstance ? Value(std::make_shared<NativeObject>(kClassName)) : Value();
    });
    // The instance's first step and the builder's others each record themselves and give the
    // builder back, unless scripted to give nothing.
    const auto step = [script](const char* method) {
        // Builds the handler for one method name; the script is copied into each handler, so they
        // do not depend on this function's locals after it returns.
        return [script, method](NativeObject&, const NativeArgs& args) {
            StandinRecorder::Record(kService, method, ArgsText(args));
            StandinRecorder::ThrowIfFailing(kService, method);
            // The step is recorded before it gives null: with "enableUmeng" scripted, a chain of
            // enableAppsFlyer and enableUmeng shows both in the record, and only the second
            // returns nothing.
            if (script.brokenBuilderStep == method) return Value();
            return Value(std::make_shared<NativeObject>(kBuilderClassName));
        };
    };
    // Defined on the SDK's class but returning a builder, so this is the step that leads from the
    // instance to the methods below.
    NativeBridge::DefineMethod(kClassName, "enableDebugMode", step("enableDebugMode"));
    NativeBridge::DefineClass(kBuilderClassName);
    for (const char* method : {"enableAppsFlyer", "enableUmeng", "enableFacebook", "enableFireBase"}) {
        NativeBridge::DefineMethod(kBuilderClassName, method, step(method));
    }
    // Ends the chain, so it returns null rather than a builder and does not consult the script.
    NativeBridge::DefineMethod(kBuilderClassName, "init", [](NativeObject&, const NativeArgs& args) {
        StandinRecorder::Record(kService, "init", ArgsText(args));
        StandinRecorder::ThrowIfFailing(kService, "init");
        return Value();
    });
    // Static methods of the SDK's class: they work without an instance, and hasInstance and
    // brokenBuilderStep do not affect them.
    for (const char* method : {"setWhitelist", "setBlacklist", "setUserProperty", "setUserAppId", "reportSignUpSuccess",
                               "reportSignUpFailed", "reportLogInSuccess", "reportLogInFailed", "reportLogOutSuccess",
                               "reportLogOutFailed", "reportUserADReward", "reportCustomEvent", "setEventProperty",
                               "removeEventProperty"}) {
        RecordingStatic(kClassName, kService, method);
    }

    // The event values: a hash map that keeps its entries as text in the order put.
    constexpr const char* kHashMap = "java.util.HashMap";
    NativeBridge::DefineClass(kHashMap);
    NativeBridge::DefineConstructor(kHashMap, [](NativeObject& self, const NativeArgs&) { self.Set("text", "{}"); });
    NativeBridge::DefineMethod(kHashMap, "put", [](NativeObject& self, const NativeArgs& args) {
        if (args.size() < 2) return Value();
        std::string text = self.Get("text").ToString();
        // Needs text that is not empty, which holds because the constructor sets "{}" and each put
        // ends with a brace. Putting a=1 and then b=2 gives "{a=1}" and then "{a=1, b=2}".
        text.pop_back();
        if (text.size() > 1) text.append(", ");
        text.append(args[0].ToString()).append("=").append(args[1].ToString()).append("}");
        self.Set("text", text);
        // Null is what Java's HashMap.put returns for a key that had no value before.
        return Value();
    });
    DefineActivityApplication();
}

// --- notifications

void NotificationCentreStandin::Install() {
    NativeBridge::DefineClass(kClassName);
    for (const char* method : {"Initialize", "RegisterNotificationChannel", "SendNotification"}) {
        RecordingStatic(kClassName, "notifications", method);
    }
}

// Only the permission and referrer answers can be scripted through this call; the embedded SDK
// gets its default script.
void InstallPlatformStandins(PermissionPluginStandin::Script permissions, InstallReferrerStandin::Script referrer) {
    NativeBridge::DefineCurrentActivity();
    PermissionPluginStandin::Install(std::move(permissions));
    InstallReferrerStandin::Install(std::move(referrer));
    TalkingDataStandin::Install();
    RangersStandin::Install();
    EmbedSDKStandin::Install();
    NotificationCentreStandin::Install();
}

}  // namespace Halvern
