/*
 * Imitates the attribution SDK by recording its calls and playing back a scripted conversion
 * answer. A component registers under an object name, getConversionData stores the name to answer
 * to, and startSDK posts the answer to the main thread. The name is resolved when the posted task
 * runs, not when it is queued. All of this lives in one State shared by the static methods.
 */
#include "services/standins/AppsFlyer.h"

#include "engine/scene/Component.h"
#include "framework/core/IThreadHandler.h"
#include "framework/core/Log.h"
#include "framework/core/ThreadMgr.h"
#include "services/standins/StandinRecorder.h"

#include <nlohmann/json.hpp>

#include <mutex>

namespace Halvern {

namespace {

constexpr const char* kService = "appsflyer";

struct State {
    std::map<std::string, Engine::Ref<Engine::Component>> receivers;  // by object name
    AppsFlyer::ConversionScript script;
    std::string conversionObject;  // the name given to getConversionData
    bool isInitialised = false;
};

State& Current() {
    // Allocated once and not freed, so the state stays usable even while other static objects are
    // being destroyed at exit.
    static auto* s_State = new State();
    return *s_State;
}

// Records first and checks for a scripted failure second, so a call that throws is still on
// record. Callers change their state after this returns, so a throwing call leaves the state as it
// was.
void Call(const char* method, std::string args = {}) {
    StandinRecorder::Record(kService, method, std::move(args));
    StandinRecorder::ThrowIfFailing(kService, method);
}

const char* BoolText(bool b) { return b ? "True" : "False"; }

// Delivers the scripted answer on the main thread, to the receiver registered under the
// name by then (none: the message is lost, as the engine drops one sent to no object).
void DeliverConversion(const std::string& objectName, const AppsFlyer::ConversionScript& script) {
    IThreadHandler* mainThread = ThreadMgr::S().mainThread();
    if (!mainThread) {
        Log::w("AppsFlyer: no main thread to take the conversion answer; dropped");
        return;
    }
    // Both values are captured by copy, because the parameters are references and the task runs
    // after this function has returned.
    mainThread->PostAction(Run<>([objectName, script] {
        const auto found = Current().receivers.find(objectName);
        if (found == Current().receivers.end()) return;
        // A cast from a null pointer gives null, so the one check below covers both a handle that
        // has lost its component and a component that does not implement the interface.
        auto* receiver = dynamic_cast<IAppsFlyerConversionData*>(found->second.Get());
        if (!receiver) return;
        if (script.isSuccess) {
            receiver->onConversionDataSuccess(script.text);
        } else {
            receiver->onConversionDataFail(script.text);
        }
    }));
}

// The integer test comes before the floating one, so 2 becomes an integer and 2.0 a double. Arrays
// and objects have no direct counterpart here and are kept as JSON text: [1,2] becomes the string
// "[1,2]".
Engine::Value ToValue(const nlohmann::json& j) {
    if (j.is_string()) return Engine::Value(j.get<std::string>());
    if (j.is_boolean()) return Engine::Value(j.get<bool>());
    if (j.is_number_integer()) return Engine::Value(j.get<std::int64_t>());
    if (j.is_number_float()) return Engine::Value(j.get<double>());
    if (j.is_null()) return {};
    return Engine::Value(j.dump());
}

}  // namespace

void AppsFlyer::setIsDebug(bool isDebug) { Call("setIsDebug", BoolText(isDebug)); }
void AppsFlyer::setCollectIMEI(bool isCollecting) { Call("setCollectIMEI", BoolText(isCollecting)); }
void AppsFlyer::setCollectOAID(bool isCollecting) { Call("setCollectOAID", BoolText(isCollecting)); }
void AppsFlyer::setCollectAndroidID(bool isCollecting) { Call("setCollectAndroidID", BoolText(isCollecting)); }
void AppsFlyer::setMinTimeBetweenSessions(int seconds) { Call("setMinTimeBetweenSessions", std::to_string(seconds)); }

// The receiver is noted as given or null but not stored. Answers go to the component registered
// under the name from getConversionData, so passing a receiver here is not enough to get one.
void AppsFlyer::initSDK(const std::string& devKey, const std::string& appId, IAppsFlyerConversionData* receiver) {
    // The key is a secret of the publisher: only whether one was given is kept.
    Call("initSDK", std::string(devKey.empty() ? "<no key>" : "<key>") + ", " + appId + ", " +
                        (receiver ? "receiver" : "null"));
    Current().isInitialised = true;
}

void AppsFlyer::getConversionData(const std::string& objectName) {
    Call("getConversionData", objectName);
    Current().conversionObject = objectName;
}

void AppsFlyer::startSDK() {
    Call("startSDK");
    const State& state = Current();
    // An answer needs initSDK, a non-empty name from getConversionData and an answering script,
    // all before this call, since nothing checks again later. Each start that passes delivers
    // another answer, using the script as it stands now.
    if (!state.isInitialised || state.conversionObject.empty() || !state.script.isAnswering) return;
    DeliverConversion(state.conversionObject, state.script);
}

void AppsFlyer::sendEvent(const std::string& eventName, const std::map<std::string, std::string>& eventValues) {
    std::string values = "{";
    for (const auto& [key, value] : eventValues) {
        // A size above 1 means something already follows the opening brace. The map is ordered by
        // key, so b=2 and a=1 are recorded as "{a=1, b=2}" however they were inserted.
        if (values.size() > 1) values += ", ";
        values += key + "=" + value;
    }
    Call("sendEvent", eventName + ", " + values + "}");
}

void AppsFlyer::setCustomerUserId(const std::string& id) { Call("setCustomerUserId", id); }

void AppsFlyer::AFLog(const std::string& methodName, const std::string& text) {
    // Goes to the recorder directly, without the failure check in Call, so a debug line does not
    // throw on a scripted failure.
    StandinRecorder::Record(kService, "AFLog", methodName + ", " + text);
    Log::i("AppsFlyer {0}: {1}", methodName, text);
}

std::optional<std::map<std::string, Engine::Value>> AppsFlyer::CallbackStringToDictionary(const std::string& json) {
    // The false turns parse exceptions off, so malformed text comes back as a discarded value.
    // "{}" gives an empty map, while "[1]" is valid JSON but gives none.
    const nlohmann::json parsed = nlohmann::json::parse(json, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) return std::nullopt;
    std::map<std::string, Engine::Value> out;
    for (const auto& [key, value] : parsed.items()) out[key] = ToValue(value);
    return out;
}

void AppsFlyer::RegisterReceiver(const std::string& objectName, Engine::Component* receiver) {
    // Registering a name again replaces the earlier component.
    Current().receivers[objectName] = Engine::Ref<Engine::Component>(receiver);
}

void AppsFlyer::UnregisterReceiver(const std::string& objectName, const Engine::Component* receiver) {
    const auto found = Current().receivers.find(objectName);
    // The component is compared as well as the name, so an old component that leaves late cannot
    // remove a newer one registered under the same name.
    if (found != Current().receivers.end() && found->second.Get() == receiver) Current().receivers.erase(found);
}

void AppsFlyer::ScriptConversion(ConversionScript script) { Current().script = std::move(script); }

void AppsFlyer::ResetForTest() {
    State& state = Current();
    state.script = {};
    state.conversionObject.clear();
    state.isInitialised = false;
}

}  // namespace Halvern
