#pragma once

#include "cash/standins/RichOXStandin.h"
#include "framework/core/Log.h"
#include "framework/core/ThreadMgr.h"
#include "framework/core/IThreadHandler.h"

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace Fenmark::Game {

// The text form of a result in the log lines of the answers. Records give their own
// (which leave out wallets); plain values their value; lists their size.
template <class T>
std::string RichOXResultText(const T& result) {
    if constexpr (std::is_same_v<T, bool>) {
        return result ? "True" : "False";
    } else if constexpr (std::is_arithmetic_v<T>) {
        return std::to_string(result);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return result;
    } else if constexpr (requires { result.ToString(); }) {
        return result.ToString();
    } else if constexpr (requires { result.size(); }) {
        return std::to_string(result.size()) + " items";
    } else {
        return "{}";
    }
}

// One request's answer adapter: the service calls it on its own thread; it fills its
// answer record there, hands the delivery to the main thread's task loop and runs the
// game's handler there under a guard. Made for one request and kept alive by the service
// until the delivery ran. Any thread calls OnSuccess/OnFailed; handlers run on the main thread.
template <class T>
class RichOXCallback : public IROXListener<T>, public std::enable_shared_from_this<RichOXCallback<T>> {
public:
    struct Respond {
        T result{};
        bool success = false;
        int code = 0;
        std::string msg;
        bool isSecret = false;  // the result is a credential: its text form is hidden
        [[nodiscard]] std::string ToString() const {
            const std::string resultText = isSecret ? std::string("<hidden>") : RichOXResultText(result);
            return "{success:" + std::string(success ? "True" : "False") + ", code:" + std::to_string(code) +
                   ", msg:" + msg + ", result:" + resultText + "}";
        }
    };
    using Handler = std::function<void(const Respond&)>;

    // A callback for one request named `op`, running `handler` (may be empty) with the answer.
    [[nodiscard]] static std::shared_ptr<RichOXCallback> Make(std::string op, Handler handler = {}) {
        auto made = std::make_shared<RichOXCallback>();
        made->operation = std::move(op);
        made->callback = std::move(handler);
        return made;
    }
    // Runs `first` then `second`; a throw in the first stops the second.
    [[nodiscard]] static Handler Combine(Handler first, Handler second) {
        if (!first) return second;
        if (!second) return first;
        return [first = std::move(first), second = std::move(second)](const Respond& r) {
            first(r);
            second(r);
        };
    }

    Respond respond;
    std::string operation;  // the request's name in the log lines
    Handler callback;

    // --- the service's thread
    void OnSuccess(T result) override {
        respond.result = std::move(result);
        respond.success = true;
        Post(&RichOXCallback::DeliverSuccess);
    }
    void OnFailed(int code, std::string msg) override {
        respond.success = false;
        respond.code = code;
        respond.msg = std::move(msg);
        Post(&RichOXCallback::DeliverFailure);
        Halvern::Log::e("ox_respond_failed:{0}/code:{1}/msg:{2}", operation, respond.code, respond.msg);
    }

private:
    void Post(void (RichOXCallback::*deliver)()) {
        Halvern::IThreadHandler* mainThread =
            Halvern::ThreadMgr::HasInstance() ? Halvern::ThreadMgr::S().mainThread() : nullptr;
        if (!mainThread) {
            Halvern::Log::w("ox answer of {0} dropped: the game is closing", operation);
            return;
        }
        std::shared_ptr<RichOXCallback> self = this->shared_from_this();
        mainThread->PostAction(Halvern::Run<>([self, deliver] { ((*self).*deliver)(); }));
    }

    // --- the main thread
    void DeliverSuccess() {
        try {
            if (callback) callback(respond);
            Halvern::Log::i("ox success {0} {1}", operation, respond.ToString());
        } catch (const std::exception& e) {
            Halvern::Log::e("ox_callback_error:{0}/{1}", operation, e.what());
        } catch (...) {
            Halvern::Log::e("ox_callback_error:{0}/unknown error", operation);
        }
    }
    void DeliverFailure() {
        if (!callback) return;
        try {
            callback(respond);
        } catch (const std::exception& e) {
            Halvern::Log::e("ox_callback_error:{0}/{1}", operation, e.what());
        } catch (...) {
            Halvern::Log::e("ox_callback_error:{0}/unknown error", operation);
        }
    }
};

}  // namespace Fenmark::Game
