/*
 * Carries one scripted answer to a callback proxy, choosing the thread and moment by the timing:
 * directly, through the bridge's queue, after a timer, or not at all.
 */
#include "services/standins/PlatformAnswer.h"

#include "engine/base/Exceptions.h"
#include "engine/platform/NativeBridge.h"
#include "engine/platform/NativeProxy.h"
#include "framework/core/Timer.h"

#include <thread>

namespace Halvern {

void PlatformAnswer::Deliver(const std::shared_ptr<Engine::NativeProxy>& proxy, const std::string& method,
                             const Engine::NativeArgs& args) const {
    // Comes before the switch, so without a proxy no timing has an effect, kFail included.
    if (!proxy) return;
    switch (timing) {
        case AnswerTiming::kAtOnce:
            proxy->Invoke(method, args);
            return;
        case AnswerTiming::kNextFrame:
            Engine::NativeBridge::Answer(proxy, method, args);
            return;
        case AnswerTiming::kLate: {
            Timer* timer = Timer::S();
            // Without a timer there is no delay to wait for, so the answer falls back to the next
            // frame.
            if (!timer) {
                Engine::NativeBridge::Answer(proxy, method, args);
                return;
            }
            timer->Post2Really(Run<int>([proxy, method, args](int) { Engine::NativeBridge::Answer(proxy, method, args); }),
                               delaySeconds);
            return;
        }
        case AnswerTiming::kWorkerThread: {
            // The platform's own thread calls the proxy directly, as a real plugin does.
            std::thread platform([proxy, method, args] { proxy->Invoke(method, args); });
            // The join means the proxy's method has finished when Deliver returns; a method that
            // waits for the calling thread would therefore hang.
            platform.join();
            return;
        }
        case AnswerTiming::kNever:
            return;
        case AnswerTiming::kFail:
            throw Engine::Exception("PlatformException", "the platform call failed");
    }
}

}  // namespace Halvern
