#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Halvern {

// What the game sent to the outside services' stand-ins, in the order it was sent, across
// every service (the SDKs and the platform classes behind the native bridge): the service,
// the call and its arguments as text. A call can be scripted to fail: it is recorded, then
// throws as the service would. A long run keeps the newest 10000 or more. Process-wide; any thread.
class StandinRecorder {
public:
    struct Call {
        std::string service;  // "facebook", "tenjin", "gameanalytics", "talkingdata", "rangers", ...
        std::string method;
        std::string args;  // the arguments as text, ", " between them
        [[nodiscard]] std::string ToString() const { return service + "." + method + "(" + args + ")"; }
    };

    StandinRecorder() = delete;

    static void Record(std::string_view service, std::string_view method, std::string args = {});
    [[nodiscard]] static std::vector<Call> Calls();
    // The calls of one service, and of one of its methods when a method is given.
    [[nodiscard]] static std::vector<Call> CallsOf(std::string_view service, std::string_view method = {});
    // Every call as "service.method(args)", in order.
    [[nodiscard]] static std::vector<std::string> Lines(std::string_view service = {});

    // --- failures: a failing call is recorded, then throws Engine::Exception("... failed")
    static void SetFailing(std::string_view service, std::string_view method, bool isFailing = true);
    static void ThrowIfFailing(std::string_view service, std::string_view method);

    // Forgets the calls and the failures.
    static void Reset();
};

}  // namespace Halvern
