/*
 * Keeps a process-wide script of classes and plays it back when a call comes in by name. The
 * define calls fill the class table; CallStatic, NewObject and CallMethod look a body up there
 * under the lock, record the call, then run a copy of the body with the lock released. Answers go
 * the other way: Answer queues them, and DeliverAnswers takes the whole queue and invokes the
 * proxies on its caller's thread. Exceptions from bodies and proxy handlers end in Guarded.
 */
#include "engine/platform/NativeBridge.h"

#include "engine/base/Log.h"
#include "engine/platform/NativeObject.h"
#include "engine/platform/NativeProxy.h"

#include <exception>
#include <map>
#include <mutex>
#include <utility>

namespace Engine {
namespace {

constexpr std::string_view kConstructorName = "<init>";

// The transparent std::less<> lets lookups by string_view run without building a std::string
// first. An entry with everything empty still counts as an existing class.
struct ClassScript {
    std::map<std::string, NativeBridge::StaticMethod, std::less<>> statics;
    std::map<std::string, NativeBridge::Method, std::less<>> methods;
    std::map<std::string, Value, std::less<>> fields;
    NativeBridge::Constructor constructor;
};

// Shares ownership of the proxy, so it stays alive until the delivery or Reset that drops this
// entry, even if the caller lets go of it.
struct PendingAnswer {
    std::shared_ptr<NativeProxy> proxy;
    std::string method;
    NativeArgs args;
};

struct BridgeState {
    std::recursive_mutex mutex;  // re-entrant: a scripted body may script or call again
    std::map<std::string, ClassScript, std::less<>> classes;
    std::vector<NativeBridge::CallRecord> calls;
    std::vector<PendingAnswer> answers;
};

BridgeState& State() {
    static BridgeState* state = new BridgeState();  // never destroyed: platform threads may answer during exit
    return *state;
}

// Finds or creates the entry, so a single DefineStatic is enough to make HasClass true. The caller
// must hold the mutex; the reference survives the adding of other classes, since map nodes do not
// move.
ClassScript& ScriptOf(BridgeState& s, std::string_view className) {
    auto it = s.classes.find(className);
    if (it == s.classes.end()) it = s.classes.emplace(std::string(className), ClassScript()).first;
    return it->second;
}

// Call with the mutex held. Names and arguments are copied, because the record outlives the views
// passed in.
void Record(BridgeState& s, std::string_view className, std::string_view method, const NativeArgs& args,
            bool isStatic, bool isFound) {
    s.calls.push_back({std::string(className), std::string(method), args, isStatic, isFound});
}

// A scripted body that throws is the platform's failure, not the caller's: logged, the call
// gives null.
template <class Body>
Value Guarded(std::string_view what, Body&& body) {
    try {
        return body();
    } catch (const std::exception& e) {
        Log::e(e, what);
    } catch (...) {
        LOG_E("NativeBridge: {0} failed", what);
    }
    return {};
}

}  // namespace

void NativeBridge::DefineClass(std::string_view className) {
    BridgeState& s = State();
    std::lock_guard lock(s.mutex);
    ScriptOf(s, className);
}

void NativeBridge::DefineStatic(std::string_view className, std::string_view method, StaticMethod body) {
    BridgeState& s = State();
    std::lock_guard lock(s.mutex);
    ScriptOf(s, className).statics[std::string(method)] = std::move(body);
}

void NativeBridge::DefineMethod(std::string_view className, std::string_view method, Method body) {
    BridgeState& s = State();
    std::lock_guard lock(s.mutex);
    ScriptOf(s, className).methods[std::string(method)] = std::move(body);
}

void NativeBridge::DefineConstructor(std::string_view className, Constructor body) {
    BridgeState& s = State();
    std::lock_guard lock(s.mutex);
    ScriptOf(s, className).constructor = std::move(body);
}

void NativeBridge::SetStaticField(std::string_view className, std::string_view field, Value value) {
    BridgeState& s = State();
    std::lock_guard lock(s.mutex);
    ScriptOf(s, className).fields[std::string(field)] = std::move(value);
}

std::shared_ptr<NativeObject> NativeBridge::DefineCurrentActivity(std::string_view activityClass) {
    // The activity's class is defined first so that HasClass finds it even before any methods are
    // scripted; the player class appears as a side effect of setting its field.
    DefineClass(activityClass);
    auto activity = std::make_shared<NativeObject>(std::string(activityClass));
    SetStaticField(kPlayerClass, kCurrentActivityField, Value(activity));
    return activity;
}

void NativeBridge::Answer(std::shared_ptr<NativeProxy> proxy, std::string method, NativeArgs args) {
    // Dropping a null proxy here is what lets DeliverAnswers dereference each queued one without a
    // check.
    if (!proxy) return;
    BridgeState& s = State();
    std::lock_guard lock(s.mutex);
    s.answers.push_back({std::move(proxy), std::move(method), std::move(args)});
}

int NativeBridge::DeliverAnswers() {
    BridgeState& s = State();
    std::vector<PendingAnswer> due;
    {
        std::lock_guard lock(s.mutex);
        due.swap(s.answers);
    }
    // Answers queued while these run wait for the next delivery, as a later platform call would.
    for (PendingAnswer& answer : due) {
        // The guard sits around each answer, so one that throws does not stop those behind it. The
        // handler's result is discarded.
        Guarded(answer.proxy->interfaceName() + "." + answer.method,
                [&answer] { return answer.proxy->Invoke(answer.method, answer.args); });
    }
    // Counts what was taken from the queue, including answers whose handler threw or was not
    // there.
    return static_cast<int>(due.size());
}

int NativeBridge::waitingAnswerCount() {
    BridgeState& s = State();
    std::lock_guard lock(s.mutex);
    return static_cast<int>(s.answers.size());
}

bool NativeBridge::HasClass(std::string_view className) {
    BridgeState& s = State();
    std::lock_guard lock(s.mutex);
    return s.classes.contains(className);
}

Value NativeBridge::CallStatic(std::string_view className, std::string_view method, const NativeArgs& args) {
    BridgeState& s = State();
    StaticMethod body;
    {
        std::lock_guard lock(s.mutex);
        const auto cls = s.classes.find(className);
        if (cls != s.classes.end()) {
            const auto it = cls->second.statics.find(method);
            // Copied rather than referenced: once the lock is released, a redefinition or Reset
            // may destroy the stored function.
            if (it != cls->second.statics.end()) body = it->second;
        }
        // Recorded before the body runs, so when one call makes another, the outer one comes first
        // in the record. An empty body counts as not found.
        Record(s, className, method, args, true, static_cast<bool>(body));
    }
    if (!body) return {};
    return Guarded(std::string(className) + "." + std::string(method), [&] { return body(args); });
}

Value NativeBridge::GetStaticField(std::string_view className, std::string_view field) {
    BridgeState& s = State();
    std::lock_guard lock(s.mutex);
    const auto cls = s.classes.find(className);
    if (cls == s.classes.end()) return {};
    const auto it = cls->second.fields.find(field);
    return it == cls->second.fields.end() ? Value() : it->second;
}

std::shared_ptr<NativeObject> NativeBridge::NewObject(std::string_view className, const NativeArgs& args) {
    BridgeState& s = State();
    Constructor body;
    {
        std::lock_guard lock(s.mutex);
        const auto cls = s.classes.find(className);
        const bool isFound = cls != s.classes.end();
        // Here found means the class exists; a scripted constructor is not required.
        Record(s, className, kConstructorName, args, false, isFound);
        if (!isFound) return nullptr;
        body = cls->second.constructor;
    }
    auto object = std::make_shared<NativeObject>(std::string(className));
    // Without a constructor the object is returned with no fields. One that throws is logged, and
    // the caller still gets the object with whatever was set before the throw.
    if (body) {
        Guarded(std::string(className) + "." + std::string(kConstructorName), [&]() -> Value {
            body(*object, args);
            return {};
        });
    }
    return object;
}

Value NativeBridge::CallMethod(NativeObject& self, std::string_view method, const NativeArgs& args) {
    BridgeState& s = State();
    Method body;
    {
        std::lock_guard lock(s.mutex);
        // The body is looked up by class name at call time, so redefining a method also changes
        // objects that already exist.
        const auto cls = s.classes.find(self.className());
        if (cls != s.classes.end()) {
            const auto it = cls->second.methods.find(method);
            if (it != cls->second.methods.end()) body = it->second;
        }
        Record(s, self.className(), method, args, false, static_cast<bool>(body));
    }
    if (!body) return {};
    return Guarded(self.className() + "." + std::string(method), [&] { return body(self, args); });
}

std::shared_ptr<NativeObject> NativeBridge::CurrentActivity() {
    return GetStaticField(kPlayerClass, kCurrentActivityField).GetShared<NativeObject>();
}

std::vector<NativeBridge::CallRecord> NativeBridge::Calls() {
    BridgeState& s = State();
    std::lock_guard lock(s.mutex);
    return s.calls;
}

std::vector<NativeBridge::CallRecord> NativeBridge::CallsOf(std::string_view method) {
    std::vector<CallRecord> found;
    // Calls returns a copy, so moving entries out of it leaves the record itself intact.
    for (CallRecord& call : Calls()) {
        if (call.method == method) found.push_back(std::move(call));
    }
    return found;
}

void NativeBridge::ClearCalls() {
    BridgeState& s = State();
    std::lock_guard lock(s.mutex);
    s.calls.clear();
}

void NativeBridge::Reset() {
    BridgeState& s = State();
    std::vector<PendingAnswer> dropped;
    {
        std::lock_guard lock(s.mutex);
        s.classes.clear();
        s.calls.clear();
        dropped.swap(s.answers);
    }
    // The proxies go outside the lock: their destructors may reach the bridge again.
}

}  // namespace Engine
