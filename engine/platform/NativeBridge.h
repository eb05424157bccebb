#pragma once

#include "engine/platform/NativeArgs.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class NativeObject;
class NativeProxy;

// The stand-in of the phone's native platform side, reached through NativeClass,
// NativeObject and NativeProxy. There is no platform here, so the other side is a script:
// tests and desktop stand-ins define classes with their static methods, constructors,
// methods and static fields; everything the game calls out, by class and method name with
// its arguments, is recorded; and answers the platform would send later (permission
// results, the install referrer) are queued with Answer and delivered on the main thread at
// the start of the next frame (World::RunFrame calls DeliverAnswers), in arrival order, each
// in its own guard. With nothing scripted (the desktop) every class is missing and every
// call returns null. Answer may be called from any thread; everything else is main thread.
class NativeBridge {
public:
    // The engine's player class and its static field holding the current activity.
    static constexpr std::string_view kPlayerClass = "engine.platform.Player";
    static constexpr std::string_view kCurrentActivityField = "currentActivity";

    using StaticMethod = std::function<Value(const NativeArgs& args)>;
    using Method = std::function<Value(NativeObject& self, const NativeArgs& args)>;
    using Constructor = std::function<void(NativeObject& self, const NativeArgs& args)>;

    // One call out, as recorded.
    struct CallRecord {
        std::string className;
        std::string method;  // "<init>" for a new object
        NativeArgs args;
        bool isStatic = false;
        bool isFound = false;  // the class (and method) existed on the platform side
    };

    // --- the platform side, scripted
    static void DefineClass(std::string_view className);
    static void DefineStatic(std::string_view className, std::string_view method, StaticMethod body);
    static void DefineMethod(std::string_view className, std::string_view method, Method body);
    static void DefineConstructor(std::string_view className, Constructor body);
    static void SetStaticField(std::string_view className, std::string_view field, Value value);
    // Defines the player class with a current activity of the given class and returns it.
    static std::shared_ptr<NativeObject> DefineCurrentActivity(std::string_view activityClass = "android.app.Activity");
    // Queues the platform's later call of a proxy's method. Any thread.
    static void Answer(std::shared_ptr<NativeProxy> proxy, std::string method, NativeArgs args = {});

    // --- main thread: the answers that arrived, run now; returns how many ran
    static int DeliverAnswers();
    [[nodiscard]] static int waitingAnswerCount();

    // --- what this side reaches (NativeClass and NativeObject call these)
    [[nodiscard]] static bool HasClass(std::string_view className);
    static Value CallStatic(std::string_view className, std::string_view method, const NativeArgs& args);
    [[nodiscard]] static Value GetStaticField(std::string_view className, std::string_view field);
    static std::shared_ptr<NativeObject> NewObject(std::string_view className, const NativeArgs& args);
    static Value CallMethod(NativeObject& self, std::string_view method, const NativeArgs& args);
    // The current activity (the player class's static field), or null.
    [[nodiscard]] static std::shared_ptr<NativeObject> CurrentActivity();

    // --- the record
    [[nodiscard]] static std::vector<CallRecord> Calls();
    // The calls of one method name, in order.
    [[nodiscard]] static std::vector<CallRecord> CallsOf(std::string_view method);
    static void ClearCalls();

    // Forgets every class, field, recorded call and waiting answer (tests).
    static void Reset();
};

}  // namespace Engine
