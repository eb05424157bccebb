#pragma once

#include "engine/platform/NativeArgs.h"

#include <memory>
#include <string>

namespace Engine {
class NativeProxy;
}

namespace Halvern {

// When and how a scripted platform class answers through a callback proxy.
enum class AnswerTiming {
    kAtOnce,        // inside the call, on the calling (main) thread
    kNextFrame,     // queued on the bridge, delivered at the start of the next frame
    kLate,          // queued after delaySeconds of real time
    kWorkerThread,  // from a platform thread of its own, inside the call
    kNever,         // no answer at all
    kFail,          // the platform call itself throws
};

struct PlatformAnswer {
    AnswerTiming timing = AnswerTiming::kNextFrame;
    float delaySeconds = 0.f;  // kLate only

    // Runs the proxy's method with the arguments as the timing says (kFail throws here).
    void Deliver(const std::shared_ptr<Engine::NativeProxy>& proxy, const std::string& method,
                 const Engine::NativeArgs& args) const;
};

}  // namespace Halvern
