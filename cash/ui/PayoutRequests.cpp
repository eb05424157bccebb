/*
 * Keeps at most one pending payout per withdraw id and lets it go when no answer comes in time.
 * Begin records the request and starts a timer; End removes it when the answer arrives, and
 * OnTimeout removes it otherwise, so whichever comes first finishes the request. The map has no
 * lock, so all callers must be on one thread.
 */
#include "cash/ui/PayoutRequests.h"

#include "framework/core/Log.h"
#include "framework/core/Timer.h"

#include <map>
#include <utility>

namespace Fenmark::Game {

namespace {

struct Waiting {
    // 0 means that no timer was started.
    int timerId = 0;
    std::function<void()> onTimeout;
};

// The transparent comparison lets IsWaiting look up a string_view without building a string.
std::map<std::string, Waiting, std::less<>>& Requests() {
    static std::map<std::string, Waiting, std::less<>> s_Requests;
    return s_Requests;
}

void OnTimeout(const std::string& withdrawId) {
    auto& requests = Requests();
    const auto found = requests.find(withdrawId);
    if (found == requests.end()) return;
    // The callback is moved out and the entry erased before the call, so the callback may begin a
    // new request for the same id.
    std::function<void()> onTimeout = std::move(found->second.onTimeout);
    requests.erase(found);
    Halvern::Log::w("small cash-out: no answer to the payout of {0} within {1} s; the tier can be claimed again",
                    withdrawId, PayoutRequests::kAnswerTimeoutSeconds);
    if (onTimeout) onTimeout();
}

}  // namespace

bool PayoutRequests::Begin(const std::string& withdrawId, std::function<void()> onTimeout) {
    auto& requests = Requests();
    // A second request keeps the first one's timer and callback; its own callback is dropped.
    if (requests.contains(withdrawId)) {
        Halvern::Log::i("small cash-out: the payout of {0} waits for its answer; nothing sent", withdrawId);
        return false;
    }
    Waiting& waiting = requests[withdrawId];
    waiting.onTimeout = std::move(onTimeout);
    // Real time: a paused game still lets a lost request go.
    if (Halvern::Timer* timer = Halvern::Timer::S()) {
        // The id is captured by value, because the caller's string may be gone when the timer
        // fires.
        waiting.timerId = timer->Post2Really([withdrawId](int) { OnTimeout(withdrawId); }, kAnswerTimeoutSeconds, 1);
    }
    return true;
}

bool PayoutRequests::End(const std::string& withdrawId) {
    auto& requests = Requests();
    const auto found = requests.find(withdrawId);
    // False tells the caller that nothing was pending, as with an answer that arrives after the
    // timeout.
    if (found == requests.end()) return false;
    if (found->second.timerId != 0) {
        // A timer left running would find a later request under the same id and end it too early.
        if (Halvern::Timer* timer = Halvern::Timer::S()) timer->Cancel(found->second.timerId);
    }
    requests.erase(found);
    return true;
}

bool PayoutRequests::IsWaiting(std::string_view withdrawId) { return Requests().contains(withdrawId); }

void PayoutRequests::ResetForTest() {
    Halvern::Timer* timer = Halvern::Timer::S();
    for (const auto& [id, waiting] : Requests()) {
        if (timer && waiting.timerId != 0) timer->Cancel(waiting.timerId);
    }
    Requests().clear();
}

}  // namespace Fenmark::Game
